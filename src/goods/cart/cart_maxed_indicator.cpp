/*
 * Plays the popup as two tweens, a rise and a delayed fade whose end hides the object and puts it
 * back at its resting height.
 */
#include "goods/cart/cart_maxed_indicator.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace aisle {

void CartMaxedIndicator::Awake() { m_Height = m_RectTransform->AnchoredPosition().y; }

bool CartMaxedIndicator::Showing() const { return Object().ActiveSelf(); }

void CartMaxedIndicator::Show() {
  // A fade left over from an earlier show would otherwise hide the popup partway through this one.
  m_Rise.Kill();
  m_Fade.Kill();
  Object().SetActive(true);
  m_CanvasGroup->SetAlpha(1);
  UiRect& rect = *m_RectTransform;
  const float x = rect.AnchoredPosition().x;
  // An interrupted rise may have left the rect higher up, so each show starts from the height read
  // in Awake.
  rect.SetAnchoredPosition({x, m_Height});
  m_Rise = Tween::Value(
               *this, [&rect] { return rect.AnchoredPosition().y; },
               [&rect, x](float y) { rect.SetAnchoredPosition({x, y}); }, m_Height + m_TargetY, m_RisingDuration)
               .On(Clock::Real);
  m_Fade = Tween::Fade(*m_CanvasGroup, 0.f, m_FadingDuration).Delayed(m_FadingTime).On(Clock::Real).Then([this, &rect, x] {
    Object().SetActive(false);
    rect.SetAnchoredPosition({x, m_Height});
  });
}

}  // namespace aisle
