/*
 * Runs the queue at a counter and the sale of its first customer, as a state machine that a player
 * or a cashier drives. `StartCheckout` fills the belt, `ProductScanned` builds the total, and
 * `FinishedScanning` picks cash or card. The player's path then goes through `TookCustomersCash`
 * or `TookCustomersCard` to a `TryFinishing` call that books the sale, while the cashier's path is
 * handed to `AutomatedCheckout`. `m_SaleOpen`, not the state, tells whether a sale exists. A sale
 * that breaks off goes through `AbandonSale`, which needs its customer still at the head of the
 * queue.
 */
#include "customers/checkout/checkout.h"

#include "core/day/daily_statistics_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "core/money/money_manager.h"
#include "core/notices/warning_system.h"
#include "core/save/save_manager.h"
#include "core/sound/sfx_manager.h"
#include "core/store/store_level_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/belt/checkout_screens.h"
#include "customers/checkout/card/pos_terminal.h"
#include "customers/checkout/cash/checkout_change_manager.h"
#include "customers/checkout/cashier/automated_checkout.h"
#include "customers/checkout/cashier/cashier.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout_customer.h"
#include "customers/checkout/checkout_interaction.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/checkout/queue.h"
#include "goods/furniture/furniture_placer.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/pool.h"
#include "platform/random.h"
#include "platform/tween.h"
#include "player/controller/first_person_controller.h"
#include "player/controller/player_controller.h"
#include "player/highlight/highlight_manager.h"

