/*
 * Books payments as negative money transitions, and takes a record out of a list by its address
 * rather than by equal contents.
 */
#include "management/finance/payments.h"

#include <algorithm>

namespace aisle {

bool BookPayment(float amount, MoneyManager::TransitionType type) {
  MoneyManager& money = *MoneyManager::Instance();
  // An amount of 50 becomes -50: a balance of -60 refuses it, one of -50 still pays.
  const float cost = -amount;
  if (cost < 0 && money.Money() < cost) return false;
  money.MoneyTransition(cost, type);
  return true;
}

bool RemoveRecord(RecordList<PlayerPaymentData>& list, const PlayerPaymentData& record) {
  const auto found = std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry.get() == &record; });
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace aisle
