#pragma once

// How customers, staff and pedestrians get about.

#include "platform/math.h"
#include "platform/ref.h"
#include "platform/routine.h"

namespace aisle {

class NavAgent;
class SceneObject;

inline constexpr float kTurningSmoothness = 5;
inline constexpr float kTurningTime = 0.3f;

/// Sends the agent to the target and turns its object the way it goes, giving way to the player (`GiveWay`). Ends on
/// arrival, which is as near as it can get.
Routine WalkTo(Ref<NavAgent> agent, Vec3 target, float turningSmoothness = kTurningSmoothness);

/// Ends the person's tweens and starts a turn on the spot, which takes `kTurningTime`.
void TurnTo(SceneObject& person, Quat rotation);

}  // namespace aisle
