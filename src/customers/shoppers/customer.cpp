/*
 * Takes one pooled customer from the door along the shelves to a counter and out again. Each stage
 * is a routine, and `Begin` replaces the running one, so a customer has one errand at a time.
 * Taking units moves counts from `m_ShoppingList` to `m_ShoppingCart`; what is left on the list is
 * later reported as missing. At the counter control passes to the `Checkout`, which calls in
 * through `MoveCheckoutPosition`, the payment methods and `FinishShopping`. Displays and counters
 * can be moved at any moment, so the routines check their targets again after waiting.
 */
#include "customers/shoppers/customer.h"

#include "core/catalogue/id_manager.h"
#include "core/day/daily_statistics_manager.h"
#include "core/notices/warning_system.h"
#include "core/people/walk.h"
#include "core/store/store_level_manager.h"
#include "core/store/store_status.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_interaction.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/shoppers/customer_animator.h"
#include "customers/shoppers/customer_manager.h"
#include "customers/shoppers/customer_payment.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/pricing/price_manager.h"
#include "goods/products/product.h"
#include "platform/log.h"
#include "platform/navigation.h"
#include "platform/pool.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "player/highlight/highlight_manager.h"
#include "player/highlight/highlightable.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

constexpr float kIdleLookWait = 3;
constexpr float kRefusalPause = 2;
constexpr float kPenaltyDelay = 0.5f;  ///< Real seconds.
constexpr float kHoldTweenSeconds = 0.2f;
/// A reaching clip that never reports its end is given up after this long, so nobody stands at a shelf for good.
constexpr float kLongestReach = 4;
/// Trips to slots of one product that bring nothing, after which it gives that product up.
constexpr int kFruitlessTrips = 3;

double Round2(float value) { return static_cast<double>(RoundHalfEven(value, 2)); }

void Highlight(SceneObject* payment) {
  auto* manager = HighlightManager2::Find();
  if (payment && manager) manager->SetHighlight(payment->Get<Highlightable>());
}

}  // namespace

void Customer::OnEnable() {
  if (auto* player = PlayerInteraction::Find()) {
    // Both subscriptions end with this life, so an object back in the pool does not react for its
    // last visit. The handle is kept because `OnDespawn` cancels this one itself.
    m_DisplayMoved = player->onDisplayMoved.Add(this, &Customer::OnDisplayMoved).While(ThisLife());
    player->onDisable.Add(this, &Customer::OnPlayerInteractionDisabled).While(ThisLife());
  }
}

// The object serves another customer afterwards, so what a visit writes must be put back here. A
// leftover `m_StartedShopping` or an entry in `m_Bargains`, for example, would change how the next
// customer judges prices or leaves. A new field that holds visit state belongs in this list.
void Customer::OnDespawn() {
  LeaveCheckout();
  m_DisplayMoved.Cancel();
  m_ShoppingList = {};
  m_ShoppingCart = {};
  SetIsShopping(false);
  m_CurrentItem = nullptr;
  m_TargetDisplay = nullptr;
  m_Checkout = nullptr;
  m_PaymentMoney = nullptr;
  m_PaymentCard = nullptr;
  m_IsPickingUp = false;
  m_IsPlayingAnimation = false;
  m_IsSatisfiedCustomer = true;
  m_StartedShopping = false;
  m_InCheckout = false;
  m_HandingPayment = false;
  m_PaymentViaCreditCard = false;
  m_Finished = false;
  m_Bargains.clear();
}

void Customer::SetIsShopping(bool shopping) {
  if (m_ShoppingBag) m_ShoppingBag->SetActive(shopping);
  if (m_Animator) m_Animator->SetShopping(shopping);
}

SceneObject* Customer::OfferedPayment() const {
  if (m_PaymentMoney) return m_PaymentMoney;
  return m_PaymentCard;
}

/// A counter that still lists a customer sent home at the day's end must not wake it.
bool Customer::GoneHome() const { return Pool::IsWaiting(Object()); }

// Stops the calling routine too when used from inside one, as `GoToCheckout` is at the end of
// `Shopping`. Nothing that matters should follow such a call.
void Customer::Begin(Routine errand) {
  StopRoutines();
  StartRoutine(std::move(errand));
}

Routine Customer::MoveTo(Vec3 target) { co_await WalkTo(m_Agent, target); }

