// The first day's lessons, step by step, as a new player who follows the cards does them: from the first order on the
// computer to the first card sale, with the real first and second customers.

#include "content/art/checkout/counter_art.h"
#include "content/screens/kit/theme.h"
#include "core/catalogue/definitions.h"
#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "core/money/money_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "core/tutorial/tutorial_controller.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/card/pos_terminal.h"
#include "customers/checkout/cash/checkout_change_manager.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_interaction.h"
#include "goods/cart/market_shopping_cart.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "goods/displays/display.h"
#include "goods/displays/display_slot.h"
#include "goods/market/product_viewer.h"
#include "goods/pricing/price_tag.h"
#include "platform/rendering/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "player/carrying/throwable.h"
#include "playtest/checkout/counter_hands.h"
#include "playtest/shopper/shopper.h"
#include "playtest/goods/desk_hands.h"
#include "playtest/keeper/lessons.h"

namespace aisle::playtest {
namespace {

using Steps = OnboardingManager;

constexpr float kCustomerPatience = 300;  ///< Seconds for a customer to come from the alley, shop and queue.

// Dereferenced without a check, as are the counter and box lookups below, so these helpers need a
// scene in which the tutorial, the boxes and a counter exist.
OnboardingManager& Tutorial() { return *OnboardingManager::Find(); }
int Step() { return Tutorial().Step(); }
BoxInteraction& Boxes() { return *Scenes::FindFirst<BoxInteraction>(); }
// A carried box counts only while box interaction is enabled; otherwise the hands read as empty
// and the result is null, so callers test it first.
Box* Carried() { return Boxes().Enabled() ? Boxes().CarriedBox() : nullptr; }
Checkout& Counter(Driver& play) { return play.Find<Checkout>(); }

// Passes on any step at or beyond the one asked for, because the tutorial can run ahead: waiting
// for step 5 while it already stands at 7 succeeds at once.
void AwaitStep(Driver& play, int step, float seconds = 5) {
  play.WaitUntil(
      Concat("the tutorial is past step ", step - 1), [step] { return Step() >= step; }, seconds);
}

/// What the player sees of a step once its wait is over: its card, and no other step's.
void ExpectShown(Driver& play, int step) {
  // A customer who is already queueing passes the wait for one at once.
  const auto shown = [step] { return Step() != step || Tutorial().IndicatorsOf(step).front()->IsActive(); };
  play.WaitUntil(Concat("step ", step, "'s marks show"), shown, 5);
  // The wait above also ends when the tutorial has left this step. Its marks are then rightly
  // hidden, and those of a later step may show, so nothing is checked.
  if (Step() != step) return;
  for (int other = 0; other < Steps::StepCount; ++other) {
    if (other == step) continue;
    for (const auto& indicator : Tutorial().IndicatorsOf(other)) {
      play.Expect(!indicator->IsActive(), "only the current step's marks show, but ", indicator->Name(), " of step ",
                  other, " does at step ", step);
    }
  }
}

/// What a player sees of the HUD as one plate: its pictures and panels, leaving out the crosshair.
void CollectPlates(SceneObject& object, std::vector<SceneObject*>& plates) {
  for (SceneObject* child : object.Children()) {
    // A nested canvas is left out because the caller walks over the canvases itself and judges
    // each by its own mode and sort order. A child without a UiRect drops out with everything
    // below it.
    if (!child->IsActive() || !child->Get<UiRect>() || child->Get<Canvas>() || child->Name() == "Crosshair") continue;
    const Image* image = child->Get<Image>();
    // A visible picture is taken whole and its children are not visited. A missing or nearly clear
    // one, say at alpha 0.03, is only a container, so the search goes on inside it.
    if (image && image->Alpha() > 0.05f) {
      plates.push_back(child);
    } else {
      CollectPlates(*child, plates);
    }
  }
}

/// The tips of the step's pointers in the world that stand in the view are clear of the HUD's plates.
void ExpectPointersClearOfTheHud(Driver& play, int step) {
  const Camera* eyes = Camera::Current();
  if (!eyes) return;
  std::vector<SceneObject*> plates;
  for (Canvas* canvas : Scenes::Root().ComponentsBelow<Canvas>()) {
    using theme::Depth;
    const int depth = canvas->SortOrder();
    if (canvas->Mode() != CanvasMode::Overlay) continue;
    // Only overlay canvases at these three depths count as HUD; a window at another depth may
    // cover a pointer without failing the check.
    if (depth == static_cast<int>(Depth::Hud) || depth == static_cast<int>(Depth::Actions) ||
        depth == static_cast<int>(Depth::Notices)) {
      CollectPlates(canvas->Object(), plates);
    }
  }
  const Vec2 screen(App().ScreenSize());
  for (const auto& indicator : Tutorial().IndicatorsOf(step)) {
    // Marks with a UiRect are drawn on the screen itself and have no place in the world to
    // project, so only the others are tested.
    if (!indicator->IsActive() || indicator->Get<UiRect>()) continue;
    const Vec3 tip = eyes->WorldToScreen(indicator->Position());
    // A depth of zero or less lies behind the camera, where the projected x and y mean nothing.
    // Tips beyond the edges are skipped too: on a screen 1920 wide, one at x = 2000 is out of
    // view.
    if (tip.z <= 0 || tip.x < 0 || tip.y < 0 || tip.x > screen.x || tip.y > screen.y) continue;
    for (SceneObject* plate : plates) {
      play.Expect(!plate->Get<UiRect>()->ScreenRect().Contains(Vec2(tip)), indicator->Name(), " of step ", step + 1,
                  " stands behind ", plate->Name());
    }
  }
}

// Buys one product through the computer's own windows. The order has to register as a tutorial
// step before the market is closed, and only then does CANCEL leave the computer, so the player is
// free to walk when this returns.
void OrderGoods(Driver& play, Shopper& me) {
  auto& computer = play.Find<Computer>();
  me.Use(computer);
  play.WaitUntil(
      "the desktop fills the screen", [&] { return computer.OpenPC(); }, 2);
  play.TapText("Market");
  BaseWindow* market = play.Find<ComputerOperatingSystem>().GetAppWindowByName("Market");
  play.Expect(market != nullptr, "the desktop has the market");
  SceneObject& window = market->Object();
  auto& viewer = *window.ComponentsBelow<ProductViewer>(Include::Inactive).front();
  play.WaitUntil(
      "the market lists products", [&] { return !viewer.SalesItems().empty(); }, 2);
  // The dice pick the card, so the product can differ between runs; later steps read it from the
  // box instead of assuming one.
  SalesItem& card = *viewer.SalesItems()[static_cast<size_t>(play.Dice().Range(0, 1))];
  play.Tap(card.Object().Find("Add to cart"));
  play.TapText("Order now", &window);
  AwaitStep(play, Steps::PickUpBoxes);
  play.Tap(FindNamed(window, "Close Market"));
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
}

/// A loose box that still holds units, the nearest first.
Box* BoxWithGoods(const Shopper& me) {
  Box* best = nullptr;
  for (const auto& box : Scenes::Root().ComponentsBelow<Box>()) {
    // Boxes without a product or with no units left are passed over. If that leaves none, the
    // result is null, which each caller checks before use.
    if (!box->Product() || box->Data()->ProductCount == 0) continue;
    if (!best ||
        glm::distance(box->Object().Position(), me.Feet()) < glm::distance(best->Object().Position(), me.Feet())) {
      best = box;
    }
  }
  return best;
}

void PickUp(Driver& play, Shopper& me, Box& box) {
  me.Use(box);
  // Compares against this very box, so having picked up a neighbouring one does not pass.
  play.WaitUntil(
      "the box is in the hands", [&] { return Carried() == &box; }, 2);
  play.Wait(0.4f);
}

// Finds the first slot, not the nearest, whose display type suits the product and which is either
// empty or already holds the same product. The box must have a product, since it is read without a
// check; null means that no slot fits.
DisplaySlot* SlotFor(const Box& box) {
  for (const auto& slot : Scenes::Root().ComponentsBelow<DisplaySlot>()) {
    if (!slot->Display() || slot->Display()->DisplayType() != box.Product()->ProductDisplayType) continue;
    if (!slot->HasProduct() || slot->ProductID() == box.Product()->ID) return slot;
  }
  return nullptr;
}

void PlaceProducts(Driver& play, Shopper& me) {
  // The step may start with empty hands or with an emptied box. An emptied one is thrown down
  // first, then a box with goods is fetched, so the code below can rely on a carried box that has
  // units.
  if (!Carried() || Carried()->Data()->ProductCount == 0) {
    if (Carried()) me.Press(InputActionID::THROW);
    Box* box = BoxWithGoods(me);
    play.Expect(box != nullptr, "a box with goods lies about");
    PickUp(play, me, *box);
  }
  Box& box = *Carried();
  // USE opens a closed box here and moves units onto the slot further down, so a box that is
  // already open skips this press.
  if (!box.IsOpen()) me.Press(InputActionID::USE);
  DisplaySlot* slot = SlotFor(box);
  play.Expect(slot != nullptr, "a display takes the box's product");
  me.Approach(*slot, Boxes().m_BoxInteractionLayer);
  play.Wait(0.3f);
  play.Photograph("tutorial-step-3-at-the-shelf");
  me.HoldUntil(InputActionID::USE, "units are on the slot", [&] { return Step() > Steps::PlaceProducts; });
  // The hold above ends as soon as the tutorial moves on; this one keeps unloading for another 1.5
  // seconds.
  me.Hold(InputActionID::USE, 1.5f);
}

void BinTheBox(Driver& play, Shopper& me) {
  if (!Carried()) {
    Box* box = BoxWithGoods(me);
    play.Expect(box != nullptr, "a box lies about");
    PickUp(play, me, *box);
  }
  me.Approach(play.Find<TrashBin>(), Boxes().m_BoxInteractionLayer);
  me.Press(InputActionID::USE);
  AwaitStep(play, Steps::SetPrice, 3);
  me.WaitUntilFree();
}

void SetAPrice(Driver& play, Shopper& me) {
  auto& pointer = *Tutorial().m_SetPriceIndicator;
  play.WaitUntil(
      "the pointer stands at a price tag", [&] { return pointer.IsActive(); }, 5);
  // The pointer is matched to a tag by position alone: of all the tags in the scene, the one
  // closest to it is taken as the one it shows.
  PriceTag* nearest = nullptr;
  for (const auto& tag : Scenes::Root().ComponentsBelow<PriceTag>()) {
    const float distance = glm::distance(tag->Object().Position(), pointer.Position());
    if (!nearest || distance < glm::distance(nearest->Object().Position(), pointer.Position())) nearest = tag;
  }
  play.Expect(nearest && nearest->DisplaySlot() && nearest->DisplaySlot()->HasProduct(),
              "the pointer shows the tag of a filled slot");
  me.Use(*nearest);
  // Using the tag is enough to complete the step: the wait comes before "Done" is tapped, and no
  // new price is entered.
  AwaitStep(play, Steps::OpenStore, 3);
  play.TapText("Done");
  me.WaitUntilFree();
}

void WaitBehindTheCounter(Driver& play, Shopper& me) {
  // The spot is given in the counter's own space, so it stays behind the counter wherever that
  // stands or however it is turned. ServeAtTheCounter walks to the same point.
  me.WalkTo(Counter(play).Object().ToWorld({0.2f, 0, 1.6f}));
  me.AimAt(Counter(play).Object().ToWorld(art::counter::kScanner));
  play.Say("wait behind the counter for the first customer");
  AwaitStep(play, Steps::InteractCheckout, kCustomerPatience);
}

void ServeAtTheCounter(Driver& play, Shopper& me) {
  Checkout& checkout = Counter(play);
  // Walking and using are skipped when the counter's view is already open. This ends at that view
  // and not at a tutorial step; the next lesson does its own waiting.
  if (!checkout.InInteraction()) {
    me.WalkTo(checkout.Object().ToWorld({0.2f, 0, 1.6f}));
    me.Use(checkout);
    play.WaitUntil(
        "the counter's view shows", [&] { return checkout.InInteraction(); }, 3);
  }
}

// Serves both customers: `next` is TakePayment for the cash sale and TakeCreditCard for the card
// sale. Scanning starts only once something lies on the belt.
void Scan(Driver& play, int next) {
  const Checkout& checkout = Counter(play);
  play.WaitUntil(
      "the goods are on the belt", [&] { return !checkout.Belt().Products().empty(); }, 10);
  ScanTheBelt(play, checkout);
  AwaitStep(play, next);
}

void TakeOffered(Driver& play, int next) {
  Checkout& checkout = Counter(play);
  play.WaitUntil(
      "the customer holds out the payment", [&] { return checkout.OfferedPayment() != nullptr; }, 5);
  play.Tap(*checkout.OfferedPayment());
  AwaitStep(play, next);
}

void CountChange(Driver& play) {
  Checkout& checkout = Counter(play);
  play.WaitUntil(
      "the drawer opens", [&] { return checkout.CurrentState() == Checkout::State::PAYMENT_CASH; }, 3);
  CountOutChange(play, checkout, checkout.CorrectChange());
  // The change is a float, so anything under half a cent counts as none: 0.004 takes this branch,
  // while a single cent, 0.01, does not.
  if (checkout.CorrectChange() < 0.005f) {
    play.Say("the customer paid exactly: add a coin and take it back, which counts as counting out");
    play.Tap(*checkout.m_CheckoutDrawer->ButtonOf(0.01f));
  }
  AwaitStep(play, Steps::ApproveCheckout);
}

void Approve(Driver& play, Shopper& me) {
  Checkout& checkout = Counter(play);
  // Balance and total are both read before the press, since approving books the sale. With 500.00
  // in hand and a total of 12.50, the balance must then be 512.50 to within a cent.
  const float before = MoneyManager::Instance()->Money();
  const float total = checkout.TotalPrice();
  me.Press(InputActionID::APPROVE);
  AwaitStep(play, Steps::WaitForSecondCustomer);
  play.ExpectNear(MoneyManager::Instance()->Money() - before, total, 0.01, "the first cash sale is booked");
  const float time = DayCycleManager::Find()->CurrentTime();
  play.Wait(1);
  play.Expect(DayCycleManager::Find()->CurrentTime() > time, "the day's clock starts with the first sale");
}

void TypeTheTotal(Driver& play, int next) {
  Checkout& checkout = Counter(play);
  PosTerminal& reader = *checkout.m_PosTerminal;
  play.WaitUntil(
      "the reader opens", [&] { return checkout.PosInteraction(); }, 3);
  play.Wait(0.3f);
  // The first character of the money text, its currency sign, is dropped because only the amount
  // is typed: "$12.50" is entered as "12.50".
  TypeOnReader(play, reader, Extensions::ToMoneyText(checkout.TotalPrice()).substr(1));
  AwaitStep(play, next);
}

void ApproveTheCard(Driver& play) {
  Checkout& checkout = Counter(play);
  const float before = MoneyManager::Instance()->Money();
  const float total = checkout.TotalPrice();
  play.Tap(*checkout.m_PosTerminal->m_Buttons.back());
  // StepCount is one past the last step, so reaching it means that the whole tutorial is over.
  AwaitStep(play, Steps::StepCount);
  play.ExpectNear(MoneyManager::Instance()->Money() - before, total, 0.01, "the first card sale is booked");
}

}  // namespace

// Plays one step: its marks are checked, it is photographed, and then its action is carried out.
// The action follows the `step` passed in, not the tutorial's current one, so a step that passed
// by itself is still acted out and its closing wait returns at once.
void Learn(Driver& play, Shopper& me, int step) {
  ExpectShown(play, step);
  if (step == Steps::OrderGoods) play.Wait(1);  // The view glides back from the opening shot.
  // At the counter the view glides to the drawer or the reader, and the drawer slides out.
  if (step > Steps::WaitForCustomer && Step() == step) play.Wait(0.8f);
  // Asked again because the tutorial may have moved on during the waits above; the photograph
  // would then show another step's card under this step's number.
  if (Step() == step) {
    play.Photograph(Concat("tutorial-step-", step + 1));
    ExpectPointersClearOfTheHud(play, step);
  }
  switch (step) {
    case Steps::OrderGoods:
      return OrderGoods(play, me);
    case Steps::PickUpBoxes: {
      Box* box = BoxWithGoods(me);
      play.Expect(box != nullptr, "the order's boxes have come");
      PickUp(play, me, *box);
      return AwaitStep(play, Steps::PlaceProducts);
    }
    case Steps::PlaceProducts:
      return PlaceProducts(play, me);
    case Steps::TrashBin:
      return BinTheBox(play, me);
    case Steps::SetPrice:
      return SetAPrice(play, me);
    case Steps::OpenStore:
      me.SetStoreOpen(true);
      return AwaitStep(play, Steps::WaitForCustomer);
    case Steps::WaitForCustomer:
      return WaitBehindTheCounter(play, me);
    case Steps::InteractCheckout:
      return ServeAtTheCounter(play, me);
    case Steps::Scan:
      return Scan(play, Steps::TakePayment);
    case Steps::TakePayment:
      return TakeOffered(play, Steps::CollectChange);
    case Steps::CollectChange:
      return CountChange(play);
    case Steps::ApproveCheckout:
      return Approve(play, me);
    // The player is still at the counter from the first sale, so there is no walking or using
    // here, and the wait runs straight through to the scanning step.
    case Steps::WaitForSecondCustomer:
      play.Say("wait at the counter for the second customer");
      return AwaitStep(play, Steps::CompleteScanning, kCustomerPatience);
    case Steps::CompleteScanning:
      return Scan(play, Steps::TakeCreditCard);
    case Steps::TakeCreditCard:
      return TakeOffered(play, Steps::InteractWithCardReader);
    case Steps::InteractWithCardReader:
      // Nothing is touched for this step: it has to pass by itself within the default five seconds
      // after the card is taken.
      return AwaitStep(play, Steps::EnterExactTotal);
    case Steps::EnterExactTotal:
      return TypeTheTotal(play, Steps::ApproveCardReader);
    case Steps::ApproveCardReader:
      return ApproveTheCard(play);
    default:
      play.Expect(false, "no step ", step);
  }
}

void ReadTheTips(Driver& play) {
  for (const char* key : {"Hint.MoveFurniture", "Hint.FinishDay"}) {
    TutorialController* hint = nullptr;
    for (const auto& panel : Scenes::Root().ComponentsBelow<TutorialController>()) {
      if (panel->Key == key) hint = panel;
    }
    play.Expect(hint != nullptr && hint->Objects.front()->IsActive(), "the tip ", key, " shows");
    play.Photograph(Concat("tutorial-tip-", key));
    // The tap is confined to this tip's own panel, so the same words on another panel cannot be
    // hit instead.
    play.TapText("Got it", hint->Objects.front().Get());
    play.Expect(!hint->Objects.front()->IsActive() && hint->Dismissed(), "the tip ", key, " is dismissed for good");
  }
  // With the lessons done, the marks of every step must be hidden, not just those of the last one.
  for (int step = 0; step < Steps::StepCount; ++step) {
    for (const auto& indicator : Tutorial().IndicatorsOf(step)) {
      play.Expect(!indicator->IsActive(), "no mark of the tutorial shows after it, but ", indicator->Name(), " does");
    }
  }
}

}  // namespace aisle::playtest
