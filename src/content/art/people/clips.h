#pragma once

// The moves of the one skeleton. Every clip names its bones as `kSkeleton` does, so each fits every figure.

#include "platform/animation/animation_clip.h"

namespace aisle::art::clips {

// Loops.
const AnimationClipPtr& Idle();
const AnimationClipPtr& Walk();  ///< One stride of each foot at `kWalkPace`.
inline constexpr float kWalkPace = 1.35f;

// Once, on the whole body. Each reach raises "HoldItem" as the hand closes on the unit, "ReleaseItem" as it drops it
// into the bag, and "AnimationFinished" at its end.
const AnimationClipPtr& LookAround();
const AnimationClipPtr& Refuse();
const AnimationClipPtr& ReachHigh();
const AnimationClipPtr& ReachMiddle();
const AnimationClipPtr& ReachLow();   ///< Down into a squat, and up again.
const AnimationClipPtr& BendReach();  ///< Bends down and reaches; ends bent.
const AnimationClipPtr& BentReach();  ///< Reaches again while bent; ends bent.
const AnimationClipPtr& StandUp();    ///< From bent to upright.
const AnimationClipPtr& Scan();
const AnimationClipPtr& TakePayment();

// Poses for one limb or two, held at their end.
/// The right hand level, about 1.15 m up and 0.6 m ahead.
const AnimationClipPtr& HandOver();
const AnimationClipPtr& CarryBag();  ///< The left arm a little out.
const AnimationClipPtr& CarryBox();  ///< Both forearms level, in front.

}  // namespace aisle::art::clips
