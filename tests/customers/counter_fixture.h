/*
 * Builds a complete checkout counter in a TestApp, along with a customer that does what the test
 * tells it. The constructor wires belt, screen, till and card reader to the counter and runs one
 * frame. Join then puts a customer in the queue; being given the first place makes that customer
 * start its sale, which lays the cart on the belt. ScanAll and CountOut carry the sale on from
 * there, and the customer's public fields record how it ended.
 */
#pragma once

#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/belt/checkout_screens.h"
#include "customers/checkout/card/pos_terminal.h"
#include "customers/checkout/cash/checkout_change_manager.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_customer.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/checkout/queue.h"
#include "core/money/money_format.h"
#include "platform/pool.h"
#include "support/core_managers.h"

namespace aisle {

/// Stands in the queue and pays as told; what the counter asked of it is kept for the test to read.
class ScriptedCustomer : public CheckoutCustomer {
 public:
  ItemQuantity cart;
  Template payment;  ///< The notes that it holds out; a `MoneyPack`.
  Template card;
  float cash = 0;    ///< What it offers for a cash sale.

  // Stands for no place yet. It must differ from 0, or a customer who goes straight to the front
  // would never start its sale.
  int place = -1;
  bool paidByCard = false;
  int finished = 0;
  bool shortchanged = false;
  bool satisfied = true;

  ItemQuantity& ShoppingCart() override { return cart; }
  void SetIsSatisfied(bool value) override { satisfied = value; }
  /// The fixture's queue runs a metre a place along +Z.
  void MoveCheckoutPosition(Checkout& checkout, const TransformData& at, bool first) override {
    // Worked out before place is overwritten, so the sale starts on arrival and not when the same
    // place is given again. Going from place 1 to 0 starts it; a second call at 0 does not.
    const bool startsNow = first && place != 0;
    // Rounding absorbs small float errors along the spline: z = 0.9999 is still place 1.
    place = static_cast<int>(std::lround(at.Position.z));
    if (startsNow) checkout.StartCheckout(cart);
  }
  void DoPayment(bool viaCreditCard) override {
    paidByCard = viaCreditCard;
    if (viaCreditCard) {
      m_Offered = Pool::Spawn(card, &Object());
    } else if (auto* notes = Pool::Spawn<MoneyPack>(payment, &Object())) {
      // The notes take on the value that the test chose. If nothing was spawned, m_Offered stays
      // as it was.
      notes->SetValue(cash);
      m_Offered = &notes->Object();
    }
  }
  // Handing over needs no work, as DoPayment has already spawned the notes; drawing back despawns
  // them.
  void HandMoney(bool hand) override {
    if (!hand) WithdrawPayment();
  }
  // With true the card is shown but still held. With false it is returned and forgotten, so that a
  // later WithdrawPayment cannot despawn a card that now belongs to the caller.
  SceneObject* HandCard(bool hand) override { return hand ? m_Offered.Get() : std::exchange(m_Offered, nullptr).Get(); }
  SceneObject* OfferedPayment() const override { return m_Offered; }
  void WithdrawPayment() override {
    // The reference is cleared as part of the call, so withdrawing twice does nothing the second
    // time.
    if (m_Offered) Pool::Despawn(*std::exchange(m_Offered, nullptr));
  }
  void FinishShopping(bool shortchange) override {
    // A count, not a flag, so that a test would see a sale finished twice.
    ++finished;
    shortchanged = shortchange;
  }

 private:
  Ref<SceneObject> m_Offered;
};

/// One counter with a belt of 2 columns and 4 lines, a queue of three, a drawer of every denomination, a card reader
/// and a register; the products are 1 (one cell) and 2 (two by two cells).
struct CounterFixture {
  // Kept in descending order, because CountOut walks it from the largest piece down. It also fills
  // the drawer, so each value here has a pack that DrawerPack can find.
  static constexpr std::array kDenominations{50.f, 20.f, 10.f, 5.f, 1.f, 0.25f, 0.1f, 0.05f, 0.01f};

