#pragma once

#include "core/enums.h"
#include "platform/scene.h"

namespace aisle {

class CanvasGroup;
class Text;

/// The HUD's notices. One that comes too soon after another is dropped, not delayed. Times are in seconds.
class WarningCanvas : public Component {
 public:
  // Set by the scene. The three groups are built inactive.
  Ref<CanvasGroup> m_CheckoutNotification;
  Ref<CanvasGroup> m_NoProfitNotification;
  Ref<CanvasGroup> m_InteractionWarningNotification;
  Ref<Text> m_InteractionWarningText;
  float m_CheckoutWarning_FadeIn = 0.25f;  ///< This and the next also serve the no-profit notice.
  float m_CheckoutWarning_FadeOut = 0.5f;
  float m_CheckoutWarning_Lifetime = 4;
  float m_NoProfitWarning_Lifetime = 4;
  float m_InteractionWarning_FadeIn = 0.12f;
  float m_InteractionWarning_FadeOut = 0.3f;
  float m_InteractionWarning_Lifetime = 2.5f;
  float m_MinTimeBetweenInteractionWarnings = 0.5f;  ///< Of one text; another refusal replaces it at once.
  float m_MinTimeBetweenCheckoutWarnings = 10;
  float m_MinTimeBetweenNoProfitWarnings = 20;
  float m_MinTimeBetweenWarnings = 5;

 private:
  void Start() override;

  void ShowNotice(CanvasGroup& notice, float lifetime, float minInterval, double& lastTime);
  void ShowInteractionWarning(InteractionWarningType type, const std::vector<std::string>& args);
  Routine PresentInteractionWarning();
  Routine FadeInteractionWarning(float to, float seconds);

  double m_LastInteractionWarningTime = 0;
  double m_LastCheckoutWarningTime = 0;
  double m_LastNoProfitTime = 0;
  double m_LastWarningTime = 0;
  TaskHandle m_InteractionWarning;
};

}  // namespace aisle
