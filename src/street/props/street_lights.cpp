/*
 * Listens to the day clock: the hourly event lights the lamps once the set hour is reached, and a
 * new day puts them out. Each lamp waits out its own random delay, whose handle is kept so that it
 * can be stopped.
 */
#include "street/props/street_lights.h"

#include "core/day/day_cycle_manager.h"
#include "platform/random.h"
#include "platform/rendering/lighting.h"

namespace aisle {

void StreetLights::Start() {
  // Lamps are switched by activating their objects, so those that start switched off must be found
  // too.
  m_Lights = m_StreetLights->ComponentsBelow<Light>(Include::Inactive);
  auto* clock = DayCycleManager::Instance();
  if (!clock) return;
  m_Subscriptions = {
      clock->OnFullHour.Add(this, &StreetLights::CheckTime),
      clock->OnStartedNewDay.Add(this, &StreetLights::TurnOffLights),
      clock->OnDisabled.Add(this, &StreetLights::OnDayCycleDisabled),
  };
}

void StreetLights::CheckTime() {
  const DayCycleManager& clock = *DayCycleManager::Instance();
  // The hour stays reached for later hours, so without the flag each one would queue another round
  // of switch-ons.
  if (clock.HasReached(m_HourToTurningOnLights, m_AM) && !m_LightsOn) TurnOnLights();
}

void StreetLights::TurnOnLights() {
  m_LightsOn = true;
  for (const Ref<Light>& light : m_Lights) {
    const float delay = Random::Range(m_RandomTimeBetweenLights);
    Ref<SceneObject> lamp = &light->Object();
    m_PendingSwitchOns.push_back(CallAfter(delay, [lamp] { if (lamp) lamp->SetActive(true); }, Clock::Real));
  }
}

void StreetLights::TurnOffLights() {
  for (const TaskHandle& pending : m_PendingSwitchOns) pending.Stop();
  m_PendingSwitchOns.clear();
  for (const Ref<Light>& light : m_Lights) {
    if (light) light->Object().SetActive(false);
  }
  m_LightsOn = false;
}

void StreetLights::OnDayCycleDisabled() {
  for (const Subscription& subscription : m_Subscriptions) subscription.Cancel();
  m_Subscriptions.clear();
}

}  // namespace aisle
