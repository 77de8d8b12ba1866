/*
 * Plays a new game at the store's computer: opens the market app, fills a cart, looks at its other
 * tabs, then renames the store and goes out to photograph the sign. Windows and buttons are
 * reached by their caption or by their path in the scene, so the run depends on those texts
 * staying as they are.
 */
#include "content/art/store_plan.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "goods/market/product_viewer.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

void PhotographComputer(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  auto& computer = play.Find<Computer>();
  me.WalkTo({2.4f, 0, 5.2f});
  me.AimAt(computer.Object().Position() + Vec3(0, 0.9f, 0));
  play.Photograph("computer-desk");
  me.Use(computer);
  play.Wait(2.5f);
  play.Photograph("computer-desktop");
  play.TapText("Market");
  play.Wait(0.5f);
  play.Photograph("computer-market");
  SceneObject& market = computer.OperatingSystem()->GetAppWindowByName("Market")->Object();
  // With fewer than two cards the cart picture is skipped, so neither index can run past the end.
  if (const auto cards = market.ComponentsBelow<SalesItem>(); cards.size() >= 2) {
    play.Tap(cards[0]->Object().Find("Count/More"));
    play.Tap(cards[0]->Object().Find("Add to cart"));
    play.Tap(cards[1]->Object().Find("Add to cart"));
    play.Wait(0.3f);
    play.Photograph("computer-market-cart");
  }
  play.TapText("Furniture");
  play.Wait(0.3f);
  play.Photograph("computer-market-furniture");
  play.TapText("Products");
  play.Tap(computer.OperatingSystem()->Object().Find("Desktop/Windows/Market/Title bar/Close Market"));
  play.TapText("Store Name");
  play.Wait(0.5f);
  play.Photograph("computer-store-name");
  // The longest name that the app takes, of the widest letters, on the sign.
  play.Fill(*computer.OperatingSystem()->nameInput, "WWWWWWWW MMMMMMMMMMM");
  // The caption holds the price, so a different rename fee needs a different text here.
  play.TapText("Rename for $50.00");
  play.Tap(computer.OperatingSystem()->Object().Find("Desktop/Windows/Store Name/Title bar/Close Store Name"));
  // Leaves the computer; the player has to be free again before aiming and walking work.
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
  me.AimAt(computer.Object().Position() + Vec3(0, 1.05f, 0));
  play.Photograph("computer-monitor-close");
  me.WalkTo({4.5f, 0, -8});
  me.AimAt({4.5f, 3.6f, 0});
  play.Photograph("computer-renamed-sign");
}

const Register<GalleryChapter> kComputer({.name = "computer", .play = PhotographComputer});

}  // namespace
}  // namespace aisle::playtest
