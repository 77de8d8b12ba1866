#pragma once

#include "core/singleton.h"

namespace aisle {

/// Books every change of the balance, which lives in the saved progress.
class MoneyManager : public Singleton<MoneyManager> {
 public:
  enum class TransitionType {
    NONE, CHECKOUT_INCOME, SUPPLY_COSTS, UPGRADE_COSTS, RENT, BILLS, LOAN_INCOME, LOAN_PAYMENT, STAFF, FURNITURE_SALE,
    CHANGE_STORE_NAME
  };

  Event<float, TransitionType> onMoneyTransition;
  Event<> onDisabled;

  float Money() const;
  /// Announces nothing.
  void SetMoney(float money);
  bool HasMoney(float amount) const { return amount <= Money(); }

  /// A cost is negative, and is booked even when it takes the balance below zero. It is refused only when the balance
  /// is already lower than the signed amount. Nothing is rounded.
  void MoneyTransition(float amount, TransitionType type);
  /// Announces it without touching the balance.
  void RecordMoneyTransitionAs(float amount, TransitionType type) { onMoneyTransition(amount, type); }

 private:
  void OnDisable() override { onDisabled(); }
};

}  // namespace aisle
