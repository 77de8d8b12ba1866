/*
 * Loads the counters from the save once, picks one at random for a customer ready to pay, and
 * keeps those who found none in order of arrival. Each waiting entry pairs the customer with a
 * lease on its current visit, so that one who went home is passed over.
 */
#include "customers/checkout/checkout_manager.h"

#include "customers/checkout/checkout_customer.h"
#include "platform/random.h"

namespace aisle {

void CheckoutManager::SetupCheckouts() {
  // Raised before loading, so a call that comes back during it returns at once.
  if (std::exchange(m_SetUp, true)) return;
  SaveManager* saves = SaveManager::Find();
  if (!saves) return;
  LoadPieces(saves->Progression->CheckoutDatas);
}

Checkout* CheckoutManager::GetAvailableCheckout() const {
  std::vector<Checkout*> available;
  for (const auto& counter : Pieces()) {
    if (counter && !counter->Full() && counter->CurrentState() != Checkout::State::PLACING) available.push_back(counter);
  }
  if (available.empty()) return nullptr;
  return available[Random::Range(0, static_cast<int>(available.size()))];
}

// A customer that goes back to its pool leaves the list with it.
void CheckoutManager::AddAwaitingCustomer(CheckoutCustomer& customer) {
  const bool listed = std::ranges::any_of(m_CustomersAwaiting, [&](const Awaiting& awaiting) {
    return awaiting.customer.Get() == &customer;
  });
  if (!listed) m_CustomersAwaiting.push_back({Ref<CheckoutCustomer>(&customer), customer.ThisLife()});
}

std::vector<Ref<CheckoutCustomer>> CheckoutManager::GetAwaitingCustomer(int amount) {
  // Stale entries go first, so that they do not use up the amount: asking for 5 with 3 still
  // waiting gives 3, and a negative amount gives none.
  std::erase_if(m_CustomersAwaiting, [](const Awaiting& awaiting) { return !awaiting.customer || !awaiting.visit.Valid(); });
  const auto taken = static_cast<size_t>(std::clamp(amount, 0, static_cast<int>(m_CustomersAwaiting.size())));
  std::vector<Ref<CheckoutCustomer>> customers;
  for (size_t i = 0; i < taken; ++i) customers.push_back(m_CustomersAwaiting[i].customer);
  m_CustomersAwaiting.erase(m_CustomersAwaiting.begin(), m_CustomersAwaiting.begin() + static_cast<std::ptrdiff_t>(taken));
  return customers;
}

int CheckoutManager::AwaitingCount() const {
  return static_cast<int>(std::ranges::count_if(m_CustomersAwaiting, [](const Awaiting& awaiting) {
    return awaiting.customer && awaiting.visit.Valid();
  }));
}

bool CheckoutManager::HasAvailableCashierSlot(int totalCashierCount) {
  // The question may come before `Start`, when no counter is registered yet.
  SetupCheckouts();
  return static_cast<int>(Pieces().size()) >= totalCashierCount;
}

}  // namespace aisle
