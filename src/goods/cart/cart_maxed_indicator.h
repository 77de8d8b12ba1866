#pragma once

#include "platform/scene/component.h"
#include "platform/tween.h"

namespace aisle {

class CanvasGroup;
class UiRect;

/// The popup that says the cart is full: it rises, stays a while in real time, and fades away.
class CartMaxedIndicator : public Component {
 public:
  // Set by the scene.
  Ref<CanvasGroup> m_CanvasGroup;
  Ref<UiRect> m_RectTransform;
  float m_FadingTime = 1.5f;  ///< Real seconds shown before it fades.
  float m_FadingDuration = 0.4f;
  float m_TargetY = 24;  ///< Canvas units that it rises.
  float m_RisingDuration = 0.25f;

  bool Showing() const;
  void Show();

 private:
  void Awake() override;

  float m_Height = 0;
  Tween m_Rise;
  Tween m_Fade;
};

}  // namespace aisle
