#pragma once

#include "platform/scene.h"

namespace aisle {

class CanvasGroup;
class Image;
class Text;

/// The ring that fills while a button is held. It must not sit on the image's own object, which it hides.
class HoldingInteractionIndicator : public Component {
 public:
  // Set by the scene.
  Ref<Image> m_Indicator;
  Ref<CanvasGroup> m_IndicatorCanvasGroup;
  float m_MinHoldingPercentageToShowIndicator = 0.2f;  ///< So that a tap never shows it.

 private:
  void Start() override;
  void OnHolding(float percentage);
};

/// A hint of one line.
class InteractionHint : public Component {
 public:
  // Set by the scene.
  Ref<Text> m_HintText;

  /// An empty text hides a label that is showing.
  void SetHintText(const std::string& text);
};

}  // namespace aisle
