/*
 * Builds the "Customers" object from the store plan and the customer tuning. The generator gets
 * the templates and spawn points, two managers get the lists for each level, and the customer
 * manager gets the door and the latest hour. The tutorial is linked last, since it needs the
 * finished manager.
 */
#include "content/art/people/look.h"
#include "content/art/store_plan.h"
#include "content/catalogue/store_tuning.h"
#include "content/scenes/store/store_parts.h"
#include "content/templates/people/customer_template.h"
#include "core/tutorial/onboarding_manager.h"
#include "customers/shoppers/customer_manager.h"

namespace aisle {

/// The shoppers: where they come from, the door they head for, when they come and what they want.
void BuildStoreCustomers(SceneObject& root, StoreParts& parts) {
  const CustomerLevelTuning& tuning = Tuning<CustomerLevelTuning>();
  root.Build("Customers", [&](SceneObject& object) {
    auto& generator = object.Add<CustomerGenerator>();
    // One template for each look, numbered from 0 to kCrowdLooks - 1.
    for (int look = 0; look < art::kCrowdLooks; ++look) generator.m_Customers.push_back(CustomerTemplate(look));
    for (const plan::Spot& spot : plan::kCustomerSpawns) {
      generator.SpawningTransforms.emplace_back(&object.AddChild("Spawn Point", spot.position, spot.Rotation()));
    }

    object.Add<CustomerStrategiesManager>().m_CustomerStrategies = tuning.strategies;
    auto& spawnSetting = object.Add<CustomerSpawnSettingManager>();
    spawnSetting.m_SpawnSettings = tuning.spawnSettings;

    auto& manager = object.Add<CustomerManager>();
    // Refers to the component added just above, so that one must be created first.
    manager.m_SpawnSetting = &spawnSetting;
    manager.m_StoreDoor = &object.AddChild("Store Door", plan::kCustomerDoor.position);
    // The hour means little without the flag set below it: 8 with the flag false is eight in the
    // evening, and with it true, eight in the morning.
    manager.m_LatestTimeToSpawnCustomer = tuning.latestSpawnHour;
    manager.m_AM = tuning.latestSpawnHourAM;

    // The tutorial is optional here; without it the customers are still complete.
    if (OnboardingManager* tutorial = parts.managers.tutorial) {
      tutorial->m_Customers = &manager;
      // A position that is already set is kept, and no extra object is made for it.
      if (!tutorial->m_FirstCustomerPosition) {
        tutorial->m_FirstCustomerPosition = &object.AddChild("Tutorial Customer", plan::kTutorialCustomerSpawn.position,
                                                             plan::kTutorialCustomerSpawn.Rotation());
      }
    }
  });
}

}  // namespace aisle
