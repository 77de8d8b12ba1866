/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. Every
 * change of value, range or rounding ends in SetValueWithoutNotify, which clamps and then places
 * the parts.
 */
#include "platform/ui/slider.h"

namespace aisle {

void Slider::SetParts(UiRect* fill, UiRect* handle) {
  m_Fill = fill;
  m_Handle = handle;
  if (fill) fill->Stretch();
  if (handle) handle->Pin(anchor::kCentre);
  PlaceParts();
}

void Slider::SetValue(float value) {
  const float before = m_Value;
  SetValueWithoutNotify(value);
  // Compared after clamping, so dragging on beyond an end raises nothing.
  if (m_Value != before) onValueChanged(m_Value);
}

void Slider::SetValueWithoutNotify(float value) {
  if (std::isnan(value)) return;
  // With a minimum of 5 and a maximum of 3, the inner step gives at most 3 and the outer one 5.
  m_Value = std::max(m_Min, std::min(m_WholeNumbers ? RoundHalfEven(value) : value, m_Max));
  PlaceParts();
}

void Slider::SetRange(float min, float max) {
  m_Min = min;
  m_Max = max;
  SetValue(m_Value);
}

void Slider::SetWholeNumbers(bool whole) {
  m_WholeNumbers = whole;
  SetValue(m_Value);
}

UiRect& Slider::Track() {
  UiRect* part = m_Handle ? m_Handle : m_Fill;
  return part && part->Parent() ? *part->Parent() : GetRect();
}

void Slider::OnDrag(const PointerEvent& event) {
  // The control may become unusable while the finger is still down.
  if (!Usable()) return;
  const Rect track = Track().LocalRect();
  const float along = InverseLerp(track.min.x, track.max.x, Track().ScreenToLocal(event.position).x);
  SetValue(std::lerp(m_Min, m_Max, along));
}

void Slider::PlaceParts() {
  const float along = NormalizedValue();
  if (m_Fill) m_Fill->SetAnchors({0, 0}, {along, 1});
  if (m_Handle) m_Handle->SetAnchors({along, 0.5f}, {along, 0.5f});
}

}  // namespace aisle
