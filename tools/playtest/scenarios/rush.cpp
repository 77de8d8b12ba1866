// A crowded day in a store that has grown: two counters, one with a cashier, the other the player's, and a customer
// every few seconds. The player serves at the till by touch, with exact change, too little and too much, and a card
// amount typed wrong and then right; raises a price while people shop; moves and boxes a shelf that customers head for,
// and a counter with its queue; and finishes the day. Throughout, every customer who leaves has paid or has lost the
// store its points, and the day's bookings add up.

#include <nlohmann/json.hpp>

#include <numeric>

#include "core/catalogue/id_manager.h"
#include "core/day/daily_statistics_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "core/money/money_manager.h"
#include "core/store/store_level_manager.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/card/pos_terminal.h"
#include "customers/checkout/cash/checkout_change_manager.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_interaction.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/shoppers/customer.h"
#include "customers/shoppers/customer_manager.h"
#include "customers/staff/employee_manager.h"
#include "goods/displays/display.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/furniture/furniture_box.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "goods/pricing/price_manager.h"
#include "goods/pricing/price_tag.h"
#include "goods/pricing/setting_price_canvas.h"
#include "platform/pool.h"
#include "platform/ui.h"
#include "player/interaction/player_interaction.h"
#include "playtest/checkout/counter_hands.h"
#include "playtest/goods/shop_hands.h"
#include "playtest/scenarios/finance_save.h"
#include "playtest/scenarios/stock_save.h"
#include "playtest/shopper/ground.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

constexpr int kStoreLevel = 14;  ///< A customer every 8 to 13 seconds.
constexpr float kCustomerPatience = 120;

/// A display of the grown store, and where it stands. Yaw 0 shows its front to -Z.
struct Placing {
  int furnitureID;
  Vec3 position;
  float yaw;
};

const Placing kDisplays[] = {
    {1, {3.2f, 0, 7.7f}, 0},    {1, {4.9f, 0, 7.7f}, 0},  {5, {6.6f, 0, 7.55f}, 0}, {3, {3.0f, 0, 4.7f}, 0},
    {4, {0.45f, 0, 4.9f}, -90}, {6, {10.4f, 0, 6.9f}, 0}, {1, {12.6f, 0, 7.7f}, 0},
};
/// The cashier's counter in the first new section, its queue along the shelves; the player's stands where it always
/// did.
const Placing kCashierCounter{21, {12.2f, 0, 2.6f}, 90};

Quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), kUp); }

// The ledger.

/// What became of everyone who came in, told by what the player can see: a booking at a till, a customer who walks
/// home, the store's points. It watches before every frame of the story.
class Ledger {
 public:
  struct Visit {
    Lease life;
    bool wanted = false;          ///< Its list still held something when last seen.
    bool finished = false;        ///< It was seen walking home.
    std::optional<float> heldAt;  ///< The price of the raised product in its cart, when it had some before.
  };

  /// `players` finds the player's counter, which a box may have replaced.
  explicit Ledger(std::function<Checkout*()> players) : m_PlayersCounter(std::move(players)) {
    MoneyManager::Find()->onMoneyTransition.Add(&m_Owner, [this](float amount, MoneyManager::TransitionType type) {
      if (type == MoneyManager::TransitionType::CHECKOUT_INCOME) {
        ++bookings;
        income += amount;
        if (AtThePlayersTill(amount)) playersSales.push_back(amount);
      } else if (amount < 0) {
        spent -= amount;
      }
    });
    StoreLevelManager::Find()->onPointChanged.Add(
        &m_Owner, [this](int amount, bool gained) { (gained ? gainedPoints : lostPoints) += amount; });
    s_Current = this;
  }
  ~Ledger() { s_Current = nullptr; }
  Ledger(const Ledger&) = delete;
  Ledger& operator=(const Ledger&) = delete;

  static Ledger* Current() { return s_Current; }

  /// From now on, whoever has the product in its cart keeps the price that it took it at; whoever takes it later pays
  /// the new one.
  void PriceRaised(int product, float raised) {
    m_Raised = product;
    m_RaisedPrice = raised;
    for (Customer* customer : CustomerGenerator::Find()->Object().ComponentsBelow<Customer>()) {
      if (Pool::IsWaiting(customer->Object())) continue;
      if (const float* price = customer->ShoppingCart().ProductPrice.Find(product)) {
        VisitOf(*customer).heldAt = *price;
        ++heldAtTheOldPrice;
      }
    }
  }

