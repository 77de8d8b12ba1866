#pragma once

#include <set>
#include <vector>

#include "core/save/element_records.h"
#include "core/singleton.h"
#include "customers/checkout/cashier/cashier.h"

namespace aisle {

class Restocker;

/// Creates the staff's figures from their templates, below itself.
class EmployeeGenerator : public Singleton<EmployeeGenerator> {
 public:
  /// At the template's own local pose.
  aisle::Cashier* SpawnCashier(const Template& cashier);
  Restocker* SpawnRestocker(const Template& restocker, Vec3 position, Quat rotation);
};

/// Who is hired, who stands in the store, and which products the restockers are working on.
class EmployeeManager : public Singleton<EmployeeManager>, public CashierRoster {
 public:
  // Set by the scene.
  std::vector<Ref<SceneObject>> m_RestockerSpawnPositions;  ///< Entry ID - 1: where that restocker starts and waits.

  void HireCashier(int cashierID, float hiringCost);
  void HireRestocker(int restockerID, float hiringCost);
  void FireCashier(int cashierID);
  void FireRestocker(int restockerID);
  bool IsCashierHired(int cashierID) const;
  bool IsRestockerHired(int restockerID) const;

  aisle::Cashier* GetAvailableCashier() override;
  void DespawnCashier(int cashierID) override;
  /// Sends the figure back to its pool, then takes it off its counter.
  void PoolCashier(aisle::Cashier& cashier);
  /// Null for an ID without a spawn point.
  SceneObject* GetSpawnPosition(int restockerID) const;

  void OccupyProductID(int productID, bool occupy);
  bool IsProductOccupied(int productID) const;

  /// The cashiers' wages for one day, as one record; empty while no cashier is hired. Moves no money.
  std::vector<PlayerPaymentData> OverduePayments() const;
  /// The same for the restockers, whose wages are a line of their own.
  std::vector<PlayerPaymentData> RestockerOverduePayments() const;
  /// Dollars a day.
  float CashierWages() const;
  float RestockerWages() const;

  const std::vector<int>& CashiersData() const { return *m_CashiersData; }
  const std::vector<int>& RestockersData() const { return *m_RestockersData; }
  const std::vector<Ref<aisle::Cashier>>& ActiveCashiers() const { return m_ActiveCashiers; }
  const std::vector<Ref<Restocker>>& ActiveRestockers() const { return m_ActiveRestockers; }

 private:
  void Awake() override;
  void Start() override { LoadData(); }

  void LoadData();
  void SpawnCashier(int cashierID);
  aisle::Cashier* CreateCashier(int cashierID);
  void SpawnRestocker(int restockerID);
  void DespawnRestocker(int restockerID);
  bool Charge(float hiringCost);

  std::vector<int> m_OwnCashiers;
  std::vector<int> m_OwnRestockers;
  std::vector<int>* m_CashiersData = &m_OwnCashiers;  ///< The saved list itself, once woken.
  std::vector<int>* m_RestockersData = &m_OwnRestockers;
  std::vector<Ref<aisle::Cashier>> m_ActiveCashiers;
  std::vector<Ref<Restocker>> m_ActiveRestockers;
  std::set<int> m_OccupiedProductsByRestockers;
  bool m_Loaded = false;
};

}  // namespace aisle
