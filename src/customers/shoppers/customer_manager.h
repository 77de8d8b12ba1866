#pragma once

#include <vector>

#include "core/catalogue/settings.h"
#include "core/save/element_records.h"
#include "core/save/save_manager.h"
#include "core/singleton.h"
#include "core/tutorial/onboarding_manager.h"
#include "platform/scene/template.h"

namespace aisle {

class Customer;
class DisplayManager;

/// Picks the seconds between two customers for the store level.
class CustomerSpawnSettingManager : public Component {
 public:
  // Set by the scene. At least one; the last also serves every level beyond the ranges.
  std::vector<CustomerSpawnSettingSO> m_SpawnSettings;

  const CustomerSpawnSettingSO& CurrentSetting() const;
  float GetCustomerSpawningTime() const;
};

/// Picks how customers fill their lists at the store level.
class CustomerStrategiesManager : public Singleton<CustomerStrategiesManager> {
 public:
  // Set by the scene. At least one; the last also serves every level beyond the ranges.
  std::vector<CustomerStrategySO> m_CustomerStrategies;

  const CustomerStrategySO& CurrentStrategy() const;
};

/// Makes customers from their templates, and takes them back.
class CustomerGenerator : public Singleton<CustomerGenerator> {
 public:
  // Set by the scene.
  std::vector<Template> m_Customers;                 ///< Each carries a `Customer`.
  std::vector<Ref<SceneObject>> SpawningTransforms;  ///< Where they come from, and where they leave to.

  /// At a random spawn point.
  Customer* Spawn();
  /// Facing +Z.
  Customer* Spawn(Vec3 position);
  void DeSpawn(Customer& customer);
  Vec3 RandomSpawnPosition() const;

 private:
  const Template& RandomTemplate() const;
};

/// Decides when customers come, and what each wants.
class CustomerManager : public Singleton<CustomerManager>, public CustomerSource {
 public:
  // Set by the scene.
  Ref<CustomerSpawnSettingManager> m_SpawnSetting;
  Ref<SceneObject> m_StoreDoor;
  int m_LatestTimeToSpawnCustomer = 7;  ///< On the 12-hour clock; noon counts as 0.
  bool m_AM = false;

  bool CanSpawnCustomer() const { return m_SpawnCustomer; }
  /// On starts the stream of customers, unless it is too late; off ends it.
  void SetCanSpawnCustomer(bool can) override;
  bool TooLateToSpawnCustomers() const;

  void SpawnCustomer();
  /// For the tutorial: the customer is not one of the day's stream, but leaves at the day's end all the same.
  void SpawnCustomer(Vec3 position) override;
  /// Someone sent by the stream or by the tutorial is still about.
  bool AnyCustomers() const override;
  const std::vector<Ref<Customer>>& ActiveCustomers() const { return m_ActiveCustomers; }

  /// Kinds in the order to visit them, each with the count wanted.
  ItemQuantity CreateShoppingList();
  /// The most units that a customer of this strategy can take, bargains included: each kind can double its count.
  static int LargestBasket(const CustomerStrategySO& strategy);
  /// Up to `amount` distinct IDs, in the order drawn.
  static std::vector<int> GetRandomProducts(const std::vector<int>& ids, int amount);

 private:
  void OnEnable() override;

  Routine CustomerGeneration();
  void SendToDoor(Customer& customer);
  void SpawnCustomersOnStoresOpened(bool open);
  void StopSpawningCustomerAtNight();
  void FinishedTheDay();
  void OnDayCycleManagerDisabled();
  /// A save keeps no customers. What shoppers carry and have not paid for goes into the saved game on the shelves
  /// that it fits on, as if put back, so that it is not lost with them; the shelves in the store stay as they are.
  void PutCartsBackForTheSave(SaveManager& saves);
  void TakeCartsBackAfterTheSave(SaveManager& saves);
  void PutBackForTheSave(Customer& customer, const DisplayManager& displays, OrderedMap<int, int>& displayed);

  bool m_SpawnCustomer = false;
  /// While a save copies the records: each slot's record that took units back, with its count before.
  std::vector<std::pair<std::shared_ptr<ItemQuantity>, int>> m_PutBack;
  OrderedMap<int, int> m_DisplayedBefore;
  std::vector<Ref<Customer>> m_ActiveCustomers;
  std::vector<Ref<Customer>> m_ScriptedCustomers;  ///< The tutorial's.
  std::vector<Subscription> m_ClockSubscriptions;

  // The last list drawn.
  ItemQuantity m_ShoppingList;
  int m_TotalProductCount_ToBuy = 0;
  int m_ProductCount_ToBePickedFrom_DisplayedProducts = 0;
  int m_ProductCount_ToBePickedFrom_UnlockedProducts = 0;
  int m_ProductCount_ToBePickedFrom_ExpectedProducts = 0;
  CustomerStrategySO m_CurrentStrategy;
  std::vector<int> m_ProductsToBuy;
};

}  // namespace aisle
