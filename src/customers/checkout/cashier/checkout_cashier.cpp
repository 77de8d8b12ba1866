// The counter's side of a cashier: taking one on, letting one go, and the sale that one runs.

#include "core/money/money_manager.h"
#include "core/store/store_level_manager.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/belt/checkout_screens.h"
#include "customers/checkout/cashier/automated_checkout.h"
#include "customers/checkout/cashier/cashier.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_customer.h"
#include "customers/checkout/checkout_manager.h"
#include "platform/log.h"
#include "platform/pool.h"
#include "platform/scene/scene_object.h"

namespace aisle {

int Checkout::CashierID() const { return m_AutomatedCheckout ? m_AutomatedCheckout->CurrentCashierID() : -1; }

void Checkout::AddCashier(Cashier& cashier) {
  if (!m_AutomatedCheckout) return Log::Error("A counter without its cashier's component was given a cashier");
  ChangeState(State::CASHIER);
  m_AutomatedCheckout->SetEnabled(true);
  m_AutomatedCheckout->Setup(cashier);
  cashier.Object().SetActive(true);
  // Set before the refresh, because `StartCheckout` chooses between cashier and player by this
  // flag.
  m_HasCashier = true;
  RefreshCurrentCheckout();
}

void Checkout::RemoveCashier() {
  if (!m_HasCashier || !m_AutomatedCheckout) return;
  m_AutomatedCheckout->RemoveCashier();
  m_AutomatedCheckout->SetEnabled(false);
  // The flag falls before the refresh, so that a sale under way starts again for the player and
  // not for a cashier who has left.
  m_HasCashier = false;
  RefreshCurrentCheckout();
}

void Checkout::RequestCashier() {
  if (m_HasCashier) return;
  CheckoutManager* manager = CheckoutManager::Find();
  // Without a manager, a roster or a free cashier the counter simply stays as it is, to be worked
  // by the player.
  if (!manager || !manager->m_Roster) return;
  if (Cashier* cashier = manager->m_Roster->GetAvailableCashier()) manager->AddCashier(*this, *cashier);
}

void Checkout::CashierTookPayment(bool paymentViaCreditCard) {
  CheckoutCustomer* customer = ServedCustomer();
  if (!customer) return;
  if (paymentViaCreditCard) {
    if (SceneObject* card = customer->HandCard(false)) Pool::Despawn(*card);
  } else {
    customer->HandMoney(false);
  }
}

// A cashier's sale books its whole total and its points, but is neither counted nor announced.
void Checkout::CashierCompletedCheckout() {
  CheckoutCustomer* customer = ServedCustomer();
  if (!customer) return;
  if (auto* money = MoneyManager::Find())
    money->MoneyTransition(m_TotalPrice, MoneyManager::TransitionType::CHECKOUT_INCOME);
  customer->FinishShopping(false);
  // With the sale closed here, `ServedCustomer` is null and `Unsubscribe` only takes the customer
  // out of the queue, without abandoning anything. The total has to be booked above, since the
  // reset below sets it to zero.
  m_SaleOpen = false;
  m_CurrentShoppingCart = {};
  ResetCashRegister();
  if (m_CheckoutScreen) m_CheckoutScreen->Clear();
  Unsubscribe(*customer);
  AskForCustomer();
  if (auto* level = StoreLevelManager::Find()) level->AddPoint(m_StorePointPerCheckout);
}

// The sale at the head of the queue starts again under whoever now works the counter.
void Checkout::RefreshCurrentCheckout() {
  if (m_State == State::IDLE || m_State == State::PLACING || m_Customers.empty() || !m_SaleOpen) return;
  CheckoutCustomer* customer = m_Customers.front().Get();
  if (!customer) return;
  AbandonSale();
  // The cart comes from the customer, since `AbandonSale` has just emptied the counter's copy. The
  // total is back at 0 too, so units scanned before the change of hands do not count twice.
  ItemQuantity cart = customer->ShoppingCart();
  StartCheckout(std::move(cart));
}

// The registry's side.

void CheckoutManager::AddCashier(Cashier& cashier) {
  SetupCheckouts();
  // Listed before a counter is sought, so a cashier who finds every counter taken is still in the
  // list.
  m_Cashiers.emplace_back(&cashier);
  for (const auto& counter : Pieces()) {
    if (counter && !counter->HasCashier()) return counter->AddCashier(cashier);
  }
}

// For a caller that has already chosen the counter, such as `RequestCashier`.
void CheckoutManager::AddCashier(Checkout& counter, Cashier& cashier) {
  m_Cashiers.emplace_back(&cashier);
  counter.AddCashier(cashier);
}

// The counter is found by the cashier's ID, the list entry by the object itself. Entries whose
// cashier no longer exists go out in the same pass.
void CheckoutManager::RemoveCashier(Cashier& cashier) {
  for (const auto& counter : Pieces()) {
    if (counter && counter->HasCashier() && counter->CashierID() == cashier.CashierID()) {
      counter->RemoveCashier();
      break;
    }
  }
  std::erase_if(m_Cashiers, [&](const Ref<Cashier>& listed) { return !listed || listed.Get() == &cashier; });
}

}  // namespace aisle
