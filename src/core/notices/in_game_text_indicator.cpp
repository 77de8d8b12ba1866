/*
 * Plays one rise and fade of a pooled text and then gives it back. OnDespawn has to restore the
 * alpha and the position, because Setup sets neither before it animates them.
 */
#include "core/notices/in_game_text_indicator.h"

#include "platform/pool.h"
#include "platform/tween.h"
#include "platform/ui/text.h"

namespace aisle {

void InGameTextIndicator::Setup(const std::string& text, bool success) {
  m_Text->SetText(text);
  m_Text->SetColor(success ? m_SuccessColor : m_FailColor);
  // The fade waits 0.5 of the 1.4 seconds and lasts the other 0.9, so at normal time scale it ends
  // with the rise.
  CallAfter(
      m_FadeOutDelay, [this] { Tween::Fade(*m_Text, 0, m_Duration - m_FadeOutDelay); }, Clock::Real);

  UiRect& rect = m_Text->GetRect();
  const auto height = [&rect] { return rect.AnchoredPosition().y; };
  const auto setHeight = [&rect](float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); };
  Tween::Value(rect, height, setHeight, m_HeightIncrease, m_Duration).Then([this] { Pool::Despawn(*this); });
}

void InGameTextIndicator::OnDespawn() {
  m_Text->SetAlpha(1);
  m_Text->GetRect().SetAnchoredPosition({});
}

}  // namespace aisle
