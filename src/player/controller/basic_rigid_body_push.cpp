#include "player/controller/basic_rigid_body_push.h"

#include "platform/physics/rigid_body.h"

namespace aisle {
namespace {

/// A move that points further down than this stands on the body.
constexpr float kSteepestPush = -0.3f;

}  // namespace

void BasicRigidBodyPush::OnCharacterHit(const CharacterHit& hit) {
  RigidBody* body = canPush && hit.collider ? hit.collider->Body() : nullptr;
  if (!body || body->IsKinematic() || !pushLayers.Has(body->Object().GetLayer())) return;
  if (hit.moveDirection.y < kSteepestPush) return;
  body->AddImpulse(Vec3(hit.moveDirection.x, 0, hit.moveDirection.z) * strength);
}

}  // namespace aisle
