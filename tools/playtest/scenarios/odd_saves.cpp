// Saves that the game did not write as it writes them: each is continued, walked in and opened for the day.

#include <cmath>
#include <fstream>

#include "core/day/day_cycle_manager.h"
#include "core/save/save_manager.h"
#include "core/store/store_level_manager.h"
#include "core/store/store_status.h"
#include "core/tutorial/onboarding_manager.h"
#include "playtest/shopper/ground.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

struct OddSave {
  const char* what;
  const char* file;  ///< All of save.json.
  bool damaged;      ///< The game sets it aside and goes back to the backup.
  int day;           ///< The day that it continues, the backup's if it is damaged; 0 for any that can be.
};

const OddSave kSaves[] = {
    {"missing and unknown properties",
     R"({"HasSave":true,"Mystery":[1,2],"Progression":{"CurrentDay":3,"Pets":{"cat":1}}})", false, 3},
    {"a wrongly typed value", R"({"HasSave":true,"Progression":{"Money":"lots","CurrentDay":[4]}})", true, 3},
    {"a value beyond any float", R"({"HasSave":true,"Progression":{"Money":1e60}})", true, 3},
    {"an impossible level and day",
     R"({"HasSave":true,"Progression":{"CurrentDay":-7,"CurrentTime":-40,"CurrentStoreLevel":99999,"CurrentStorePoint":-2147483648}})",
     false, 0},
};

void Plant(const Driver& play, const char* file) {
  std::ofstream(play.Settings().dataFolder / "save.json", std::ios::trunc) << file;
}

void PlayOn(Driver& play, Shopper& me, const OddSave& save) {
  play.Say("continue a save with ", save.what);
  play.Restart([&] { Plant(play, save.file); });
  me.ContinueGame();
  me.WaitUntilFree();
  const auto& clock = *DayCycleManager::Find();
  const float money = SaveManager::Find()->Progression->Money;
  play.Expect(std::isfinite(money) && money > -1e9f && money < 1e9f, "the balance is a sum of money: ", money);
  play.Expect(clock.CurrentDay() >= 1 && StoreLevelManager::Find()->CurrentLevel() >= 0,
              "the day and the level can be");
  play.Expect(save.day == 0 || clock.CurrentDay() == save.day, "it is day ", save.day, ", not ", clock.CurrentDay());

  const Vec3 from = me.Feet();
  me.PushStick({0, -1}, 0.6f);
  play.Expect(FlatDistance(from, me.Feet()) > 0.5f, "the player walks");
  me.SetStoreOpen(true);
  if (OnboardingManager::Running()) {
    // A save without the tutorial's record starts its lessons over, and the clock waits for the first sale.
    auto& tutorial = *OnboardingManager::Find();
    play.WaitUntil(
        "the tutorial shows its step", [&] { return tutorial.IndicatorsOf(tutorial.Step()).front()->IsActive(); }, 5);
  } else {
    const float time = clock.CurrentTime();
    play.WaitUntil(
        "the clock runs", [&] { return clock.CurrentTime() > time; }, 5);
  }
  me.LeaveToMainMenu();
}

void PlayOddSaves(Driver& play) {
  play.AllowErrors("it is kept as");  // The one line that says a save could not be read.
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  me.Save();  // The backup that a damaged save falls back on.
  for (const OddSave& save : kSaves) {
    PlayOn(play, me, save);
    play.Expect(!save.damaged || std::filesystem::exists(play.Settings().dataFolder / "save.json.damaged"),
                "the unreadable file is set aside");
  }
  play.Expect(std::filesystem::exists(play.Settings().dataFolder / "save.json"), "the game saves again");
}

const Register<Scenario> kOddSaves({.name = "odd-saves",
                                    .summary = "continues saves with missing, unknown, mistyped and impossible values",
                                    .play = PlayOddSaves});

}  // namespace
}  // namespace aisle::playtest
