/*
 * Tests the playtest driver, which works the UI as a person would, along with the runner that
 * reports its failures and the option parser. The driver tests share a scrolling list whose
 * buttons record their clicks in order, so a stray press shows up as well as a missing one.
 * Refused actions surface as a thrown Failure, whose message is what gets compared.
 */
#include "playtest/driver/driver.h"

#include <nlohmann/json.hpp>

#include "platform/ui.h"
#include "playtest/driver/playtest.h"
#include "support/test_app.h"

namespace aisle::playtest {
namespace {

/// Breaks as soon as a test puts an object with this tag into the scene.
class ContrabandAudit : public Audit {
  void Check() override { Require(!Scenes::FindWithTag("Contraband"), "found some"); }
};
// Registered during static initialisation, before a test runs, so the playtest below applies this
// audit without being handed it.
const Register<AuditKind> kContraband({.name = "contraband", .make = MakeAudit<ContrabandAudit>});

/// A list of thirty buttons, of which four are in view.
class DriverTest : public testing::Test {
 protected:
  static constexpr int kRows = 30;
  static constexpr float kRowHeight = 60;

  DriverTest() {
    canvas.Add<Canvas>();
    auto& list = canvas.AddChild("List");
    // The window is 240 high and the content 1800, so Row 29, whose top is 1740 down, can be
    // reached only by scrolling.
    list.Add<UiRect>().SetSize({300, 4 * kRowHeight});
    auto& content = list.AddChild("Content").Add<UiRect>();
    list.Add<ScrollView>().SetContent(content);
    content.SetHeight(kRows * kRowHeight);
    for (int i = 0; i < kRows; ++i) {
      auto& row = content.Object().AddChild(Concat("Row ", i));
      row.Add<UiRect>().SetSize({300, kRowHeight}).Pin(anchor::kTop, {0, -i * kRowHeight});
      // The text sits on a child while the button is on the row, so tapping by text has to press
      // the control around the caption.
      row.AddChild("Caption").Add<Text>().SetText(row.Name());
      rows.push_back(row.Add<Button>());
      rows.back()->onClick.Add(&driver, [this, i] { clicked.push_back(i); });
    }
  }

  // Returns an empty string when nothing is thrown, so an action that wrongly succeeds fails the
  // comparison. Exceptions of other types pass through to the test framework.
  static std::string FailureOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const Failure& failure) {
      return failure.message;
    }
    return "";
  }

  // Order matters: the driver takes the folder's path when built, and members are destroyed in
  // reverse, so the folder outlives it.
  TempFolder folder;
  Driver driver{{.dataFolder = folder.Path()}};
  SceneObject& canvas = Scenes::Root().AddChild("Canvas");
  std::vector<Ref<Button>> rows;
  std::vector<int> clicked;
};

TEST_F(DriverTest, DragsAControlIntoViewAndPressesNothingElse) {
  EXPECT_FALSE(Sees("Row 29"));
  driver.TapText("Row 29");
  EXPECT_TRUE(Sees("Row 29"));
  driver.Tap(rows[25]);
  // Needs a drag back to the top. The exact list of clicks shows that the rows the finger dragged
  // across were not pressed.
  driver.Tap(rows[0]);
  EXPECT_EQ(clicked, (std::vector{29, 25, 0}));
}

TEST_F(DriverTest, CannotDoWhatAPersonCannot) {
  rows[0]->SetInteractable(false);
  EXPECT_TRUE(FailureOf([&] { driver.Tap(rows[0]); }).ends_with("it is greyed out"));
  rows[1]->Object().SetActive(false);
  EXPECT_TRUE(FailureOf([&] { driver.Tap(rows[1]); }).ends_with("it is not shown"));
  // Added last, so it lies over the list and takes the touches meant for it. Row 2 is in view but
  // covered, and Row 20 cannot be scrolled in, because the drag does not get through.
  canvas.AddChild("Veil").Add<UiRect>().Stretch().SetBlocksTouches();
  EXPECT_TRUE(FailureOf([&] { driver.TapText("Row 2"); }).ends_with("goes to Canvas/Veil"));
  EXPECT_TRUE(FailureOf([&] { driver.Tap(rows[20]); }).ends_with("it is out of view"));
  EXPECT_TRUE(clicked.empty());
}

TEST_F(DriverTest, OnlyAllowedErrorLinesPass) {
  driver.AllowErrors("foreseen");
  Log::Error("A foreseen mishap");
  // Logging does not throw by itself; lines are judged at the next step. This one must pass, since
  // part of the line matches the allowed text.
  driver.Step();
  Log::Error("A surprise");
  EXPECT_EQ(FailureOf([&] { driver.Step(); }), "unexpected error line: A surprise");
}

TEST(Playtest, ABrokenAuditIsReportedWithTheLastActionsAndAScreenshot) {
  const TempFolder folder;
  Playtest playtest({.seed = 42, .size = {64, 64}, .dataFolder = folder.Path()});
  EXPECT_FALSE(playtest.Play("smuggling", [](Driver& driver) {
    driver.Note("hide it");
    // The scenario ends without stepping a frame, so the audit has to run after it returns as
    // well. That is also why the report says 0 s.
    Scenes::Root().AddChild("Parcel").SetTag("Contraband");
  }));

  const auto result = nlohmann::json::parse(playtest.ResultText());
  EXPECT_EQ(result["ok"], false);
  EXPECT_EQ(result["failures"][0]["message"], "smuggling, seed 42, at 0 s: audit contraband: found some");
  EXPECT_EQ(result["failures"][0]["last_actions"][0], "[   0.00] hide it");
  EXPECT_TRUE(std::filesystem::exists(folder.Path() / "failure.png"));
}

TEST(Playtest, MalformedOptionsAreRefused) {
  // Covers a missing value, a negative number, trailing letters, a lone dimension and a zero
  // width.
  const std::vector<std::string> cases[] = {{"--seed"},       {"--seed", "-1"},   {"--seed", "4x"},
                                            {"--size", "80"}, {"--size", "0x80"}, {"--speed", "2"}};
  for (const auto& arguments : cases) EXPECT_FALSE(ParseOptions(arguments)) << arguments.back();

  // The bare words lie on both sides of an option. They must come out in order, without the option
  // or its value.
  const auto options = ParseOptions(std::vector<std::string>{"days", "--size", "800x600", "3"});
  EXPECT_EQ(options.value().size, Vec2i(800, 600));
  EXPECT_EQ(options->words, (std::vector<std::string>{"days", "3"}));
}

}  // namespace
}  // namespace aisle::playtest