void Customer::Say(CustomerSpeechType speech, std::optional<int> aboutProduct) {
  auto* warnings = WarningSystem::Find();
  if (!warnings) return;
  WarningSystem::Arguments args;
  if (aboutProduct) {
    const ProductSO* product = IDManager::Instance()->ProductSO(*aboutProduct);
    // An unknown product still passes an empty name, so the number of arguments stays the same.
    args.push_back(product ? product->ComplexName(warnings->CustomerSpeechFontSize()) : std::string());
  }
  warnings->SpawnCustomerSpeech(speech, Object(), args);
}

/// Taken by the level's manager, so that a customer who leaves at once does not take the penalty with it.
void Customer::TakeStorePoints() {
  auto* level = StoreLevelManager::Find();
  if (!level) return;
  // Copied out, so that the delayed call does not reach back into a customer who may be gone by
  // then.
  const int penalty = m_StorePointPenalty;
  Ref<StoreLevelManager> target(level);
  level->CallAfter(
      kPenaltyDelay,
      [target, penalty] {
        if (target) target->RemovePoint(penalty);
      },
      Clock::Real);
}

void Customer::Disappoint() {
  m_IsSatisfiedCustomer = false;
  TakeStorePoints();
}

// To the door, and along the shelves.

void Customer::GoToStore(Vec3 doorPosition) { Begin(WalkToDoor(doorPosition)); }

Routine Customer::WalkToDoor(Vec3 doorPosition) {
  co_await MoveTo(doorPosition);
  // The store is judged on arrival, not on setting out: one who finds it closed turns round
  // without a list, and so without entering the day's figures.
  if (StoreStatus::Instance()->IsOpen()) {
    m_ShoppingList = CustomerManager::Instance()->CreateShoppingList();
    co_await Shopping();
  } else {
    co_await ExitStore();
  }
}

void Customer::StartShopping() {
  m_ShoppingList = CustomerManager::Instance()->CreateShoppingList();
  Begin(Shopping());
}

Routine Customer::Shopping() {
  co_await ProcessShoppingList();
  // With something taken, a second pass tries for what the first one missed, and then it pays.
  if (IsShopping()) {
    co_await ProcessShoppingList();
    GoToCheckout();
    co_return;
  }
  // Wandering and trying again is for a customer who still wants something or never judged a
  // product. If its one product was refused as too dear, the list is empty and shopping has
  // started, so it leaves directly.
  if (!(m_StartedShopping && m_ShoppingList.Products.empty())) {
    auto* displays = DisplayManager::Find();
    co_await WalkAroundIdle(displays ? displays->GetRandomDisplaySlot() : nullptr);
    co_await ProcessShoppingList();
    if (IsShopping()) {
      GoToCheckout();
      co_return;
    }
  }
  LeaveEmptyHanded();
}

bool Customer::Wants(int productID) const { return m_ShoppingList.Products.ValueOr(productID, 0) > 0; }

Routine Customer::ProcessShoppingList() {
  // The ids are copied because taking, refusing and bargains erase entries from the list while
  // this loop runs.
  std::vector<int> ids;
  for (const auto& [id, count] : m_ShoppingList.Products) ids.push_back(id);
  for (int id : ids) {
    auto* inventory = InventoryManager::Find();
    auto* displays = DisplayManager::Find();
    if (!inventory || !displays || !inventory->IsProductDisplayed(id)) continue;
    int fruitless = 0;
    // A trip that changes the wanted count is not held against the product, but it does not reset
    // the counter either. Wanting 4, trips that bring 2, 0, 0 and 0 units end the search with 2
    // still wanted.
    while (Wants(id) && fruitless < kFruitlessTrips) {
      const std::vector<DisplaySlot*> slots = displays->GetDisplaySlots(id, true);
      if (slots.empty()) break;
      Ref<DisplaySlot> slot(slots[Random::Range(0, static_cast<int>(slots.size()))]);
      m_TargetDisplay = slot->Display();
      co_await MoveTo(slot->InteractionPosition());
      const int wantedBefore = m_ShoppingList.Products.ValueOr(id, 0);
      // `OnDisplayMoved` clears the target while the customer walks. The trip then brings nothing
      // and counts as fruitless, and the next one chooses among the slots anew.
      if (m_TargetDisplay && slot) co_await TakeProductsFromDisplay(slot, id);
      if (m_ShoppingList.Products.ValueOr(id, 0) == wantedBefore) ++fruitless;
    }
  }
  m_TargetDisplay = nullptr;
}

