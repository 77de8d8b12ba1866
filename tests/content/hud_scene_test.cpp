/*
 * Plays the new store from its first lesson and checks how the HUD, the notices and the lesson's
 * pointers answer to what the player does. The fixture brings the game to a quiet start; each test
 * then changes one state through the managers, lets frames run, and reads which objects are active
 * or where they stand. The wait in between matters, since the objects follow the state during
 * their updates and not at the call itself. Held boxes are measured by projecting their points
 * through the main camera.
 */
#include "content/art/goods/measures.h"
#include "content/screens/kit/theme.h"
#include "core/catalogue/id_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/day/next_day_interaction.h"
#include "core/flow/game_keys.h"
#include "core/money/money_text.h"
#include "core/notices/warning_canvas.h"
#include "core/notices/warning_screen.h"
#include "core/notices/warning_system.h"
#include "core/save/save_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_interaction.h"
#include "goods/boxes/box.h"
#include "goods/computer/computer.h"
#include "management/finance/bills_tab.h"
#include "goods/boxes/box_generator.h"
#include "goods/displays/display.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "platform/enum_names.h"
#include "platform/rendering/camera.h"
#include "player/controller/first_person_controller.h"
#include "player/hints/interact_buttons.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "services/ads/ad_placements.h"
#include "services/extras/app_extras.h"
#include "support/shipped_game.h"

