/*
 * Poses the shipped store's HUD at its fullest on several screen shapes and measures the result in
 * screen pixels. The fixture launches the game anew for each size, switches on by hand what play
 * would show only at different times, and lets some frames pass so that the layout settles before
 * a rectangle is read. Overlay canvases are then broken down into the pieces that a player sees,
 * which are compared in pairs, with the screen's edges, or with signs in the world projected
 * through the camera. Font sizes and cut text are checked on the same poses.
 */
#include "content/screens/ads/house_ads.h"
#include "core/flow/game_keys.h"
#include "core/notices/warning_canvas.h"
#include "core/notices/warning_screen.h"
#include "core/tutorial/onboarding_manager.h"
#include "customers/checkout/belt/checkout_screens.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_interaction.h"
#include "core/catalogue/id_manager.h"
#include "goods/cart/cart_item.h"
#include "goods/cart/market_shopping_cart.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "platform/rendering/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_rect.h"
#include "player/hints/interact_buttons.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"
#include "services/extras/app_extras.h"
#include "support/shipped_game.h"

namespace aisle {
namespace {

using enum InputActionID;

/// The shipped store with everything that the HUD can show at once put up, in the evening of the first day: the hint
/// about the lights and two notices under the clock, the reward button under the money, the closing prompt, the ad
/// cover, a banner, and a full set of action buttons. Under the level stands the longest lesson, or once the lessons
/// are over, the first tip and the first mission.
struct CrowdedHud : ShippedGame {
  // The screen size is set before Launch, so the game starts at that size. Because each call
  // launches and walks through the menu again, a test can loop over sizes, but references taken
  // from The<...>() have to be fetched again after it.
  void Open(Vec2i size) {
    screen = size;
    Launch();
    Enter(GameKeys::Scene_Menu);
    Enter(GameKeys::Scene_GamePlay);
    Run(OnboardingManager::kOpeningShotSeconds + 1);
    // Warnings that came up during loading would lie over the HUD and count as pieces, so they are
    // put away first.
    for (WarningScreen* warning : Scenes::Root().ComponentsBelow<WarningScreen>()) warning->SetShow(false);

    Named("Lights hint").SetActive(true);
    The<RewardedAdButton>().rewardAdButton->Object().SetActive(true);
    const auto& notices = The<WarningCanvas>();
    for (const auto& notice : {notices.m_InteractionWarningNotification, notices.m_CheckoutNotification}) {
      notice->Object().SetActive(true);
      // Setting a notice active is not enough to see it: its alpha is raised as well, in place of
      // the fade that a raised warning would bring.
      notice->SetAlpha(1);
    }
    Named("Day is over").SetActive(true);
    Named("Ad cover").SetActive(true);
    InstallHouseAdPresenter();  // The game's own, which the services install at boot.
    const HouseCreative creative{"Brightbean Coffee", "Wake up to a better bean", "coffee", 0x6B3F2A};
    // Find looks up the presenter that the install above has put in place, so these two steps
    // cannot change places.
    App().Find<AdPresenter>()->SetBanner(0, AdSize::Banner, AdPosition::Bottom, &creative);
    auto& hints = The<InteractionHintsManager>();
    // Six actions at once make the bar as wide and as tall as these tests need it; each has a
    // caption too, which takes further room.
    for (const auto& [action, name] : {std::pair{USE, "Place products"},
                                       {TAKE, "Take"},
                                       {CLOSE, "Close"},
                                       {THROW, "Throw"},
                                       {DROP, "Drop"},
                                       {SCROLLLEFT, "Rotate left"}}) {
      hints.AddHint(action, name, "Place here");
    }
  }

