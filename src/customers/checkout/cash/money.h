#pragma once

#include <vector>

#include "core/singleton.h"
#include "platform/scene/template.h"
#include "platform/ui/pointer.h"

namespace aisle {

class Highlightable;

/// Money to tap: the notes or the card that a customer holds out, or one denomination in the drawer.
class MoneyPack : public Component, public PointerHandler {
 public:
  float m_Value = 0;

  float Value() const { return m_Value; }
  void SetValue(float value) { m_Value = value; }

  /// One tap acts once: only the press is handled, never the click that follows it.
  void OnPointerDown(const PointerEvent&) override;

 private:
  void Awake() override;

  Ref<Highlightable> m_Highlightable;
};

/// One note or coin on the change stacks. A tap puts it back.
class Money : public Component, public PointerHandler {
 public:
  float m_Value = 0;

  float Value() const { return m_Value; }
  void SetValue(float value) { m_Value = value; }

  void OnPointerDown(const PointerEvent&) override;
};

/// Makes the button on its object lay one piece of a denomination.
class MoneyClick : public Component {
 public:
  // Set by the template.
  Ref<MoneyPack> Money;

 private:
  void Awake() override;
  void Click();

  float value = 0;
};

/// A control that takes one piece of a denomination back.
class Money_Remove_Click : public Component, public PointerHandler {
 public:
  // Set by the template.
  Ref<MoneyPack> Money;

  void OnPointerDown(const PointerEvent&) override;
};

/// Takes notes, coins and cards from their pools.
class MoneyGenerator : public Singleton<MoneyGenerator> {
 public:
  struct Denomination {
    float value = 0;
    Template piece;  ///< Carries a `Money` of that value.
  };

  // Set by the scene.
  Vec3 m_PositionOffset{-0.1176f, 0.0491f, 0.0314f};  ///< Of the notes in the hand.
  Vec3 m_RotationOffset{4.377f, -186.64f, 70.819f};
  Template m_CustomerPayment;  ///< This and the card carry a `MoneyPack` and a `Highlightable`.
  Template m_CreditCard;
  std::vector<Denomination> m_Denominations;

  SceneObject* SpawnCustomerPayment(SceneObject& rightHand, float value);
  SceneObject* SpawnCreditCard(SceneObject& rightHand);
  /// Null, and an error line, for a value that no note or coin has.
  Money* SpawnMoney(float value, SceneObject& parent);
};

}  // namespace aisle
