#pragma once

#include "core/money/money_manager.h"
#include "core/save/element_records.h"

namespace aisle {

/// Books one payment of money owed. False when the money manager refused it, which it does only to a balance that is
/// already below minus the amount: then nothing moved, and the caller keeps the debt open.
bool BookPayment(float amount, MoneyManager::TransitionType type);

/// Removes that very record from the list. False when it is not there.
bool RemoveRecord(RecordList<PlayerPaymentData>& list, const PlayerPaymentData& record);

}  // namespace aisle
