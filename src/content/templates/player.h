#pragma once

#include "platform/rendering/material.h"
#include "platform/scene/scene_object.h"

namespace aisle {

inline constexpr float kEyeHeight = 1.65f;
inline constexpr float kPlayerRadius = 0.28f;

struct PlayerParts {
  Ref<SceneObject> body;  ///< At the feet. Interaction modes are added to it while the scene is built.
  Ref<SceneObject> eyes;  ///< Carries the main camera.
  MaterialPtr hologram;   ///< For everything that is being set down.
};

/// The input hub with its desktop bindings, the outline managers, and the player's body at its start.
/// The stick and the buttons belong to the HUD.
PlayerParts BuildPlayer(SceneObject& parent, const Pose& start);

}  // namespace aisle