Routine Customer::WalkAroundIdle(Ref<DisplaySlot> slot) {
  if (!slot) co_return;
  co_await MoveTo(slot->InteractionPosition());
  // The walk may outlast the slot, so it is tested again before it is used.
  if (!slot) co_return;
  TurnTo(Object(), slot->InteractionRotation());
  co_await Seconds(kTurningTime);
  if (m_Animator) m_Animator->LookForProduct();
  co_await Seconds(kIdleLookWait);
}

void Customer::OnDisplayMoved(const Display* display) {
  // Only clears the target; the routine is not stopped but notices at its next check, and the loop
  // over the list goes on.
  if (display && m_TargetDisplay.Get() == display) m_TargetDisplay = nullptr;
}

// Judging and taking.

Routine Customer::TakeProductsFromDisplay(Ref<DisplaySlot> slot, int productID) {
  if (!m_TargetDisplay || !slot) co_return;
  TurnTo(Object(), slot->InteractionRotation());
  co_await Seconds(kTurningTime);
  if (!m_TargetDisplay || !slot) co_return;
  // Set before the price is judged, so that a customer who refuses everything counts as having
  // shopped and does not complain that it found nothing.
  m_StartedShopping = true;

  if (const auto objection = JudgePrice(productID)) {
    co_await Refuse(*objection, productID);
    co_return;
  }
  co_await PickSeries(slot, productID);
  // True only if this visit to the slot took at least one unit. The closing animation ends the
  // whole series, while `PickSeries` passes false after each unit.
  if (m_IsPickingUp) {
    if (m_Animator) m_Animator->FinishAnimation(true);
    m_IsPickingUp = false;
  }
  if (!PriceManager::Instance()->HasPriceSetByPlayer(productID)) {
    if (auto* warnings = WarningSystem::Find()) warnings->RaiseNoProfitWarning();
  }
}

std::optional<CustomerSpeechType> Customer::JudgePrice(int productID) {
  auto& prices = *PriceManager::Instance();
  if (PurchasedProductOnce(productID)) {
    const float paid = m_ShoppingCart.ProductPrice.ValueOr(productID, 0);
    // Compares with the price noted when the first unit was taken, both rounded to two places:
    // after 2.50 a price of 2.504 passes, 2.51 is refused. A lower price raises no objection.
    if (Round2(prices.SellingPrice(productID)) > Round2(paid)) return CustomerSpeechType::CHANGE_PRICE_WHILE_SHOPPING;
    return std::nullopt;
  }
  const float chance = PriceEvaluationManager::Instance()->PurchaseChance(productID);
  if (chance <= 0) {
    Log::Info("Singleton<WarningSystem>.Instance: ",
              WarningSystem::Find() ? WarningSystem::Find()->Object().Name() : "");
    return CustomerSpeechType::EXPENSIVE;
  }
  if (chance > 100) {
    // A slot emptied under its hand sends it to the next one, still a first judgement: the bargain counts once, so
    // that the basket never outgrows the belt.
    if (std::ranges::find(m_Bargains, productID) != m_Bargains.end()) return std::nullopt;
    m_Bargains.push_back(productID);
    int& wanted = m_ShoppingList.Products[productID];
    const float factor = Random::Range(m_ExtraPurchaseAmount.min, m_ExtraPurchaseAmount.max);
    // Scales the wanted count and rounds up: with a chance of 150, a factor of 1 and 3 wanted, 4.5
    // becomes 5.
    wanted = static_cast<int>(std::ceil(chance * factor * static_cast<float>(wanted) / 100));
    // A bargain that leaves nothing wanted is a list fulfilled, not a product missing.
    if (wanted <= 0) m_ShoppingList.Products.erase(productID);
    return std::nullopt;
  }
  // From above 0 up to 100 the chance is a percentage: at 70 a roll of 40 buys and a roll of 85
  // refuses.
  const float r = Random::Range(0.f, 100.f);
  if (chance >= r) return std::nullopt;
  return CustomerSpeechType::EXPENSIVE_FOR_ME;
}

