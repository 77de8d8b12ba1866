#pragma once

#include "platform/scene.h"

namespace aisle {

/// Gives the rigid body on its object the impulse of a throw.
class Throwable : public Component {
 public:
  // Set by the template.
  float m_ForceForwards = 0;
  float m_ForceUpwards = 0;

  void Throw(Vec3 direction);
};

/// Marks the collider into which boxes are thrown away.
class TrashBin : public Component {};

}  // namespace aisle
