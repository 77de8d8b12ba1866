#pragma once

#include "platform/scene.h"

namespace aisle {

class Text;

/// A pooled text that rises and fades: a gain or a loss of money or points.
class InGameTextIndicator : public Component {
 public:
  static constexpr float m_HeightIncrease = 40;
  static constexpr float m_Duration = 1.4f;
  static constexpr float m_FadeOutDelay = 0.5f;

  // Set by the template.
  Color m_SuccessColor;
  Color m_FailColor;
  Ref<aisle::Text> m_Text;

  /// It goes back to its pool by itself.
  void Setup(const std::string& text, bool success);
  aisle::Text* Text() const { return m_Text; }

 private:
  void OnDespawn() override;
};

}  // namespace aisle
