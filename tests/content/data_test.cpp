/*
 * Holds the catalogue and the saved game to opposite rules. Spoilt shipped data must stop
 * GameData::Load with a single error line that names file, entry and reason, while an odd save
 * must still open a store whose values are back in range. The first test runs a day on the shipped
 * data with managers built by hand; the last one loads the gameplay scene through a whole Game and
 * carries it over into the next day.
 */
#include <fstream>

#include "app/game.h"
#include "backend/json/json_files.h"
#include "backend/sdl/window.h"
#include "content/catalogue/game_data.h"
#include "content/scenes/managers.h"
#include "core/flow/game_keys.h"
#include "core/tutorial/onboarding_manager.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

TEST(GameData, TheShippedDataRunsADayFromEightToNineInTenMinutes) {
  TestApp app;
  InstallJsonDataFiles(ProgramFolder() / "data");
  ASSERT_TRUE(GameData::Load());
  const StoreManagers managers = BuildStoreManagers(Scenes::Root());
  // Set before the first step, so that the lessons never begin; during them the clock would wait
  // for a sale that nobody makes here.
  managers.tutorial->SkipOnboarding = true;
  app.Step();
  EXPECT_EQ(Extensions::LocalizedText(InteractionWarningType::PRODUCT_PLACEMENT_DISPLAY_TYPE, {"Fridge"}),
            "This product needs a Fridge.");

  EXPECT_EQ(managers.clock->CurrentHour(), 8);
  StoreStatus::Instance()->SetIsOpen(true);
  // The limit of 700 s leaves 100 to spare over the expected 600, so a slow clock still gets to
  // the closer check below, while a stopped one ends the test.
  ASSERT_TRUE(app.RunUntil([&] { return managers.clock->EndOfDay(); }, 700));
  EXPECT_NEAR(Time::Now(), 600, 1);
  EXPECT_EQ(managers.clock->CurrentHour(), 9);
}

/// Replaces the first `from` in the file; with an empty one it removes the file.
void Spoil(const std::filesystem::path& file, std::string_view from, std::string_view to) {
  std::ifstream in(file);
  std::string text(std::istreambuf_iterator<char>(in), {});
  std::filesystem::remove(file);
  // A text that the file lacks makes find return npos and replace throw, so a case whose target
  // has left the data fails loudly.
  if (!from.empty()) std::ofstream(file) << text.replace(text.find(from), from.size(), to);
}

TEST(GameData, AFaultIsOneLineWithTheFileTheEntryAndTheReason) {
  // The replacements keep the JSON valid where a value is at fault. Putting 99 before a level of 1
  // makes it 991, above the limit of 25, and the wage's old number stays behind as the value of a
  // spare key, "x".
  const struct {
    const char *file, *from, *to, *line;
  } cases[] = {
      {"loans.json", "", "", " cannot be opened (No such file or directory)"},
      {"loans.json", "[", "[,", " is not valid JSON at line 2"},
      {"loans.json", R"("ID": 2)", R"("ID": 1)", ": Loans[1].ID is the ID of an earlier entry too"},
      {"loans.json", R"("Amount": )", R"("Amount": -)", ": Loans[0].Amount must be above 0"},
      {"staff.json", R"("DailyWage")", R"("DailyWage": "a lot", "x")", ": Cashiers[0].DailyWage must be a number"},
      {"staff.json", R"("Restockers")", R"("Helpers")", ": Restockers is missing"},
      {"staff.json", R"(Level": )", R"(Level": 99)", ": Cashiers[0].RequiredStoreLevel must be from 0 to 25"},
      {"sections.json", R"("ID": 2)", R"("ID": 9)", ": Store[1].ID must be 2, its place in the list"},
      {"strings.json", "FULL_BOX", "FULLBOX", ": Warnings.FULL_BOX is missing"},
      {"tuning/customer_levels.json", "[0,", "[1,", ": Strategies[0].LevelRange must run upwards from level 0"},
      {"licences.json", "[1, 2", "[99, 2", ": Licences[0].Products[0] is an ID that nothing has"},
      {"products.json", R"("UnitsInBox": 12)", R"("UnitsInBox": 90)",
       ": Products[0].UnitsInBox are more than fit into its box"},
      {"products.json", R"("SHELF")", R"("SHELVES")",
       ": Products[0].ProductDisplayType must be one of: FREEZER FRIDGE CRATE SHELF"},
  };
  for (const auto& c : cases) {
    // A new folder for each case, so that one case's fault cannot show up in the next.
    const TempFolder folder;
    std::filesystem::copy(ProgramFolder() / "data", folder.Path(), std::filesystem::copy_options::recursive);
    Spoil(folder.Path() / c.file, c.from, c.to);
    TestApp app;
    InstallJsonDataFiles(folder.Path());
    EXPECT_FALSE(GameData::Load());
    // Exactly one line is expected: loading may not go on to report what merely follows from the
    // first fault.
    EXPECT_EQ(app.TakeErrors(), std::vector{Concat("data/", c.file, c.line)});
  }
}

