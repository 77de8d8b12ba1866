/*
 * Takes the player through the main menu, the pause menu and the turn of the day by tapping
 * captions and pressing action buttons, with waits and checks on the state that follows. A new
 * game is made by starting the tutorial, saving, and rewriting the tutorial's step in the save
 * during a restart, after which it is continued like any other.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "core/day/day_cycle_manager.h"
#include "core/store/store_sign.h"
#include "core/store/store_status.h"
#include "core/tutorial/onboarding_manager.h"
#include "player/interaction/player_interaction.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

constexpr const char* kMenuScene = "Main Menu";
constexpr const char* kStoreScene = "Main Scene";
constexpr float kSpareSeconds = 30;

bool Paused() { return PlayerInteraction::Find()->Pause(); }

}  // namespace

void Shopper::ReachMainMenu() {
  if (Scenes::CurrentName().empty()) m_Play.Boot();
  m_Play.WaitForScene(kMenuScene);
}

void Shopper::ReachStore() {
  m_Play.WaitForScene(kStoreScene);
  m_Play.Wait(0.1f);
}

void Shopper::StartTutorial() {
  ReachMainMenu();
  m_Play.TapText("New game");
  if (FindCaptioned("Start over")) m_Play.TapText("Start over");
  ReachStore();
  const auto shotOver = [] {
    const auto* tutorial = OnboardingManager::Find();
    // No tutorial, no opening camera and an inactive one all count as over, so the wait cannot
    // hang on something absent.
    return !tutorial || !tutorial->StartCutCamera || !tutorial->StartCutCamera->IsActive();
  };
  m_Play.WaitUntil("the opening shot is over", shotOver, OnboardingManager::kOpeningShotSeconds + kSpareSeconds);
}

void Shopper::StartNewGame() {
  StartTutorial();
  WaitUntilFree();
  Save();
  m_Play.Note("continue the game with the tutorial over");
  const auto file = m_Play.Settings().dataFolder / "save.json";
  m_Play.Restart([&] {
    std::ifstream in(file);
    // Malformed text gives a discarded value instead of throwing; that is no object, so the check
    // below reports it. The check must come before the indexing, which would quietly create a
    // missing key.
    nlohmann::json save = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
    in.close();
    m_Play.Expect(save.is_object() && save.contains("Onboarding"), "the new game's save holds its tutorial");
    save["Onboarding"]["Step"] = OnboardingManager::StepCount;
    // The unnamed stream closes at the end of this statement, so the save is written out before
    // the callback returns.
    std::ofstream(file) << save.dump();
  });
  ContinueGame();
}

void Shopper::ContinueGame() {
  ReachMainMenu();
  m_Play.TapText("Continue");
  ReachStore();
}

void Shopper::Pause() {
  m_Play.Expect(!PlayerInteraction::Find()->InInteraction(), "no mode runs when the game is to be paused");
  Press(InputActionID::CANCEL);
  m_Play.WaitUntil("the game is paused", Paused, 1);
}

void Shopper::Resume() {
  m_Play.TapText("Continue");
  m_Play.WaitUntil("the game goes on", std::not_fn(Paused), 1);
}

void Shopper::Save() {
  Pause();
  m_Play.TapText("Save");
  Resume();
}

void Shopper::LeaveToMainMenu() {
  if (!Paused()) Pause();
  m_Play.TapText("Main menu");
  ReachMainMenu();
}

void Shopper::Restart() {
  m_Play.Restart();
  ContinueGame();
}

void Shopper::SetStoreOpen(bool open) {
  // Opening and closing are the same use of the sign, so using it in the right state already would
  // flip it.
  if (StoreStatus::Find()->IsOpen() == open) return;
  Use(m_Play.Find<StoreStatusSign>());
  m_Play.Expect(StoreStatus::Find()->IsOpen() == open, "the sign has ", open ? "opened" : "closed", " the store");
}

void Shopper::WaitForClosingTime() {
  const auto& clock = m_Play.Find<DayCycleManager>();
  const auto over = [&] { return clock.EndOfDay(); };
  // Multiplying by 60 turns the duration into seconds: a value of 10 allows 600 + 30 = 630.
  m_Play.WaitUntil("the day's hours are over", over, clock.m_DayDurationInRealtime * 60 + kSpareSeconds);
}

void Shopper::FinishDay() {
  Press(InputActionID::FINISHDAY);
  m_Play.Expect(DayCycleManager::Find()->BetweenDays(), "the day is finished");
}

void Shopper::StartNextDay() {
  m_Play.TapText("Next day");
  m_Play.Expect(!DayCycleManager::Find()->BetweenDays(), "the next day has begun");
}

}  // namespace aisle::playtest
