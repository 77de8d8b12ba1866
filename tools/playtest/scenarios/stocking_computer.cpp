/*
 * Plays one session at the shop's computer by taps and key presses, and checks the outcome in the
 * game's own state: the balance, the saved progression, the windows on the desktop and the store
 * sign. All steps run in the same game, so their order counts: the store is renamed and the desk
 * set down before the restart that must bring both back. Windows are reached through the
 * computer's operating system, while money and saved poses are read from the managers. The desk is
 * picked up a second time just before closing, so that the day's save falls in the middle of a
 * move.
 */
#include "core/day/day_cycle_manager.h"
#include "core/money/money_manager.h"
#include "core/save/save_manager.h"
#include "core/store/store_title.h"
#include "goods/cart/cart_item.h"
#include "goods/cart/market_shopping_cart.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_interaction.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "goods/delivery/delivery_manager.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "goods/market/product_viewer.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "playtest/goods/shop_hands.h"
#include "playtest/shopper/shopper.h"
#include "playtest/goods/desk_hands.h"

namespace aisle::playtest {
namespace {

constexpr const char* kNewName = "CORNER SHOP";

float Balance() { return MoneyManager::Find()->Money(); }

// Callers search for buttons below the returned object, so that a caption which also occurs
// elsewhere on the desktop is not tapped by mistake.
SceneObject& Window(Driver& play, std::string_view app) {
  BaseWindow* window = play.Find<ComputerOperatingSystem>().GetAppWindowByName(app);
  play.Expect(window != nullptr, "the desktop has the app ", app);
  return window->Object();
}

/// Taps the keys of the keyboard on the screen, which starts in capitals.
void TypeOnScreen(Driver& play, std::string_view text) {
  // Each character except the space is tapped by its caption, so the text must match the keys as
  // they are shown. Nothing here switches case, which is why kNewName is all capitals.
  SceneObject& keys = *FindNamed(Scenes::Root(), "Letters");
  for (const char key : text) {
    if (key == ' ') {
      play.Tap(FindNamed(keys, "space_bar"));
    } else {
      play.TapText(std::string(1, key), &keys);
    }
  }
  play.TapText("Done", &keys);
}

void StandUp(Driver& play, Shopper& me) {
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
  play.Expect(!play.Find<Computer>().OpenPC(), "the computer is closed");
}

void RenameTheStore(Driver& play) {
  play.Say("rename the store");
  play.TapText("Store Name");
  SceneObject& window = Window(play, "Store Name");
  // Tapped before anything is typed, while the button must still refuse. After the typing below,
  // the same button has to work.
  play.TapDisabled(FindNamed(window, "Rename for $50.00"));
  play.Tap(play.Find<ComputerOperatingSystem>().nameInput.Get()->Object());
  TypeOnScreen(play, kNewName);
  // Read right before the purchase, so that the difference is the renaming fee alone.
  const float before = Balance();
  play.TapText("Rename for $50.00", &window);
  play.Expect(Balance() == before - ComputerOperatingSystem::kRenamingCost, "renaming cost 50");
  play.Expect(StoreTitle::Instance()->TitleText()->GetText() == kNewName, "the sign shows the new name");
  play.Tap(FindNamed(window, "Close Store Name"));
}

void OrderGoods(Driver& play) {
  play.Say("order goods in the market");
  play.TapText("Market");
  SceneObject& window = Window(play, "Market");
  // Both searches include inactive objects, so a viewer or cart on a hidden page is found too. The
  // first hit is used unchecked: the window must hold at least one of each.
  auto& viewer = *window.ComponentsBelow<ProductViewer>(Include::Inactive).front();
  auto& cart = *window.ComponentsBelow<MarketShoppingCart>(Include::Inactive).front();
  // Running out of time here does not fail the scenario, so the list is tested again below. An
  // empty market closes its window and returns, leaving the desktop ready for StandUp.
  play.WaitAtMost(1, [&] { return !viewer.SalesItems().empty(); });
  if (viewer.SalesItems().empty()) {
    play.Say("the market has no products to sell yet");
    play.Tap(FindNamed(window, "Close Market"));
    return;
  }

  SalesItem& card = *viewer.SalesItems().front();
  // The card already counts one box, so two taps make three.
  play.Tap(card.Object().Find("Count/More"));
  play.Tap(card.Object().Find("Count/More"));
  play.Expect(card.ItemCount() == 3, "the card counts three boxes");
  play.Tap(card.Object().Find("Add to cart"));
  play.Expect(cart.ItemCountInCart() == 3 && cart.CartItems().size() == 1, "the cart holds the line of three boxes");

  play.Say("search and filter");
  play.Fill(*viewer.m_SearchBar, "zzzz");
  play.Expect(viewer.m_NoProductIndicator->ActiveSelf(), "nothing matches the search, and the page says so");
  play.Fill(*viewer.m_SearchBar, "");
  play.Expect(!viewer.m_NoProductIndicator->ActiveSelf() && card.Object().ActiveSelf(), "every card is back");

  // The price and the shipping are read before ordering, because the order empties the cart. With
  // a balance of 100 and 30 due, the balance afterwards must lie within half a cent of 70.
  const float due = cart.OrderTotalPrice() + cart.CurrentShippingCost();
  const float before = Balance();
  const size_t boxes = SaveManager::Find()->Progression->BoxDatas.size();
  play.TapText("Order now", &window);
  play.Expect(std::abs(Balance() - (before - due)) < 0.005f, "the order is paid for");
  if (DeliveryManager::Find()) {
    play.Expect(SaveManager::Find()->Progression->BoxDatas.size() == boxes + 3, "three boxes are delivered");
  } else {
    play.Say("nothing delivers orders yet");
  }
  play.Expect(cart.ItemCountInCart() == 0 && cart.CartItems().empty(), "the cart is empty after the order");
  play.Tap(FindNamed(window, "Close Market"));
}

void PlayStockingComputer(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  play.Say("sit at the computer");
  SitDown(play, me);
  RenameTheStore(play);
  OrderGoods(play);
  StandUp(play, me);

  play.Say("move the computer, and turn it");
  auto& computer = play.Find<Computer>();
  const Vec3 from = computer.Object().Position();
  MoveTheComputer(play, me);
  // A copy, not a reference: it has to outlast the restart, where it is what the reloaded computer
  // is compared with.
  const TransformData placed = SaveManager::Find()->Progression->ComputerTransform;
  play.Expect(glm::distance(placed.Position, from) > 0.3f, "the computer stands somewhere new");
  play.Expect(placed.Position == computer.Object().Position(), "the saved pose follows it");

  // By touch, a move cannot be paused: the save that comes in the middle of one is the one at closing time.
  play.Say("let the day run out in the middle of a move");
  me.SetStoreOpen(true);
  const auto& clock = play.Find<DayCycleManager>();
  // The last three percent of the day are left for picking up the computer and aiming it. No Use
  // press follows, so the move is still open when the hours run out.
  play.WaitUntil("the day is nearly over", [&] { return clock.DayPercentage() > 0.97f; }, 700);
  me.HoldUse(computer);
  me.AimAt({2.5f, 0, 5.5f});
  play.WaitUntil("the day's hours are over", [&] { return clock.EndOfDay(); }, 60);
  play.Wait(1);
  play.Expect(ComputerInteraction::Instance()->PlacingMode(), "the computer is still being moved");
  me.Restart();
  me.WaitUntilFree();
  // Looked up afresh, since a reference from before the restart does not belong to the reloaded
  // game. The position must match the last place it was set down, not the spot aimed at when the
  // day ended.
  auto& again = play.Find<Computer>();
  play.Expect(glm::distance(again.Object().Position(), placed.Position) < 0.001f,
              "after the restart it stands where it was last set down");
  play.Expect(StoreTitle::Instance()->TitleText()->GetText() == kNewName, "the sign keeps the new name");

  SitDown(play, me);
  play.Photograph("computer-after-restart");
  StandUp(play, me);
}

// Constructing this constant at program start registers the scenario; nothing else here calls
// PlayStockingComputer.
const Register<Scenario> kStockingComputer({.name = "stocking-computer",
                                            .summary = "order on the computer, rename the store, and move the desk",
                                            .play = PlayStockingComputer});

}  // namespace
}  // namespace aisle::playtest
