/*
 * Runs the mode in which the player sits at the computer or moves it. SetInteractable picks the
 * computer, OnEnable subscribes to the input, and the handlers branch on m_PlacingMode: use and
 * rotate act while placing, cancel while sitting. Both ways out, OnCancel and PlaceComputer,
 * finish with End.
 */
#include "goods/computer/computer_interaction.h"

#include "goods/computer/computer.h"
#include "player/controller/player_controller.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

// The mode in charge, held in the app's state: Awake claims it and OnDestroy gives it up.
struct TheComputerMode {
  Ref<ComputerInteraction> instance;
};

void ClearHints() {
  if (auto* hints = InteractionHintsManager::Find()) hints->Clear();
}

}  // namespace

ComputerInteraction* ComputerInteraction::Instance() { return App().State<TheComputerMode>().instance; }

void ComputerInteraction::Awake() {
  auto& mode = App().State<TheComputerMode>();
  // A second copy switches itself off and leaves the first in charge.
  if (mode.instance && mode.instance.Get() != this) return SetEnabled(false);
  mode.instance = this;
}

void ComputerInteraction::OnDestroy() {
  onDestroyed();
  auto& mode = App().State<TheComputerMode>();
  // A copy that was turned away in Awake must not clear the claim of the other.
  if (mode.instance.Get() == this) mode.instance = nullptr;
}

IInteractable* ComputerInteraction::Interactable() const { return m_Computer.Get(); }

void ComputerInteraction::SetInteractable(IInteractable* interactable) {
  // Anything that is not a Computer leaves this null, which the handlers check for.
  m_Computer = dynamic_cast<Computer*>(interactable);
}

void ComputerInteraction::OnEnable() {
  Listen(Player().onUse, &ComputerInteraction::OnUse);
  Listen(Player().onCancel, &ComputerInteraction::OnCancel);
  Listen(Player().onRotate, &ComputerInteraction::OnRotate);
  m_PendingExitButton = CallAfter(kExitButtonDelay, [this] { Showbuttons(); });
}

// The Exit button is due two seconds after sitting down; a player who has left by then must not find it on the HUD.
void ComputerInteraction::OnDisable() {
  m_PendingExitButton.Stop();
  ClearHints();
  onComputerInteractionStopped();
}

void ComputerInteraction::DefaultHint(bool show) {
  if (!InteractionHintsManager::Find()) return;
  if (show) {
    Hints().AddHint(InputActionID::CANCEL, "Exit", "_back");
  } else {
    Hints().RemoveHint(InputActionID::CANCEL);
  }
}

void ComputerInteraction::MovingHints(bool show) {
  if (!InteractionHintsManager::Find()) return;
  if (show) return AddMovingHints(Boxable::No);
  for (const InputActionID action : {InputActionID::USE, InputActionID::SCROLLRIGHT, InputActionID::SCROLLLEFT}) {
    Hints().RemoveHint(action);
  }
}

void ComputerInteraction::SetPlacingMode(bool placing) {
  // Stopping here on an unchanged value means that listeners hear only of real starts and ends of
  // a move.
  if (std::exchange(m_PlacingMode, placing) == placing) return;
  ClearHints();
  if (placing) {
    MovingHints(true);
    // Cancel does nothing while placing, so its hint goes.
    DefaultHint(false);
  }
  if (auto* player = PlayerInteraction::Find()) player->onStartedMovingFurniture(placing);
}

// Input.

void ComputerInteraction::OnUse(bool pressed) {
  if (pressed && m_PlacingMode) PlaceComputer();
}

void ComputerInteraction::OnRotate(bool clockwise) {
  if (m_PlacingMode) TurnPiece(clockwise);
}

void ComputerInteraction::OnCancel() {
  if (m_PlacingMode || !m_Computer) return;
  m_Computer->Back();
  // Back has moved the player to the standing place by now, so control returns there.
  if (auto* controller = PlayerController::Find()) controller->EnableController(true, true);
  End();
}

void ComputerInteraction::PlaceComputer() {
  // If the piece cannot be set down, placing goes on and the saved pose stays as it was.
  if (!SetPieceDown()) return;
  if (m_Computer) m_Computer->PlaceComputer();
  // Placing ends before the mode does, so that the next session starts seated.
  SetPlacingMode(false);
  End();
  BeginAdBreak();
}

}  // namespace aisle
