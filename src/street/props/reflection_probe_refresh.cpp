/*
 * Clock events and a timer both lead to RefreshProbe. The hourly event only raises m_Refresh once
 * the set hour comes, and FixedUpdate then renders each time the refresh rate has passed; a new
 * day renders directly and leaves the timer as it was.
 */
#include "street/props/reflection_probe_refresh.h"

#include "core/day/day_cycle_manager.h"
#include "platform/clock.h"
#include "platform/rendering/lighting.h"

namespace aisle {

void ReflectionProbeRefresh::Awake() { m_ReflectionProbe = Object().Get<ReflectionProbe>(); }

void ReflectionProbeRefresh::Start() {
  auto* clock = DayCycleManager::Instance();
  if (!clock) return;
  m_Subscriptions = {
      clock->OnFullHour.Add(this, &ReflectionProbeRefresh::CheckTime),
      clock->OnStartedNewDay.Add(this, &ReflectionProbeRefresh::RefreshProbe),
      clock->OnDisabled.Add(this, &ReflectionProbeRefresh::OnDayCycleDisabled),
  };
}

void ReflectionProbeRefresh::CheckTime() {
  const DayCycleManager& clock = *DayCycleManager::Instance();
  if (clock.CurrentHour() == m_HourToStartRefreshing && clock.AM() == m_AM) m_Refresh = true;
}

void ReflectionProbeRefresh::FixedUpdate() {
  if (!m_Refresh) return;
  const auto now = static_cast<float>(Time::Now());
  // With a rate of 20 and a last refresh at 100, the next comes at the first fixed step from 120
  // on.
  if (now - m_LastRefreshTime < m_RefreshRate) return;
  m_LastRefreshTime = now;
  RefreshProbe();
}

void ReflectionProbeRefresh::RefreshProbe() {
  if (m_ReflectionProbe) m_ReflectionProbe->Render();
}

void ReflectionProbeRefresh::OnDayCycleDisabled() {
  for (const Subscription& subscription : m_Subscriptions) subscription.Cancel();
  m_Subscriptions.clear();
}

}  // namespace aisle
