#pragma once

#include "platform/scene/component.h"

namespace aisle {

class Animator;

/// The figure behind a counter.
class Cashier : public Component {
 public:
  // Set by the template.
  Ref<Animator> m_Animator;

  int CashierID() const { return m_CashierID; }
  void SetCashierID(int id) { m_CashierID = id; }

  void ScanAnimation();
  void TakePaymentAnimation();

 private:
  int m_CashierID = -1;
};

/// What the counters ask of the staff's roster.
class CashierRoster {
 public:
  /// Spawns a hired cashier who is not at work. Null when there is none.
  virtual Cashier* GetAvailableCashier() = 0;
  /// Takes it off its counter and off the floor. It stays hired.
  virtual void DespawnCashier(int cashierID) = 0;

 protected:
  ~CashierRoster() = default;
};

}  // namespace aisle
