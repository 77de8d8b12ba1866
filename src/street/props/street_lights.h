#pragma once

#include <vector>

#include "platform/event.h"
#include "platform/math.h"
#include "platform/scene/component.h"

namespace aisle {

class Light;

/// Switches the street lamps on, one by one, in the evening, and off each morning.
class StreetLights : public Component {
 public:
  // Set by the scene.
  int m_HourToTurningOnLights = 7;  ///< On the 12-hour clock; noon counts as 0.
  bool m_AM = false;
  FloatRange m_RandomTimeBetweenLights{0.5f, 6};  ///< Real seconds, each lamp's counted from the same moment.
  Ref<SceneObject> m_StreetLights;

  void CheckTime();
  void TurnOnLights();
  /// Also drops the switch-ons still pending, so that no lamp comes on in the morning and burns all day.
  void TurnOffLights();
  void OnDayCycleDisabled();

  bool LightsOn() const { return m_LightsOn; }
  const std::vector<Ref<Light>>& Lights() const { return m_Lights; }

 private:
  void Start() override;

  std::vector<Ref<Light>> m_Lights;
  std::vector<TaskHandle> m_PendingSwitchOns;
  std::vector<Subscription> m_Subscriptions;
  bool m_LightsOn = false;
};

}  // namespace aisle
