/*
 * Sends shoppers to the store door at random intervals while spawning is on, and draws up the
 * shopping lists they follow. The store level selects both the interval and the strategy behind a
 * list. Opening the store starts the stream, and the clock's full hours end it once it is late;
 * the day's end returns everyone still about to the pool. Around a save, goods in unfinished carts
 * are written into the slot records and then taken out again, so the two save handlers must run as
 * a pair.
 */
#include "customers/shoppers/customer_manager.h"

#include "core/day/day_cycle_manager.h"
#include "core/money/money_manager.h"
#include "core/store/store_level_manager.h"
#include "core/store/store_status.h"
#include "customers/shoppers/customer.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/licences/product_license_manager.h"
#include "platform/pool.h"
#include "platform/random.h"

namespace aisle {
namespace {

constexpr int kNoon = 12;

// Without a level manager the store counts as level 0.
int StoreLevel() {
  const auto* level = StoreLevelManager::Find();
  return level ? level->CurrentLevel() : 0;
}

/// The first entry whose levels hold the store's; past them all, the last.
template <class T>
const T& ForLevel(const std::vector<T>& entries, Vec2i T::*range) {
  // Both ends of a range are inclusive, and where ranges overlap the earlier entry wins. A level
  // in a gap between ranges also gets the last entry. The list must not be empty, since back() is
  // then undefined.
  const int level = StoreLevel();
  for (const T& entry : entries) {
    if ((entry.*range).x <= level && level <= (entry.*range).y) return entry;
  }
  return entries.back();
}

// The lists can still hold customers that have gone back to the pool, so code that walks them
// filters with this first.
bool OutOfPool(const Ref<Customer>& customer) { return customer && !Pool::IsWaiting(customer->Object()); }

}  // namespace

const CustomerSpawnSettingSO& CustomerSpawnSettingManager::CurrentSetting() const {
  return ForLevel(m_SpawnSettings, &CustomerSpawnSettingSO::PlayerLevelRange);
}

float CustomerSpawnSettingManager::GetCustomerSpawningTime() const {
  const Vec2 range = CurrentSetting().SpawnTimeRange;
  return Random::Range(range.x, range.y);
}

const CustomerStrategySO& CustomerStrategiesManager::CurrentStrategy() const {
  return ForLevel(m_CustomerStrategies, &CustomerStrategySO::LevelRange);
}

// The generator.

const Template& CustomerGenerator::RandomTemplate() const {
  // The upper bound of the integer Range is exclusive, so the size itself is never drawn. At least
  // one template is needed.
  return m_Customers[Random::Range(0, int(m_Customers.size()))];
}

Vec3 CustomerGenerator::RandomSpawnPosition() const {
  if (SpawningTransforms.empty()) return Object().Position();
  return SpawningTransforms[Random::Range(0, int(SpawningTransforms.size()))]->Position();
}

Customer* CustomerGenerator::Spawn() {
  // With no spawn points set, customers appear at the generator's own position.
  if (SpawningTransforms.empty()) return Spawn(Object().Position());
  const SceneObject& point = *SpawningTransforms[Random::Range(0, int(SpawningTransforms.size()))];
  return Pool::Spawn<Customer>(RandomTemplate(), point.Position(), point.Rotation(), &Object());
}

Customer* CustomerGenerator::Spawn(Vec3 position) {
  return Pool::Spawn<Customer>(RandomTemplate(), position, Quat(1, 0, 0, 0), &Object());
}

void CustomerGenerator::DeSpawn(Customer& customer) { Pool::Despawn(customer); }

// The manager.

void CustomerManager::OnEnable() {
  auto& clock = *DayCycleManager::Instance();
  // These are kept as well as being tied to this enabling, so that they can be cancelled early
  // when the clock goes away first.
  m_ClockSubscriptions = {
      clock.OnDayFinished.Add(this, &CustomerManager::FinishedTheDay).While(ThisEnabling()),
      clock.OnFullHour.Add(this, &CustomerManager::StopSpawningCustomerAtNight).While(ThisEnabling()),
      clock.OnDisabled.Add(this, &CustomerManager::OnDayCycleManagerDisabled).While(ThisEnabling()),
  };
  StoreStatus::Instance()
      ->onStoreStatusChaned.Add(this, &CustomerManager::SpawnCustomersOnStoresOpened)
      .While(ThisEnabling());
  if (SaveManager* saves = SaveManager::Find()) {
    saves->onBeforeSave.Add(this, [this, saves] { PutCartsBackForTheSave(*saves); }).While(ThisEnabling());
    saves->onAfterSave.Add(this, [this, saves] { TakeCartsBackAfterTheSave(*saves); }).While(ThisEnabling());
  }
}

void CustomerManager::PutCartsBackForTheSave(SaveManager& saves) {
  m_PutBack.clear();
  const DisplayManager* displays = DisplayManager::Find();
  if (!displays) return;
  // A reference into the progression itself: the counts raised below are the ones the save writes,
  // hence the copy taken next.
  OrderedMap<int, int>& displayed = saves.Progression->DisplayedProductData;
  m_DisplayedBefore = displayed;
  for (const auto* customers : {&m_ActiveCustomers, &m_ScriptedCustomers}) {
    for (const Ref<Customer>& customer : *customers) {
      // A shopper that has finished is left out, so goods already paid for do not return to the
      // shelves.
      if (OutOfPool(customer) && !customer->FinishedShopping()) PutBackForTheSave(*customer, *displays, displayed);
    }
  }
}

void CustomerManager::PutBackForTheSave(Customer& customer, const DisplayManager& displays,
                                        OrderedMap<int, int>& displayed) {
  for (const auto& [productID, count] : customer.ShoppingCart().Products) {
    const auto* slots = displays.GetDisplaySlots(productID);
    int left = count;
    for (size_t i = 0; slots && i < slots->size() && left > 0; ++i) {
      DisplaySlot* slot = (*slots)[i].Get();
      // A slot listed for the product may hold another by now, so its current product is checked
      // too.
      if (!slot || slot->ProductID() != productID || slot->Full()) continue;
      ItemQuantity& record = *slot->Data();
      // The count is noted before the first unit goes in, as this is the value that is restored
      // after the save.
      m_PutBack.emplace_back(slot->Data(), record.FirstItemCount());
      // Fullness is asked again after each unit. With 5 units in the cart and room for 3 in this
      // slot, 2 go on to the next slot; what fits nowhere is left out of the save.
      while (left > 0 && !slot->Full()) {
        record.SetFirstItemCount(record.FirstItemCount() + 1);
        ++displayed[productID];
        --left;
      }
    }
  }
}

void CustomerManager::TakeCartsBackAfterTheSave(SaveManager& saves) {
  // Nothing was put back, so the displayed counts were not raised either and need no restoring.
  if (m_PutBack.empty()) return;
  // Last first, since a record can have taken units back for more than one shopper.
  for (auto it = m_PutBack.rbegin(); it != m_PutBack.rend(); ++it) it->first->SetFirstItemCount(it->second);
  m_PutBack.clear();
  saves.Progression->DisplayedProductData = std::move(m_DisplayedBefore);
  m_DisplayedBefore = {};
}

void CustomerManager::OnDayCycleManagerDisabled() {
  for (const Subscription& subscription : m_ClockSubscriptions) subscription.Cancel();
  m_ClockSubscriptions.clear();
}

bool CustomerManager::TooLateToSpawnCustomers() const {
  const auto& clock = *DayCycleManager::Instance();
  int hour = clock.CurrentHour();
  // Maps 12 to 0 and 19 to 7. With the defaults, 7 in the evening is therefore too late, while 7
  // in the morning fails the AM test and noon is still early enough.
  if (hour > kNoon - 1) hour -= kNoon;
  return hour >= m_LatestTimeToSpawnCustomer && clock.AM() == m_AM;
}

void CustomerManager::SetCanSpawnCustomer(bool can) {
  m_SpawnCustomer = can;
  if (!can) {
    // Ends the endless generation loop; customers already sent out carry on with their visits.
    StopRoutines();
  } else if (!TooLateToSpawnCustomers()) {
    StartRoutine(CustomerGeneration());
  }
}

Routine CustomerManager::CustomerGeneration() {
  while (true) {
    // The first customer comes at once, and the wait follows. The interval is drawn anew each
    // round, so a new store level counts from the next wait on.
    SpawnCustomer();
    co_await Seconds(m_SpawnSetting->GetCustomerSpawningTime());
  }
}

void CustomerManager::SendToDoor(Customer& customer) { customer.GoToStore(m_StoreDoor->Position()); }

void CustomerManager::SpawnCustomer() {
  Customer* customer = CustomerGenerator::Instance()->Spawn();
  if (!customer) return;
  std::erase_if(m_ActiveCustomers, [](const Ref<Customer>& other) { return !OutOfPool(other); });
  m_ActiveCustomers.emplace_back(customer);
  SendToDoor(*customer);
}

void CustomerManager::SpawnCustomer(Vec3 position) {
  Customer* customer = CustomerGenerator::Instance()->Spawn(position);
  if (!customer) return;
  std::erase_if(m_ScriptedCustomers, [](const Ref<Customer>& other) { return !OutOfPool(other); });
  m_ScriptedCustomers.emplace_back(customer);
  SendToDoor(*customer);
}

bool CustomerManager::AnyCustomers() const {
  return std::ranges::any_of(m_ActiveCustomers, OutOfPool) || std::ranges::any_of(m_ScriptedCustomers, OutOfPool);
}

void CustomerManager::SpawnCustomersOnStoresOpened(bool open) {
  // Closing does not stop the stream here. The flag keeps a reopening from starting a second loop
  // beside the first.
  if (!open || m_SpawnCustomer) return;
  const auto* tutorial = OnboardingManager::Find();
  const bool tutorialOver = !tutorial || tutorial->Completed() || tutorial->SkipOnboarding;
  // Lateness is tested here as well because SetCanSpawnCustomer(true) raises the flag even when it
  // starts no loop, and a raised flag would make the next opening return early.
  if (tutorialOver && !TooLateToSpawnCustomers()) SetCanSpawnCustomer(true);
}

void CustomerManager::StopSpawningCustomerAtNight() {
  if (!TooLateToSpawnCustomers()) return;
  SetCanSpawnCustomer(false);
  // With no money left, one more customer is sent on each full hour that is too late, although the
  // stream has ended.
  if (MoneyManager::Instance()->Money() <= 0) SpawnCustomer();
}

/// The tutorial's customers leave too: nobody would come to serve them in the night, and the tutorial sends them
/// again in the morning.
void CustomerManager::FinishedTheDay() {
  auto& generator = *CustomerGenerator::Instance();
  for (auto* list : {&m_ActiveCustomers, &m_ScriptedCustomers}) {
    // Walks a copy, so that a change to the list during a despawn cannot upset the loop.
    for (const Ref<Customer>& customer : std::vector(*list)) {
      if (OutOfPool(customer)) generator.DeSpawn(*customer);
    }
    list->clear();
  }
}

// The shopping list.

int CustomerManager::LargestBasket(const CustomerStrategySO& strategy) {
  constexpr float kLargestChance = 200;  ///< A price below cost; the factor of a bargain is at most 1.
  const float count = static_cast<float>(strategy.MaxProductCountToBuy);
  // Each kind is rounded up before multiplying. At most 4 kinds of up to 3 units give 4 * ceil(200
  // * 3 / 100) = 24.
  return strategy.MaxProductVariantsCountToBuy * static_cast<int>(std::ceil(kLargestChance * 1 * count / 100));
}

std::vector<int> CustomerManager::GetRandomProducts(const std::vector<int>& ids, int amount) {
  std::vector<int> taken;
  if (amount <= 0) return taken;
  std::vector<int> left = ids;
  // Asking for 5 out of 3 IDs yields all 3, in random order. Each draw removes its entry from the
  // copy, so no entry is taken twice.
  const int count = std::min<int>(amount, static_cast<int>(left.size()));
  for (int i = 0; i < count; ++i) {
    const int index = Random::Range(0, static_cast<int>(left.size()));
    taken.push_back(left[index]);
    left.erase(left.begin() + index);
  }
  return taken;
}

ItemQuantity CustomerManager::CreateShoppingList() {
  // Copied into the member, so the whole list is drawn up under one strategy.
  m_CurrentStrategy = CustomerStrategiesManager::Instance()->CurrentStrategy();
  const int kinds = Random::Range(1, m_CurrentStrategy.MaxProductVariantsCountToBuy + 1);
  m_TotalProductCount_ToBuy = kinds;
  m_ProductsToBuy.clear();
  m_ShoppingList = {};

  const float n = static_cast<float>(kinds);
  // The displayed share rounds up and the other two round down, which favours goods that are on
  // the shelves. For 5 kinds at rates of 60, 30 and 10 this gives 3, 1 and 0, so fewer kinds than
  // drawn can result.
  m_ProductCount_ToBePickedFrom_DisplayedProducts =
      static_cast<int>(std::ceil(m_CurrentStrategy.DisplayedProductsRate * n / 100));
  m_ProductCount_ToBePickedFrom_UnlockedProducts =
      static_cast<int>(std::floor(m_CurrentStrategy.UnlockedProductsRate * n / 100));
  m_ProductCount_ToBePickedFrom_ExpectedProducts =
      static_cast<int>(std::floor(m_CurrentStrategy.ExpectedProductsRate * n / 100));

  // A product can come from more than one source. The repeat is dropped and not replaced, which
  // shortens the list; if the sources yield nothing, the list is empty.
  const auto add = [this](const std::vector<int>& ids) {
    for (int id : ids) {
      if (std::ranges::find(m_ProductsToBuy, id) == m_ProductsToBuy.end()) m_ProductsToBuy.push_back(id);
    }
  };
  const auto* inventory = InventoryManager::Find();
  const auto* licences = ProductLicenseManager::Find();
  // Displayed products are added first, so they also come first in the order of visits.
  if (inventory)
    add(GetRandomProducts(inventory->DisplayedProducts(), m_ProductCount_ToBePickedFrom_DisplayedProducts));
  if (licences) {
    add(GetRandomProducts(licences->UnlockedProducts(), m_ProductCount_ToBePickedFrom_UnlockedProducts));
    add(GetRandomProducts(licences->ProductsExpectedByLevel(), m_ProductCount_ToBePickedFrom_ExpectedProducts));
  }
  // Every kind gets between 1 and the strategy's maximum, both included.
  for (int id : m_ProductsToBuy)
    m_ShoppingList.Products[id] = Random::Range(1, m_CurrentStrategy.MaxProductCountToBuy + 1);
  return m_ShoppingList;
}

}  // namespace aisle