  /// The lesson with the longest sentence, or the first tip and mission.
  void ShowLeftColumn(bool lessonsOver) {
    // Step 0 is in the list only to be switched off: its indicators are hidden in both cases,
    // while those of CollectChange follow lessonsOver. With lessonsOver false, the CollectChange
    // card shows and the tip and mission are hidden; with true it is the reverse.
    auto& tutorial = The<OnboardingManager>();
    for (const int step : {0, static_cast<int>(OnboardingManager::CollectChange)}) {
      for (const auto& shown : tutorial.IndicatorsOf(step)) {
        // Indicators without a UiRect stand in the world rather than on the screen, and are left
        // as they are.
        if (shown->Get<UiRect>()) shown->SetActive(!lessonsOver && step != 0);
      }
    }
    Named("Hint MoveFurniture").SetActive(lessonsOver);
    Named("Missions").Child(0).SetActive(lessonsOver);
    // The column has to lay itself out again after cards come and go, so callers may read
    // rectangles as soon as this returns.
    Run(0.5f);
  }

  // Searches the current scene's UI, inactive objects included, because most of what the tests
  // look for is hidden until they switch it on. The first match wins. A missing name throws, so a
  // renamed object fails the test with its name instead of passing unnoticed.
  static SceneObject& Named(std::string_view name) {
    for (UiRect* rect : Scenes::Root().ComponentsBelow<UiRect>(Include::Inactive)) {
      if (rect->Object().Name() == name) return rect->Object();
    }
    throw std::runtime_error("no " + std::string(name));
  }
};

/// What a player sees as one thing: a plate, a card, a button. Groups without looks are looked into.
void CollectPieces(SceneObject& object, std::vector<SceneObject*>& pieces) {
  // Appends to the list without clearing it, so the pieces of several canvases can be gathered
  // into one. The object passed in is not itself a piece; only what lies below it is considered.
  for (SceneObject* child : object.Children()) {
    // A nested canvas is passed over because callers walk the canvases one by one: following it
    // here as well would list its pieces twice, and each would then overlap itself.
    if (!child->IsActive() || !child->Get<UiRect>() || child->Get<Canvas>()) continue;
    // The crosshair and the floating texts are left out of the comparison, along with whatever is
    // below them.
    if (child->Name() == "Crosshair" || child->Name() == "Floating texts") continue;
    // An image ends the descent. A button's label and icon lie on its plate by design, and listing
    // them would report each as overlapping the plate.
    if (child->Get<Image>()) {
      pieces.push_back(child);
    } else {
      CollectPieces(*child, pieces);
    }
  }
}

// One launch for each size, and on it both states of the left column. The loop covers shapes from
// 4:3 (1024 by 768) to 21:9 (2520 by 1080), so both the narrowest and the lowest layouts are met.
TEST_F(CrowdedHud, NothingOverlapsNoTextIsCutAndEveryTextIsReadableFrom4To3To21To9) {
  for (const Vec2i size : {Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{2400, 1080}, Vec2i{2520, 1080}}) {
    Open(size);
    for (const bool lessonsOver : {false, true}) {
      ShowLeftColumn(lessonsOver);
      const std::string where =
          std::to_string(size.x) + "x" + std::to_string(size.y) + (lessonsOver ? ", after the lessons" : "");

      // Both lists are built again for each state, since ShowLeftColumn changes which objects are
      // active.
      std::vector<Canvas*> overlays;
      std::vector<SceneObject*> pieces;
      for (Canvas* canvas : Scenes::Root().ComponentsBelow<Canvas>()) {
        if (canvas->Mode() == CanvasMode::Overlay && canvas->Object().IsActive()) overlays.push_back(canvas);
      }
      // The banner's canvas hangs under the lasting root, outside the scene's tree, so the search
      // above does not meet it.
      for (Canvas* canvas : Scenes::LastingRoot().ComponentsBelow<Canvas>()) {
        if (canvas->Object().Name() == "Banners") overlays.push_back(canvas);
      }
      for (Canvas* canvas : overlays) CollectPieces(canvas->Object(), pieces);
      // Without this floor the checks below would pass on an empty HUD, as there would be nothing
      // to compare.
      ASSERT_GE(pieces.size(), 20u) << where;

      for (size_t i = 0; i < pieces.size(); ++i) {
        const Rect rect = pieces[i]->Get<UiRect>()->ScreenRect();
        // Half a pixel of slack absorbs rounding: at a width of 1024, a right edge at 1024.4 still
        // counts as inside and one at 1024.6 does not.
        const bool inside = glm::all(glm::greaterThanEqual(rect.min, Vec2(-0.5f))) &&
                            glm::all(glm::lessThanEqual(rect.max, Vec2(size) + 0.5f));
        EXPECT_TRUE(inside) << pieces[i]->Name() << " leaves the screen at " << where;
        // Starting at i + 1 compares each pair once and keeps a piece from being compared with
        // itself.
        for (size_t j = i + 1; j < pieces.size(); ++j) {
          EXPECT_FALSE(rect.Overlaps(pieces[j]->Get<UiRect>()->ScreenRect()))
              << pieces[i]->Name() << " and " << pieces[j]->Name() << " overlap at " << where;
        }
      }

      for (Canvas* canvas : overlays) {
        for (Text* text : canvas->Object().ComponentsBelow<Text>()) {
          // Icons are glyphs of a font but not words to be read, so neither the size nor the cut
          // applies to them.
          if (text->Face() == FontFace::Icons || text->PlainText().empty()) continue;
          // The shown size is in the canvas's own units, and the scale factor turns it into
          // pixels: 24 units at a factor of 0.7 are 16.8 pixels and pass, while 20 units are 14
          // and fail. The bound of 15.9 is 16 with room for rounding.
          EXPECT_GE(text->ShownFontSize() * canvas->ScaleFactor(), 15.9f)
              << '"' << text->PlainText() << "\" is too small at " << where;
          EXPECT_FALSE(text->Overflows()) << '"' << text->PlainText() << "\" is cut at " << where;
        }
      }
    }
  }
}

TEST_F(CrowdedHud, TheLessonsCardsTheTipsAndTheMissionCardNeverCoverOneAnotherWalkingOrAtTheCounter) {
  // Every card that the lessons and the missions put up, all at once: a save can hold a mission under way while a
  // lesson is shown again, and the lights hint comes at any hour.
  for (const Vec2i size : {Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{2400, 1080}}) {
    Open(size);
    auto& tutorial = The<OnboardingManager>();
    for (const bool atCounter : {false, true}) {
      if (atCounter) {
        // The lessons are ended before the player steps to the counter, so that no step reacts to
        // it. The cards are switched on by hand afterwards.
        tutorial.SetStep(OnboardingManager::StepCount);
        auto& player = The<PlayerInteraction>();
        // Interact acts on the current interactable, so the counter is made current first. The
        // second of running time lets the move to the counter finish.
        player.SetCurrentInteractable(&The<Checkout>());
        player.Interact(false);
        Run(1);
        ASSERT_TRUE(The<CheckoutInteraction>().CurrentCheckout());
      }
      // Done again on each pass, since ending the lessons and entering the counter may both have
      // changed what is shown.
      for (const auto& shown : tutorial.IndicatorsOf(OnboardingManager::CollectChange)) {
        if (shown->Get<UiRect>()) shown->SetActive(true);
      }
      Named("Hint MoveFurniture").SetActive(true);
      Named("Missions").Child(0).SetActive(true);
      Named("Lights hint").SetActive(true);
      Run(0.5f);
      const std::string where =
          std::to_string(size.x) + "x" + std::to_string(size.y) + (atCounter ? " at the counter" : "");
      std::vector<SceneObject*> cards;
      CollectPieces(Named("Left column"), cards);
      CollectPieces(Named("Centre column"), cards);
      // At least four cards must have been found, or the pairwise check would prove little.
      ASSERT_GE(cards.size(), 4u) << where;
      for (size_t i = 0; i < cards.size(); ++i) {
        for (size_t j = i + 1; j < cards.size(); ++j) {
          EXPECT_FALSE(cards[i]->Get<UiRect>()->ScreenRect().Overlaps(cards[j]->Get<UiRect>()->ScreenRect()))
              << cards[i]->Name() << " and " << cards[j]->Name() << " overlap at " << where;
        }
      }
    }
  }
}

// Plays the approve lesson at each size with the button alone and then among others, because the
// arrow's place depends on the room around the button.
TEST_F(CrowdedHud, TheLessonsArrowAtTheApproveButtonShowsOverItFrom4To3To20To9) {
  for (const Vec2i size : {Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{2400, 1080}}) {
    Open(size);
    auto& tutorial = The<OnboardingManager>();
    // The step is set before the counter is entered; NextStep then shows it in the way that
    // loading a save does, once the Approve button is there to be pointed at.
    tutorial.SetStep(OnboardingManager::ApproveCheckout);
    auto& player = The<PlayerInteraction>();
    player.SetCurrentInteractable(&The<Checkout>());
    player.Interact(false);
    Run(1);
    ASSERT_TRUE(The<CheckoutInteraction>().CurrentCheckout());
    // The change is counted out: the sale waits for Approve.
    auto& hints = The<InteractionHintsManager>();
    // The button is added only if the counter has not offered it already, so there is one for
    // APPROVE in either case.
    if (!hints.ButtonOf(APPROVE)) hints.AddHint(APPROVE, "Approve", "Complete the sale");
    tutorial.NextStep(0, /*calledFromLoad=*/true);
    Run(0.5f);
    const std::string where = std::to_string(size.x) + "x" + std::to_string(size.y);
    const HintInteractionButton* approve = hints.ButtonOf(APPROVE);
    ASSERT_TRUE(approve) << where;
    // An arrow on a canvas of the same or a lower order could be hidden behind the buttons, so
    // this order is the bar that its canvas has to exceed.
    const int actionsDepth = approve->Object().ComponentAbove<Canvas>()->SortOrder();

    // What the lesson shows on the screen itself, over the HUD's buttons: its card and its arrow.
    std::vector<UiRect*> marks;
    for (const auto& shown : tutorial.IndicatorsOf(OnboardingManager::ApproveCheckout)) {
      ASSERT_TRUE(shown->IsActive()) << shown->Name() << " at " << where;
      const Canvas* canvas = shown->ComponentAbove<Canvas>();
      if (canvas && canvas->Mode() == CanvasMode::Overlay && canvas->SortOrder() > actionsDepth) {
        marks.push_back(shown->Get<UiRect>());
      }
    }
    // Exactly one indicator may stand above the buttons. The lesson's other indicators must be
    // active as well, but are not counted as marks.
    ASSERT_EQ(marks.size(), 1u) << "no arrow over the HUD's buttons at " << where;
    // Four gaps in layout units, turned into pixels by the screen's height: the tolerance at 1080
    // is one and a half times that at 720.
    const float gap = 4 * theme::kGap * static_cast<float>(size.y) / theme::kLayoutSize.y;
    // As at the counter, with Approve alone; then among the other buttons that the bar can hold, in pairs above it.
    for (const bool crowded : {false, true}) {
      if (!crowded) {
        // The actions are copied out first, so that no hint is removed while the collection of
        // hints is being walked.
        std::vector<InputActionID> others;
        for (const auto& [action, button] : hints.Hints()) {
          if (action != APPROVE) others.push_back(action);
        }
        for (const InputActionID action : others) hints.RemoveHint(action);
      } else {
        for (const InputActionID action : {TAKE, DROP, THROW}) hints.AddHint(action, "Other", "");
      }
      Run(0.2f);
      const std::string how = where + (crowded ? " among other buttons" : "");
      // Both rectangles are read after the wait, and the button is looked up again, since adding
      // or removing hints moves the bar's buttons.
      const Rect button = hints.ButtonOf(APPROVE)->Object().Get<UiRect>()->ScreenRect();
      const Rect arrow = marks.front()->ScreenRect();
      if (!crowded) {
        EXPECT_TRUE(arrow.min.x >= button.min.x && arrow.max.x <= button.max.x) << "not over the button at " << how;
        // Screen y grows upwards, so button.max.y is the button's top edge. The arrow's foot may
        // lie up to one gap below or above it: with the top at 200 and a gap of 40, between 160
        // and 240.
        EXPECT_GT(arrow.min.y, button.max.y - gap) << "far down in the button at " << how;
        EXPECT_LT(arrow.min.y, button.max.y + gap) << "far above the button at " << how;
      } else {
        // Among other buttons the arrow moves aside to the upper left corner: its right edge lies
        // within a gap of the button's left edge, and its foot within a gap of the button's top.
        EXPECT_TRUE(arrow.max.x < button.min.x + gap && arrow.max.x > button.min.x - gap)
            << "not at its corner at " << how;
        EXPECT_TRUE(arrow.min.y > button.max.y - gap && arrow.min.y < button.max.y + gap)
            << "not at its corner at " << how;
      }
      EXPECT_TRUE(arrow.min.x >= 0 && arrow.min.y >= 0 && arrow.max.x <= size.x && arrow.max.y <= size.y) << how;
      // It covers none of the HUD's other plates, nor the lesson's card.
      std::vector<SceneObject*> pieces;
      for (Canvas* canvas : Scenes::Root().ComponentsBelow<Canvas>()) {
        // Only canvases below the tutorial's depth are taken, which leaves out the arrow's own;
        // otherwise it would be found to cover itself.
        if (canvas->Mode() == CanvasMode::Overlay && canvas->SortOrder() < static_cast<int>(theme::Depth::Tutorial)) {
          CollectPieces(canvas->Object(), pieces);
        }
      }
      for (Canvas* canvas : Scenes::LastingRoot().ComponentsBelow<Canvas>()) {
        if (canvas->Object().Name() == "Banners") CollectPieces(canvas->Object(), pieces);
      }
      for (SceneObject* piece : pieces) {
        // The closing prompt waits while the player works the counter, and the lessons end before the day does.
        if (piece == &hints.ButtonOf(APPROVE)->Object() || piece->Name() == "Finish the day") continue;
        EXPECT_FALSE(arrow.Overlaps(piece->Get<UiRect>()->ScreenRect()))
            << "it covers " << piece->Name() << " at " << how;
      }
    }

    // Gone once the sale is approved.
    tutorial.NextStep(0);
    Run(0.1f);
    // The mark is the same object that was measured above, now switched off rather than destroyed.
    EXPECT_FALSE(marks.front()->Object().IsActive()) << where;
    The<CheckoutInteraction>().StepAway();
    Run(0.5f);
  }
}

// The same action, USE, is offered under two captions in turn. The arrow has to follow what the
// button says, not merely that a button for the action exists.
TEST_F(CrowdedHud, TheLessonsArrowAtPlaceProductsShowsOnlyWhileTheButtonSaysSo) {
  for (const Vec2i size : {Vec2i{1024, 768}, Vec2i{2400, 1080}}) {
    Open(size);
    const std::string where = std::to_string(size.x) + "x" + std::to_string(size.y);
    auto& tutorial = The<OnboardingManager>();
    tutorial.SetStep(OnboardingManager::PlaceProducts);
    tutorial.NextStep(0, /*calledFromLoad=*/true);
    auto& hints = The<InteractionHintsManager>();
    // Open has posed six hints, USE among them. They are cleared so that the caption under test is
    // the only one on the bar.
    std::vector<InputActionID> posed;
    for (const auto& [action, button] : hints.Hints()) posed.push_back(action);
    for (const InputActionID action : posed) hints.RemoveHint(action);
    hints.AddHint(USE, "Open", "");
    Run(0.3f);
    const auto& marks = tutorial.IndicatorsOf(OnboardingManager::PlaceProducts);
    const auto arrow =
        std::ranges::find(marks, "Place products pointer", [](const auto& shown) { return shown->Name(); });
    ASSERT_NE(arrow, marks.end());
    // The pointer object itself stays in the lesson's list; what comes and goes is its first
    // child, which is why that child is checked. The reference stays good for the second half of
    // the test.
    const SceneObject& picture = (*arrow)->Child(0);
    EXPECT_FALSE(picture.IsActive()) << "at Open, at " << where;

    // The hint is taken away and added again, so the button surely carries the new caption.
    hints.RemoveHint(USE);
    hints.AddHint(USE, "Place products", "Place here");
    Run(0.3f);
    ASSERT_TRUE(picture.IsActive()) << where;
    const Rect button = hints.ButtonOf(USE)->Object().Get<UiRect>()->ScreenRect();
    const Rect shown = (*arrow)->Get<UiRect>()->ScreenRect();
    // The arrow must lie within the button's width and stand on its top edge, with one pixel
    // allowed for rounding.
    EXPECT_TRUE(shown.min.x >= button.min.x && shown.max.x <= button.max.x && shown.min.y >= button.max.y - 1)
        << "not over the button at " << where;
  }
}

/// Where a canvas in the world stands on the screen, seen through the camera that is shown.
Rect OnScreen(Canvas& sign) {
  // A flat sign seen at an angle is no longer an upright rectangle on the screen, so all four
  // corners are projected and the box around them is returned. That box can be a little larger
  // than the sign, which makes the overlap checks stricter, not looser.
  const Rect area = sign.GetRect().LocalRect();
  // Starts inside out, with the largest number as minimum and the lowest as maximum, so the first
  // corner replaces both.
  Rect shown{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2 corner : {area.min, area.max, Vec2(area.min.x, area.max.y), Vec2(area.max.x, area.min.y)}) {
    const Vec2 point(Camera::Current()->WorldToScreen(sign.Object().ToWorld(Vec3(corner, 0))));
    shown.min = glm::min(shown.min, point);
    shown.max = glm::max(shown.max, point);
  }
  return shown;
}

TEST_F(CrowdedHud, AtTheCounterTheCardsUnderTheLevelLeaveItsScreensWholeAndInViewFrom4To3To20To9) {
  for (const Vec2i size : {Vec2i{1024, 768}, Vec2i{1280, 720}, Vec2i{2400, 1080}}) {
    Open(size);
    The<OnboardingManager>().SetStep(OnboardingManager::StepCount);
    auto& player = The<PlayerInteraction>();
    player.SetCurrentInteractable(&The<Checkout>());
    player.Interact(false);
    Run(1);  // The glide to the counter's view.
    ASSERT_TRUE(The<CheckoutInteraction>().CurrentCheckout());
    const Checkout& counter = The<Checkout>();
    // The two screens are canvases on the counter in the world, so they have no ScreenRect to use;
    // OnScreen projects them through the counter's view.
    const std::pair<const char*, Canvas*> screens[] = {
        {"the product screen", counter.m_CheckoutScreen->Object().Get<Canvas>()},
        {"the register's screen", counter.m_RegisterScreen->Object().Get<Canvas>()},
    };
    for (const bool lessonsOver : {false, true}) {
      // Switches the cards by hand, so the lesson's card can be measured here although the lessons
      // have been ended.
      ShowLeftColumn(lessonsOver);
      const std::string where =
          std::to_string(size.x) + "x" + std::to_string(size.y) + (lessonsOver ? ", after the lessons" : "");
      std::vector<SceneObject*> cards;
      CollectPieces(Named("Left column"), cards);
      ASSERT_FALSE(cards.empty()) << where;
      for (const auto& [name, sign] : screens) {
        ASSERT_TRUE(sign) << name;
        const Rect shown = OnScreen(*sign);
        EXPECT_TRUE(shown.min.x >= 0 && shown.min.y >= 0 && shown.max.x <= size.x && shown.max.y <= size.y)
            << name << " is cut off at " << where;
        for (SceneObject* card : cards) {
          const Rect rect = card->Get<UiRect>()->ScreenRect();
          EXPECT_FALSE(rect.Overlaps(shown)) << card->Name() << " covers " << name << " at " << where;
          EXPECT_TRUE(rect.min.x >= 0 && rect.max.x <= size.x && rect.min.y >= 0) << card->Name() << " at " << where;
        }
      }
    }
    The<CheckoutInteraction>().StepAway();
    Run(0.5f);
    std::vector<SceneObject*> cards;
    CollectPieces(Named("Left column"), cards);
    ASSERT_FALSE(cards.empty());
    // Once the player has left, the column belongs in the left half again: at 1024 pixels wide,
    // its first card must end before 512.
    EXPECT_LT(cards.front()->Get<UiRect>()->ScreenRect().max.x, size.x / 2) << "back under the level, away from it";
  }
}

TEST_F(CrowdedHud, WhatIsAddedToTheMarketsCartShowsInItsList) {
  for (const Vec2i size : {Vec2i{1024, 768}, Vec2i{1280, 720}}) {
    Open(size);
    auto& os = The<ComputerOperatingSystem>();
    // The desktop comes first, then the app that runs on it; the short wait lets the window be
    // laid out.
    os.OpenDesktop();
    os.OpenApp("Market");
    Run(0.2f);
    auto& cart = The<MarketShoppingCart>();
    const ScrollView& list = *cart.m_ContentParent->ComponentAbove<ScrollView>();
    // A row counts as shown only when its full height lies within the list's window, give or take
    // half a pixel. Sideways it is not checked.
    const auto shown = [&](const CartItem& row) {
      const Rect window = const_cast<ScrollView&>(list).GetRect().ScreenRect();
      const Rect rect = row.Object().Get<UiRect>()->ScreenRect();
      return rect.min.y >= window.min.y - 0.5f && rect.max.y <= window.max.y + 0.5f;
    };
    const auto& products = IDManager::Instance()->Products();
    ASSERT_GE(products.size(), 4u);
    // Four different products make four rows. Each is checked right after it is added, so the list
    // has to follow every addition and not only the last.
    for (size_t i = 0; i < 4; ++i) {
      auto line = std::make_shared<ItemQuantity>();
      line->Products[products[i]->ID] = 1;
      cart.AddProduct(line, SalesType::PRODUCT);
      Run(0.1f);
      ASSERT_EQ(cart.CartItems().size(), i + 1);
      EXPECT_TRUE(shown(*cart.CartItems().back())) << "row " << i + 1 << " at " << size.x << "x" << size.y;
    }
    // One more of the first: its row comes back into view.
    auto again = std::make_shared<ItemQuantity>();
    again->Products[products[0]->ID] = 1;
    // The product is already in the cart, so it is the front row that must be in view this time,
    // not the back one. The list stands at its end by now and has to scroll back.
    cart.AddProduct(again, SalesType::PRODUCT);
    Run(0.1f);
    EXPECT_TRUE(shown(*cart.CartItems().front())) << "the first row again at " << size.x << "x" << size.y;
  }
}

TEST_F(CrowdedHud, EveryAppOfTheComputerFitsA4To3ScreenWithItsTextWholeAndReadable) {
  Open({1024, 768});
  auto& os = The<ComputerOperatingSystem>();
  os.OpenDesktop();
  ASSERT_GE(os.m_AppWindows.size(), 9u);
  for (const auto& window : os.m_AppWindows) {
    os.OpenApp(window->WindowName);
    Run(0.2f);
    const Rect rect = window->Object().Get<UiRect>()->ScreenRect();
    EXPECT_GE(rect.min.x, 0) << window->WindowName;
    EXPECT_LE(rect.max.x, 1024) << window->WindowName;
    // Each tab in turn, by the buttons that open them.
    std::vector<std::string> tabs{""};
    if (const auto* manager = window->Object().ComponentBelow<TabManager>()) {
      for (const auto& tab : manager->m_Tabs) tabs.push_back(tab->TabName);
    }
    for (const std::string& tab : tabs) {
      // Tabs are opened by name, and text is gathered only afterwards, because the search finds
      // active objects alone.
      if (!tab.empty()) window->Object().ComponentBelow<TabManager>()->OpenTab(tab);
      Run(0.1f);
      for (Text* text : window->Object().ComponentsBelow<Text>()) {
        if (text->Face() == FontFace::Icons || text->PlainText().empty()) continue;
        EXPECT_GE(text->ShownFontSize(), 15.9f)
            << window->WindowName << " " << tab << ": \"" << text->PlainText() << '"';
        EXPECT_FALSE(text->Overflows()) << window->WindowName << " " << tab << ": \"" << text->PlainText()
                                        << "\" is cut";
      }
    }
    // Closed before the next one opens, so that each window is measured by itself.
    os.CloseApp(window->WindowName);
  }
}

}  // namespace
}  // namespace aisle