  /// Before each frame: who is about, and who has set off home.
  void Watch(Driver& play) {
    auto* generator = CustomerGenerator::Find();
    if (!generator) return;
    for (Customer* customer : generator->Object().ComponentsBelow<Customer>()) {
      if (Pool::IsWaiting(customer->Object())) continue;
      Visit& visit = VisitOf(*customer);
      if (const float* price = customer->ShoppingCart().ProductPrice.Find(m_Raised)) {
        play.ExpectNear(*price, visit.heldAt.value_or(m_RaisedPrice), 0.0001,
                        "the price in a cart of the product whose price was raised");
      }
      if (visit.finished) continue;
      visit.wanted = !customer->ShoppingList().Products.empty();
      if (!customer->FinishedShopping()) continue;
      visit.finished = true;
      if (customer->IsShopping()) {
        ++paid;
        play.Expect(paid <= bookings, "a customer who walks home with goods has paid for them, but ", paid,
                    " have left with goods after ", bookings, " sales");
        if (visit.wanted) ++expectedPenalties;
      } else {
        ++emptyHanded;
        play.Expect(!customer->IsSatisfied(), "a customer who leaves empty-handed is not satisfied");
        // Once for leaving with nothing, and once more for what it could not find.
        expectedPenalties += visit.wanted ? 2 : 1;
      }
    }
  }

  int bookings = 0;
  std::vector<float> playersSales;  ///< What each of the player's sales booked.
  int paid = 0;
  int emptyHanded = 0;
  int expectedPenalties = 0;  ///< Customers' own, in units of their penalty.
  int gainedPoints = 0;
  int lostPoints = 0;
  double income = 0;
  double spent = 0;
  int heldAtTheOldPrice = 0;

  /// What the player's last sale booked, since that many sales.
  std::optional<float> PlayersSaleSince(size_t count) const {
    if (playersSales.size() != count + 1) return std::nullopt;
    return playersSales.back();
  }

 private:
  /// The cashier books its counter's total too; a booking at the player's till comes while its payment is taken, and
  /// is what was paid less the change, or the card's total.
  bool AtThePlayersTill(float amount) const {
    const Checkout* counter = m_PlayersCounter();
    if (!counter || !counter->ServedCustomer()) return false;
    const auto state = counter->CurrentState();
    if (state == Checkout::State::PAYMENT_CASH) {
      return std::abs(amount - (counter->ReceivedPayment() - counter->CollectedChange())) < 0.005f;
    }
    return state == Checkout::State::PAYMENT_CREDIT_CARD && std::abs(amount - counter->TotalPrice()) < 0.005f;
  }

  Visit& VisitOf(Customer& customer) {
    for (auto& [who, visit] : m_Visits) {
      if (who == &customer && visit.life.Valid()) return visit;
    }
    m_Visits.emplace_back(&customer, Visit{customer.ThisLife()});
    return m_Visits.back().second;
  }

  static inline Ledger* s_Current = nullptr;
  std::function<Checkout*()> m_PlayersCounter;
  int m_Raised = kNoID;
  float m_RaisedPrice = 0;
  Referable m_Owner;
  std::vector<std::pair<const Customer*, Visit>> m_Visits;
};

const Register<Reflex> kLedgerWatch({.name = "rush ledger", .react = [](Driver& play) {
                                       if (Ledger* ledger = Ledger::Current()) ledger->Watch(play);
                                     }});

// The player's own sales.

enum class Change { Exact, ShortWithin, ShortBeyond, OverALittle, OverALot };

struct Till {
  int byCash = 0;
  int byCard = 0;
  int shortChanged = 0;
  int refusedChange = 0;
  int refusedCard = 0;
  double overChangeGiven = 0;
  double shortChangeKept = 0;
  std::vector<Change> plans;  ///< The ways of counting out change still to be tried in this round.
  int shortApproved = 0;
};

float Balance() { return MoneyManager::Find()->Money(); }

/// Every unit that lies on the belt costs what its customer's cart says.
void ExpectCartPrices(Driver& play, const Checkout& counter) {
  const CheckoutCustomer* customer = counter.ServedCustomer();
  play.Expect(customer != nullptr, "the counter serves a customer");
  auto& cart = const_cast<CheckoutCustomer*>(customer)->ShoppingCart();
  for (const auto& unit : counter.Belt().Products()) {
    if (!unit) continue;
    const int id = unit->ProductSO()->ID;
    play.ExpectNear(unit->Price(), cart.ProductPrice.ValueOr(id, -1), 0.0001, "a unit's price on the belt");
  }
}

