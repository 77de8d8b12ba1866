#pragma once

#include <vector>

#include "platform/event.h"
#include "platform/scene/component.h"

namespace aisle {

class ReflectionProbe;

/// Has the reflection probe's picture taken again every so often from an hour on, so that the shop's glass follows
/// the daylight, and once each new morning.
class ReflectionProbeRefresh : public Component {
 public:
  // Set by the scene.
  int m_HourToStartRefreshing = 5;  ///< As the clock holds it: 1 to 12.
  bool m_AM = false;
  float m_RefreshRate = 20;  ///< Seconds of game time.

  void CheckTime();
  void RefreshProbe();
  void OnDayCycleDisabled();

  bool Refreshing() const { return m_Refresh; }

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  Ref<ReflectionProbe> m_ReflectionProbe;
  bool m_Refresh = false;
  float m_LastRefreshTime = 0;
  std::vector<Subscription> m_Subscriptions;
};

}  // namespace aisle
