/*
 * Finds the on-screen button for an action and touches it for the Shopper. Presses and holds go
 * through AwaitButton, which waits until ButtonFor has an answer. The methods that use a target
 * approach it first and only then wait for the USE button.
 */
#include "core/day/next_day_interaction.h"
#include "platform/ui/button.h"
#include "player/hints/interact_buttons.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

// A hint's button comes first. Without one, CANCEL falls back to the CancelButton in the scene and
// FINISHDAY to the button below its indicator while that is active; other actions give null, which
// callers read as not offered.
SceneObject* ButtonFor(InputActionID action) {
  const auto* hints = InteractionHintsManager::Find();
  if (const auto* hint = hints ? hints->ButtonOf(action) : nullptr) return &hint->Object();
  if (action == InputActionID::CANCEL) {
    const auto* fixed = Scenes::FindFirst<CancelButton>();
    return fixed ? &fixed->Object() : nullptr;
  }
  if (action != InputActionID::FINISHDAY) return nullptr;
  const auto* prompt = Scenes::FindFirst<DayCycleCanvas>();
  SceneObject* indicator = prompt ? prompt->m_FinishTheDayIndicator.Get() : nullptr;
  return indicator && indicator->IsActive() ? &indicator->ComponentBelow<Button>()->Object() : nullptr;
}

}  // namespace

bool Shopper::Offered(InputActionID action) const { return ButtonFor(action) != nullptr; }

SceneObject& Shopper::AwaitButton(InputActionID action) {
  Await(
      Concat("the button ", NameOf(action), " is offered"), [&] { return Offered(action); }, Driver::kPatience);
  return *ButtonFor(action);
}

void Shopper::Press(InputActionID action) { m_Play.Tap(AwaitButton(action)); }

void Shopper::Hold(InputActionID action, float seconds) { m_Play.Hold(AwaitButton(action), seconds); }

// The finger stays down for the whole wait, and the step after lifting gives the game a frame in
// which to see the release.
void Shopper::HoldUntil(InputActionID action, std::string_view what, const Driver::Condition& done, float seconds) {
  Finger thumb = m_Play.Press(AwaitButton(action));
  m_Play.WaitUntil(what, done, seconds);
  thumb.Lift();
  m_Play.Step();
}

void Shopper::Use(Target target) {
  Approach(target);
  Press(InputActionID::USE);
}

void Shopper::HoldUse(Target target) {
  Approach(target);
  const auto inMode = [] { return PlayerInteraction::Find()->InInteraction(); };
  HoldUntil(InputActionID::USE, "the hold has begun a mode", inMode, Driver::kPatience);
}

// False means either that no place to aim from was found or that no mode began within the given
// seconds. The finger is lifted in both outcomes of the hold.
bool Shopper::TryHoldUse(Target target, float seconds) {
  if (!TryApproach(target)) return false;
  const auto inMode = [] { return PlayerInteraction::Find()->InInteraction(); };
  Finger thumb = m_Play.Press(AwaitButton(InputActionID::USE));
  const bool began = m_Play.WaitAtMost(seconds, inMode);
  thumb.Lift();
  m_Play.Step();
  return began;
}

}  // namespace aisle::playtest
