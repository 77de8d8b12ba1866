#pragma once

#include "platform/scene/scene_object.h"

namespace aisle {

/// The nearest multiple of `step`, halves to even.
inline float NearestSnapAngle(float angle, float step) { return RoundHalfEven(angle / step) * step; }

/// Adds `turn` to the object's local yaw and snaps the sum, keeping pitch and roll.
inline void SnapYaw(SceneObject& object, float step, float turn = 0) {
  Vec3 angles = object.LocalEuler();
  angles.y = NearestSnapAngle(angles.y + turn, step);
  object.SetLocalEuler(angles);
}

}  // namespace aisle