namespace aisle {
namespace {

constexpr float kFlyToBagSeconds = 1;
constexpr float kChangeTolerance = 0.5f;
constexpr float kMaxMissingShareOfTotal = 0.5f;
constexpr float kCardChance = 0.5f;

void Show(const Ref<SceneObject>& object, bool show) {
  if (object) object->SetActive(show);
}

}  // namespace

// The queue.

CheckoutCustomer* Checkout::ServedCustomer() const {
  if (m_Customers.empty() || !m_SaleOpen) return nullptr;
  return m_Customers.front().Get();
}

// Without a queue the counter is never full. `Subscribe` does not check this itself.
bool Checkout::Full() const { return m_Queue && static_cast<int>(m_Customers.size()) >= m_Queue->Length(); }

void Checkout::Subscribe(CheckoutCustomer& customer) {
  m_Customers.emplace_back(customer);
  SendToPlace(m_Customers.size() - 1);
}

void Checkout::Unsubscribe(CheckoutCustomer& customer) {
  // One who leaves in the middle of its sale takes the sale with it, so that the counter is free for the next.
  if (ServedCustomer() == &customer) {
    AbandonSale();
    ChangeState(m_HasCashier ? State::CASHIER : State::IDLE);
  }
  const auto removed = std::erase_if(m_Customers, [&](const Ref<CheckoutCustomer>& queued) {
    return queued.Get() == &customer;
  });
  if (removed == 0) return Log::Warning("Tried to remove the customer from a list that doesn't contain it");
  UpdateQueue();
}

void Checkout::SendToPlace(size_t index) {
  const Ref<CheckoutCustomer>& customer = m_Customers[index];
  if (!customer || !m_Queue) return;
  const std::optional<TransformData> place = m_Queue->GetQueuePosition(static_cast<int>(index));
  if (place) customer->MoveCheckoutPosition(*this, *place, index == 0);
}

void Checkout::UpdateQueue() {
  // Customers who are gone are dropped first, so that an index in the list is again a place in the
  // queue.
  std::erase_if(m_Customers, [](const Ref<CheckoutCustomer>& queued) { return !queued; });
  for (size_t i = 0; i < m_Customers.size(); ++i) SendToPlace(i);
}

void Checkout::AskForCustomer() {
  CheckoutManager* manager = CheckoutManager::Find();
  if (!manager || !m_Queue) return;
  // With a queue of 5 and 3 customers in it, 2 are asked for.
  const int room = m_Queue->Length() - static_cast<int>(m_Customers.size());
  for (const auto& customer : manager->GetAwaitingCustomer(room)) {
    if (customer) Subscribe(*customer);
  }
}

// The sale.

void Checkout::ChangeState(State state) {
  if (m_State == state) return;
  m_State = state;
  // The bag changes only for these two states and stays as it was in the others. During a
  // cashier's sale `AutomatedCheckout` shows and hides it instead.
  if (state == State::SCANNING) Show(m_ShoppingBag, true);
  if (state == State::IDLE) Show(m_ShoppingBag, false);
  if (CheckoutInteraction* mode = CheckoutInteraction::At(this)) mode->CheckoutStateChanged();
}

void Checkout::StartCheckout(ItemQuantity cart) {
  m_SaleOpen = true;
  m_CurrentShoppingCart = cart;
  if (m_Belt) m_Belt->PlaceProducts(std::move(cart));
  if (m_HasCashier && m_AutomatedCheckout) return m_AutomatedCheckout->StartCashierCheckout();
  if (m_State == State::PLACING) {
    // The counter is being carried, so the state is kept for `PlaceCheckout` to restore.
    m_StateBeforeMoving = State::SCANNING;
  } else {
    ChangeState(State::SCANNING);
  }
  OnboardingManager::Complete(OnboardingManager::WaitForCustomer);
  OnboardingManager::Complete(OnboardingManager::WaitForSecondCustomer);
  // A sale whose whole cart found no room on the belt would wait for a scan that cannot come.
  if (m_Belt && m_Belt->Products().empty() && m_State == State::SCANNING) FinishedScanning();
}

void Checkout::ProductScanned(Product& product, bool cashier) {
  // The unit has to be on the belt still, so a second scan of the same one adds nothing.
  if (!m_Belt || std::ranges::count(m_Belt->Products(), &product, &Ref<Product>::Get) == 0) return;
  if (!cashier && !m_InInteraction) return;
  // The price goes in before the belt hears of the scan, because the last unit leads on to the
  // payment, which needs the whole total. Rounding after each unit keeps binary fractions from
  // adding up, which matters as the card payment compares totals exactly.
  m_TotalPrice = RoundToCents(m_TotalPrice + product.Price());
  if (m_CheckoutScreen) m_CheckoutScreen->AddProduct(product);
  m_Belt->ProductScanned(product);
  product.SetCheckout(nullptr);
  FlyToBag(product);
  if (!cashier) {
    if (auto* sounds = SFXManager::Find()) sounds->PlayScanningProductSFX();
  }
}

void Checkout::FlyToBag(Product& product) {
  if (auto* outlines = HighlightManager2::Find(); outlines && product.Highlightable()) {
    outlines->RemoveHighlight(product.Highlightable());
  }
  // With its colliders off the unit cannot be hit in flight, and ending older tweens leaves the
  // flight as its only movement.
  for (auto& collider : product.Object().ComponentsBelow<Collider>(Include::Inactive)) collider->SetEnabled(false);
  Tween::KillAll(product.Object());
  if (!m_ShoppingBag) return Pool::Despawn(product);
  Tween::Move(product.Object(), m_ShoppingBag->Position(), kFlyToBagSeconds).Then([unit = Ref<Product>(&product)] {
    // A second passes before this runs, and the unit may be gone by then.
    if (!unit) return;
    unit->ResetProduct();
    Pool::Despawn(*unit);
  });
}

void Checkout::FinishedScanning() {
  const float draw = Random::Range(0.f, 1.f);
  const int step = OnboardingManager::Running() ? OnboardingManager::Instance()->Step() : -1;
  // Outside the tutorial the step is -1 and the draw alone decides: 0.3 gives a card, 0.7 gives
  // cash. The step `Scan` forces cash and `CompleteScanning` forces a card, whatever was drawn.
  const bool card = step != OnboardingManager::Scan && (draw <= kCardChance || step == OnboardingManager::CompleteScanning);
  CheckoutCustomer* customer = m_Customers.empty() ? nullptr : m_Customers.front().Get();
  if (customer) customer->DoPayment(card);
  if (m_HasCashier && m_AutomatedCheckout) return m_AutomatedCheckout->FinishCheckout(card);
  ChangeState(card ? State::CUSTOMER_HANDING_CARD : State::CUSTOMER_HANDING_CASH);
  OnboardingManager::Complete(OnboardingManager::Scan);
  OnboardingManager::Complete(OnboardingManager::CompleteScanning);
}

MoneyPack* Checkout::OfferedPayment() const {
  const CheckoutCustomer* customer = ServedCustomer();
  SceneObject* offered = customer ? customer->OfferedPayment() : nullptr;
  return offered ? offered->Get<MoneyPack>() : nullptr;
}

// Fixes the change once, from the total at this moment: 20 received for 12.40 gives 7.60. An exact
// payment gives 0, which counts as reached before anything is collected.
void Checkout::TookCustomersCash(float payment) {
  m_ReceivedPayment = payment;
  m_CorrectChange = RoundToCents(m_ReceivedPayment - m_TotalPrice);
  m_CollectedChange = 0;
  ShowChange();
  if (CheckoutCustomer* customer = ServedCustomer()) customer->HandMoney(false);
  SetDrawerOpen(true);
  if (auto* sounds = SFXManager::Find()) {
    sounds->PlayMoneyPaperSFX();
    sounds->PlayCashRegister(true);
  }
  ChangeState(State::PAYMENT_CASH);
  OnboardingManager::Complete(OnboardingManager::TakePayment);
}

void Checkout::TookCustomersCard() {
  CheckoutCustomer* customer = ServedCustomer();
  SceneObject* card = customer ? customer->HandCard(false) : nullptr;
  if (card && m_PosTerminal) m_PosTerminal->PlaceCreditCard(*card);
  ChangeState(State::PAYMENT_CREDIT_CARD);
  OnboardingManager::Complete(OnboardingManager::TakeCreditCard);
}

void Checkout::SetPosInteraction(bool open) {
  m_PosInteraction = open;
  if (m_PosTerminal) m_PosTerminal->SetEnablePosInteraction(open);
}

// Change.

bool Checkout::m_ReachedMinChange() const { return RoundToCents(m_CollectedChange) >= RoundToCents(m_CorrectChange); }

// Two limits hold together. With a total of 4 and 20 received the change is 16: half of it is 8,
// but only 2, half of the total, may be missing, so 14 is the least that passes. With a total of
// 18 the change is 2, and 1 is enough.
bool Checkout::m_CanApproveChange() const {
  const double collected = RoundToCents(m_CollectedChange);
  const double least = RoundToCents(m_CorrectChange * kChangeTolerance);
  return collected >= least && m_CorrectChange - m_CollectedChange <= m_TotalPrice * kMaxMissingShareOfTotal;
}

void Checkout::ShowChange() {
  if (!m_RegisterScreen) return;
  m_RegisterScreen->SetTotalText(m_TotalPrice);
  m_RegisterScreen->SetReceivedText(m_ReceivedPayment);
  m_RegisterScreen->SetCorrectChangeText(m_CorrectChange);
  m_RegisterScreen->SetChangeText(m_CollectedChange);
  m_RegisterScreen->SetChangeTextColor(m_ReachedMinChange() ? m_CorrectChangeColor : m_WrongChangeColor);
}

void Checkout::AddOrRemoveChange(const MoneyPack& money, bool add) {
  const float value = money.Value();
  const float collected = m_CollectedChange + value;
  MoneyManager* balance = MoneyManager::Find();
  // Change beyond what the customer paid comes out of the shop's own money. With 20 received and
  // 18 collected, a note of 5 makes 23, so the balance must hold 3.
  if (add && collected > m_ReceivedPayment && balance && !balance->HasMoney(collected - m_ReceivedPayment)) {
    return ShowNoEnoughMoney();
  }
  if (!m_ChangeManager || !m_ChangeManager->AddOrRemoveMoney(money, add)) return;
  m_CollectedChange = RoundToCents(add ? m_CollectedChange + value : m_CollectedChange - value);
  ShowChange();
  OnboardingManager::Complete(OnboardingManager::CollectChange);
  OnboardingManager* tutorial = OnboardingManager::Find();
  if (tutorial && !tutorial->OverChange() && m_CorrectChange < m_CollectedChange) tutorial->ShowOverChangeWarning();
}

void Checkout::ShowNoEnoughMoney() {
  // While the notice is up, further refusals are ignored, so they neither prolong it nor start a
  // second timer.
  if (!m_NoEnoughMoneyIndicator || m_NoEnoughMoneyIndicator->ActiveSelf()) return;
  m_NoEnoughMoneyIndicator->SetActive(true);
  CallAfter(
      m_NoEnoughMoneyIndicatorLifetime,
      [this] {
        if (m_NoEnoughMoneyIndicator) m_NoEnoughMoneyIndicator->SetActive(false);
      },
      Clock::Real);
}

void Checkout::SetDrawerOpen(bool open) {
  if (m_CashRegisterAnimator) m_CashRegisterAnimator->SetBool("Open", open);
  // The view of the drawer is for a player at this counter. `InstantInteract` brings it back for
  // one who returns to an open drawer.
  Show(Cash_m_PosCam, open && m_InInteraction);
  if (m_CheckoutDrawer) m_CheckoutDrawer->SetMoneyInteraction(open);
  m_CollectingChange = open;
}

// Completing a sale.

bool Checkout::NoticesShortChange() {
  if (m_ReachedMinChange()) return false;
  // Each call draws afresh, so the caller asks once per attempt and keeps the answer. At the
  // default of 50, a draw of 30 means noticed and 70 means not.
  return Random::Range(0.f, 100.f) <= m_PointPenaltyChanceOnLowChange;
}

// Needs a served customer, which both callers make sure of first. The income is passed by value,
// so resetting the register below does not touch it.
void Checkout::BookSale(float income, bool shortchange) {
  CheckoutCustomer* customer = m_Customers.front().Get();
  if (auto* money = MoneyManager::Find()) money->MoneyTransition(income, MoneyManager::TransitionType::CHECKOUT_INCOME);
  customer->FinishShopping(shortchange);
  // Closed before `Unsubscribe`, which would otherwise take this for a customer leaving in the
  // middle of its sale and abandon it.
  m_SaleOpen = false;
  m_CurrentShoppingCart = {};
  ResetCashRegister();
  ChangeState(State::IDLE);
  if (m_CheckoutScreen) m_CheckoutScreen->Clear();
  // Read before the drawer shuts, since `SetDrawerOpen` clears the flag.
  const bool drawerOpen = m_CollectingChange;
  SetDrawerOpen(false);
  if (auto* sounds = SFXManager::Find(); sounds && drawerOpen) sounds->PlayCashRegister(false);
  // Last, for the next customer may start its sale as soon as it is called up.
  Unsubscribe(*customer);
}

void Checkout::CountCompletedCheckout() {
  if (SaveManager* saves = SaveManager::Find()) ++saves->Progression->CompletedCheckoutCount;
  if (CheckoutManager* manager = CheckoutManager::Find()) manager->onCheckoutCompleted();
  if (auto* sounds = SFXManager::Find()) sounds->PlayCheckoutSFX();
}

bool Checkout::TryFinishingCashPayment() {
  if (!ServedCustomer() || m_State != State::PAYMENT_CASH || m_ReceivedPayment <= 0) return false;
  // A refusal leaves the sale as it is, so the player can add change and try again.
  if (!m_CanApproveChange()) {
    if (auto* warnings = WarningSystem::Find()) warnings->RaiseInteractionWarning(InteractionWarningType::INSUFFICIENT_CHANGE);
    return false;
  }
  const bool noticed = NoticesShortChange();
  auto* level = StoreLevelManager::Find();
  // The speech and the satisfaction have to come before `BookSale`, after which `ServedCustomer`
  // no longer returns this customer.
  if (noticed) {
    if (auto* warnings = WarningSystem::Find()) {
      warnings->SpawnCustomerSpeech(CustomerSpeechType::THIS_IS_THEFT, ServedCustomer()->Object());
    }
    if (auto* statistics = DailyStatisticsManager::Find()) statistics->AddIncorrectChangeAmount();
    ServedCustomer()->SetIsSatisfied(false);
    if (level) level->RemovePoint(m_PointPenaltyOnLowChange);
  } else if (level) {
    // Short change that goes unnoticed earns the same points as correct change.
    level->AddPoint(m_StorePointPerCheckout);
  }
  // The shop keeps what was not handed back: 20 received with 7 returned books 13, even if the
  // total was 12.40.
  BookSale(m_ReceivedPayment - m_CollectedChange, noticed);
  AskForCustomer();
  OnboardingManager::Complete(OnboardingManager::ApproveCheckout);
  CountCompletedCheckout();
  return true;
}

bool Checkout::TryFinishingCardPayment(float posTotal) {
  if (!ServedCustomer() || m_State != State::PAYMENT_CREDIT_CARD) return false;
  // The amount has to equal the total exactly, or the sale stays open for another try.
  if (posTotal != m_TotalPrice) {
    if (auto* warnings = WarningSystem::Find()) {
      warnings->RaiseInteractionWarning(InteractionWarningType::INCORRECT_PAYMENT_AMOUNT_ON_POS_TERMINAL);
    }
    return false;
  }
  SetPosInteraction(false);
  BookSale(m_TotalPrice, false);
  AskForCustomer();
  CountCompletedCheckout();
  if (CheckoutInteraction* mode = CheckoutInteraction::At(this)) {
    mode->DefaultHint(false);
    mode->DefaultHint(true);
  }
  if (auto* level = StoreLevelManager::Find()) level->AddPoint(m_StorePointPerCheckout);
  OnboardingManager::Complete(OnboardingManager::EnterExactTotal);
  OnboardingManager::Complete(OnboardingManager::ApproveCardReader);
  return true;
}

void Checkout::ResetCashRegister() {
  m_TotalPrice = 0;
  m_ReceivedPayment = 0;
  m_CorrectChange = 0;
  m_CollectedChange = 0;
  // With all sums at 0 the change counts as reached, so the screen shows it in the colour for
  // correct change.
  ShowChange();
  if (m_ChangeManager) m_ChangeManager->ResetChange();
  if (m_PosTerminal) m_PosTerminal->RefreshTerminal();
}

// Whatever the sale's state, the counter drops it: the reader closes, the drawer shuts and the belt empties.
void Checkout::AbandonSale() {
  if (m_PosInteraction) SetPosInteraction(false);
  // State and queue are left to the caller, which must keep the customer in the queue until this
  // has run, or its payment is not withdrawn.
  if (CheckoutCustomer* customer = m_Customers.empty() ? nullptr : m_Customers.front().Get()) {
    customer->WithdrawPayment();
  }
  m_SaleOpen = false;
  m_CurrentShoppingCart = {};
  if (m_Belt) m_Belt->ClearBelt();
  ResetCashRegister();
  if (m_CheckoutScreen) m_CheckoutScreen->Clear();
  SetDrawerOpen(false);
}

void Checkout::ClearCheckout() {
  AbandonSale();
  m_Customers.clear();
  ChangeState(m_HasCashier ? State::CASHIER : State::IDLE);
}

void Checkout::OnDayFinished() {
  // The cashier stops with the day, rather than serve on a customer who has gone.
  if (m_AutomatedCheckout) m_AutomatedCheckout->StopCashierCheckout();
  ClearCheckout();
  if (CheckoutInteraction* mode = CheckoutInteraction::At(this); mode && !mode->PlacingMode()) mode->StepAway();
}

// The interactable.

bool Checkout::InstantInteract() {
  if (m_HasCashier) return false;
  m_InInteraction = true;
  if (auto* controller = PlayerController::Find()) controller->EnableController(false, false);
  if (auto* body = FirstPersonController::Find()) body->SetControlForCheckoutPosition(true);
  Show(m_CheckoutCam, true);
  Show(Cash_m_PosCam, m_CollectingChange);
  if (auto* aim = PlayerAimCanvas::Find()) aim->EnableIndicator(false);
  OnboardingManager::Complete(OnboardingManager::InteractCheckout);
  return true;
}

bool Checkout::HoldingInteract() {
  CheckoutInteraction* mode = CheckoutInteraction::Instance();
  if (!mode || !FurniturePlacer::Find()) return false;
  mode->SetPlacingMode(true);
  StartPlacingMode();
  return true;
}

void Checkout::StartPlacingMode() {
  BeginMove();
  // Read before the change to `PLACING`, as `PlaceCheckout` goes back to it.
  m_StateBeforeMoving = m_State;
  ChangeState(State::PLACING);
  if (m_AutomatedCheckout) m_AutomatedCheckout->StopCashierCheckout();
  // Hidden, not removed: the cashier keeps this counter, and `PlaceCheckout` shows it again at the
  // new place.
  if (m_HasCashier && m_AutomatedCheckout->Cashier()) m_AutomatedCheckout->Cashier()->Object().SetActive(false);
  AbandonSale();
  m_Customers.clear();
  Show(m_ShoppingBag, false);
  if (CheckoutInteraction* mode = CheckoutInteraction::Instance()) mode->onCheckoutMoved(*this);
}

void Checkout::PlaceCheckout() {
  // A counter moved during `PAYMENT_CASH` returns to that state here and falls to `IDLE` just
  // below, since its sale is gone. One moved under a cashier stays in `CASHIER`.
  ChangeState(m_StateBeforeMoving == State::PLACING ? State::IDLE : m_StateBeforeMoving);
  // The sale that was under way went with the move; only a sale started meanwhile would count.
  if (m_State != State::CASHIER && !m_SaleOpen) ChangeState(State::IDLE);
  // Customers who joined during the move are sent to where the queue now stands.
  UpdateQueue();
  if (m_Queue && m_Queue->Length() >= static_cast<int>(m_Customers.size())) AskForCustomer();
  if (m_CheckoutData) m_CheckoutData->Transform = TransformData(Object().Position(), Object().Rotation());
  if (m_HasCashier && m_AutomatedCheckout && m_AutomatedCheckout->Cashier()) {
    m_AutomatedCheckout->UpdateCashiersPosition();
    m_AutomatedCheckout->Cashier()->Object().SetActive(true);
  } else {
    RequestCashier();
  }
}

void Checkout::BoxUp() {
  ChangeState(State::IDLE);
  // The sale and the queue go before the cashier does, so that its removal finds no sale to start
  // again.
  AbandonSale();
  m_Customers.clear();
  Show(m_ShoppingBag, false);
  // The cashier leaves the floor with the counter, but stays hired.
  CheckoutManager* manager = CheckoutManager::Find();
  if (m_HasCashier && manager && manager->m_Roster) manager->m_Roster->DespawnCashier(CashierID());
}

void Checkout::Despawn() {
  Tween::KillAll(Object());
  if (CheckoutManager* manager = CheckoutManager::Find()) manager->RemoveCheckout(*this);
  MovablePiece::Despawn();
}

void Checkout::OnUnboxed() {
  if (CheckoutManager* manager = CheckoutManager::Find()) {
    Object().SetParent(&manager->Object());
    manager->AddCheckout(*this);
  }
}

// Its record.

std::shared_ptr<CheckoutData> Checkout::Data() {
  // A record with the ID -1 counts as none and is replaced. The record is shared with the caller,
  // and a later `PlaceCheckout` writes the new pose into that same one.
  if (!m_CheckoutData || m_CheckoutData->FurnitureID == -1) {
    m_CheckoutData = std::make_shared<CheckoutData>();
    m_CheckoutData->Transform = TransformData(Object().Position(), Object().Rotation());
    m_CheckoutData->FurnitureID = m_ID;
  }
  return m_CheckoutData;
}

void Checkout::SetData(std::shared_ptr<CheckoutData> data) {
  m_CheckoutData = std::move(data);
  if (m_CheckoutData) Object().SetPose(m_CheckoutData->Transform.Position, m_CheckoutData->Transform.Rotation);
}

// Its life.

void Checkout::OnEnable() {
  if (auto* clock = DayCycleManager::Find()) {
    clock->OnDayFinished.Add(this, &Checkout::OnDayFinished).While(ThisEnabling()).Until(clock->OnDisabled);
  }
}

void Checkout::OnDespawn() {
  AbandonSale();
  m_Customers.clear();
  m_CheckoutData = nullptr;
  m_State = State::IDLE;
  m_StateBeforeMoving = State::IDLE;
  m_InInteraction = false;
  if (m_AutomatedCheckout) {
    // This is the component's `RemoveCashier`, not the counter's, so no sale is refreshed for a
    // counter on its way out.
    m_AutomatedCheckout->RemoveCashier();
    m_AutomatedCheckout->SetEnabled(false);
  }
  m_HasCashier = false;
}

}  // namespace aisle
