/*
 * Opens and closes the pause menu, changing the player's pause flag, the controller, the time
 * scale and the UI selection together. The cancel action arrives at Pause, which deals with open
 * settings before the menu itself. Delays run on the real clock, because game time stands still
 * while the menu is open.
 */
#include "core/menus/escape_menu_manager.h"

#include "core/day/day_cycle_manager.h"
#include "core/flow/game_keys.h"
#include "core/menus/settings_menu_manager.h"
#include "core/save/save_manager.h"
#include "platform/ui.h"
#include "player/controller/player_controller.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

constexpr float kNoticeSeconds = 1.5f;
// Longer than kNoticeSeconds, so the saving notice is hidden 0.2 seconds before the scene change
// begins.
constexpr float kSecondsBeforeLeaving = 1.7f;

}  // namespace

void EscapeMenuManager::OnEnable() {
  if (auto* player = PlayerInteraction::Instance()) {
    player->onCancel.Add(this, &EscapeMenuManager::Pause).While(ThisEnabling()).Until(player->onDisable);
  }
}

void EscapeMenuManager::SetOpenEscapeMenu(bool open) {
  PlayerInteraction& player = *PlayerInteraction::Instance();
  // A call that changes nothing must not touch the time scale or the controller.
  if (player.Pause() == open) return;
  player.SetPause(open);
  // Between two days the game is held already, and only the next day lets it go.
  const auto* clock = DayCycleManager::Find();
  // Closing the menu between days gives open false but held true: the menu disappears while the
  // scale stays 0 and the controller stays off.
  const bool held = open || (clock && clock->BetweenDays());
  PlayerController::Instance()->EnableController(!held, true);
  m_Menu->SetActive(open);
  Time::SetScale(held ? 0 : 1);
  m_Paused = open;
  UiSelection::Select(open ? firstSelected.Get() : nullptr);
}

void EscapeMenuManager::Settings() { m_SettingsMenu->SetEnable(true); }

bool EscapeMenuManager::Save() {
  auto* save = SaveManager::Find();
  if (!save) return false;
  const bool saved = save->Save();
  m_SavingText->SetActive(saved);
  m_SaveFailedText->SetActive(!saved);
  // Drops the timer of an earlier save. Otherwise, saving again after 1 second would hide the new
  // notice half a second later.
  m_HidingNotice.Stop();
  const auto hide = [this] {
    m_SavingText->SetActive(false);
    m_SaveFailedText->SetActive(false);
  };
  m_HidingNotice = CallAfter(kNoticeSeconds, hide, Clock::Real);
  return saved;
}

void EscapeMenuManager::MainMenu() {
  // The store would be loaded again from the file: leaving now would lose the game since the last save.
  if (!Save()) return;
  const auto leave = [] { GameKeys::LoadEmptyScene(GameKeys::Scene_Menu); };
  CallAfter(kSecondsBeforeLeaving, leave, Clock::Real);
}

void EscapeMenuManager::Quit() { App().Quit(); }

void EscapeMenuManager::Pause() {
  const auto* player = PlayerInteraction::Find();
  if (!player || player->InInteraction()) return;
  if (m_SettingsMenu->Enable()) {
    m_SettingsMenu->SetEnable(false);
  } else {
    SetOpenEscapeMenu(!m_Paused);
  }
}

void EscapeMenuManager::Back() {
  if (m_SettingsMenu->Enable()) {
    // With the settings open, Pause can only close them, and it keeps its own refusal during an
    // interaction mode.
    Pause();
  } else {
    SetOpenEscapeMenu(false);
  }
}

}  // namespace aisle
