#pragma once

#include <optional>
#include <vector>

#include "platform/ref.h"
#include "platform/ui/pointer.h"

namespace aisle {

struct Touch;

/// Turns each frame's touches into pointer events. The game sees it through `Pointers`.
class PointerRouter : public Referable {
 public:
  static PointerRouter& Get();
  PointerRouter();

 private:
  friend class Pointers;

  struct Hit {
    Ref<SceneObject> object;
    bool onUi = false;
    bool onOverlay = false;
  };
  using Handlers = std::vector<Ref<PointerHandler>>;
  struct Finger {
    PointerEvent event;
    Hit press;
    Lease pressedLife;
    Handlers pressed;
    Ref<SceneObject> over;
    Handlers entered;
    std::vector<Ref<DragHandler>> mayDrag;
    Ref<DragHandler> dragging;
    bool lifted = false;
  };
  struct Tap {
    Ref<SceneObject> object;
    double time = 0;
    int count = 0;
  };

  void Route();
  void Press(const Touch& touch);
  void Move(Finger& finger);
  void Lift(Finger& finger, bool cancelled);
  void OfferDrag(Finger& finger);
  static void Hover(Finger& finger, SceneObject* object);
  void TurnWheel() const;

  Hit HitAt(Vec2 point) const;
  /// What a finger is over. One that did not come down on something in the world cannot slide onto it.
  SceneObject* Under(const Finger& finger) const;
  SceneObject* HitCollider(Vec2 point) const;

  std::vector<Finger> m_Fingers;
  Tap m_LastTap;
  LayerMask m_WorldMask = LayerMask::Castable();
  float m_WorldReach = 10;
};

}  // namespace aisle
