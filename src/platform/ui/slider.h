#pragma once

#include "platform/ui/selectable.h"

namespace aisle {

/// A value in a range, from left to right. Not interactable, it serves as a progress bar.
class Slider final : public Selectable, public DragHandler {
 public:
  /// The slider sets their anchors: the fill covers its parent up to the value, and the handle's centre travels across
  /// its own parent, which is also the track that a finger moves along. Either may be null.
  void SetParts(UiRect* fill, UiRect* handle);

  float Value() const { return m_Value; }
  /// Clamped to the range; in an inverted range the minimum wins.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const { return m_Min; }
  void SetMinValue(float min) { SetRange(min, m_Max); }
  float MaxValue() const { return m_Max; }
  void SetMaxValue(float max) { SetRange(m_Min, max); }
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);
  /// From 0 at the minimum to 1 at the maximum.
  float NormalizedValue() const { return InverseLerp(m_Min, m_Max, m_Value); }
  /// The rectangle that a finger moves along.
  UiRect& Track();

  /// On every change, also when a new range clamps the value.
  Event<float> onValueChanged;

 private:
  void OnPress(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent& event, bool) override { return PressedBy(event.finger); }
  void PlaceParts();

  Ref<UiRect> m_Fill;
  Ref<UiRect> m_Handle;
  float m_Value = 0;
  float m_Min = 0;
  float m_Max = 1;
  bool m_WholeNumbers = false;
};

}  // namespace aisle
