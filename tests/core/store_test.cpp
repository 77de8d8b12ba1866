/*
 * Changes the store's points, money, open state or name through the managers and checks the
 * displays that follow them. The level test works on the rules alone, with a table of changes. The
 * display tests wire a component to bare objects, let frames pass where something moves, and read
 * back the text, bar or sign.
 */
#include "core/money/money_text.h"
#include "core/notices/in_game_text_indicator.h"
#include "core/save/save_bridge.h"
#include "core/store/store_point_slider.h"
#include "core/store/store_sign.h"
#include "core/store/store_title.h"
#include "platform/ui.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

// Makes the floating note that the HUD tests look for below m_IndicatorPosition.
Template Indicator() {
  return {"Indicator", [](SceneObject& object) { object.Add<InGameTextIndicator>().m_Text = object.Add<Text>(); }};
}

TEST(StoreLevel, MovesOneStepForEachChangeOfPoints) {
  // The first four levels hold 100, 200, 300 and 300 points. A full level moves up only with the
  // next point, and one change moves one level at most: 95 + 310 - 100 leaves 305 on level 1,
  // above its 200, and the next point gives 306 - 200 = 106 on level 2. Going down, 5 - 10 on
  // level 2 becomes 200 - 5 = 195 on level 1. Level 1 does not fall back to 0, and level 3 stops
  // at 300.
  const struct {
    int level, points, change, levelAfter, pointsAfter;
  } cases[] = {
      {0, 90, 10, 0, 100}, {0, 100, 1, 1, 1},  {0, 95, 310, 1, 305}, {1, 305, 1, 2, 106}, {1, 3, -10, 1, 0},
      {2, 5, -10, 1, 195}, {2, 5, -5, 1, 200}, {3, 290, 50, 3, 300}, {3, 300, 1, 3, 300}, {3, 1, -2, 2, 299},
  };
  for (const auto& c : cases) {
    TestApp app;
    auto& store = *CoreManagers(app).level;
    store.SetCurrentLevel(c.level);
    store.SetCurrentPoint(c.points);
    int announced = 0;
    store.onPointChanged.Add(&app, [&] { ++announced; });
    c.change > 0 ? store.AddPoint(c.change) : store.RemovePoint(-c.change);
    EXPECT_EQ(std::pair(store.CurrentLevel(), store.CurrentPoint()), std::pair(c.levelAfter, c.pointsAfter));
    // Points already at the limit do not change and are not announced.
    EXPECT_EQ(announced, c.points != c.pointsAfter ? 1 : 0);
  }
}

TEST(StoreHud, TheBarFillsUpBeforeItShowsTheNewLevel) {
  TestApp app;
  const CoreManagers core(app);
  auto& hud = app.Add("Level").Add<StorePointSlider>();
  hud.m_StorePointSlider = app.Add("Bar").Add<Slider>();
  hud.m_StoreLevelText = app.Add("Label").Add<Text>();
  hud.m_StorePointIndicator = Indicator();
  hud.m_IndicatorPosition = app.Add("Floating");
  app.Step();

  // 150 points fill level 0 and leave 50 of the 200 on level 1, hence the 0.25 at the end. The old
  // level stays on the label while the bar is still filling.
  core.level->AddPoint(150);
  EXPECT_EQ(hud.m_IndicatorPosition->ComponentBelow<Text>()->GetText(), "+150 SP");
  app.Run(0.9f);
  EXPECT_GT(hud.m_StorePointSlider->Value(), 0.85f);
  EXPECT_EQ(hud.m_StoreLevelText->GetText(), "Supermarket lvl:0");
  app.Run(1);
  EXPECT_EQ(hud.m_StorePointSlider->Value(), 0.25f);
  EXPECT_EQ(hud.m_StoreLevelText->GetText(), "Supermarket lvl:1");
}

TEST(StoreHud, TheBalanceFollowsEachBooking) {
  TestApp app;
  const CoreManagers core(app);
  auto& label = app.Add("Money").Add<Text>();
  auto& hud = label.Object().Add<MoneyText>();
  hud.m_NegativeBalanceColor = kBlack;
  hud.m_MoneyIndicator = Indicator();
  hud.m_IndicatorPosition = app.Add("Floating");
  app.Step();
  EXPECT_EQ(label.GetText(), "$500.00");
  // The opening balance is shown without a floating note, which is for bookings.
  EXPECT_EQ(hud.m_IndicatorPosition->ChildCount(), 0);

  core.money->MoneyTransition(-501, MoneyManager::TransitionType::RENT);
  EXPECT_EQ(label.GetText(), "-$1.00");
  EXPECT_EQ(label.GetColor(), kBlack);
  EXPECT_EQ(hud.m_IndicatorPosition->ComponentBelow<Text>()->GetText(), "-$501.00");
}

TEST(StoreSign, AdvancesTheTutorialAtItsOwnStepAndLeavesTheClockToIt) {
  // Step 5 is the one that turning the sign completes; at step 4 the store opens but the tutorial
  // stays.
  for (const int step : {4, 5}) {
    TestApp app;
    const CoreManagers core(app);
    core.tutorial->SkipOnboarding = false;
    core.tutorial->SetStep(step);
    app.Add("Sign").Add<StoreStatusSign>().InstantInteract();
    app.Step();
    EXPECT_TRUE(core.status->IsOpen());
    EXPECT_EQ(core.tutorial->Step(), step == 5 ? 6 : 4);
    // During the tutorial an opening does not start the clock.
    EXPECT_EQ(core.clock->CurrentTime(), 0);
  }
}

TEST(StoreSign, EndsOnTheRightBoardHoweverFastItIsTurned) {
  TestApp app;
  const CoreManagers core(app);
  auto& boards = app.Add("Sign").Add<OpenCloseSignAnimation>();
  boards.m_OpenSign = app.Add("Open");
  boards.m_CloseSign = app.Add("Closed");
  // The short waits turn the sign again in mid-animation. Five turns from closed end at open.
  for (const int frames : {1, 3, 14, 2, 20}) {
    app.Step(frames);
    core.status->SetIsOpen(!core.status->IsOpen());
  }
  app.Run(1);
  EXPECT_TRUE(boards.m_OpenSign->IsActive() && !boards.m_CloseSign->IsActive());
  EXPECT_TRUE(Near(boards.m_OpenSign->LocalScale(), Vec3(1)));
}

TEST(Store, LoadsClosedAndUnderItsSavedName) {
  TestApp app;
  // Saved as open, yet the store must load closed.
  SaveBridge::Save("Progression", [] {
    ProgressionContainer progress;
    progress.IsStoreOpen = true;
    return progress;
  }());
  SaveBridge::Save(save_keys::kStoreName, std::string("CORNER SHOP"));
  auto& label = app.Add("Title").Add<Text>();
  label.Object().Add<StoreTitle>();

  EXPECT_FALSE(CoreManagers(app).status->IsOpen());
  EXPECT_EQ(label.GetText(), "CORNER SHOP");
  StoreTitle::onRename()("<b>MINE");
  // Tags in a typed name are shown as plain characters, not applied.
  EXPECT_EQ(label.PlainText(), "<b>MINE");
}

}  // namespace
}  // namespace aisle