Routine Customer::Refuse(CustomerSpeechType objection, int productID) {
  if (objection == CustomerSpeechType::CHANGE_PRICE_WHILE_SHOPPING) {
    Say(objection);
  } else {
    Say(objection, productID);
  }
  m_IsSatisfiedCustomer = false;
  if (auto* statistics = DailyStatisticsManager::Find()) statistics->AddExpensiveProducts();
  // Off the list, the product ends the search in `ProcessShoppingList` and is not reported as
  // missing later. Units of it already in the cart stay there and are paid for.
  m_ShoppingList.Products.erase(productID);
  if (m_Animator) m_Animator->ExpensiveProduct();
  co_await Seconds(kRefusalPause);
}

Routine Customer::PickSeries(Ref<DisplaySlot> slot, int productID) {
  while (Wants(productID)) {
    // Read afresh for each unit, because during the reach another customer may empty the slot or
    // the display may be moved.
    if (!slot || !m_TargetDisplay || !slot->Data() || !slot->HasProduct() || slot->ProductID() != productID) break;
    // The slot said it had a unit and gave none: asking again would give none again.
    if (!TakeProduct(*slot, productID)) break;
    // Raised before the clip starts, so that an end reported at once is not overwritten and then
    // waited for.
    m_IsPlayingAnimation = true;
    if (m_Animator) {
      m_Animator->PickUpProductFromDisplay(slot->Object().Position().y - Object().Position().y);
      float waited = 0;
      while (m_IsPlayingAnimation && waited < kLongestReach) {
        co_await Seconds(0);
        waited += Time::Delta();
      }
    }
    m_IsPlayingAnimation = false;
    if (m_CurrentItem) ReleaseProduct();
    if (m_Animator) m_Animator->FinishAnimation(false);
  }
}

bool Customer::TakeProduct(DisplaySlot& slot, int productID) {
  // Without a unit nothing else may change: list, cart and inventory are touched only below, once
  // it is in hand.
  Product* unit = slot.TakeProductFromDisplay();
  if (!unit) return false;
  if (m_CurrentItem) ReleaseProduct();
  m_CurrentItem = unit;
  if (int* wanted = m_ShoppingList.Products.Find(productID); wanted && --*wanted <= 0) {
    m_ShoppingList.Products.erase(productID);
  }
  ++m_ShoppingCart.Products[productID];
  // The first unit fixes the price for the whole visit. `JudgePrice` compares later prices with
  // it, and `HandMoney` multiplies it by the count.
  if (!m_ShoppingCart.ProductPrice.contains(productID)) {
    m_ShoppingCart.ProductPrice[productID] = PriceManager::Instance()->SellingPrice(productID);
  }
  SetIsShopping(IsShopping());
  m_IsPickingUp = true;
  // Reported one unit at a time, in step with the slot, so that the displayed stock is right for
  // others who ask in the middle of a series.
  ItemQuantity one;
  one.Products[productID] = 1;
  InventoryManager::Instance()->RemoveProductFromDisplay(one);
  return true;
}

void Customer::HoldProduct() {
  if (!m_CurrentItem || !m_RightHand) return;
  SceneObject& unit = m_CurrentItem->Object();
  // Once parented to the hand, the unit glides to the hand's own origin and to no rotation; the
  // quaternion is the identity, with w first.
  unit.SetParent(m_RightHand.Get());
  Tween::LocalMove(unit, Vec3(0), kHoldTweenSeconds);
  Tween::LocalRotate(unit, Quat(1, 0, 0, 0), kHoldTweenSeconds);
}

void Customer::ReleaseProduct() {
  // The visible unit goes back to its pool as soon as it has been shown; the sale rests on the
  // counts in the cart.
  if (m_CurrentItem) Pool::Despawn(*m_CurrentItem);
  m_CurrentItem = nullptr;
}

// Leaving.

void Customer::LeaveEmptyHanded() {
  const auto* displays = DisplayManager::Find();
  const bool anythingDisplayed = displays && displays->HasAnythingDisplayed();
  // Every strategy draws first from what has units on display, so a list drawn empty means the shelves had none when it
  // came in: labelled but sold out, they find it nothing either, and the day's report counts it among those who could
  // not find what they came for.
  const bool nothingWanted = m_ShoppingList.Products.empty();
  if (!m_StartedShopping && (!anythingDisplayed || nothingWanted)) {
    Say(CustomerSpeechType::CANT_FIND_ANYTHING);
    if (auto* statistics = DailyStatisticsManager::Find()) statistics->AddCouldntFindProduct();
  }
  Disappoint();
  FinishShopping(false);
}

