/*
 * Keeps the hired staff as lists of IDs and the figures in the store as separate lists of
 * references, so a person can be on the payroll without standing on the floor. Awake points the ID
 * lists at the saved ones and Start spawns figures from them, so later hiring and firing edit the
 * save data directly. Hiring goes from the charge to the ID list and then to the figure; firing
 * takes the ID off first and the figure after it. Restockers also share a set of product IDs here,
 * which keeps two of them from choosing the same product.
 */
#include "customers/staff/employee_manager.h"

#include <algorithm>

#include "core/catalogue/id_manager.h"
#include "core/money/money_manager.h"
#include "core/save/save_manager.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/staff/restocker.h"
#include "platform/log.h"
#include "platform/pool.h"

namespace aisle {
namespace {

// Removes one entry at most: erasing 3 from 3, 5, 3 leaves 5, 3. An ID that is not listed changes
// nothing.
void EraseFirst(std::vector<int>& ids, int id) {
  if (const auto found = std::ranges::find(ids, id); found != ids.end()) ids.erase(found);
}

}  // namespace

// The generator.

Cashier* EmployeeGenerator::SpawnCashier(const Template& cashier) { return Pool::Spawn<Cashier>(cashier, &Object()); }

Restocker* EmployeeGenerator::SpawnRestocker(const Template& restocker, Vec3 position, Quat rotation) {
  return Pool::Spawn<Restocker>(restocker, position, rotation, &Object());
}

// The roster.

void EmployeeManager::Awake() {
  // Without a save manager the pointers stay on this object's own lists, so the other methods can
  // dereference them without a test.
  if (SaveManager* saves = SaveManager::Find()) {
    m_CashiersData = &saves->Employees->CashiersData;
    m_RestockersData = &saves->Employees->RestockersData;
  }
}

// A saved cashier beyond the number of counters stays off the floor, as on hiring, until a counter asks for one.
void EmployeeManager::LoadData() {
  // Sets the flag and tests its old value in one step, so a second call spawns nobody twice.
  if (std::exchange(m_Loaded, true)) return;
  CheckoutManager* counters = CheckoutManager::Find();
  int onFloor = 0;
  // Walks a copy, which keeps the loop valid even if the hired list changes while figures are
  // spawned.
  for (const int id : std::vector<int>(*m_CashiersData)) {
    // The count rises before the question: the first cashier asks about 1, the second about 2, and
    // the first refusal ends the loop. Without a checkout manager there is no limit.
    if (counters && !counters->HasAvailableCashierSlot(++onFloor)) break;
    SpawnCashier(id);
  }
  for (const int id : std::vector<int>(*m_RestockersData)) SpawnRestocker(id);
}

// False means that no money was taken, either for lack of funds or for lack of a money manager.
// Both hiring methods stop on it before they touch their lists.
bool EmployeeManager::Charge(float hiringCost) {
  MoneyManager* money = MoneyManager::Find();
  if (!money || !money->HasMoney(hiringCost)) return false;
  money->MoneyTransition(-hiringCost, MoneyManager::TransitionType::STAFF);
  return true;
}

void EmployeeManager::HireCashier(int cashierID, float hiringCost) {
  if (!Charge(hiringCost)) return;
  m_CashiersData->push_back(cashierID);
  CheckoutManager* counters = CheckoutManager::Find();
  // The new ID is already in the list, so the size includes it: a third hire asks about 3. On a
  // refusal the cashier stays hired and paid for, only without a figure.
  if (counters && counters->HasAvailableCashierSlot(static_cast<int>(m_CashiersData->size()))) SpawnCashier(cashierID);
}

// Makes the figure and lists it as active, but gives it no counter. SpawnCashier does that as a
// second step, while GetAvailableCashier hands the figure to its caller.
Cashier* EmployeeManager::CreateCashier(int cashierID) {
  const aisle::CashierSO* definition = IDManager::Instance()->CashierSO(cashierID);
  EmployeeGenerator* generator = EmployeeGenerator::Instance();
  if (!definition || !generator) return nullptr;
  Cashier* cashier = generator->SpawnCashier(definition->CashierPrefab);
  if (!cashier) return nullptr;
  cashier->SetCashierID(cashierID);
  m_ActiveCashiers.emplace_back(cashier);
  return cashier;
}

void EmployeeManager::SpawnCashier(int cashierID) {
  Cashier* cashier = CreateCashier(cashierID);
  if (!cashier) return;
  if (CheckoutManager* counters = CheckoutManager::Find()) counters->AddCashier(*cashier);
}

Cashier* EmployeeManager::GetAvailableCashier() {
  // Dead references go first: they would inflate the size compared below, and the search after it
  // dereferences the entries without a null test.
  std::erase_if(m_ActiveCashiers, [](const Ref<Cashier>& cashier) { return !cashier; });
  if (m_ActiveCashiers.size() >= m_CashiersData->size()) return nullptr;
  // Takes the first hired ID without a figure, in hiring order. With 1, 2, 3 hired and 1 and 3
  // active, it creates cashier 2.
  for (const int id : *m_CashiersData) {
    const bool active =
        std::ranges::any_of(m_ActiveCashiers, [id](const Ref<Cashier>& c) { return c->CashierID() == id; });
    if (!active) return CreateCashier(id);
  }
  return nullptr;
}

// A cashier who was hired while no counter was free has no figure to send away: that is no fault.
void EmployeeManager::FireCashier(int cashierID) {
  // Once the ID is off the list, GetAvailableCashier can no longer bring this cashier back, and
  // the wages stop counting it.
  EraseFirst(*m_CashiersData, cashierID);
  const bool onFloor = std::ranges::any_of(m_ActiveCashiers, [cashierID](const Ref<Cashier>& cashier) {
    return cashier && cashier->CashierID() == cashierID;
  });
  if (!onFloor) return Log::Info("Fired cashier ", cashierID, ", who had no counter");
  DespawnCashier(cashierID);
}

// Removes the figure only. The ID stays in the hired list, so a cashier despawned without being
// fired still earns wages and can be called again by GetAvailableCashier.
void EmployeeManager::DespawnCashier(int cashierID) {
  const auto found = std::ranges::find_if(m_ActiveCashiers, [cashierID](const Ref<Cashier>& cashier) {
    return cashier && cashier->CashierID() == cashierID;
  });
  if (found == m_ActiveCashiers.end()) return Log::Error("Couldn't find cashier with id: ", cashierID, " to despawn");
  // Copies the reference before the erase, which destroys the element that the iterator points to.
  const Ref<Cashier> cashier = *found;
  m_ActiveCashiers.erase(found);
  PoolCashier(*cashier);
}

void EmployeeManager::PoolCashier(Cashier& cashier) {
  Pool::Despawn(cashier);
  if (CheckoutManager* counters = CheckoutManager::Find()) counters->RemoveCashier(cashier);
}

void EmployeeManager::HireRestocker(int restockerID, float hiringCost) {
  if (!Charge(hiringCost)) return;
  m_RestockersData->push_back(restockerID);
  SpawnRestocker(restockerID);
}

void EmployeeManager::SpawnRestocker(int restockerID) {
  const aisle::RestockerSO* definition = IDManager::Instance()->RestockerSO(restockerID);
  SceneObject* spot = GetSpawnPosition(restockerID);
  EmployeeGenerator* generator = EmployeeGenerator::Instance();
  if (!definition || !generator) return;
  // The restocker remains hired even when no figure can be made, because HireRestocker has listed
  // the ID before it calls this.
  if (!spot) return Log::Error("Restocker ", restockerID, " has no spawn point");
  Restocker* restocker = generator->SpawnRestocker(definition->RestockerPrefab, spot->Position(), spot->Rotation());
  if (!restocker) return;
  restocker->SetRestockerID(restockerID);
  m_ActiveRestockers.emplace_back(restocker);
}

void EmployeeManager::FireRestocker(int restockerID) {
  EraseFirst(*m_RestockersData, restockerID);
  DespawnRestocker(restockerID);
}

void EmployeeManager::DespawnRestocker(int restockerID) {
  const auto found = std::ranges::find_if(m_ActiveRestockers, [restockerID](const Ref<Restocker>& restocker) {
    return restocker && restocker->RestockerID() == restockerID;
  });
  if (found == m_ActiveRestockers.end()) {
    return Log::Error("Couldn't find restocker with id: ", restockerID, " to despawn");
  }
  const Ref<Restocker> restocker = *found;
  m_ActiveRestockers.erase(found);
  // Must come before the despawn: Restocker::OnDespawn merely forgets the carried box, whereas
  // this takes it out of the stock and returns it to its pool.
  restocker->DropTheBox();
  Pool::Despawn(*restocker);
}

bool EmployeeManager::IsCashierHired(int cashierID) const { return std::ranges::count(*m_CashiersData, cashierID) > 0; }

bool EmployeeManager::IsRestockerHired(int restockerID) const {
  return std::ranges::count(*m_RestockersData, restockerID) > 0;
}

SceneObject* EmployeeManager::GetSpawnPosition(int restockerID) const {
  // IDs count from 1. With three positions, ID 1 gives entry 0 and ID 3 gives entry 2, while 0 and
  // 4 give null. The test precedes the cast, where a negative index would wrap to a huge one.
  if (restockerID < 1 || restockerID > static_cast<int>(m_RestockerSpawnPositions.size())) return nullptr;
  return m_RestockerSpawnPositions[static_cast<size_t>(restockerID - 1)].Get();
}

// A set, not a count: occupying a product twice is the same as once, and a single release frees
// it.
void EmployeeManager::OccupyProductID(int productID, bool occupy) {
  if (occupy) {
    m_OccupiedProductsByRestockers.insert(productID);
  } else {
    m_OccupiedProductsByRestockers.erase(productID);
  }
}

bool EmployeeManager::IsProductOccupied(int productID) const {
  return m_OccupiedProductsByRestockers.contains(productID);
}

// Wages.

float EmployeeManager::CashierWages() const {
  float wages = 0;
  for (const int id : *m_CashiersData) {
    // An ID that the catalogue does not know adds nothing. An ID listed twice is paid twice.
    if (const aisle::CashierSO* cashier = IDManager::Instance()->CashierSO(id)) wages += cashier->DailyWage;
  }
  return wages;
}

float EmployeeManager::RestockerWages() const {
  float wages = 0;
  for (const int id : *m_RestockersData) {
    if (const aisle::RestockerSO* restocker = IDManager::Instance()->RestockerSO(id)) wages += restocker->DailyWage;
  }
  return wages;
}

std::vector<PlayerPaymentData> EmployeeManager::OverduePayments() const {
  std::vector<PlayerPaymentData> payments;
  if (m_CashiersData->empty()) return payments;
  payments.push_back(
      {.Date = 0, .Amount = CashierWages(), .PaymentType = PlayerPaymentType::STAFF, .LatePaymentFee = 0});
  return payments;
}

std::vector<PlayerPaymentData> EmployeeManager::RestockerOverduePayments() const {
  std::vector<PlayerPaymentData> payments;
  if (m_RestockersData->empty()) return payments;
  payments.push_back(
      {.Date = 0, .Amount = RestockerWages(), .PaymentType = PlayerPaymentType::STAFF, .LatePaymentFee = 0});
  return payments;
}

}  // namespace aisle
