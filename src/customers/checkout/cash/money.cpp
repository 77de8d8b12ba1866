/*
 * Turns taps on money into calls on the CheckoutInteraction, and spawns notes, coins and cards
 * from their templates. A tap passes its value through the mode's current MoneyPack, so that pack
 * or its value is set before InteractWithMoney or InteractWithCustomerPayment is called.
 * InteractWithMoney gets true from the button that lays a piece and false from the controls that
 * take one back.
 */
#include "customers/checkout/cash/money.h"

#include "customers/checkout/checkout_interaction.h"
#include "platform/pool.h"
#include "platform/rendering/renderer.h"
#include "platform/ui/button.h"
#include "player/highlight/highlightable.h"

namespace aisle {

void MoneyPack::Awake() {
  m_Highlightable = Object().Get<Highlightable>();
  if (m_Highlightable) {
    m_Highlightable->AddOrRemoveRenderer(Object().ComponentsBelow<Renderer>(Include::Inactive), true);
  }
}

void MoneyPack::OnPointerDown(const PointerEvent& /*event*/) {
  Log::Info("Click On Card or Cash");
  CheckoutInteraction* mode = CheckoutInteraction::Instance();
  if (!mode) return;
  mode->SetCurrentMoney(this);
  mode->InteractWithCustomerPayment();
}

void Money::OnPointerDown(const PointerEvent& /*event*/) {
  Log::Info("MoneyRemove");
  CheckoutInteraction* mode = CheckoutInteraction::Instance();
  if (!mode || !mode->CurrentMoney()) return;
  mode->CurrentMoney()->SetValue(m_Value);
  mode->InteractWithMoney(false);
}

void MoneyClick::Awake() {
  // Kept as a copy because taking a piece back writes that piece's value into the current pack,
  // which can be this one. Click restores the pack from the copy before it lays a piece.
  value = Money ? Money->Value() : 0;
  if (auto* button = Object().Get<Button>()) button->onClick.Add(this, &MoneyClick::Click);
}

void MoneyClick::Click() {
  CheckoutInteraction* mode = CheckoutInteraction::Instance();
  if (!mode || !Money) return;
  mode->SetCurrentMoney(Money.Get());
  Money->SetValue(value);
  mode->InteractWithMoney(true);
}

void Money_Remove_Click::OnPointerDown(const PointerEvent& /*event*/) {
  Log::Info("MoneyRemove");
  CheckoutInteraction* mode = CheckoutInteraction::Instance();
  if (!mode || !mode->CurrentMoney() || !Money) return;
  mode->CurrentMoney()->SetValue(Money->Value());
  mode->InteractWithMoney(false);
}

SceneObject* MoneyGenerator::SpawnCustomerPayment(SceneObject& rightHand, float value) {
  auto* pack = Pool::Spawn<MoneyPack>(m_CustomerPayment, &rightHand);
  if (!pack) return nullptr;
  pack->SetValue(value);
  // Both offsets are relative to the hand, which is the pack's parent.
  pack->Object().SetLocalPosition(m_PositionOffset).SetLocalEuler(m_RotationOffset);
  return &pack->Object();
}

SceneObject* MoneyGenerator::SpawnCreditCard(SceneObject& rightHand) { return Pool::Spawn(m_CreditCard, &rightHand); }

Money* MoneyGenerator::SpawnMoney(float value, SceneObject& parent) {
  for (const Denomination& denomination : m_Denominations) {
    // An exact match: a value that comes out of arithmetic may miss its denomination and end in
    // the error below.
    if (denomination.value == value) return Pool::Spawn<Money>(denomination.piece, &parent);
  }
  Log::Error("There's no such money note with value of ", value);
  return nullptr;
}

}  // namespace aisle