void CountOut(Driver& play, Shopper& me, Checkout& counter, Till& till) {
  const float total = counter.TotalPrice();
  const float due = counter.CorrectChange();
  // Each way in turn, as far as the change due allows: a short change needs some to be short of.
  if (till.plans.empty()) {
    till.plans = {Change::ShortWithin, Change::OverALot, Change::ShortBeyond, Change::Exact, Change::OverALittle};
  }
  const auto isShort = [](Change plan) { return plan == Change::ShortWithin || plan == Change::ShortBeyond; };
  // Change that can be short is rarer than change that cannot: it goes to a short plan first.
  auto feasible = due >= 2 ? std::ranges::find_if(till.plans, isShort) : till.plans.end();
  if (feasible == till.plans.end()) feasible = std::ranges::find_if_not(till.plans, isShort);
  Change plan = Change::Exact;
  if (feasible != till.plans.end()) {
    plan = *feasible;
    till.plans.erase(feasible);
  }
  float counted = due;
  switch (plan) {
    case Change::Exact:
      break;
    case Change::ShortWithin:
      // Short by a coin or a note, well within what may be missing.
      counted = RoundToCents(due - std::min(1.f, std::floor(total * 0.4f * 100) / 100));
      break;
    case Change::ShortBeyond:
      counted = RoundToCents(std::floor(due * 0.3f));
      break;
    case Change::OverALittle:
      counted = RoundToCents(due + 0.5f);
      break;
    case Change::OverALot:
      counted = RoundToCents(due + 20);
      break;
  }
  play.Say("count out ", Extensions::ToMoneyText(counted), " of ", Extensions::ToMoneyText(due), " change");
  CountOutChange(play, counter, counted);
  play.Wait(0.3f);
  play.ExpectNear(counter.CollectedChange(), counted, 0.001, "the change laid out");
  if (plan == Change::ShortBeyond) {
    me.Press(InputActionID::APPROVE);
    play.Wait(0.3f);
    play.Expect(counter.CurrentState() == Checkout::State::PAYMENT_CASH,
                "change far too short is refused, and the sale waits");
    ++till.refusedChange;
    play.Say("the register refuses: count out the rest");
    CountOutChange(play, counter, RoundToCents(due - counted));
    counted = due;
    play.Wait(0.3f);
  }
  const float received = counter.ReceivedPayment();
  const size_t before = Ledger::Current()->playersSales.size();
  const int shortBefore = DailyStatisticsManager::Find()->DailyStatisticsData().ShortChangeAmount;
  me.Press(InputActionID::APPROVE);
  play.WaitUntil(
      "the cash sale is booked", [&] { return counter.CurrentState() != Checkout::State::PAYMENT_CASH; }, 3);
  const auto booked = Ledger::Current()->PlayersSaleSince(before);
  play.Expect(booked.has_value(), "the cash sale is booked once");
  play.ExpectNear(*booked, received - counted, 0.001, "the till keeps what was paid less the change");
  if (counted > due) till.overChangeGiven += counted - due;
  if (counted < due) {
    till.shortChangeKept += due - counted;
    ++till.shortApproved;
    till.shortChanged += DailyStatisticsManager::Find()->DailyStatisticsData().ShortChangeAmount - shortBefore;
  }
  ++till.byCash;
}

void TakeCard(Driver& play, Checkout& counter, Till& till) {
  PosTerminal& reader = *counter.m_PosTerminal;
  play.WaitUntil(
      "the reader opens", [&] { return counter.PosInteraction(); }, 3);
  play.Wait(0.3f);
  const float total = counter.TotalPrice();
  const std::string wrong = Extensions::ToMoneyText(RoundToCents(total + 1.1f)).substr(1);
  TypeOnReader(play, reader, wrong);
  play.Tap(*reader.m_Buttons.back());
  play.Wait(0.3f);
  play.Expect(counter.CurrentState() == Checkout::State::PAYMENT_CREDIT_CARD, "a wrong card amount is refused");
  ++till.refusedCard;
  TypeOnReader(play, reader, std::string(wrong.size(), '<'));
  const size_t before = Ledger::Current()->playersSales.size();
  TypeOnReader(play, reader, Extensions::ToMoneyText(total).substr(1));
  play.Tap(*reader.m_Buttons.back());
  play.WaitUntil(
      "the card sale is booked", [&] { return counter.CurrentState() != Checkout::State::PAYMENT_CREDIT_CARD; }, 3);
  const auto booked = Ledger::Current()->PlayersSaleSince(before);
  play.Expect(booked.has_value(), "the card sale is booked once");
  play.ExpectNear(*booked, total, 0.001, "the card sale books its total");
  ++till.byCard;
}

/// Scans the goods of the customer at the head of the queue, who then holds out the payment.
bool BringToPayment(Driver& play, Checkout& counter, float patience) {
  if (!play.WaitAtMost(patience, [&] { return counter.ServedCustomer() && !counter.Belt().Products().empty(); })) {
    return false;
  }
  play.Wait(0.3f);
  ExpectCartPrices(play, counter);
  ScanTheBelt(play, counter);
  play.WaitUntil(
      "the customer pays", [&] { return counter.OfferedPayment() != nullptr; }, 5);
  return true;
}

bool OffersCash(const Checkout& counter) { return counter.CurrentState() == Checkout::State::CUSTOMER_HANDING_CASH; }

void TakePayment(Driver& play, Shopper& me, Checkout& counter, Till& till) {
  const bool card = !OffersCash(counter);
  // A customer who could not reach its place may hold the payment behind the till: the action button takes it too.
  if (MoneyPack* offered = counter.OfferedPayment(); CanTap(*offered)) {
    play.Tap(*offered);
  } else {
    play.Say("the payment is out of reach of a tap: take it with the button");
    me.Press(InputActionID::USE);
  }
  if (card) {
    TakeCard(play, counter, till);
  } else {
    play.WaitUntil(
        "the drawer opens", [&] { return counter.CurrentState() == Checkout::State::PAYMENT_CASH; }, 3);
    CountOut(play, me, counter, till);
  }
}

/// Serves the customer at the head of the queue, from its goods on the belt to its booking.
bool ServeOne(Driver& play, Shopper& me, Checkout& counter, Till& till, float patience) {
  if (!BringToPayment(play, counter, patience)) return false;
  TakePayment(play, me, counter, till);
  return true;
}

