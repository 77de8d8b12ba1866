/*
 * Casts a ray from the camera to choose a target, then turns button events into that target's
 * instant or hold action. An action that returns true switches on the modes of the target's type,
 * and while m_InInteraction is set Update neither aims nor advances a hold. A mode gives control
 * back through InteractionEnd, after which the next Update aims afresh. The remaining buttons are
 * passed on as events for listeners such as the modes.
 */
#include "player/interaction/player_interaction.h"

#include "core/day/day_cycle_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "platform/input.h"
#include "platform/physics/queries.h"
#include "platform/rendering/camera.h"
#include "player/highlight/highlight_manager.h"
#include "player/hints/interaction_hints_manager.h"

namespace aisle {
namespace {

// Holds back the checkout alone, and only while an unskipped tutorial is at a step before
// InteractCheckout. With no tutorial present nothing is withheld.
bool TutorialWithholds(const IInteractable& target) {
  const OnboardingManager* tutorial = OnboardingManager::Find();
  return target.Type() == InteractactableType::CHECKOUT && tutorial && !tutorial->SkipOnboarding &&
         tutorial->Step() < OnboardingManager::InteractCheckout;
}

// Null when the box has no parent with an interactable, which makes Aim drop the target.
IInteractable* RackSlotOf(const SceneObject& box) {
  IInteractable* slot = box.Parent() ? box.Parent()->Get<IInteractable>() : nullptr;
  if (!slot) Log::Error("Racked box doesn't have an interactable rack slot as parent");
  return slot;
}

void ClearHints() {
  if (auto* hints = InteractionHintsManager::Find()) hints->Clear();
}

void OfferFinishingDay(bool offer) {
  if (auto* clock = DayCycleManager::Find()) clock->SetEnableFinishingDay(offer);
}

}  // namespace

void PlayerInteraction::Awake() { m_Interactions = Object().Components<Interaction>(); }

void PlayerInteraction::Start() { m_MainCamera = Camera::Main(); }

void PlayerInteraction::Update() {
  if (m_InInteraction || !m_MainCamera) return;
  const SceneObject& eyes = m_MainCamera->Object();
  // Aiming comes first: if the ray now finds nothing, the hold is cancelled before it can advance
  // and fire.
  Aim({eyes.Position(), eyes.Forward()});
  if (m_Holding) AdvanceHold();
}

// Targeting.

void PlayerInteraction::Aim(const Ray& ray) {
  const auto hit = Physics::Raycast(ray, m_InteractionDistance, m_InteractableLayer);
  if (!hit) return SetCurrentInteractable(nullptr);
  const SceneObject& object = hit->Object();
  IInteractable* own = object.Get<IInteractable>();
  // The collider may belong to a part of a larger object, so the interactable is looked for
  // further up. Finding none clears the target.
  if (!own) return SetCurrentInteractable(object.ComponentAbove<IInteractable>());
  switch (own->WhenAimedAt()) {
    case AimResult::Itself:
      return SetCurrentInteractable(own);
    case AimResult::RackSlot:
      return SetCurrentInteractable(RackSlotOf(object));
    case AimResult::Ignored:
      return;
  }
}

void PlayerInteraction::SetCurrentInteractable(IInteractable* target) {
  // A destroyed target already reads as null, so comparing pointers alone would miss that its hint
  // still has to go. m_HasTarget tells the two cases apart.
  if (target == m_CurrentInteractable.Get() && m_HasTarget == (target != nullptr)) return;
  m_CurrentInteractable = target;
  m_HasTarget = target != nullptr;
  if (auto* highlights = HighlightManager::Find()) {
    highlights->SetHighlight(target ? target->InteractableObject().Get<Highlightable>() : nullptr);
  }
  if (target) return AddUseHint();
  // During a mode the hints on show are the mode's own. Interact clears the target right after
  // enabling one and must not wipe them.
  if (!m_InInteraction) ClearHints();
  SetHolding(false);
}

void PlayerInteraction::AddUseHint() const {
  auto* hints = InteractionHintsManager::Find();
  if (!hints) return;
  const IInteractable& target = *m_CurrentInteractable;
  const bool instant = Extensions::HasInstantInteraction(target.InteractionType());
  const bool holding = Extensions::HasHoldingInteraction(target.InteractionType());
  // A tap's key names the button's action; a hold that the same button also works is hinted beside it.
  hints->AddHint(InputActionID::USE, "Use", instant ? target.InstantInteractionHint() : target.HoldingInteractionHint(),
                 instant && holding ? target.HoldingInteractionHint() : std::string());
}

// Use and hold.

void PlayerInteraction::SetHolding(bool holding) {
  m_Holding = holding;
  // Stopping leaves m_HoldingTime as it was, because ReleaseUse reads it afterwards to tell a tap
  // from a long press.
  if (holding) {
    m_InteractableOnUseStarted = m_CurrentInteractable;
    m_HoldingTime = 0;
    m_HoldingPercentage = 0;
  }
  onHoldingStateChanged(holding);
  onHolding(0);
}

void PlayerInteraction::AdvanceHold() {
  m_HoldingTime += Time::Delta();
  m_HoldingPercentage = m_HoldingTime / m_HoldingInteractionTime;
  onHolding(m_HoldingPercentage);
  if (m_HoldingPercentage < 1) return;
  // The hold ends before its action runs, so Update cannot fire it twice. The time held stays at 1
  // s or more by default, so the coming release is not taken for a tap.
  SetHolding(false);
  Interact(true);
}

void PlayerInteraction::OnUse(CallbackContext context) {
  if (m_Paused) return;
  context == CallbackContext::Started ? PressUse() : ReleaseUse();
}

void PlayerInteraction::PressUse() {
  // Raised before the action, so a mode that this press enters is not yet listening for it.
  onUse(true);
  m_Use = true;
  if (!m_CurrentInteractable || m_InInteraction) return;
  if (Extensions::HasHoldingInteraction(m_CurrentInteractable->InteractionType())) {
    // A target that can be held is decided later. With the default times, a release at 0.2 s runs
    // the instant action, 1 s runs the hold action, and a release at 0.6 s runs neither.
    SetHolding(true);
  } else {
    Interact(false);
  }
}

void PlayerInteraction::ReleaseUse() {
  // Forgotten here, or the release of some later press would count as a tap on it.
  const Ref<IInteractable> pressed = std::exchange(m_InteractableOnUseStarted, nullptr);
  const bool tapped = m_HoldingTime < m_MaxHoldingTimeForInstantInteraction;
  // A tap counts only if the target is still the one that was pressed. An INSTANT target already
  // ran on the press, which records nothing here.
  if (pressed && pressed.Get() == m_CurrentInteractable.Get() && !m_InInteraction && tapped) Interact(false);
  onUse(false);
  m_Use = false;
  SetHolding(false);
}

void PlayerInteraction::InteractWithClick() {
  if (!Input::Pressed(Key::MouseLeft) || !m_MainCamera) return;
  Aim(m_MainCamera->ScreenPointToRay(Input::MousePosition()));
  // Press and release in one call make the click a tap: a holdable target has 0 s on its timer,
  // under the default limit of 0.3 s, so its instant action runs.
  OnUse(CallbackContext::Started);
  OnUse(CallbackContext::Canceled);
}

// Modes.

void PlayerInteraction::Interact(bool holdInteraction) {
  IInteractable* target = m_CurrentInteractable;
  if (!target || TutorialWithholds(*target)) return;
  if (target->ContinousInteraction()) ClearHints();
  // The action may change the target, so the lines below read m_CurrentInteractable again instead
  // of the local pointer.
  m_InInteraction = holdInteraction ? target->HoldingInteract() : target->InstantInteract();
  if (!m_CurrentInteractable) return;  // The action has handed the player on.
  if (m_InInteraction) {
    // The mode is given m_CurrentInteractable, so the target can be cleared only after this call.
    SetCurrentInteraction(m_CurrentInteractable->Type());
    SetCurrentInteractable(nullptr);
  } else {
    // The action may have changed what the target's hints say, so they are built again.
    ClearHints();
    AddUseHint();
  }
}

void PlayerInteraction::SetCurrentInteraction(InteractactableType type) {
  for (const auto& mode : m_Interactions) {
    if (mode->Type() == type) {
      mode->SetInteractable(m_CurrentInteractable);
      mode->SetEnable(true);
    } else if (mode->Enable()) {
      mode->SetEnable(false);
    }
  }
  m_InInteraction = true;
  OfferFinishingDay(false);
}

void PlayerInteraction::InteractionEnd(Interaction* mode) {
  mode->SetEnable(false);
  m_InInteraction = false;
  ClearHints();
  // Renews the offer that SetCurrentInteraction withdrew when the mode began.
  OfferFinishingDay(true);
}

// The other buttons.

void PlayerInteraction::RaiseOnPress(const Event<>& event, CallbackContext context) const {
  if (!m_Paused && context == CallbackContext::Started) event();
}

void PlayerInteraction::OnTake(CallbackContext context) {
  if (!m_Paused) onTake(context == CallbackContext::Started);
}

void PlayerInteraction::OnSell(CallbackContext context) {
  if (!m_Paused) onSell(context == CallbackContext::Started);
}

void PlayerInteraction::OnDrop(CallbackContext context) { RaiseOnPress(onDrop, context); }
void PlayerInteraction::OnThrow(CallbackContext context) { RaiseOnPress(onThrow, context); }
void PlayerInteraction::OnClose(CallbackContext context) { RaiseOnPress(onClose, context); }
void PlayerInteraction::OnApproveCheckout(CallbackContext context) { RaiseOnPress(onApproveCheckout, context); }
void PlayerInteraction::OnFinishDay(CallbackContext context) { RaiseOnPress(onFinishDay, context); }

void PlayerInteraction::OnCancel(CallbackContext context) {
  if (context == CallbackContext::Started) onCancel();
}

void PlayerInteraction::OnScroll(float value) {
  // Zero is no turn; let through, it would be reported as false, a counter-clockwise one.
  if (value != 0 && !m_Paused) onRotate(value > 0);
}

}  // namespace aisle