/// The whole store scene on a save that no game of ours wrote.
TEST(SavedStore, AnOddSaveStillOpensAStoreThatRunsItsDays) {
  const struct {
    const char* save;
    // The day the store must open on: -5 becomes 1, and the largest int becomes 1'000'000, which
    // leaves room to count on to the next day without overflow.
    int day;
    // Whether one error is logged. Unknown keys and numbers out of range are put right silently; a
    // value of the wrong type, a number too large to read or a save that is no object counts as
    // damage. Even then the readable part can survive, as day 3 does beside the unreadable money.
    bool damaged;
  } cases[] = {
      {R"({"Progression":{"CurrentDay":3,"Pets":[1]},"Quality":{"Shiny":true},"Tip":0})", 3, false},
      {R"({"Progression":{"Money":"lots","CurrentDay":3}})", 3, true},
      {R"({"Progression":{"CurrentTime":1e999}})", 1, true},
      {R"({"Progression":{"CurrentDay":-5,"CurrentTime":-3,"CurrentStoreLevel":900,"CurrentStorePoint":-2147483648,)"
       R"("StoreUpgradeLevel":99},"Quality":{"QualitySetting":99},"Onboarding":{"Step":5000},)"
       R"("Storage":{"StorageLevel":99}})",
       1, false},
      {R"({"Progression":{"CurrentDay":2147483647,"CurrentTime":2147483647,"CurrentStoreLevel":-900}})", 1'000'000,
       false},
      {"[1, 2, 3]", 1, true},
  };
  for (const auto& c : cases) {
    const TempFolder folder;
    std::ofstream(folder.Path() / "save.json") << c.save;
    // Declared before the game, whose log watcher writes to it for as long as the game lives.
    int errors = 0;
    Game game({.dataFolder = folder.Path(),
               .logWatcher = [&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; }});
    const auto run = [](float seconds) {
      for (float left = seconds; left > 0; left -= TestApp::kFrame) App().Step(TestApp::kFrame);
    };
    Scenes::Load(GameKeys::Scene_GamePlay);
    run(0.1f);
    auto* clock = DayCycleManager::Find();
    ASSERT_NE(clock, nullptr) << c.save;
    EXPECT_EQ(clock->CurrentDay(), c.day) << c.save;
    EXPECT_EQ(errors, c.damaged ? 1 : 0) << c.save;

    // Past the first day's lessons, during which the clock waits for the first sale.
    OnboardingManager::Instance()->SetStep(OnboardingManager::StepCount);
    StoreStatus::Instance()->SetIsOpen(true);
    run(1);
    // The time has to move on from a usable start, although the cases save -3 and the largest int
    // as the current time.
    EXPECT_TRUE(clock->CurrentTime() > 0 && clock->CurrentTime() < 47'000) << c.save;
    clock->FinishTheDay();
    clock->StartNextDay();
    run(0.1f);
    // A full change of day shows that the repaired values also work in arithmetic: 1'000'000 goes
    // on to 1'000'001, and the clock is back at 8.
    EXPECT_EQ(std::tuple(clock->CurrentDay(), clock->CurrentHour()), std::tuple(c.day + 1, 8)) << c.save;
    const auto& level = *StoreLevelManager::Instance();
    // Saved levels of 900 and -900 must both end at 0 or above and short of the highest level.
    EXPECT_TRUE(level.CurrentLevel() >= 0 && !level.MaxLevel()) << c.save;
  }
}

}  // namespace
}  // namespace aisle
