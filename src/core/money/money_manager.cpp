/*
 * Reads and writes the balance directly in the saved progression, keeps no copy of it, and tells
 * listeners of a transition only once the balance has changed.
 */
#include "core/money/money_manager.h"

#include "core/save/save_manager.h"

namespace aisle {

float MoneyManager::Money() const { return SaveManager::Instance()->Progression->Money; }

void MoneyManager::SetMoney(float money) { SaveManager::Instance()->Progression->Money = money; }

void MoneyManager::MoneyTransition(float amount, TransitionType type) {
  if (amount == 0 || (amount < 0 && Money() < amount)) return;
  SetMoney(Money() + amount);
  onMoneyTransition(amount, type);
}

}  // namespace aisle