/// A customer's hand holds no notes and no card.
bool EmptyHanded(const Customer& customer) {
  return customer.OfferedPayment() == nullptr && customer.m_RightHand &&
         customer.m_RightHand->ComponentsBelow<MoneyPack>().empty();
}

void WorkTheTill(Driver& play, Shopper& me, Checkout& counter) {
  if (counter.InInteraction()) return;
  me.WalkTo(counter.Object().ToWorld({0.2f, 0, 1.6f}));
  me.Use(counter);
  play.WaitUntil(
      "the counter's view shows", [&] { return counter.InInteraction(); }, 3);
}

void LeaveTheTill(Driver& play, Shopper& me, Checkout& counter) {
  play.WaitUntil(
      "the till can be left",
      [&] {
        const auto state = counter.CurrentState();
        return state != Checkout::State::PAYMENT_CASH && state != Checkout::State::CUSTOMER_HANDING_CARD &&
               state != Checkout::State::PAYMENT_CREDIT_CARD;
      },
      5);
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
}

// While people shop.

/// A product that some customer has taken and will want more of, and a filled slot of it.
DisplaySlot* SlotOfAWantedProduct() {
  for (Customer* customer : CustomerGenerator::Find()->Object().ComponentsBelow<Customer>()) {
    if (Pool::IsWaiting(customer->Object()) || customer->FinishedShopping()) continue;
    for (const auto& [id, count] : customer->ShoppingList().Products) {
      const auto slots = DisplayManager::Find()->GetDisplaySlots(id, true);
      if (!slots.empty() && slots.front()->m_PriceTag) return slots.front();
    }
  }
  return nullptr;
}

void RaiseAPrice(Driver& play, Shopper& me) {
  DisplaySlot* slot = nullptr;
  play.WaitUntil(
      "a customer wants something that is on the shelves", [&] { return (slot = SlotOfAWantedProduct()) != nullptr; },
      kCustomerPatience);
  const int id = slot->ProductID();
  PriceManager& prices = *PriceManager::Find();
  const float old = prices.SellingPrice(id);
  const std::string raised = Cents(RoundToCents(old * 1.6f + 0.5f));
  play.Say("raise the price of product ", id, " from ", Cents(old), " to ", raised, " while customers want it");
  auto& menu = *SettingPriceCanvas::Find();
  // Someone may walk into the way just as the thumb comes down, or the shelf may catch the crosshair before the tag:
  // the thumb nudges the aim until the tag is the target.
  PriceTag& tag = *slot->m_PriceTag;
  const auto onTheTag = [&] { return PlayerInteraction::Find()->CurrentInteractable1() == &tag; };
  for (int attempt = 0; attempt < 4 && !menu.Enable(); ++attempt) {
    me.WaitUntilFree();
    if (attempt == 2) me.TryWalkTo(slot->InteractionPosition());
    me.Approach(tag);
    for (const float lower : {0.f, 0.01f, 0.02f, -0.01f}) {
      if (onTheTag()) break;
      me.AimAt(tag.Object().Position() - kUp * lower);
      play.Step(2);
    }
    if (onTheTag()) me.Press(InputActionID::USE);
  }
  play.Expect(menu.Enable(), "the tag opens the price menu");
  play.Tap(*menu.m_PriceInput);
  TypeOnPad(play, raised);
  play.TapText("Done", menu.m_Menu.Get());
  me.WaitUntilFree();
  play.Expect(Cents(prices.SellingPrice(id)) == raised, "the raised price is stored");
  Ledger::Current()->PriceRaised(id, prices.SellingPrice(id));
}

/// A display that a walking customer heads for.
Display* TargetedDisplay() {
  for (Customer* customer : CustomerGenerator::Find()->Object().ComponentsBelow<Customer>()) {
    if (Pool::IsWaiting(customer->Object())) continue;
    if (Display* display = customer->TargetDisplay()) return display;
  }
  return nullptr;
}

/// Holds Use on the piece until it is the one being moved, as a player would try again when a customer walks across
/// the crosshair, or the hold catches the piece beside it.
void StartMoving(Driver& play, Shopper& me, MovablePiece& piece) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    if (attempt > 0) play.Say("the hold missed; try again");
    if (!me.TryHoldUse(piece)) continue;
    if (FurniturePlacer::Instance()->MovedFurniture() == &piece.Object()) return;
    me.Press(InputActionID::CANCEL);
    me.WaitUntilFree();
  }
  play.Fail("the piece could not be taken up to be moved");
}

FurnitureBoxInteraction& Carrying() { return *Scenes::FindFirst<FurnitureBoxInteraction>(Include::Inactive); }

/// Looks at each spot in turn until the hologram may stand there, and sets it down.
void SetDownAtOneOf(Driver& play, Shopper& me, std::initializer_list<Vec3> spots) {
  auto* mode = FurniturePlacer::Instance()->MovedPlacingMode();
  play.Expect(mode != nullptr, "a piece is being moved");
  for (const Vec3 spot : spots) {
    me.AimAt(spot);
    if (play.WaitAtMost(1, [&] { return mode->AvailablePosition(); })) break;
  }
  play.Expect(mode->AvailablePosition(), "one of the spots is free");
  me.Press(InputActionID::USE);
  play.WaitUntil(
      "the piece stands", [] { return !FurniturePlacer::Instance()->MovedFurniture(); }, 3);
}

