/*
 * Plays one scenario at a checkout counter in a running game and fails it as soon as a check does
 * not hold. WorkTheCounter drives a Shopper as the cashier and sends CounterVisitor figures as
 * customers, then hands each payment to TakeCash or TakeCard. The stages share one game, so each
 * must leave the player free and the counter idle for the next: serving, moving the counter,
 * serving again, boxing it and setting it up. Progress is read from the counter's state, belt and
 * offered payment, and income from the change in the player's money.
 */
#include "content/art/checkout/counter_art.h"
#include "core/catalogue/id_manager.h"
#include "core/money/money_format.h"
#include "core/money/money_manager.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/card/pos_terminal.h"
#include "customers/checkout/cash/checkout_change_manager.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_interaction.h"
#include "customers/checkout/checkout_manager.h"
#include "goods/furniture/furniture_box.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "platform/scene/scenes.h"
#include "platform/animation/animator.h"
#include "platform/ui/button.h"
#include "playtest/checkout/counter_hands.h"
#include "playtest/checkout/counter_visitor.h"
#include "playtest/shopper/shopper.h"
#include "player/interaction/player_interaction.h"

namespace aisle::playtest {
namespace {

namespace counter = art::counter;

Checkout& Counter(Driver& play) { return play.Find<Checkout>(); }

// Takes an offset in the counter's own space, so the same numbers hold wherever the counter stands
// and however it is turned.
Vec3 OnCounter(Driver& play, Vec3 local) { return Counter(play).Object().ToWorld(local); }

/// A few units of the first products, at their selling prices' stand-in: a price with cents, so that change has coins.
ItemQuantity SomeGoods(Driver& play, int kinds) {
  ItemQuantity cart;
  const auto& products = IDManager::Instance()->Products();
  // A catalogue with fewer products than `kinds` gives a smaller cart, not an error.
  for (int i = 0; i < kinds && i < static_cast<int>(products.size()); ++i) {
    const ProductSO& product = *products[static_cast<size_t>(i)];
    cart.Products[product.ID] = 1 + play.Dice().Range(0, 3);
    // Rounded because the raw product can hold fractions of a cent: a base price of 2.33 gives
    // 3.262, sold at 3.26.
    cart.ProductPrice[product.ID] = RoundToCents(product.BasePrice * 1.4f);
  }
  return cart;
}

// Expects a customer already holding out notes, so callers wait for OfferedPayment first. It
// returns once the counter has left PAYMENT_CASH.
void TakeCash(Driver& play, Shopper& me, Checkout& checkout, bool photograph) {
  MoneyPack* notes = checkout.OfferedPayment();
  play.Expect(notes != nullptr, "the customer holds out notes");
  if (photograph) play.Photograph("counter-customer-holds-out-cash");
  play.Tap(*notes);
  play.WaitUntil("the drawer opens", [&] { return checkout.CurrentState() == Checkout::State::PAYMENT_CASH; }, 3);
  play.Wait(0.6f);
  if (photograph) play.Photograph("counter-drawer-open");
  // Pressed in order to be refused: the short wait gives a wrongful exit time to show before the
  // check.
  me.Press(InputActionID::CANCEL);
  play.Wait(0.2f);
  play.Expect(checkout.InInteraction(), "the player cannot walk away while counting out change for a customer");
  // Money, total and change are all read before the sale is approved, so the checks do not rest on
  // what the counter keeps afterwards.
  const float before = MoneyManager::Instance()->Money();
  const float total = checkout.TotalPrice();
  const float due = checkout.CorrectChange();
  CountOutChange(play, checkout, due);
  play.Wait(0.6f);
  // A tenth of a cent of tolerance, so a single cent missing or left over fails.
  play.ExpectNear(checkout.CollectedChange(), due, 0.001, "the change counted out");
  if (photograph) play.Photograph("counter-change-counted");
  me.Press(InputActionID::APPROVE);
  play.WaitUntil("the sale is booked", [&] { return checkout.CurrentState() != Checkout::State::PAYMENT_CASH; }, 3);
  // Income is the total, not the notes handed over: for 13.70 paid with 20.00, 6.30 goes back and
  // the money grows by 13.70. The tolerance is wider here since two float balances are subtracted.
  play.ExpectNear(MoneyManager::Instance()->Money() - before, total, 0.01, "the cash sale's income");
}

void TakeCard(Driver& play, Checkout& checkout, bool photograph) {
  MoneyPack* card = checkout.OfferedPayment();
  play.Expect(card != nullptr, "the customer holds out a card");
  if (photograph) play.Photograph("counter-customer-holds-out-card");
  play.Tap(*card);
  PosTerminal& reader = *checkout.m_PosTerminal;
  play.WaitUntil("the reader opens", [&] { return checkout.PosInteraction(); }, 3);
  play.Wait(0.6f);
  const float before = MoneyManager::Instance()->Money();
  const float total = checkout.TotalPrice();
  // Drops the leading currency sign, which is not typed on the reader: "$12.34" becomes "12.34".
  const std::string amount = Extensions::ToMoneyText(total).substr(1);
  // A slip of the finger first: one cent too much, refused, then put right.
  const std::string wrong = Extensions::ToMoneyText(RoundToCents(total + 0.01f)).substr(1);
  TypeOnReader(play, reader, wrong);
  if (photograph) play.Photograph("counter-card-reader");
  // The last button of the reader submits the typed amount.
  play.Tap(*reader.m_Buttons.back());
  play.Wait(0.3f);
  play.Expect(checkout.CurrentState() == Checkout::State::PAYMENT_CREDIT_CARD, "a wrong amount is refused");
  if (photograph) play.Photograph("counter-card-reader-wrong-amount");
  // One '<' rubs out one character. The count comes from the wrong text, which can be the longer
  // one: a total of 9.99 makes it 10.00, five characters against four.
  TypeOnReader(play, reader, std::string(wrong.size(), '<'));
  TypeOnReader(play, reader, amount);
  play.Tap(*reader.m_Buttons.back());
  play.WaitUntil("the card sale is booked", [&] { return checkout.CurrentState() == Checkout::State::IDLE; }, 3);
  play.ExpectNear(MoneyManager::Instance()->Money() - before, total, 0.01, "the card sale's income");
}

void WorkTheCounter(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  Checkout& checkout = Counter(play);

  me.WalkTo(OnCounter(play, {-1.0f, 0, -2.2f}));
  me.AimAt(OnCounter(play, {0.3f, 1.0f, 0}));
  play.Photograph("counter-from-the-queue");
  me.WalkTo(OnCounter(play, {0.2f, 0, 1.6f}));
  me.AimAt(OnCounter(play, {0.3f, 0.95f, 0}));
  play.Photograph("counter-from-behind");

  play.Say("work the counter");
  me.Use(checkout);
  play.WaitUntil("the counter's view shows", [&] { return checkout.InInteraction(); }, 3);
  play.Wait(0.8f);
  play.Photograph("counter-idle");

  // Serve customers until one has paid cash and one by card, whichever the counter draws first.
  bool paidCash = false;
  bool paidCard = false;
  // A seed can give a long run of one kind of payment: seeds have drawn nine cards in a row.
  for (int visit = 0; visit < 24 && !(paidCash && paidCard); ++visit) {
    // The first cart is the largest, for the scanning photograph; later ones hold 4, 5, 3, 4 and
    // so on kinds.
    CounterVisitor& visitor = CounterVisitor::Send(checkout, SomeGoods(play, visit == 0 ? 8 : 3 + visit % 3));
    play.WaitUntil("the goods are on the belt", [&] { return !checkout.Belt().Products().empty(); }, 3);
    play.Wait(0.3f);
    if (visit == 0) play.Photograph("counter-scanning");
    ScanTheBelt(play, checkout);
    play.WaitUntil("the customer pays", [&] { return checkout.OfferedPayment() != nullptr; }, 3);
    // Held as a Ref because the customer may be gone once the payment is done; the check below
    // accepts an empty Ref as served.
    const Ref<CounterVisitor> served = &visitor;
    if (visitor.PaysByCard()) {
      // Still false at the first card sale, so only that one is photographed.
      TakeCard(play, checkout, !paidCard);
      paidCard = true;
    } else {
      TakeCash(play, me, checkout, !paidCash);
      paidCash = true;
    }
    play.Expect(!served || served->Served(), "the customer was served");
  }
  play.Expect(paidCash && paidCard, "both kinds of payment came up");

  play.Say("leave the counter");
  // Leaving works here because no customer is waiting for change, unlike in TakeCash.
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();

  play.Say("move the counter while a customer's goods are on its belt");
  const Ref<CounterVisitor> waiting = &CounterVisitor::Send(checkout, SomeGoods(play, 2));
  play.WaitUntil("the goods are on the belt", [&] { return !checkout.Belt().Products().empty(); }, 3);
  me.HoldUse(checkout);
  play.Expect(checkout.CurrentState() == Checkout::State::PLACING, "the counter is being moved");
  play.Expect(checkout.Customers().empty() && checkout.Belt().Products().empty(), "the queue and the belt are cleared");
  play.Wait(0.5f);
  play.Photograph("counter-moving");
  // Served tells only that the customer's shopping was ended; this one never paid.
  play.Expect(!waiting || waiting->Served(), "the waiting customer has left the queue");
  me.Press(InputActionID::USE);
  me.WaitUntilFree();
  play.Expect(checkout.CurrentState() == Checkout::State::IDLE, "the counter stands idle where it was set down");

  play.Say("serve at the counter where it stands now");
  CounterVisitor::Send(checkout, SomeGoods(play, 1));
  me.Use(checkout);
  play.WaitUntil("the counter's view shows", [&] { return checkout.InInteraction(); }, 3);
  play.WaitUntil("the goods are on the belt", [&] { return !checkout.Belt().Products().empty(); }, 3);
  ScanTheBelt(play, checkout);
  play.WaitUntil("the customer pays", [&] { return checkout.OfferedPayment() != nullptr; }, 3);
  // No reference to this visitor was kept, so the counter's state tells which payment is offered.
  if (checkout.CurrentState() == Checkout::State::CUSTOMER_HANDING_CARD) {
    TakeCard(play, checkout, false);
  } else {
    TakeCash(play, me, checkout, false);
  }
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();

  play.Say("box the counter with a customer in its queue, and set it up again");
  // Copied before the boxing, since the walk and the aim below need the spot while no counter
  // stands there.
  const Vec3 stood = checkout.Object().Position();
  const Ref<CounterVisitor> queued = &CounterVisitor::Send(checkout, SomeGoods(play, 2));
  me.HoldUse(checkout);
  me.Press(InputActionID::CLOSE);
  const auto carrying = [] {
    // Inactive objects are searched too, so the mode can be found before it is switched on;
    // holding a box is what counts as carrying.
    auto* mode = Scenes::FindFirst<FurnitureBoxInteraction>(Include::Inactive);
    return mode && mode->Box();
  };
  play.WaitUntil("the player carries the counter's box", carrying, 3);
  play.Expect(!queued || queued->Served(), "the queue was sent away");
  play.Expect(CheckoutManager::Instance()->Pieces().empty(), "a boxed counter leaves the registry");
  play.Photograph("counter-boxed");
  me.WalkTo(stood + Vec3(2.2f, 0, 0));
  me.Face(-90, 35);
  me.Press(InputActionID::USE);
  play.WaitUntil("the counter comes out of its box", [] { return FurniturePlacer::Instance()->MovedFurniture(); }, 3);
  me.AimAt(stood);
  // Fetched only after the wait above, once a piece is being moved. A null mode keeps the next
  // condition false, so the wait runs out instead of crashing.
  auto* placing = FurniturePlacer::Instance()->MovedPlacingMode();
  play.WaitUntil("the counter fits where it stood", [&] { return placing && placing->AvailablePosition(); }, 3);
  me.Press(InputActionID::USE);
  me.WaitUntilFree();
  play.Expect(CheckoutManager::Instance()->Pieces().size() == 1, "the unboxed counter joins the registry");
  // Looked up afresh, so nothing from here on relies on the reference taken before the boxing.
  Checkout& again = Counter(play);
  play.Expect(again.CurrentState() == Checkout::State::IDLE, "the unboxed counter stands idle");
  CounterVisitor::Send(again, SomeGoods(play, 1));
  play.WaitUntil("a customer lays its goods on the unboxed counter's belt",
                 [&] { return !again.Belt().Products().empty(); }, 3);
}

// Constructed at program start, which is how the scenario gets registered; nothing here calls
// WorkTheCounter directly.
const Register<Scenario> kCounter({.name = "counter",
                                   .summary = "serve customers at the counter: scan, take cash and count out change, "
                                              "take a card and type the amount",
                                   .play = WorkTheCounter,
                                   .seeds = 2,
                                   .inGallery = true});

}  // namespace
}  // namespace aisle::playtest
