#pragma once

#include "platform/math.h"
#include "platform/scene/layer.h"

namespace aisle {

class SceneObject;

/// Positions are pixels from the bottom left of the screen.
struct PointerEvent {
  int finger = 0;
  Vec2 position{};
  Vec2 delta{};  ///< Since the last event of this finger.
  Vec2 pressPosition{};
  int clickCount = 1;      ///< 2 for the second of two quick taps on one object, and so on.
  bool cancelled = false;  ///< The press ended without the finger being lifted: no click follows.
};

/// For a component on a UI object, whose rectangle then takes touches, or on or above a collider in the world.
/// A touch goes to the enabled handlers of the frontmost such rectangle, or of the nearest such object from the collider
/// upward.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent&) {}
  /// Follows every down, wherever the finger is by then, and even if the object was deactivated or pooled meanwhile.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After the up, when the finger was lifted over the object that it pressed.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// A finger came down on it or slid onto it.
  virtual void OnPointerEnter(const PointerEvent&) {}
  /// The finger slid off or was lifted.
  virtual void OnPointerLeave(const PointerEvent&) {}
};

/// Gets the moves of a finger that came down on its object or below it. When it takes a finger from something below,
/// that press is cancelled.
class DragHandler {
 public:
  virtual ~DragHandler() = default;

  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}
  /// A finger came down on it or below it, and may yet drag.
  virtual void OnDragPossible(const PointerEvent&) {}
  /// Asked on each move until someone accepts. `pastSlop`: the finger has moved further than a tap would.
  virtual bool AcceptsDrag(const PointerEvent&, bool /*pastSlop*/) { return true; }
};

/// Hands each finger to what it came down on: overlays first, then canvases in the world, then colliders.
class Pointers {
 public:
  /// The finger came down on the UI. True from its first frame to its last.
  static bool HeldByUi(int finger);
  /// The object that a touch here would go to: one with a handler, or a rectangle that blocks touches. Else null.
  static SceneObject* HitAt(Vec2 screenPoint);
  /// Which colliders a touch can meet, and within how many metres of the camera. At first all castable ones, at 10.
  static void SetWorldFilter(LayerMask mask, float reach);
};

}  // namespace aisle