void MoveAndBoxADisplay(Driver& play, Shopper& me) {
  Display* target = nullptr;
  play.WaitUntil(
      "a customer heads for a display", [&] { return (target = TargetedDisplay()) != nullptr; }, kCustomerPatience);
  const Ref<Display> display(target);
  const int id = display->ID();
  play.Say("move the display that a customer heads for, and box it");
  StartMoving(play, me, *display);
  play.Expect(!TargetedDisplay() || TargetedDisplay() != display.Get(), "nobody heads for a display that is moved");
  play.Expect(me.Offered(InputActionID::CLOSE), "Close is offered while a display is moved");
  play.Wait(1.5f);
  me.Press(InputActionID::CLOSE);
  play.WaitUntil(
      "the player carries the display's box", [] { return Carrying().Box() != nullptr; }, 3);
  play.Expect(std::ranges::none_of(DisplayManager::Find()->Displays(),
                                   [&](const Ref<Display>& d) { return d.Get() == display.Get(); }),
              "the boxed display has left the store's list");
  play.Say("unbox it where customers walk and queue");
  me.WalkTo({4.2f, 0, 1.6f});
  me.Face(90, 35);
  me.Press(InputActionID::USE);
  play.WaitUntil(
      "the display comes out of its box", [] { return FurniturePlacer::Instance()->MovedFurniture(); }, 3);
  // In the customers' way, but none of these closes the gap behind the player's till, nor leaves a gap that one
  // standing customer fills.
  SetDownAtOneOf(play, me, {{5.8f, 0, 3.0f}, {3.4f, 0, 2.2f}, {13.2f, 0, 7.3f}, {9.6f, 0, 7.4f}, {13.4f, 0, 5.8f}});
  me.WaitUntilFree();
  play.Photograph("rush-shelf-set-down-in-the-way");
  play.Expect(std::ranges::any_of(DisplayManager::Find()->Displays(),
                                  [&](const Ref<Display>& d) { return d && d->ID() == id; }),
              "the unboxed display joins the store again");
}

/// From the till: when a customer holds out notes with others queueing behind, the player steps away and moves the
/// counter.
void MoveAndBoxTheCounter(Driver& play, Shopper& me, Checkout& counter, Till& till) {
  play.Say("serve until a customer holds out notes with others queueing behind");
  constexpr int kSalesToWait = 4;  ///< Then the player steps away in the middle of scanning instead.
  for (int sale = 0;; ++sale) {
    play.Expect(play.WaitAtMost(kCustomerPatience * 2,
                                [&] { return counter.ServedCustomer() && !counter.Belt().Products().empty(); }),
                "customers keep coming to the till");
    play.Wait(0.3f);
    const bool crowded = counter.Customers().size() >= 2;
    // A quiet till is moved under whoever stands at it, after a while.
    if ((crowded ? sale >= kSalesToWait : sale >= 2 * kSalesToWait) && counter.Belt().Products().size() >= 2) {
      play.Say("step away from the till with goods still on the belt");
      ScanTheBelt(play, counter, 1);
      break;
    }
    ScanTheBelt(play, counter);
    play.WaitUntil(
        "the customer pays", [&] { return counter.OfferedPayment() != nullptr; }, 5);
    if (crowded && OffersCash(counter)) {
      play.Say("step away from the till while the customer holds out the notes");
      break;
    }
    TakePayment(play, me, counter, till);
  }
  const Ref<Customer> paying(dynamic_cast<Customer*>(counter.Customers().front().Get()));
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
  std::vector<Ref<Customer>> queued;
  for (const auto& customer : counter.Customers()) queued.emplace_back(dynamic_cast<Customer*>(customer.Get()));
  const Vec3 stood = counter.Object().Position();
  const Quat facing = counter.Object().Rotation();
  play.Say("move the counter with its queue of ", queued.size(), ", and box it");
  StartMoving(play, me, counter);
  play.Expect(counter.CurrentState() == Checkout::State::PLACING && counter.Customers().empty(),
              "a moved counter sends its queue away");
  play.Expect(!paying || EmptyHanded(*paying), "the customer who was paying has put the notes away");
  play.Expect(me.Offered(InputActionID::CLOSE), "Close is offered while a counter is moved");
  play.Wait(1);
  me.Press(InputActionID::CLOSE);
  play.WaitUntil(
      "the player carries the counter's box", [] { return Carrying().Box() != nullptr; }, 3);
  for (const Ref<Customer>& customer : queued) {
    play.Expect(!customer || customer->CurrentCheckout() != &counter, "the boxed counter's queue has gone elsewhere");
  }
  play.Say("set the counter up again where it stood");
  me.WalkTo(stood + facing * Vec3(-2.2f, 0, 0));
  me.Face(YawOf(stood - me.Feet()), 35);
  me.Press(InputActionID::USE);
  play.WaitUntil(
      "the counter comes out of its box", [] { return FurniturePlacer::Instance()->MovedFurniture(); }, 3);
  auto* placing = FurniturePlacer::Instance()->MovedPlacingMode();
  for (int turn = 0; turn < 4 && glm::dot(placing->Object().Forward(), facing * kForward) < 0.9f; ++turn) {
    me.Press(InputActionID::SCROLLRIGHT);
    play.Wait(0.3f);
  }
  SetDownAtOneOf(play, me, {stood, stood + facing * Vec3(0, 0, 0.4f), stood + facing * Vec3(0, 0, -0.4f)});
  me.WaitUntilFree();
  play.Expect(CheckoutManager::Find()->Pieces().size() == 2, "both counters stand");
}

