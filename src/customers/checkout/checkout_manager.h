#pragma once

#include <vector>

#include "customers/checkout/checkout.h"
#include "goods/furniture/piece_registry.h"

namespace aisle {

class CashierRoster;

/// The counters that stand in the store, their cashiers, and the customers who wait for a place in a queue.
class CheckoutManager : public PieceRegistry<CheckoutManager, Checkout, CheckoutData> {
 public:
  // Set by the scene.
  Ref<CashierRoster> m_Roster;  ///< Without one, no counter gets a cashier of its own accord.

  /// The player has completed a sale. A cashier's sales are not announced.
  Event<> onCheckoutCompleted;

  void AddCheckout(Checkout& counter) { Register(counter); }
  void RemoveCheckout(Checkout& counter) { Unregister(counter); }
  /// A random one that is neither full nor being moved; null when there is none.
  Checkout* GetAvailableCheckout() const;

  /// It waits until a counter calls it, or it goes back to its pool.
  void AddAwaitingCustomer(CheckoutCustomer& customer);
  /// Takes up to that many off the list, those who have waited longest first.
  std::vector<Ref<CheckoutCustomer>> GetAwaitingCustomer(int amount);
  int AwaitingCount() const;

  const std::vector<Ref<Cashier>>& Cashiers() const { return m_Cashiers; }
  bool HasAvailableCashierSlot(int totalCashierCount);
  /// To the first counter that has none.
  void AddCashier(Cashier& cashier);
  void AddCashier(Checkout& counter, Cashier& cashier);
  void RemoveCashier(Cashier& cashier);

 private:
  struct Awaiting {
    Ref<CheckoutCustomer> customer;
    Lease visit;
  };

  void Start() override { SetupCheckouts(); }

  /// Once, at the start or for whoever needs the counters sooner.
  void SetupCheckouts();

  std::vector<Awaiting> m_CustomersAwaiting;
  std::vector<Ref<Cashier>> m_Cashiers;
  bool m_SetUp = false;
};

}  // namespace aisle
