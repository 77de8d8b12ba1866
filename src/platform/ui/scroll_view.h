#pragma once

#include "platform/ui/pointer.h"
#include "platform/ui/ui_rect.h"

namespace aisle {

enum class ScrollAxis { Horizontal, Vertical };

/// A window on content that is larger than it: dragged, flung, or turned by the wheel, in real time. It clips by
/// itself, and takes no size from its content: fix its size or let it grow.
class ScrollView final : public UiElement, public DragHandler {
 public:
  explicit ScrollView(ScrollAxis axis = ScrollAxis::Vertical) : m_Axis(static_cast<int>(axis)) {}

  UiRect* Content() const { return m_Content; }
  /// A child, usually with a layout. It is anchored here: stretched across the axis, and its own size along it.
  void SetContent(UiRect& content);
  /// The thumb is stretched over the part of its parent that stands for what is in view. That parent is active only
  /// while there is something to scroll.
  void SetBar(UiRect& thumb) { m_Thumb = thumb; }

  ScrollAxis Axis() const { return static_cast<ScrollAxis>(m_Axis); }
  /// 0 at the left or the top, 1 at the other end.
  float NormalizedPosition();
  void SetNormalizedPosition(float position);
  /// By as little as shows all of it.
  void ScrollTo(UiRect& item);
  bool Moving() const { return m_Finger || m_Velocity != 0; }
  void ScrollByWheel(float notches);

 private:
  void Affect(Influence& influence) const override { influence.clips = true; }
  void LateUpdate() override;
  void OnDisable() override;
  void OnDragPossible(const PointerEvent&) override { m_Velocity = 0; }
  bool AcceptsDrag(const PointerEvent& event, bool pastSlop) override;
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

  float Range();
  float Along(Vec2 screenPoint);
  void JumpTo(float offset);
  void SetOffset(float offset);
  void Coast(float seconds);
  void PlaceThumb();

  int m_Axis;
  Ref<UiRect> m_Content;
  Ref<UiRect> m_Thumb;
  std::optional<int> m_Finger;
  float m_Offset = 0;  ///< How far the content has moved from its start.
  float m_LastOffset = 0;
  float m_Grip = 0;
  float m_Velocity = 0;
};

}  // namespace aisle