/// The cashier's counter, in the middle of a sale, goes a little along the wall; the cashier goes with it and serves
/// on.
void MoveTheCashiersCounter(Driver& play, Shopper& me) {
  Checkout* found = nullptr;
  for (const auto& counter : CheckoutManager::Find()->Pieces()) {
    if (counter && counter->HasCashier()) found = counter.Get();
  }
  play.Expect(found != nullptr, "a cashier works a counter");
  const Ref<Checkout> counter(found);
  play.WaitUntil(
      "the cashier serves someone with others queueing",
      [&] { return counter->ServedCustomer() && counter->Customers().size() >= 2; }, kCustomerPatience * 2);
  const int sales = Ledger::Current()->bookings;
  const Vec3 stood = counter->Object().Position();
  play.Say("move the cashier's counter in the middle of a sale");
  me.WalkTo(stood + Vec3(-2.4f, 0, -1.6f));
  StartMoving(play, me, *counter);
  play.Expect(counter->CurrentState() == Checkout::State::PLACING && counter->Customers().empty(),
              "the moved counter has sent its queue away");
  SetDownAtOneOf(play, me, {stood + Vec3(0, 0, 0.8f), stood + Vec3(0.3f, 0, 0.6f), stood});
  me.WaitUntilFree();
  play.Expect(counter->HasCashier() && counter->CurrentState() == Checkout::State::CASHIER,
              "the cashier is back at the counter");
  play.WaitUntil(
      "the cashier serves again", [&] { return Ledger::Current()->bookings > sales && counter->ServedCustomer(); },
      kCustomerPatience * 2);

  play.Say("box the cashier's counter while it serves, and set it up again");
  const Vec3 now = counter->Object().Position();
  const Quat facing = counter->Object().Rotation();
  const size_t onTheFloor = EmployeeManager::Find()->ActiveCashiers().size();
  StartMoving(play, me, *counter);
  me.Press(InputActionID::CLOSE);
  play.WaitUntil(
      "the player carries the counter's box", [] { return Carrying().Box() != nullptr; }, 3);
  play.Expect(
      EmployeeManager::Find()->ActiveCashiers().size() == onTheFloor - 1 && EmployeeManager::Find()->IsCashierHired(1),
      "the cashier leaves the floor with the boxed counter, and stays hired");
  me.WalkTo(now + facing * Vec3(-2.2f, 0, 0));
  me.Face(YawOf(now - me.Feet()), 35);
  me.Press(InputActionID::USE);
  play.WaitUntil(
      "the counter comes out of its box", [] { return FurniturePlacer::Instance()->MovedFurniture(); }, 3);
  auto* placing = FurniturePlacer::Instance()->MovedPlacingMode();
  for (int turn = 0; turn < 4 && glm::dot(placing->Object().Forward(), facing * kForward) < 0.9f; ++turn) {
    me.Press(InputActionID::SCROLLRIGHT);
    play.Wait(0.3f);
  }
  SetDownAtOneOf(play, me, {now, stood, now + facing * Vec3(0, 0, 0.4f)});
  me.WaitUntilFree();
  const auto staffed =
      std::ranges::count_if(CheckoutManager::Find()->Pieces(), [](const auto& c) { return c && c->HasCashier(); });
  play.Expect(staffed == 1 && EmployeeManager::Find()->ActiveCashiers().size() == onTheFloor,
              "the cashier is back, at one counter");
  const int before = Ledger::Current()->bookings;
  play.WaitUntil(
      "the cashier serves at the unboxed counter",
      [&] {
        for (const auto& c : CheckoutManager::Find()->Pieces()) {
          if (c && c->HasCashier() && c->ServedCustomer() && Ledger::Current()->bookings > before) return true;
        }
        return false;
      },
      kCustomerPatience * 2);
}

// The store.

