/*
 * Turns touches on the on-screen buttons into the calls that `PlayerInteraction` takes for its
 * actions. A press is sent as started and a release as canceled, both through one switch. The
 * pooled buttons also remember which action was pressed and whether it is still held, since their
 * action can change under the finger.
 */
#include "player/hints/interact_buttons.h"

#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

void Send(InputActionID action, CallbackContext context) {
  PlayerInteraction* player = PlayerInteraction::Find();
  // Without a player the input is dropped.
  if (!player) return;
  // Scrolling takes a number in place of a phase: a press on SCROLLRIGHT sends 1, one on
  // SCROLLLEFT sends -1, and the release of either sends zero.
  const float pressed = context == CallbackContext::Started ? 1 : 0;
  switch (action) {
    case InputActionID::USE:
      return player->OnUse(context);
    case InputActionID::USE_HOLD:
      return;
    case InputActionID::TAKE:
      return player->OnTake(context);
    case InputActionID::APPROVE:
      return player->OnApproveCheckout(context);
    case InputActionID::CANCEL:
      return player->OnCancel(context);
    case InputActionID::DROP:
      return player->OnDrop(context);
    case InputActionID::THROW:
      return player->OnThrow(context);
    case InputActionID::SCROLLRIGHT:
      return player->OnScroll(pressed);
    case InputActionID::CLOSE:
      return player->OnClose(context);
    case InputActionID::SELL:
      return player->OnSell(context);
    case InputActionID::SCROLLLEFT:
      return player->OnScroll(-pressed);
    case InputActionID::FINISHDAY:
      return player->OnFinishDay(context);
  }
}

}  // namespace

void HintInteractionButton::OnPointerDown(const PointerEvent&) {
  // The release must name the action that was pressed, so it is copied here and `actionID` is not
  // read again until the next press.
  lastActionId = actionID;
  m_Held = true;
  Send(lastActionId, CallbackContext::Started);
}

void HintInteractionButton::OnPointerUp(const PointerEvent&) {
  // Clearing the flag as it is read sends one release for each press: after `LetGo` the finger's
  // own release finds it false and sends nothing.
  if (std::exchange(m_Held, false)) Send(lastActionId, CallbackContext::Canceled);
}

void HintInteractionButton::LetGo() {
  if (!std::exchange(m_Held, false)) return;
  // The manager outlives its pooled buttons, which may be put away before the call runs.
  InteractionHintsManager* hints = InteractionHintsManager::Find();
  if (!hints) return;
  // The action is captured by value, because the button may have been pressed for another one by
  // the time the call runs.
  hints->CallAfter(
      0, [action = lastActionId] { Send(action, CallbackContext::Canceled); }, Clock::Real);
}

void HintInteractionButton::FinishDay() {
  Log::Info("Finish Day");
  lastActionId = InputActionID::FINISHDAY;
  // Bound to a click, it has no separate release, so it sends both phases itself.
  Send(lastActionId, CallbackContext::Started);
  Send(lastActionId, CallbackContext::Canceled);
}

// The phase of the press comes from the scene, while the release is always sent as canceled.
void UseButton::OnPointerDown(const PointerEvent&) { Send(InputActionID::USE, context); }
void UseButton::OnPointerUp(const PointerEvent&) { Send(InputActionID::USE, CallbackContext::Canceled); }

void UseButton::SetInteractEvent() {
  if (Object().IsActive()) OnPointerDown({});
}

void UseButton::CancelInteractEvent() {
  if (Object().IsActive()) OnPointerUp({});
}

void CancelButton::OnPointerDown(const PointerEvent&) { Send(InputActionID::CANCEL, context); }
void CancelButton::OnPointerUp(const PointerEvent&) { Send(InputActionID::CANCEL, CallbackContext::Canceled); }

void InteractButtons::Update() {
  // Polled every frame, so the button follows the target without any event.
  interactButton->SetActive(PlayerInteraction::Instance()->CurrentInteractable1() != nullptr);
}

}  // namespace aisle
