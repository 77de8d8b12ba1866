/*
 * Runs a cashier's sale as two timed routines, one that scans the belt unit by unit and one that
 * takes the payment. The counter starts the first through `StartCashierCheckout`, and the scan of
 * the last unit leads back into `FinishCheckout`, which starts the second. Both entries stop what
 * is running first, so at most one routine is under way. The cashier has to be set before a sale
 * starts, for both routines end without one.
 */
#include "customers/checkout/cashier/automated_checkout.h"

#include "core/sound/sfx_manager.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/cashier/cashier.h"
#include "customers/checkout/checkout.h"
#include "platform/scene/scene_object.h"

namespace aisle {

int AutomatedCheckout::CurrentCashierID() const { return m_Cashier ? m_Cashier->CashierID() : -1; }

void AutomatedCheckout::Setup(aisle::Cashier& cashier) {
  m_Cashier = &cashier;
  UpdateCashiersPosition();
}

void AutomatedCheckout::RemoveCashier() {
  StopCashierCheckout();
  m_Cashier = nullptr;
}

void AutomatedCheckout::UpdateCashiersPosition() {
  if (!m_Cashier || !m_CashierPos) return;
  m_Cashier->Object().SetPose(m_CashierPos->Position(), m_CashierPos->Rotation());
}

void AutomatedCheckout::StartCashierCheckout() {
  StopRoutines();
  if (m_ShoppingBag) m_ShoppingBag->SetActive(true);
  StartRoutine(ScanBelt());
}

void AutomatedCheckout::FinishCheckout(bool paymentViaCreditCard) {
  StopRoutines();
  StartRoutine(TakePayment(paymentViaCreditCard));
}

// Both routines run on this component, so that one stop ends whichever of them is under way.
void AutomatedCheckout::StopCashierCheckout() {
  StopRoutines();
  if (m_ShoppingBag) m_ShoppingBag->SetActive(false);
}

Routine AutomatedCheckout::ScanBelt() {
  while (m_Checkout && !m_Checkout->Belt().Products().empty()) {
    co_await Seconds(m_ScanningInterval);
    // Cashier, counter and goods may all have gone during the wait, so they are checked again
    // before use.
    if (!m_Checkout || !m_Cashier || m_Checkout->Belt().Products().empty()) co_return;
    Product* product = m_Checkout->Belt().Products().front().Get();
    if (!product) co_return;
    // Scanning the last unit makes the counter call `FinishCheckout`, which stops this routine: play first.
    m_Cashier->ScanAnimation();
    if (m_CashierSFX) m_CashierSFX->PlayScanningProductSFX();
    m_Checkout->ProductScanned(*product, /*cashier=*/true);
  }
}

Routine AutomatedCheckout::TakePayment(bool viaCreditCard) {
  co_await Seconds(m_IntervalAfterScanningAll);
  if (!m_Cashier || !m_Checkout) co_return;
  m_Cashier->TakePaymentAnimation();
  co_await Seconds(m_TakingPaymentInterval);
  if (!m_Cashier || !m_Checkout) co_return;
  m_Checkout->CashierTookPayment(viaCreditCard);
  co_await Seconds(m_FinishingPaymentDuration);
  if (!m_Cashier || !m_Checkout) co_return;
  m_Cashier->ScanAnimation();
  // Hidden before the counter is told, as the next sale may start inside that call and show the
  // bag again.
  if (m_ShoppingBag) m_ShoppingBag->SetActive(false);
  if (m_CashierSFX) m_CashierSFX->PlayCheckoutSFX();
  m_Checkout->CashierCompletedCheckout();
}

}  // namespace aisle