/// The tutorial long behind it, a store of level 14 with its first new section, shelves full at fair prices, the
/// counter where it always stood and a cashier at a second one.
std::function<void()> PrepareTheSave(Driver& play) {
  const IDManager& ids = *IDManager::Find();
  PriceManager& prices = *PriceManager::Find();
  nlohmann::json displays = nlohmann::json::array();
  nlohmann::json counts = nlohmann::json::object();
  nlohmann::json priced = nlohmann::json::array();
  for (const Placing& placing : kDisplays) {
    const auto* display = dynamic_cast<const DisplaySO*>(ids.FurnitureSO(placing.furnitureID));
    play.Expect(display != nullptr, "furniture ", placing.furnitureID, " is a display");
    std::vector<const ProductSO*> fitting;
    for (const ProductSO* product : ids.Products()) {
      if (product->ProductDisplayType == display->DisplayType) fitting.push_back(product);
    }
    SceneObject* sample = Pool::Spawn(display->FurniturePrefab, Vec3(0, -50, 0), {});
    const size_t slots = sample->ComponentsBelow<DisplaySlot>(Include::Inactive).size();
    Pool::Despawn(*sample);
    nlohmann::json saved = nlohmann::json::array();
    for (size_t i = 0; i < slots; ++i) {
      const ProductSO& product = *fitting[(i + static_cast<size_t>(displays.size()) * 3) % fitting.size()];
      const int units = product.GridLayoutInStorage.productCount;
      saved.push_back(SavedSlot(product.ID, units));
      const std::string key = std::to_string(product.ID);
      if (!counts.contains(key)) {
        counts[key] = 0;
        priced.push_back({{"ProductID", product.ID}, {"Price", RoundToCents(prices.OptimumPrice(product.ID))}});
      }
      counts[key] = counts[key].get<int>() + units;
    }
    displays.push_back(
        {{"Transform", {{"Position", SavedVector(placing.position)}, {"Rotation", SavedRotation(Yaw(placing.yaw))}}},
         {"DisplaySlots", saved},
         {"FurnitureID", placing.furnitureID}});
  }
  const auto& counter = *CheckoutManager::Find()->Pieces().front();
  const nlohmann::json playersCounter = {{"Transform",
                                          {{"Position", SavedVector(counter.Object().Position())},
                                           {"Rotation", SavedRotation(counter.Object().Rotation())}}},
                                         {"FurnitureID", counter.ID()}};
  const nlohmann::json cashiersCounter = {
      {"Transform",
       {{"Position", SavedVector(kCashierCounter.position)}, {"Rotation", SavedRotation(Yaw(kCashierCounter.yaw))}}},
      {"FurnitureID", kCashierCounter.furnitureID}};

  return [=, file = play.Settings().dataFolder / "save.json"] {
    EditWholeSave(file, [&](nlohmann::json& save) {
      nlohmann::json& progress = save["Progression"];
      progress["Money"] = 5000;
      progress["CurrentStoreLevel"] = kStoreLevel;
      progress["CurrentStorePoint"] = 0;
      progress["CompletedCheckoutCount"] = 300;
      progress["StoreUpgradeLevel"] = 1;
      progress["UnlockedLicenses"] = {1, 2, 3, 4, 5, 6, 7};
      progress["DisplayDatas"] = displays;
      progress["DisplayedProductData"] = counts;
      // The cashier takes the first counter that has none.
      progress["CheckoutDatas"] = {cashiersCounter, playersCounter};
      save["Price"]["PricesSetByPlayer"] = priced;
      save["Employees"]["CashiersData"] = {1};
    });
  };
}

Checkout& PlayersCounter(Driver& play) {
  for (const auto& counter : CheckoutManager::Find()->Pieces()) {
    if (counter && !counter->HasCashier()) return *counter;
  }
  play.Fail("no counter is left to the player");
}

