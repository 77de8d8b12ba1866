#pragma once

#include "platform/scene/component.h"

namespace aisle {

class Cashier;
class Checkout;
class SFXInstance;

/// Serves a counter's customers while it has a cashier. It is enabled for just that long.
class AutomatedCheckout : public Component {
 public:
  // Set by the template. Times are in seconds.
  Ref<SceneObject> m_CashierPos;
  Ref<Checkout> m_Checkout;
  Ref<SceneObject> m_ShoppingBag;
  float m_ScanningInterval = 1;
  float m_IntervalAfterScanningAll = 1;
  float m_TakingPaymentInterval = 1;
  float m_FinishingPaymentDuration = 1;
  Ref<SFXInstance> m_CashierSFX;

  AutomatedCheckout() { SetEnabled(false); }

  /// -1 without a cashier.
  int CurrentCashierID() const;
  aisle::Cashier* Cashier() const { return m_Cashier; }

  void Setup(aisle::Cashier& cashier);
  void RemoveCashier();
  void UpdateCashiersPosition();

  void StartCashierCheckout();
  void FinishCheckout(bool paymentViaCreditCard);
  /// Gives up the sale wherever it stands.
  void StopCashierCheckout();

 private:
  Routine ScanBelt();
  Routine TakePayment(bool viaCreditCard);

  Ref<aisle::Cashier> m_Cashier;
};

}  // namespace aisle
