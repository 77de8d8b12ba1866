/*
 * Shows the balance on the HUD and tidies typed amounts. A transition announced by MoneyManager
 * reaches UpdateText, which reads the balance afresh instead of adding up amounts.
 * MoneyInputRestrictor works apart from this and rewrites its field when editing ends.
 */
#include "core/money/money_text.h"

#include "core/money/money_format.h"
#include "core/money/money_manager.h"
#include "core/notices/in_game_text_indicator.h"
#include "platform/pool.h"
#include "platform/tween.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

constexpr float kPunch = 0.1f;
constexpr float kPunchSeconds = 0.4f;

}  // namespace

void MoneyText::Awake() { m_MoneyText = Object().Get<Text>(); }

void MoneyText::Start() {
  MoneyManager::Instance()->onMoneyTransition.Add(this, [this](float amount, auto) { UpdateText(amount); });
  UpdateText(0);
}

void MoneyText::UpdateText(float amount) {
  const float balance = MoneyManager::Instance()->Money();
  m_MoneyText->SetColor(balance >= 0 ? m_PositiveBalanceColor : m_NegativeBalanceColor);
  m_MoneyText->SetText(Extensions::ToMoneyText(balance));

  // A punch cut short could leave the label at an odd size, so the scale is reset before the next
  // one starts.
  Tween::KillAll(Object());
  Object().SetLocalScale(Vec3(1));
  Tween::PunchScale(Object(), {kPunch, kPunch, 0}, kPunchSeconds);

  if (amount == 0) return;
  if (auto* indicator = Pool::Spawn<InGameTextIndicator>(m_MoneyIndicator, m_IndicatorPosition.Get())) {
    // ToMoneyText writes a minus but no plus: 5 becomes "+$5.00" and -3.46 becomes "-$3.46".
    indicator->Setup((amount > 0 ? "+" : "") + Extensions::ToMoneyText(amount), amount > 0);
  }
}

void MoneyInputRestrictor::Awake() {
  m_InputField = Object().Get<InputField>();
  m_InputField->onEndEdit.Add(this, &MoneyInputRestrictor::Restrict);
}

void MoneyInputRestrictor::Restrict(const std::string& typed) {
  // Text that cannot be read parses as 0, so the field then shows "$0.00".
  m_InputField->SetText(Extensions::ToMoneyText(Extensions::TryParseToFloat(typed)));
}

}  // namespace aisle
