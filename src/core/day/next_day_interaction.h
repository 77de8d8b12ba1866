#pragma once

#include "platform/scene.h"

namespace aisle {

class DayCycleManager;

/// Shows on the HUD that the day can be finished.
class DayCycleCanvas : public Component {
 public:
  Ref<SceneObject> m_FinishTheDayIndicator;  ///< Set by the scene, or left out.

  void SetFinishTheDay(bool shown);
};

/// The prompt to finish the day. The clock enables it while the day may be finished, so it is built disabled.
class NextDayInteraction : public Component {
 public:
  // Set by the scene.
  Ref<DayCycleManager> m_DayCycleManager;
  Ref<DayCycleCanvas> m_DayCycleCanvas;

  void FinishTheDay();

 private:
  void OnEnable() override;
  void OnDisable() override { ShowIndicator(false); }

  void ShowIndicator(bool shown);
};

}  // namespace aisle
