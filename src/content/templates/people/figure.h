#pragma once

#include "content/art/people/look.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene_object.h"

namespace aisle {

/// Decides what a figure's animator understands. All that walk take the float "Speed", in metres a second.
enum class Role {
  /// Bools "Shopping" and "Handing Money"; triggers "Looking For Product", "Expensive Product", "PickUpProduct_High",
  /// "PickUpProduct_Medium", "PickUpProduct_Low", "Bend Down", "Stand Up" and "Finish Animation". Each of the three
  /// picks, and "Bend Down", raises "HoldItem", "ReleaseItem" and "AnimationFinished" once.
  Customer,
  Cashier,    ///< Triggers "Scan" and "Take Payment".
  Restocker,  ///< Bool "Carrying Box".
  Pedestrian,
};

/// The shelf heights, in metres, from which each way of reaching looks right; below the last, a customer bends down.
inline constexpr float kHighReachFrom = 1.35f;
inline constexpr float kMiddleReachFrom = 0.9f;
inline constexpr float kLowReachFrom = 0.5f;

/// What the rules need of a person's body.
struct Figure {
  Ref<SceneObject> model;  ///< Holds the animator: an `AnimationListener` goes here.
  Ref<Animator> animator;
  /// Just past the fingers. While paying it is level, about 1.15 m up and 0.6 m ahead, and faces as the figure does.
  Ref<SceneObject> rightHand;
  Ref<SceneObject> boxHolder;    ///< The middle of the underside of a carried box.
  Ref<SceneObject> shoppingBag;  ///< In the left hand, and inactive. Customers only.
  float headHeight = 0;          ///< Of the top of the head.
};

/// When a figure puts on its look.
enum class Dressing {
  Now,
  /// Whoever places it dresses it, as a spawner does: its parts stand undrawn until then, and no mesh is made for a
  /// look that it would never wear.
  ByPlacer,
};

/// Adds a dressed person, with a shadow, as a child of `root`: standing on its origin and facing its +Z. It brings no
/// collider and no agent. Left to its placer, it takes only its model and its height from `look`.
Figure BuildFigure(SceneObject& root, const art::Look& look, Role role, Dressing dressing = Dressing::Now);

/// Head and shoulders, on a clear background.
Sprite FigurePortrait(const art::Look& look);

}  // namespace aisle
