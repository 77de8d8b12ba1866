/*
 * Broadcasts whether the player may move and look, and ties that to the day: its end freezes both
 * and resets the pose, a new day releases them. The crosshair and the walking controls follow the
 * same event.
 */
#include "player/controller/player_controller.h"

#include "core/day/day_cycle_manager.h"

namespace aisle {

void PlayerController::OnEnable() {
  ResetPose();
  DayCycleManager* clock = DayCycleManager::Find();
  if (!clock) return;
  // Bound to this enabling, so that enabling the component again does not leave two handlers
  // behind.
  clock->OnDayFinished.Add(this, &PlayerController::OnDayFinished).While(ThisEnabling()).Until(clock->OnDisabled);
  clock->OnStartedNewDay.Add(this, [this] { EnableController(true, true); })
      .While(ThisEnabling())
      .Until(clock->OnDisabled);
}

void PlayerController::EnableController(bool enable, bool includeCamera) {
  m_Enabled = enable;
  onControllerEnabled(enable, includeCamera);
}

void PlayerController::OnDayFinished() {
  EnableController(false, true);
  ResetPose();
}

void PlayerController::ResetPose() {
  if (m_PlayerResetTransform) Object().SetPose(m_PlayerResetTransform->Position(), m_PlayerResetTransform->Rotation());
}

void PlayerAimCanvas::Start() {
  // Freezing movement alone, (false, false), keeps the crosshair; (false, true) hides it.
  PlayerController::Instance()->onControllerEnabled.Add(
      this, [this](bool enable, bool includeCamera) { EnableIndicator(enable || !includeCamera); });
}

void PlayerUIController::Start() {
  PlayerController::Instance()->onControllerEnabled.Add(
      this, [this](bool enable, bool /*includeCamera*/) { playerUI->SetActive(enable); });
}

}  // namespace aisle