void PlayRush(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  me.Save();
  play.Restart(PrepareTheSave(play));
  me.ContinueGame();
  me.WaitUntilFree();
  auto& counters = *CheckoutManager::Find();
  play.Expect(counters.Pieces().size() == 2, "two counters stand in the store");
  play.Expect(std::ranges::count_if(counters.Pieces(), [](const auto& c) { return c->HasCashier(); }) == 1,
              "a cashier works one of them");
  play.Expect(StoreLevelManager::Find()->CurrentLevel() == kStoreLevel, "the store is at level ", kStoreLevel);

  Ledger ledger([&play]() -> Checkout* {
    for (const auto& counter : CheckoutManager::Find()->Pieces()) {
      if (counter && !counter->HasCashier()) return counter.Get();
    }
    return nullptr;
  });
  Till till;
  const float opening = Balance();
  auto& statistics = *DailyStatisticsManager::Find();
  auto& clock = *DayCycleManager::Find();

  play.Say("open the store, and serve at the till");
  me.SetStoreOpen(true);
  WorkTheTill(play, me, PlayersCounter(play));
  for (int served = 0; served < 7;) {
    if (ServeOne(play, me, PlayersCounter(play), till, kCustomerPatience)) ++served;
  }
  play.Photograph("rush-at-the-till");
  LeaveTheTill(play, me, PlayersCounter(play));

  RaiseAPrice(play, me);
  MoveAndBoxADisplay(play, me);
  WorkTheTill(play, me, PlayersCounter(play));
  MoveAndBoxTheCounter(play, me, PlayersCounter(play), till);
  MoveTheCashiersCounter(play, me);

  play.Say("back to the till until closing time");
  WorkTheTill(play, me, PlayersCounter(play));
  while (!clock.EndOfDay()) {
    ServeOne(play, me, PlayersCounter(play), till, 10);
  }
  play.Say("the day is over: serve whoever still queues, and leave the last one holding out notes");
  bool midSale = false;
  while (!midSale && BringToPayment(play, PlayersCounter(play), 20)) {
    midSale = OffersCash(PlayersCounter(play));
    if (!midSale) TakePayment(play, me, PlayersCounter(play), till);
  }
  LeaveTheTill(play, me, PlayersCounter(play));
  play.Wait(2);
  const int bookings = ledger.bookings;
  const int paidBeforeTheEnd = ledger.paid;
  me.FinishDay();
  play.Wait(1);
  for (const auto& counter : CheckoutManager::Find()->Pieces()) {
    play.Expect(counter->Customers().empty() && counter->Belt().Products().empty() && !counter->OfferedPayment(),
                "the day's end clears every counter");
  }

  const DailyStatisticsData& today = statistics.DailyStatisticsData();
  const int penalty = Scenes::FindFirst<Customer>(Include::Inactive)->m_StorePointPenalty;
  const int lowChange = PlayersCounter(play).m_PointPenaltyOnLowChange;
  play.Expect(!CustomerManager::Find()->AnyCustomers(), "every customer has gone when the day is finished");
  play.Expect(paidBeforeTheEnd == bookings, ledger.paid, " customers left with goods, and ", bookings,
              " sales were booked");
  play.Expect(today.TotalCustomerCount == ledger.paid + ledger.emptyHanded, "the day counts ", today.TotalCustomerCount,
              " customers, and ", ledger.paid + ledger.emptyHanded, " were seen leaving");
  play.Expect(ledger.lostPoints == ledger.expectedPenalties * penalty + till.shortChanged * lowChange,
              "the store lost ", ledger.lostPoints, " points, and its customers' penalties come to ",
              ledger.expectedPenalties * penalty, " and noticed short change to ", till.shortChanged * lowChange);
  play.Expect(ledger.gainedPoints == bookings - till.shortChanged, "the store gained ", ledger.gainedPoints,
              " points for ", bookings, " sales, ", till.shortChanged, " of them noticed as short");
  play.Expect(till.byCash > 0 && till.byCard > 0, "the player took both cash and cards");
  play.Expect(static_cast<int>(ledger.playersSales.size()) == till.byCash + till.byCard,
              "every sale at the player's till was booked once");

  const nlohmann::json summary = {
      {"customers", today.TotalCustomerCount},
      {"served", ledger.paid},
      {"served_by_player", till.byCash + till.byCard},
      {"money_in_at_the_players_till",
       RoundToCents(std::accumulate(ledger.playersSales.begin(), ledger.playersSales.end(), 0.f))},
      {"by_cash", till.byCash},
      {"by_card", till.byCard},
      {"by_cashier", ledger.paid - till.byCash - till.byCard},
      {"left_unserved", ledger.emptyHanded},
      {"refused_as_expensive", today.ExpensiveProducts},
      {"held_the_raised_product", ledger.heldAtTheOldPrice},
      {"short_change_given", till.shortApproved},
      {"short_change_noticed", till.shortChanged},
      {"change_refused", till.refusedChange},
      {"card_amounts_refused", till.refusedCard},
      {"money_in", RoundToCents(static_cast<float>(ledger.income))},
      {"money_out", RoundToCents(static_cast<float>(ledger.spent))},
      {"over_change_given", RoundToCents(static_cast<float>(till.overChangeGiven))},
      {"short_change_kept", RoundToCents(static_cast<float>(till.shortChangeKept))},
      {"balance_change", RoundToCents(Balance() - opening)},
      {"points_gained", ledger.gainedPoints},
      {"points_lost", ledger.lostPoints},
  };
  play.Say("rush ", summary.dump());

  play.Say("the next morning both counters serve again");
  me.StartNextDay();
  me.WaitUntilFree();
  Checkout& mine = PlayersCounter(play);
  play.Expect(mine.CurrentState() == Checkout::State::IDLE, "the player's counter starts the day idle");
  const int yesterday = ledger.bookings;
  me.SetStoreOpen(true);
  WorkTheTill(play, me, mine);
  // Two sales at least, and on until every way of counting out change has come up: exact payments leave none to count.
  const auto covered = [&] { return till.shortApproved > 0 && till.overChangeGiven > 0 && till.refusedChange > 0; };
  for (int served = 0; served < 2 || (!covered() && served < 20);) {
    if (ServeOne(play, me, PlayersCounter(play), till, kCustomerPatience)) ++served;
  }
  play.Expect(covered(), "the player gave short change, too much and far too little");
  play.WaitUntil(
      "the cashier has served someone too", [&] { return ledger.bookings >= yesterday + 3; }, kCustomerPatience);
  LeaveTheTill(play, me, PlayersCounter(play));
}

const Register<Scenario> kRush({.name = "rush",
                                .summary = "a crowded day at two counters: change short and over, a card typed wrong, "
                                           "a price raised, a shelf and a counter moved and boxed",
                                .play = PlayRush,
                                .seeds = 3});

}  // namespace
}  // namespace aisle::playtest
