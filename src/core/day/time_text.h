#pragma once

#include "platform/scene.h"

namespace aisle {

class DayCycleManager;
class Text;

/// The HUD's clock.
class TimeText : public Component {
 public:
  Ref<Text> m_TimeText;  ///< Set by the scene.

 private:
  void Start() override;
  void UpdateText();

  Ref<DayCycleManager> m_DayCycle;
};

}  // namespace aisle