void Customer::CheckForProductsMissing(bool shortchange) {
  if (m_ShoppingList.Products.empty()) return;
  const auto* displays = DisplayManager::Find();
  // `LeaveEmptyHanded` has already reported this customer to the statistics; going on would count
  // it twice.
  if (!m_StartedShopping && !(displays && displays->HasAnythingDisplayed())) return;
  // A shortchanged customer skips the complaint about the product, but the missing goods still
  // count and still cost points.
  if (!shortchange) {
    std::vector<int> ids;
    for (const auto& [id, count] : m_ShoppingList.Products) ids.push_back(id);
    Say(CustomerSpeechType::CANT_FIND_SOMETHING, Random::Pick(ids));
  }
  if (auto* statistics = DailyStatisticsManager::Find()) statistics->AddCouldntFindProduct();
  Disappoint();
}

void Customer::FinishShopping(bool shortchange) {
  if (GoneHome()) return;
  CheckForProductsMissing(shortchange);
  // Booked before it sets off: a walk that ends at once would hand it back to its pool, and its verdict with it.
  if (auto* statistics = DailyStatisticsManager::Find()) {
    if (m_IsSatisfiedCustomer) statistics->AddSatisfiedCustomer();
    statistics->AddCustomer();
  }
  LeaveCheckout();
  m_Finished = true;
  Begin(ExitStore());
}

Routine Customer::ExitStore() {
  auto* generator = CustomerGenerator::Instance();
  co_await MoveTo(generator->RandomSpawnPosition());
  // Must come last: it gives this object back, and `OnDespawn` wipes the state of the visit.
  generator->DeSpawn(*this);
}

// At the counters.

void Customer::GoToCheckout() {
  auto* counters = CheckoutManager::Find();
  if (Checkout* counter = counters ? counters->GetAvailableCheckout() : nullptr) {
    // `m_Checkout` is not set here but in `MoveCheckoutPosition`, when the counter assigns a
    // place.
    counter->Subscribe(*this);
    return;
  }
  m_Checkout = nullptr;
  Say(CustomerSpeechType::FULL_CHECKOUTS);
  if (counters) counters->AddAwaitingCustomer(*this);
  Begin(WaitForAvailableCheckout());
}

/// With no display to wander to, it waits where it stands.
Routine Customer::WaitForAvailableCheckout() {
  // Has no end of its own: it runs until a counter calls `MoveCheckoutPosition`, or something else
  // stops the routines.
  while (true) {
    auto* displays = DisplayManager::Find();
    if (DisplaySlot* slot = displays ? displays->GetRandomDisplaySlot() : nullptr) {
      co_await MoveTo(slot->InteractionPosition());
    }
    co_await Seconds(Random::Range(m_WaitingIdleRange));
  }
}

void Customer::MoveCheckoutPosition(Checkout& checkout, const TransformData& queuePosition, bool firstCustomer) {
  if (GoneHome()) return;
  // Lowers the arm for the walk but keeps `m_HandingPayment`, so that `TakeQueuePlace` can raise
  // it again on arrival.
  if (m_InCheckout && m_HandingPayment && m_Animator) m_Animator->HandPayment(false);
  StopRoutines();
  Tween::KillAll(Object());
  // Moving up within the same queue keeps the subscriptions; a different counter replaces them.
  if (m_Checkout.Get() != &checkout) {
    LeaveCheckout();
    m_Checkout = &checkout;
    ListenToCheckout();
  }
  StartRoutine(TakeQueuePlace(queuePosition, firstCustomer));
}

Routine Customer::TakeQueuePlace(TransformData place, bool first) {
  co_await MoveTo(place.Position);
  TurnTo(Object(), place.Rotation);
  if (!first) co_return;
  co_await Seconds(kTurningTime);
  // A customer sent to the first place again in the middle of a sale must not start the checkout
  // twice; it only holds out its payment again.
  if (!m_InCheckout) {
    InteractWithCheckout();
  } else if (m_HandingPayment && m_Animator) {
    m_Animator->HandPayment(true);
  }
  // Tested again, because `InteractWithCheckout` may have given the counter up. The warning is for
  // a counter with neither the player nor a cashier at it.
  if (m_Checkout && !m_Checkout->InInteraction() && !m_Checkout->HasCashier()) {
    if (auto* warnings = WarningSystem::Find()) warnings->RaiseCheckoutWarning();
  }
}

