/*
 * Launches a body with one impulse along the given direction plus a separate upward lift.
 */
#include "player/carrying/throwable.h"

#include "platform/physics/rigid_body.h"

namespace aisle {

void Throwable::Throw(Vec3 direction) {
  if (auto* body = Object().Get<RigidBody>()) body->AddImpulse(direction * m_ForceForwards + kUp * m_ForceUpwards);
}

}  // namespace aisle
