/*
 * Walks a person by a per-frame loop in which `GiveWay` may redirect the agent, and turns them on
 * the spot by tween.
 */
#include "core/people/walk.h"

#include "core/people/give_way.h"
#include "platform/navigation.h"
#include "platform/scene/scene_object.h"
#include "platform/tween.h"

namespace aisle {

Routine WalkTo(Ref<NavAgent> agent, Vec3 target, float turningSmoothness) {
  SceneObject& person = agent->Object();
  agent->SetDestination(target);
  GiveWay manners(*agent);
  // Tested first after each suspension, as the agent may be gone by then.
  while (agent &&
         (manners.Detained() || glm::distance(person.Position(), agent->Destination()) > agent->StoppingDistance())) {
    manners.Update(target);
    const Vec3 heading = Normalized(agent->Velocity() * Vec3(1, 0, 1));
    if (heading != Vec3(0)) {
      // At 0.02 s a frame and smoothness 5, a tenth of the remaining turn.
      person.SetRotation(Slerp(person.Rotation(), LookRotation(heading), Time::Delta() * turningSmoothness));
    }
    co_await NextFrame();
  }
}

void TurnTo(SceneObject& person, Quat rotation) {
  Tween::KillAll(person);
  Tween::Rotate(person, rotation, kTurningTime);
}

}  // namespace aisle