  explicit CounterFixture(TestApp& testApp, std::vector<const ProductSO*> products = DefaultProducts())
      : app(testApp), core(testApp, {.m_Products = std::move(products)}) {
    app.Build([&](SceneObject& root) {
      auto& generator = root.AddChild("Money").Add<MoneyGenerator>();
      for (const float value : kDenominations) {
        // The value is captured by copy, since the template may be built after the loop variable
        // is gone.
        generator.m_Denominations.push_back({value, Template("Piece", [value](SceneObject& piece) {
                                               piece.Add<Money>().m_Value = value;
                                             })});
      }
      manager = root.AddChild("Counters").Add<CheckoutManager>();
      SceneObject& object = root.AddChild("Counter");
      counter = object.Add<Checkout>();
      counter->m_ID = 7;
      auto& queue = object.AddChild("Queue").Add<aisle::Queue>();
      // Two metres for three places puts them one metre apart, which ScriptedCustomer relies on to
      // read its place from z.
      queue.m_Spline = Spline({{0, 0, 0}, {0, 0, 2}});
      queue.m_QueueLength = 3;
      counter->m_Queue = &queue;
      belt = object.AddChild("Belt").Add<CheckoutBelt>();
      belt->m_Checkout = counter.Get();
      belt->m_LineSize = {2, 4};
      // One line fewer than the belt has, so goods can lie on the belt and still be out of sight.
      belt->m_VisibleLineLength = 3;
      counter->m_Belt = belt.Get();
      screen = object.AddChild("Screen").Add<CheckoutScreen>();
      screen->m_Checkout = counter.Get();
      screen->m_CheckoutItem = Template("Row", [](SceneObject& row) { row.Add<CheckoutItem>(); });
      counter->m_CheckoutScreen = screen.Get();
      SceneObject& till = object.AddChild("Till");
      change = till.Add<CheckoutChangeManager>();
      change->m_PaperMoneySpawnPosition = &till.AddChild("Notes");
      change->m_CoinSpawnPosition = &till.AddChild("Coins");
      change->m_GapBetweenPaperMoney = 0.01f;
      change->m_GapBetweenCoin = 0.005f;
      SceneObject& drawer = till.AddChild("Drawer");
      counter->m_CheckoutDrawer = &drawer.Add<CheckoutDrawer>();
      for (const float value : kDenominations) drawer.AddChild("Slot").Add<MoneyPack>().m_Value = value;
      counter->m_ChangeManager = change.Get();
      // Starts hidden, so that a test can see it being switched on.
      counter->m_NoEnoughMoneyIndicator = &object.AddChild("Not enough money").SetActive(false);
      reader = object.AddChild("Reader").Add<PosTerminal>();
      reader->m_Checkout = counter.Get();
      reader->m_CreditCardPlacedPosition = &reader->Object().AddChild("Card spot");
      counter->m_PosTerminal = reader.Get();
    });
    app.Step();
  }

  static std::vector<const ProductSO*> DefaultProducts() {
    const Template unit("Unit", [](SceneObject& object) { object.Add<Product>(); });
    return {Define(ProductSO{.ID = 1, .ProductName = "Oat Milk", .ProductPrefab = unit, .ItemGridSize = {1, 1}}),
            Define(ProductSO{.ID = 2, .ProductName = "Melon", .ProductPrefab = unit, .ItemGridSize = {2, 2}})};
  }

  /// A customer who joins the queue, with a cart of that product at that unit price.
  ScriptedCustomer& Join(std::vector<std::pair<int, int>> counts, float price, float cash = 0) {
    auto& customer = app.Add("Customer").Add<ScriptedCustomer>();
    for (const auto& [id, count] : counts) {
      customer.cart.Products[id] = count;
      customer.cart.ProductPrice[id] = price;
    }
    customer.cash = cash;
    customer.payment = Template("Notes", [](SceneObject& notes) { notes.Add<MoneyPack>(); });
    customer.card = Template("Card", [](SceneObject& card) { card.Add<MoneyPack>(); });
    // Comes last because subscribing can give the first place at once, and the customer then hands
    // over its cart on the spot. The cart, cash and templates have to be ready by then.
    counter->Subscribe(customer);
    return customer;
  }

  // Relies on each scan taking the front unit off the belt; a scan that was ignored would keep the
  // loop going for ever. Hence the interaction is switched on first.
  void ScanAll() {
    counter->SetInInteraction(true);
    while (!belt->Products().empty()) counter->ProductScanned(*belt->Products().front(), false);
  }

  /// Lays change by the largest pieces first; false when some of it could not be laid.
  bool CountOut(float amount) {
    for (const float value : kDenominations) {
      // Rounding keeps float error from losing the last piece. For 6.30 it lays 5, 1, 0.25 and
      // 0.05, although the remainder before the last may be a hair under 0.05.
      while (RoundToCents(amount) >= value) {
        const float before = counter->CollectedChange();
        counter->AddOrRemoveChange(*change->DrawerPack(value), true);
        // An unchanged sum means that the counter refused the piece. Stopping here also prevents
        // an endless retry, since the amount would not shrink.
        if (counter->CollectedChange() == before) return false;
        amount -= value;
      }
    }
    return true;
  }

  TestApp& app;
  // Declared before the references below and built before the constructor's body, so the core
  // managers exist when the counter's components are added.
  CoreManagers core;
  Ref<CheckoutManager> manager;
  Ref<Checkout> counter;
  Ref<CheckoutBelt> belt;
  Ref<CheckoutScreen> screen;
  Ref<CheckoutChangeManager> change;
  Ref<PosTerminal> reader;
};

}  // namespace aisle
