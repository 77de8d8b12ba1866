#include <fstream>
#include <sstream>

#include "app/game.h"
#include "backend/json/json_text.h"
#include "core/catalogue/id_manager.h"
#include "core/flow/game_keys.h"
#include "core/money/money_format.h"
#include "core/money/money_manager.h"
#include "core/save/save_manager.h"
#include "goods/displays/display_manager.h"
#include "goods/pricing/price_manager.h"
#include "support/core_managers.h"

// A save is the same file on every processor: these run on x86-64 and, cross-built, on 64-bit ARM under qemu, against
// stores that each build played and saved (the management play-through, seed 1).
namespace aisle {
namespace {

const std::filesystem::path kFixtures = AISLE_TEST_FIXTURES;

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// The saved value at a path of keys, printed as the game prints it.
std::string Printed(const std::filesystem::path& file, std::initializer_list<std::string_view> path) {
  const ParsedFile parsed = json::ParseFile(file);
  const Value* value = &parsed.root;
  for (std::string_view key : path) {
    value = value->Find(key);
    if (!value) return Concat("(no ", key, ')');
  }
  return json::Print({{"value", *value}});
}

/// A line for each product and price: what the market asks, what the pricing rules make of a price that the player
/// sets at a markup over that, and the balance after a few sales at it. Each figure in its shortest round-trip form,
/// so that a single bit of difference shows.
std::vector<std::string> PriceTable() {
  auto& prices = *PriceManager::Instance();
  auto& evaluation = *PriceEvaluationManager::Instance();
  auto& money = *MoneyManager::Instance();
  std::vector<std::string> lines;
  for (const ProductSO* product : IDManager::Instance()->Products()) {
    const int id = product->ID;
    lines.push_back(Concat(id, " cost ", prices.CurrentCost(id), " previous ", prices.PreviousCost(id), " average ",
                           prices.AverageCost(id), " optimum ", prices.OptimumPrice(id)));
    for (const float markup : {0.85f, 1.15f, 1.5f, 2.2f}) {
      prices.PriceSet(Pricing(id, RoundToCents(prices.CurrentCost(id) * markup)));
      for (int units = 1; units <= 5; ++units) {
        money.MoneyTransition(RoundToCents(prices.SellingPrice(id) * static_cast<float>(units)),
                              MoneyManager::TransitionType::CHECKOUT_INCOME);
      }
      lines.push_back(Concat("  at ", prices.SellingPrice(id), " rate ", prices.GetProfitRate(id), " state ",
                             static_cast<int>(prices.PricingState(id)), " chance ", evaluation.PurchaseChance(id),
                             " balance ", money.Money()));
    }
  }
  return lines;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// Plays on from a fixture: the game loads it as its save, opens the store and lets it run a moment.
class SavedOnAnotherProcessor : public testing::Test {
 protected:
  void Continue(const std::string& fixture) {
    m_Fixture = kFixtures / fixture;
    std::filesystem::copy_file(m_Fixture, m_Folder.Path() / "save.json");
    m_Game.emplace(GameOptions{.dataFolder = m_Folder.Path(), .logWatcher = [this](LogLevel level, std::string_view line) {
                                 if (level != LogLevel::Info) m_Problems.emplace_back(line);
                               }});
    Scenes::Load(GameKeys::Scene_GamePlay);
    for (float left = 0.3f; left > 0; left -= TestApp::kFrame) App().Step(TestApp::kFrame);
  }
  /// Saved again here, the money, the prices, the bills, the staff, the day's figures and the shelves are the same
  /// text as the fixture's.
  void ExpectSavedBackAsItWas() {
    ASSERT_TRUE(SaveManager::Instance()->Save());
    const auto again = m_Folder.Path() / "save.json";
    for (const auto path : std::initializer_list<std::initializer_list<std::string_view>>{
             {"Price"},
             {"Expenses"},
             {"Employees"},
             {"Progression", "Money"},
             {"Progression", "DailyStatisticsData"},
             {"Progression", "LoanDatas"},
             {"Progression", "DisplayDatas"},
             {"Progression", "RackDatas"},
         }) {
      EXPECT_EQ(Printed(again, path), Printed(m_Fixture, path)) << *path.begin() << '/' << *std::prev(path.end());
    }
  }

  TempFolder m_Folder;
  std::filesystem::path m_Fixture;
  std::vector<std::string> m_Problems;
  std::optional<Game> m_Game;
};

TEST_F(SavedOnAnotherProcessor, AStoreFromX86LoadsWithEveryFigureAndSavesThemBackBitForBit) {
  Continue("store_saved_on_x86_64.json");
  EXPECT_EQ(m_Problems, std::vector<std::string>{});

  // The figures of the file, as the x86-64 build wrote them.
  const auto& progression = *SaveManager::Instance()->Progression;
  EXPECT_EQ(MoneyManager::Instance()->Money(), 15251.029f);
  EXPECT_EQ(progression.CurrentDay, 5);
  EXPECT_EQ(progression.CompletedCheckoutCount, 201);
  EXPECT_EQ(progression.CurrentStoreLevel, 24);
  EXPECT_EQ(DisplayManager::Instance()->Displays().size(), 4u);
  EXPECT_EQ(PriceManager::Instance()->SellingPrice(1), 2.4f);
  ExpectSavedBackAsItWas();

  // What the pricing rules and the till make of them is what they made on x86-64, to the bit.
  const auto expected = Lines(Read(kFixtures / "prices_on_x86_64.txt"));
  const auto table = PriceTable();
  ASSERT_EQ(table.size(), expected.size());
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i], expected[i]);
}

/// The same play-through on ARM: the money comes out the same, a display stands a few micrometres elsewhere (the
/// physics library rounds differently there), and the store has one point fewer.
TEST_F(SavedOnAnotherProcessor, AStoreFromArmLoadsWithEveryFigureAndSavesThemBack) {
  Continue("store_saved_on_arm64.json");
  EXPECT_EQ(m_Problems, std::vector<std::string>{});
  const auto& progression = *SaveManager::Instance()->Progression;
  EXPECT_EQ(MoneyManager::Instance()->Money(), 15251.029f);
  EXPECT_EQ(progression.CurrentStorePoint, 1083);
  EXPECT_EQ(progression.CompletedCheckoutCount, 201);
  EXPECT_EQ(DisplayManager::Instance()->Displays().size(), 4u);
  ExpectSavedBackAsItWas();
}

/// A program that sets a locale of its own (a host's, or a library's) must not change how a save reads or writes.
TEST(SavedNumbers, IgnoreTheLocale) {
  struct Comma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new Comma));
  const ParsedFile parsed = json::Parse(R"({"Money":15251.029,"Price":2.675,"Tiny":7.038531e-26,"Count":123456})");
  const std::string printed = json::Print(*parsed.root.As<Value::Members>());
  std::locale::global(before);
  EXPECT_EQ(printed, "{\n\"Money\":15251.029,\n\"Price\":2.675,\n\"Tiny\":7.038531e-26,\n\"Count\":123456\n}\n");
}

}  // namespace
}  // namespace aisle
