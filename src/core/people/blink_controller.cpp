/*
 * Counts down to a blink and drives blend shape 0 through it. Once timeBetweenBlinks has run out,
 * Update raises the weight to its maximum, drops it to 0 and starts ResetBlink, which sets the
 * next wait. The blinked flag stops a second blink until that wait is positive.
 */
#include "core/people/blink_controller.h"

#include "platform/random.h"
#include "platform/rendering/skeleton.h"
#include "platform/scene/scene_object.h"

namespace aisle {
namespace {

constexpr float kShutSeconds = 0.95f;

}  // namespace

void BlinkController::Start() {
  if (!skinnedMeshRenderer && faceType) skinnedMeshRenderer = faceType->Get<SkinnedRenderer>();
  initialScoredTime = timeBetweenBlinks;
}

void BlinkController::SetWeight(float weight) {
  if (skinnedMeshRenderer) skinnedMeshRenderer->SetBlendShapeWeight(0, weight);
}

void BlinkController::Update() {
  if (isDead) {
    SetWeight(maxBlendshapeWeight);
    return;
  }
  timeBetweenBlinks -= Time::Delta();
  if (timeBetweenBlinks <= 0 && !blinked) {
    if (blendshapeWeight < maxBlendshapeWeight) {
      // At 700 a second, the default maximum of 100 is reached in about 0.14 seconds.
      blendshapeWeight += blinkAcceleration * Time::Delta();
    } else {
      blendshapeWeight = 0;
      blinked = true;
      StartRoutine(ResetBlink());
    }
    SetWeight(blendshapeWeight);
  }
  if (timeBetweenBlinks > 0) blinked = false;
}

Routine BlinkController::ResetBlink() {
  co_await Seconds(kShutSeconds);
  SetWeight(0);
  // A first wait of 3 gives later waits between 2 and 4 seconds. It has to come from
  // initialScoredTime, because timeBetweenBlinks is itself counted down.
  timeBetweenBlinks = initialScoredTime - m_Random.Range(-1.f, 1.f);
}

void BlinkController::OnDespawn() {
  blendshapeWeight = 0;
  blinked = false;
  timeBetweenBlinks = initialScoredTime;
  SetWeight(0);
}

}  // namespace aisle