namespace aisle {
namespace {

/// The shipped store at the first lesson, with its HUD laid out.
struct NewStore : ShippedGame {
  // The work is done in the constructor, so each test begins with the opening shot over and the
  // warnings put away. The waits are part of the setup: a notice raised too early could be held
  // back by the spacing between notices.
  NewStore() {
    Enter(GameKeys::Scene_Menu);
    Enter(GameKeys::Scene_GamePlay);
    Run(OnboardingManager::kOpeningShotSeconds + 1);
    for (WarningScreen* screen : Scenes::Root().ComponentsBelow<WarningScreen>()) screen->SetShow(false);
    // Past the notices' shortest spacing from the start of the run.
    Run(6);
  }
};

TEST_F(NewStore, TheRewardButtonCoversNoHudPanelNorTheMiddleAndLeavesTheCloseUpViews) {
  SceneObject& button = The<RewardedAdButton>().rewardAdButton->Object();
  button.SetActive(true);
  // The left column at its longest: the lesson, every tip and the lights hint.
  const auto& lesson = The<OnboardingManager>().IndicatorsOf(OnboardingManager::OrderGoods);
  // The lesson's list mixes pointers in the world with cards on the screen. The one with a UiRect
  // is the card, and its parent is the left column.
  const auto card = std::ranges::find_if(lesson, [](const auto& shown) { return shown->template Get<UiRect>(); });
  ASSERT_NE(card, lesson.end());
  SceneObject& leftColumn = *(*card)->Parent();
  for (SceneObject* child : leftColumn.Children()) {
    if (child->Name().starts_with("Hint") || child->Name() == "Lights hint") child->SetActive(true);
  }
  Run(0.2f);
  const Rect reward = button.Get<UiRect>()->ScreenRect();
  // A copy of the column's children, so the other panels can be added without touching the scene.
  std::vector<SceneObject*> panels = leftColumn.Children();
  panels.push_back(&The<MoneyText>().Object());
  panels.push_back(&Scenes::Root().ComponentBelow<CancelButton>()->Object());
  panels.push_back(The<InteractionHintsManager>().m_HintsWindow.Get());
  for (SceneObject* panel : panels) {
    ASSERT_NE(panel->Get<UiRect>(), nullptr) << panel->Name();
    // A hidden panel takes no room on the screen, so only active ones are compared. The check for
    // a UiRect comes before it and holds for hidden ones too.
    if (panel->IsActive()) {
      EXPECT_FALSE(reward.Overlaps(panel->Get<UiRect>()->ScreenRect())) << panel->Name();
    }
  }
  EXPECT_GT(reward.min.x, App().ScreenSize().x * 2 / 3) << "clear of the middle";

  // Switching this camera object on stands in for going to the counter: the button reacts to the
  // view alone, without any interaction.
  SceneObject& counterView = *The<Checkout>().m_CheckoutCam;
  counterView.SetActive(true);
  Run(0.2f);
  EXPECT_FALSE(button.IsActive()) << "hidden in the counter's view";
  // ActiveSelf reads the button's own switch and IsActive whether it shows in the scene. The first
  // staying true while the second is false means that something above it was hidden, so the offer
  // returns by itself with the view.
  EXPECT_TRUE(button.ActiveSelf()) << "still on offer";
  counterView.SetActive(false);
  Run(0.2f);
  EXPECT_TRUE(button.IsActive());
}

TEST_F(NewStore, TheBannerGivesWayWhileThePlayerWorksTheRegister) {
  const SceneObject& banner = The<ShowSmallBannerGamePlay>().Object();
  // Asserted first, since a banner that was never up would make the check at the register pass for
  // nothing.
  ASSERT_TRUE(banner.IsActive());
  The<Checkout>().InstantInteract();
  Run(0.1f);
  EXPECT_FALSE(banner.IsActive());
  // Handing the controls back is enough to bring the banner up again.
  The<FirstPersonController>().SetControlForCheckoutPosition(false);
  Run(0.1f);
  EXPECT_TRUE(banner.IsActive());
}

TEST_F(NewStore, TheUseButtonOfTheCounterAndTheComputerSaysThatATapWorksThemAndAHoldMovesThem) {
  // Both answer a tap and a hold: a caption of the hold alone would read as if only holding did anything.
  const std::array<const IInteractable*, 2> targets{&The<Checkout>(), &The<Computer>()};
  auto& hints = The<InteractionHintsManager>();
  for (const IInteractable* target : targets) {
    // The hints come from the targets themselves, so the test covers both their wording and the
    // way the button joins the two.
    hints.AddHint(InputActionID::USE, "Use", target->InstantInteractionHint(), target->HoldingInteractionHint());
    const HintInteractionButton* use = hints.ButtonOf(InputActionID::USE);
    ASSERT_TRUE(use);
    // A caption that is switched off counts as empty, so text that the player cannot see does not
    // satisfy the checks.
    const std::string caption = use->m_Caption->Object().ActiveSelf() ? use->m_Caption->GetText() : "";
    EXPECT_NE(caption.find("Tap"), std::string::npos) << caption;
    EXPECT_NE(caption.find("Hold"), std::string::npos) << caption;
    // Both targets use the same action, so the first one's button has to go before the second is
    // posed.
    hints.RemoveHint(InputActionID::USE);
  }
}

TEST_F(NewStore, TheBillsColumnHeadsStandDownWhileNothingIsOwed) {
  // The app's window is shut: the tab stands among the hidden objects.
  const BillsTab* bills = Scenes::Root().ComponentBelow<BillsTab>(Include::Inactive);
  ASSERT_TRUE(bills && bills->m_NoBills);
  SceneObject& note = *bills->m_NoBills;
  // Every ancestor is switched on, up to the root, because the tab is only updated while it is
  // active in the scene. The note itself is left to the loop below.
  for (SceneObject* shown = note.Parent(); shown; shown = shown->Parent()) shown->SetActive(true);
  // The heads are found by the word in one of them, and the row that holds that text is returned.
  // Inactive texts are searched too, since the row is expected to be hidden in two of the three
  // cases.
  const auto heads = [&]() -> const SceneObject& {
    for (const Text* text : note.Parent()->ComponentsBelow<Text>(Include::Inactive)) {
      if (text->GetText() == "DAY") return *text->Object().Parent();
    }
    throw std::logic_error("the electricity list has no column heads");
  };
  // The third case repeats the first, so the change is seen in both directions: the heads must
  // come back with the bills and go again without them.
  for (const bool nothingOwed : {true, false, true}) {
    note.SetActive(nothingOwed);
    Run(0.1f);
    EXPECT_EQ(heads().ActiveSelf(), !nothingOwed) << (nothingOwed ? "nothing owed" : "bills listed");
  }
}

/// The status line of the clock's plate, under the day's number.
const Text& ClockStatus() {
  // Looks for a text whose grandparent is the plate named Clock and skips the line that starts
  // with the day's number. The search runs anew on each call and sees active objects only, so a
  // hidden status line ends in the exception.
  for (const Text* text : Scenes::Root().ComponentsBelow<Text>()) {
    const SceneObject* column = text->Object().Parent();
    const SceneObject* plate = column ? column->Parent() : nullptr;
    if (plate && plate->Name() == "Clock" && !text->GetText().starts_with("Day")) return *text;
  }
  throw std::logic_error("the clock has no status line");
}

TEST_F(NewStore, AtTheCounterTheClockSaysThatItIsClosingTimeWhereThePromptStepsAside) {
  auto& clock = The<DayCycleManager>();
  const SceneObject& prompt = *The<DayCycleCanvas>().m_FinishTheDayIndicator;
  // With the lessons over, none of them stands in the way of the day's end.
  The<OnboardingManager>().SetStep(OnboardingManager::StepCount);
  auto& player = The<PlayerInteraction>();
  player.SetCurrentInteractable(&The<Checkout>());
  player.Interact(false);
  Run(0.1f);
  ASSERT_TRUE(player.InInteraction() && The<CheckoutInteraction>().Enabled());
  EXPECT_NE(ClockStatus().GetText(), "Closing time") << "while the hours last";

  // The time is counted in seconds, so the day's hours are multiplied by 3600. A day of 10 hours
  // would be set to 35970, half a minute of game time before its end.
  clock.SetCurrentTime(static_cast<float>(clock.m_DayDurationInGameTime) * 3600 - 30);
  clock.StartDayCycle();
  // Runs frame by frame and stops as soon as the day has ended, with five seconds as the limit, so
  // a clock that does not move fails the assertion below instead of hanging the test.
  for (float left = 5; left > 0 && !clock.EndOfDay(); left -= TestApp::kFrame) Run(TestApp::kFrame);
  ASSERT_TRUE(clock.EndOfDay());
  Run(0.1f);
  EXPECT_FALSE(prompt.IsActive()) << "the prompt waits until the counter is left";
  EXPECT_EQ(ClockStatus().GetText(), "Closing time");
  EXPECT_TRUE(ClockStatus().Object().IsActive());

  // The day is finished before the next one starts, and the frames that follow let the plate read
  // the new hours.
  clock.FinishTheDay();
  clock.StartNextDay();
  Run(0.1f);
  EXPECT_NE(ClockStatus().GetText(), "Closing time") << "a new day has its hours again";
}

TEST_F(NewStore, AnOpenBoxInTheHandsShowsItsWholeTopAboveTheBannerAndBelowTheCrosshair) {
  // The banner at the foot of the screen, as the house ads lay it out: 56 units tall, a screen margin above the foot.
  // Here no advertisement is drawn, so the band stands for it.
  const float scale = static_cast<float>(App().ScreenSize().y) / theme::kLayoutSize.y;
  // The layout is measured in units of a fixed height; the scale turns the margin and the banner's
  // 56 units into pixels on this screen.
  const float bannerTop = (theme::kScreenMargin + 56) * scale;
  const Camera& eyes = *Camera::Main();
  const float middle = static_cast<float>(App().ScreenSize().y) / 2;
  // One box of each size is enough, so the first product found with a size stands for all others
  // packed in it.
  std::vector<bool> tried(kEnumCount<BoxSize>, false);
  for (const ProductSO* product : IDManager::Instance()->Products()) {
    const BoxSize size = product->GridLayoutInBox.boxSize;
    if (tried[static_cast<int>(size)]) continue;
    tried[static_cast<int>(size)] = true;
    Box& box = *BoxGenerator::Instance()->SpawnBox(*product, {2, 0.02f, 4}, {});
    box.Setup(product->ID, true);
    Run(0.1f);  // It learns its box type when it starts.
    box.PickUp();
    box.OpenBox();
    // Gives the box time to reach the hands and its flaps time to open before its edges are
    // measured.
    Run(0.6f);
    // The box stands on its underside, and faces the way the eyes do.
    const Vec3 outside = measures::BoxOutside(size);
    // The box faces away from the player, so its near edge is at negative z and its far edge at
    // positive z, both at the height of its top.
    const float nearRim = eyes.WorldToScreen(box.Object().ToWorld({0, outside.y, -outside.z / 2})).y;
    const float farRim = eyes.WorldToScreen(box.Object().ToWorld({0, outside.y, outside.z / 2})).y;
    EXPECT_GT(nearRim, bannerTop) << ToString(size) << ": the near edge of its top is hidden";
    EXPECT_LT(farRim, middle) << ToString(size) << ": it covers the crosshair";
    // Destroyed at once, so that the next box is picked up with empty hands.
    box.Object().DestroyNow();
    Run(0.1f);
  }
  // Shows that no size was skipped: had the catalogue no product for one, the loop would have
  // passed without trying it.
  EXPECT_EQ(std::ranges::count(tried, true), kEnumCount<BoxSize>) << "a product of every box size";
}

TEST_F(NewStore, AShutBoxInTheHandsShowsWhatItHoldsOnItsLidAboveTheBanner) {
  // Its front sticker sits low on the near side, under the banner; the lid's shows the same picture, upright.
  const float scale = static_cast<float>(App().ScreenSize().y) / theme::kLayoutSize.y;
  const float bannerTop = (theme::kScreenMargin + 56) * scale;
  const Camera& eyes = *Camera::Main();
  std::vector<bool> tried(kEnumCount<BoxSize>, false);
  for (const ProductSO* product : IDManager::Instance()->Products()) {
    const BoxSize size = product->GridLayoutInBox.boxSize;
    if (tried[static_cast<int>(size)]) continue;
    tried[static_cast<int>(size)] = true;
    Box& box = *BoxGenerator::Instance()->SpawnBox(*product, {2, 0.02f, 4}, {});
    box.Setup(product->ID, true);
    Run(0.1f);
    box.PickUp();
    Run(0.6f);
    // Climbs from the image's parent to the nearest canvas, or gives null when there is none. The
    // sticker is recognised by that canvas's name, as the box has several images with the same
    // icon.
    const auto canvasOf = [](const Image& image) -> Canvas* {
      for (SceneObject* above = image.Object().Parent(); above; above = above->Parent()) {
        if (auto* canvas = above->Get<Canvas>()) return canvas;
      }
      return nullptr;
    };
    const auto onLid = std::ranges::find_if(box.m_OtherIconImages, [&](const Ref<Image>& image) {
      return canvasOf(*image) && canvasOf(*image)->Object().Name() == "Top sticker";
    });
    ASSERT_NE(onLid, box.m_OtherIconImages.end()) << ToString(size) << ": no sticker on the lid";
    const Image& picture = **onLid;
    EXPECT_TRUE(picture.Object().IsActive()) << ToString(size);
    EXPECT_EQ(picture.GetSprite(), product->ProductIcon) << ToString(size);
    Canvas& sticker = *canvasOf(picture);
    // Beyond its draw distance the sticker would not be shown at all, however well it is placed.
    EXPECT_LT(glm::distance(sticker.Object().Position(), eyes.Object().Position()), sticker.DrawDistance());
    const Rect area = sticker.GetRect().LocalRect();
    // The bounds start inside out, so the first corner sets them both.
    Vec2 low(1e9f), high(-1e9f);
    for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
      const Vec3 point = eyes.WorldToScreen(sticker.Object().ToWorld(Vec3(corner, 0)));
      // A point behind the camera also projects to some place on the screen, so the depth is
      // checked before the position is used.
      EXPECT_GT(point.z, 0) << ToString(size);
      low = glm::min(low, Vec2(point));
      high = glm::max(high, Vec2(point));
    }
    EXPECT_GT(low.y, bannerTop) << ToString(size) << ": the banner covers the lid's sticker";
    // The least size is given in layout units as well: where the screen is twice as tall as the
    // layout, 64 units are 128 pixels.
    EXPECT_GE(high.x - low.x, 64 * scale) << ToString(size) << ": too small to make out";
    EXPECT_GE(high.y - low.y, 24 * scale) << ToString(size) << ": seen too flat to make out";
    // Upright for the eyes: the top of the picture is further up the screen than its foot.
    const float head = eyes.WorldToScreen(sticker.Object().ToWorld(Vec3(0, area.max.y, 0))).y;
    const float foot = eyes.WorldToScreen(sticker.Object().ToWorld(Vec3(0, area.min.y, 0))).y;
    EXPECT_GT(head, foot) << ToString(size) << ": upside down";
    box.Object().DestroyNow();
    Run(0.1f);
  }
  EXPECT_EQ(std::ranges::count(tried, true), kEnumCount<BoxSize>) << "a product of every box size";
}

TEST_F(NewStore, TheWaitingCustomerNoticeGoesOnceThePlayerServes) {
  SceneObject& notice = The<WarningCanvas>().m_CheckoutNotification->Object();
  // The warning is raised in the regular way and seen to be up before the counter is enabled, so
  // its going can only be put down to the change that follows.
  The<WarningSystem>().RaiseCheckoutWarning();
  Run(0.5f);
  ASSERT_TRUE(notice.IsActive());
  The<CheckoutInteraction>().SetEnabled(true);
  Run(0.1f);
  EXPECT_FALSE(notice.IsActive());
}

TEST_F(NewStore, TheLessonsBigPointerShrinksWhenTheEyesComeClose) {
  const auto& lesson = The<OnboardingManager>().IndicatorsOf(OnboardingManager::OrderGoods);
  // The reverse of the search for the card: the indicator without a UiRect is the pointer in the
  // world.
  const auto pointer = std::ranges::find_if(lesson, [](const auto& shown) { return !shown->template Get<UiRect>(); });
  ASSERT_NE(pointer, lesson.end());
  SceneObject& computerPointer = **pointer;
  ASSERT_TRUE(computerPointer.IsActive());
  const SceneObject& arrow = computerPointer.Child(0);
  EXPECT_FLOAT_EQ(arrow.LocalScale().x, 1) << "full size from the door";

  // A second camera is set about 0.58 from the pointer (0.3 below and 0.5 in front) and takes over
  // the view, so the player need not walk there.
  SceneObject& eyes = Scenes::Root().AddChild("Close eyes", computerPointer.Position() + Vec3(0, -0.3f, -0.5f));
  eyes.Add<Camera>();
  Run(0.1f);
  EXPECT_LT(arrow.LocalScale().x, 0.5f) << "small at arm's length";
  // At 1.8 away the arrow is back at its full size, so the shrinking is limited to a close view
  // and is undone on leaving it.
  eyes.SetPosition(computerPointer.Position() + Vec3(0, 0, -1.8f));
  Run(0.1f);
  EXPECT_FLOAT_EQ(arrow.LocalScale().x, 1);
}

/// The set-price lesson points at the tag of the slot that the shelves' registry offers, and at another filled one
/// while that slot is labelled but empty.
TEST_F(NewStore, TheSetPricePointerStandsAtTheTagOfTheRegistrysFilledSlot) {
  OnboardingManager& tutorial = The<OnboardingManager>();
  const auto shelf = std::ranges::find(The<DisplayManager>().Displays(), DisplayType::SHELF, &Display::DisplayType);
  ASSERT_NE(shelf, The<DisplayManager>().Displays().end());
  ASSERT_GE((*shelf)->DisplaySlots().size(), 2u);
  DisplaySlot& first = *(*shelf)->DisplaySlots()[0];
  DisplaySlot& second = *(*shelf)->DisplaySlots()[1];
  // Two units of one product, handed over as a slot's saved contents would be.
  const auto fill = [](DisplaySlot& slot, int productID) {
    auto content = std::make_shared<ItemQuantity>();
    content->Products[productID] = 2;
    slot.SetData(content);
  };
  fill(first, 1);
  fill(second, 2);
  // Set down again, the first slot comes after the second in the registry, while its tag still shows first.
  first.RemoveFromDisplayManagerWhileCarrying();
  first.AddBackToDisplayManagerAfterPlaced();
  ASSERT_EQ(The<DisplayManager>().GetRandomFilledDisplay(), &second);

  // The lesson is reached by finishing the one before it, so its start runs as it does in play.
  tutorial.SetStep(OnboardingManager::TrashBin);
  tutorial.NextStep(0);
  Run(0.1f);
  SceneObject& pointer = *tutorial.m_SetPriceIndicator;
  // The offset is turned with the tag, so the pointer stands in front of it whichever way the
  // shelf faces.
  const auto standsAt = [&](const DisplaySlot& slot) {
    const SceneObject& tag = *slot.PriceTagTransform();
    return glm::distance(pointer.Position(), tag.Position() + tag.Rotation() * tutorial.m_SetPriceIndicatorOffset) <
           1e-4f;
  };
  ASSERT_TRUE(pointer.IsActive());
  EXPECT_TRUE(standsAt(second));

  // Takes units until the slot has none to give. Its label stays, which is the case in which the
  // registry still offers it.
  while (second.TakeProductFromDisplay()) {
  }
  Run(0.1f);
  ASSERT_TRUE(pointer.IsActive());
  EXPECT_TRUE(standsAt(first)) << "the registry's slot is labelled but empty";

  while (first.TakeProductFromDisplay()) {
  }
  Run(0.1f);
  EXPECT_FALSE(pointer.IsActive()) << "no slot holds units";
}

}  // namespace
}  // namespace aisle
