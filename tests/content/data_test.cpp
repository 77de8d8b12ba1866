#include <fstream>

#include "backend/json/json_files.h"
#include "backend/sdl/window.h"
#include "content/catalogue/game_data.h"
#include "content/scenes/managers.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

TEST(GameData, TheShippedDataRunsADayFromEightToNineInTenMinutes) {
  TestApp app;
  InstallJsonDataFiles(ProgramFolder() / "data");
  ASSERT_TRUE(GameData::Load());
  const StoreManagers managers = BuildStoreManagers(Scenes::Root());
  managers.tutorial->SkipOnboarding = true;
  app.Step();
  EXPECT_EQ(Extensions::LocalizedText(InteractionWarningType::PRODUCT_PLACEMENT_DISPLAY_TYPE, {"Fridge"}),
            "This product needs a Fridge.");

  EXPECT_EQ(managers.clock->CurrentHour(), 8);
  StoreStatus::Instance()->SetIsOpen(true);
  ASSERT_TRUE(app.RunUntil([&] { return managers.clock->EndOfDay(); }, 700));
  EXPECT_NEAR(Time::Now(), 600, 1);
  EXPECT_EQ(managers.clock->CurrentHour(), 9);
}

/// Replaces the first `from` in the file; with an empty one it removes the file.
void Spoil(const std::filesystem::path& file, std::string_view from, std::string_view to) {
  std::ifstream in(file);
  std::string text(std::istreambuf_iterator<char>(in), {});
  std::filesystem::remove(file);
  if (!from.empty()) std::ofstream(file) << text.replace(text.find(from), from.size(), to);
}

TEST(GameData, AFaultIsOneLineWithTheFileTheEntryAndTheReason) {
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
  };
  for (const auto& c : cases) {
    const TempFolder folder;
    std::filesystem::copy(ProgramFolder() / "data", folder.Path(), std::filesystem::copy_options::recursive);
    Spoil(folder.Path() / c.file, c.from, c.to);
    TestApp app;
    InstallJsonDataFiles(folder.Path());
    EXPECT_FALSE(GameData::Load());
    EXPECT_EQ(app.TakeErrors(), std::vector{Concat("data/", c.file, c.line)});
  }
}

}  // namespace
}  // namespace aisle
