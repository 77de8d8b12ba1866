#pragma once

#include "platform/scene.h"

namespace aisle {

class InputField;
class Text;

/// The HUD's balance, on the object of its label.
class MoneyText : public Component {
 public:
  // Set by the scene.
  float m_AnimationScale = 0.1f;  ///< Not read: the punch is fixed, and so is its time.
  float m_AnimationDuration = 0.4f;
  Color m_PositiveBalanceColor;
  Color m_NegativeBalanceColor;
  Template m_MoneyIndicator;  ///< Of an `InGameTextIndicator`.
  Ref<SceneObject> m_IndicatorPosition;

  Text* M_Text() const { return m_MoneyText; }
  /// Shows the balance, and lets a change other than 0 float up.
  void UpdateText(float amount);

 private:
  void Awake() override;
  void Start() override;

  Ref<Text> m_MoneyText;
};

/// Rewrites what was typed into its object's input field as an amount of money.
class MoneyInputRestrictor : public Component {
 private:
  void Awake() override;
  void Restrict(const std::string& typed);

  Ref<InputField> m_InputField;
};

}  // namespace aisle
