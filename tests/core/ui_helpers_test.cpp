/*
 * Exercises small text helpers, UI components and boot components. The text tests compare pure
 * functions with tables. The others build objects in their own TestApp, set them up, then let time
 * pass with Run, which takes seconds, or Step, which takes frames, before they read the result.
 */
#include "core/flow/loaders.h"
#include "core/text/rich_text.h"
#include "core/ui/click_helpers.h"
#include "core/ui/motion_helpers.h"
#include "core/ui/selection_helpers.h"
#include "player/extras/mop.h"
#include "player/interaction/interactable.h"
#include "support/test_app.h"

namespace aisle {
namespace {

TEST(TextHelpers, RawDropsTheFirstTagAndReadsCommasAsPoints) {
  const struct {
    const char* text;
    const char* raw;
  } cases[] = {
      {"", ""},
      {"$", "$"},
      {"12,50", "12.50"},
      {"$12,50", "$12.50"},  // No tag: the dollar stays.
      {"$<sprite=3>4,99", "4.99"},
      {"<b>7</b>", "7</b>"},   // Only the first tag goes.
      {"a>b<c>d", "a>b<c>d"},  // No "<" before the first ">".
      {"x<y>z", "xz"},
      {"<12", "12"},  // An unclosed "<" goes only when it stands first.
      {"1<2", "1<2"},
  };
  // The input is streamed into the message so that a failure names its row.
  for (const auto& c : cases) EXPECT_EQ(Extensions::Raw(c.text), c.raw) << '"' << c.text << '"';
}

TEST(TextHelpers, SpriteTagsAndTheTestsOfAnInteractionsParts) {
  EXPECT_EQ(Extensions::ToSprite("coin"), "<sprite name=COIN>");
  EXPECT_EQ(Extensions::ToSprite(12), "<sprite=12>");
  const struct {
    InteractionType type;
    bool instant, holding;
  } cases[] = {{InteractionType::INSTANT, true, false},
               {InteractionType::HOLD, false, true},
               {InteractionType::BOTH, true, true}};
  for (const auto& c : cases) {
    EXPECT_EQ(Extensions::HasInstantInteraction(c.type), c.instant) << static_cast<int>(c.type);
    EXPECT_EQ(Extensions::HasHoldingInteraction(c.type), c.holding) << static_cast<int>(c.type);
  }
}

TEST(UiHelpers, APulseGoesOnWhileTheGameIsStoppedAndRestsWhenDisabled) {
  TestApp app;
  SceneObject& object = app.Build([](SceneObject& root) { root.Add<UIScaleAnimation>().m_AnimatedObject = root; });
  auto& pulse = *object.Get<UIScaleAnimation>();
  // With the time scale at zero, the pulse can reach its peak below only if it runs on unscaled
  // time.
  Time::SetScale(0);
  app.Run(pulse.m_AnimationSpeed);
  EXPECT_NEAR(object.LocalScale().x, pulse.m_AnimationScale, 0.005f);
  // One m_AnimationSpeed takes the scale to its peak; half of another puts it on the way back,
  // clearly below the peak. Disabling it there shows that it stops mid-way and does not jump to an
  // end of the pulse.
  app.Run(pulse.m_AnimationSpeed / 2);
  pulse.SetEnabled(false);
  const float resting = object.LocalScale().x;
  EXPECT_LT(resting, pulse.m_AnimationScale - 0.01f);
  app.Run(1);
  EXPECT_EQ(object.LocalScale().x, resting);
}

TEST(UiHelpers, APanelGivesTheSelectionBackIfItStillExists) {
  TestApp app;
  SceneObject& earlier = app.Add("Earlier");
  auto& panel = app.Add("Panel").Add<SimplePanel>();
  panel.firstSelected = panel.Object().AddChild("First");
  panel.isWithHoldLastSelected = true;
  UiSelection::Select(&earlier);
  panel.Show();
  EXPECT_EQ(UiSelection::Current(), panel.firstSelected);
  panel.Hide();
  EXPECT_EQ(UiSelection::Current(), &earlier);
  panel.Show();
  // The panel still remembers this object from Show, so Hide has to notice that it is gone and
  // leave nothing selected.
  earlier.DestroyNow();
  panel.Hide();
  EXPECT_EQ(UiSelection::Current(), nullptr);
}

TEST(UiHelpers, AListFollowsOnlyItsOwnEntries) {
  TestApp app;
  Ref<ScrollMove> mover;
  app.Build([&](SceneObject& root) {
    root.Add<Canvas>();
    auto& view = root.AddChild("View").Add<ScrollView>(ScrollAxis::Horizontal);
    view.GetRect().SetSize({100, 100});
    auto& row = view.Object().AddChild("Row").Add<Layout>(LayoutKind::Row);
    for (int i = 0; i < 4; ++i) row.Object().AddChild("Entry").Add<UiRect>().SetSize({100, 100});
    view.SetContent(row.GetRect());
    mover = root.Add<ScrollMove>();
    mover->scrollRect = view;
    mover->parentReference = row.Object();
  });
  // Entry 2 spans 200 to 300 in a row 400 wide, so its centre gives 250 / 400 = 0.625. The mover's
  // own object is selected second, since it is no child of the row and must leave that position
  // untouched.
  for (SceneObject* selected : {&mover->parentReference->Child(2), &mover->Object()}) {
    UiSelection::Select(selected);
    app.Step();
    EXPECT_NEAR(mover->scrollRect->NormalizedPosition(), 250.f / 400, 1e-3f);
  }
}

TEST(UiHelpers, ADoubleClickBeginsWithASingleOne) {
  TestApp app;
  auto& handler = app.Add("Button").Add<ButtonHandler>();
  std::string heard;
  handler.m_OnClick.Add(&app, [&] { heard += "1"; });
  handler.m_OnDoubleClick.Add(&app, [&] { heard += "2"; });
  // Count 1 raises the single click, count 2 the double, and count 3 neither, which gives "12".
  for (const int count : {1, 2, 3}) handler.OnPointerClick({.clickCount = count});
  EXPECT_EQ(heard, "12");
}

TEST(UiHelpers, TheMopsUnfinishedMembersLogAnError) {
  TestApp app;
  auto& mop = app.Add("Mop").Add<Mop>();
  // The || skips InstantInteract if Interact returns true, so both run just because the first
  // returns false.
  EXPECT_FALSE(mop.Interact() || mop.InstantInteract());
  EXPECT_EQ(mop.Object().Add<MopInteraction>().Interactable(), nullptr);
  EXPECT_EQ(app.TakeErrors().size(), 2U);
}

TEST(Boot, OnlyTheFirstWatermarkStaysAndTheFrameRateLosesItsSign) {
  TestApp app;
  const Ref<ProWatermark> first = app.Add("First").Add<ProWatermark>();
  const Ref<ProWatermark> second = app.Add("Second").Add<ProWatermark>();
  app.Add("Rate").Add<SetTargetFrameRate>().targetFrameRate = -30;
  app.Step();
  // The second Ref tests false once its watermark has been destroyed.
  EXPECT_TRUE(first == ProWatermark::Instance() && !second);
  EXPECT_EQ(App().TargetFrameRate(), 30);
}

}  // namespace
}  // namespace aisle