void Customer::InteractWithCheckout() {
  if (!m_Checkout) {
    Log::Error("Checkout of customer is null");
    return;
  }
  // The counter was picked up while the customer walked to it. The reference is cleared before
  // looking for another, so that the next counter is treated as a new one.
  if (m_Checkout->CurrentState() == Checkout::State::PLACING) {
    m_Checkout->Unsubscribe(*this);
    LeaveCheckout();
    m_Checkout = nullptr;
    GoToCheckout();
    return;
  }
  // Set before the call, so that being sent to the first place again as a result does not begin a
  // second checkout.
  m_InCheckout = true;
  m_Checkout->StartCheckout(m_ShoppingCart);
}

void Customer::ListenToCheckout() {
  auto* mode = CheckoutInteraction::Instance();
  if (!mode) return;
  m_CheckoutMoved = mode->onCheckoutMoved.Add(this, &Customer::OnCheckoutMoved).While(ThisLife());
  m_CheckoutBoxed = mode->onCheckoutBoxed.Add(this, &Customer::OnCheckoutBoxed).While(ThisLife());
}

// Ends only the listening; `m_Checkout` and the place in the queue are for the caller to clear.
void Customer::LeaveCheckout() {
  m_CheckoutMoved.Cancel();
  m_CheckoutBoxed.Cancel();
}

void Customer::OnCheckoutMoved(Checkout& checkout) {
  // The event is raised for any counter that moves, so those of others are ignored.
  if (&checkout != m_Checkout.Get() || GoneHome()) return;
  LeaveCheckout();
  // The sale starts over elsewhere: without this reset the customer would reach the next counter
  // and never call `StartCheckout`.
  m_InCheckout = false;
  WithdrawPayment();
  m_Checkout = nullptr;
  GoToCheckout();
}

void Customer::SetHandingPayment(bool handing) {
  m_HandingPayment = handing;
  if (m_Animator) m_Animator->HandPayment(handing);
}

void Customer::DoPayment(bool viaCreditCard) {
  if (GoneHome()) return;
  m_PaymentViaCreditCard = viaCreditCard;
  if (viaCreditCard) {
    (void)HandCard(true);
  } else {
    HandMoney(true);
  }
}

void Customer::HandMoney(bool hand) {
  if (!hand) {
    if (m_PaymentMoney) Pool::Despawn(*m_PaymentMoney);
    m_PaymentMoney = nullptr;
    SetHandingPayment(false);
    return;
  }
  float total = 0;
  // Adds unit price times count, from the prices noted in the cart: two units at 1.50 and one at
  // 4.00 make 7.00.
  for (const auto& [id, price] : m_ShoppingCart.ProductPrice) {
    total += price * static_cast<float>(m_ShoppingCart.Products.ValueOr(id, 0));
  }
  const float amount = CustomerPayment::GenerateRandomPayment(total);
  if (auto* generator = MoneyGenerator::Find(); generator && m_RightHand) {
    m_PaymentMoney = generator->SpawnCustomerPayment(*m_RightHand, amount);
    Highlight(m_PaymentMoney);
  }
  SetHandingPayment(true);
}

SceneObject* Customer::HandCard(bool hand) {
  if (hand) {
    if (auto* generator = MoneyGenerator::Find(); generator && m_RightHand) {
      m_PaymentCard = generator->SpawnCreditCard(*m_RightHand);
      Highlight(m_PaymentCard);
    }
    SetHandingPayment(true);
    return m_PaymentCard;
  }
  SetHandingPayment(false);
  // Kept aside before the field is cleared, since from here the card belongs to the caller, who
  // must send it back to its pool.
  SceneObject* card = m_PaymentCard;
  m_PaymentCard = nullptr;
  return card;
}

void Customer::WithdrawPayment() {
  // Both kinds are tried, as either may be held; for the one that is not, there is nothing to
  // return.
  HandMoney(false);
  if (SceneObject* card = HandCard(false)) Pool::Despawn(*card);
}

}  // namespace aisle
