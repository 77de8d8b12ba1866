/*
 * Opens and closes a modal screen and freezes the game behind it. On a real change SetShow holds
 * or releases the player, moves the UI selection and sets the time scale. HoldPlayer notes the
 * camera and movement switches on the way in and puts them back on the way out.
 */
#include "core/notices/warning_screen.h"

#include "core/day/day_cycle_manager.h"
#include "platform/ui/selectable.h"
#include "player/controller/first_person_controller.h"
#include "player/interaction/player_interaction.h"

namespace aisle {

void WarningScreen::SetShow(bool show) {
  Object().SetActive(show);
  // Shown a second time, it would remember the frozen player as the state to go back to.
  if (std::exchange(m_Shown, show) == show) return;
  HoldPlayer(show);
  UiSelection::Select(show ? eventSelected.Get() : nullptr);
  const auto* clock = DayCycleManager::Find();
  // Closing between days leaves time at 0. Otherwise the scale becomes 1, whatever it was before
  // the screen opened.
  Time::SetScale(show || (clock && clock->BetweenDays()) ? 0 : 1);
}

void WarningScreen::HoldPlayer(bool hold) {
  if (auto* interaction = PlayerInteraction::Find()) interaction->SetPause(hold);
  auto* controller = FirstPersonController::Find();
  if (!controller) return;
  if (hold) {
    m_CameraControllerEnabled = controller->CameraInteraction();
    m_MovementControllerEnabled = controller->MovementInteraction();
  }
  controller->SetCameraInteraction(!hold && m_CameraControllerEnabled);
  controller->SetMovementInteraction(!hold && m_MovementControllerEnabled);
}

}  // namespace aisle
