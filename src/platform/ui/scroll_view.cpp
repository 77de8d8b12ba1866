/*
 * Slides a content rectangle behind its window by one number, the offset, which grows towards the
 * content's end. A finger sets it through OnDrag, the wheel and direct jumps through JumpTo, and
 * Coast takes over once no finger holds it; each of them writes through SetOffset. While a finger
 * drags, LateUpdate measures a speed from the offsets of successive frames, and Coast later wears
 * that speed down as the fling. The thumb is placed after both, so it shows the offset they left.
 */
#include "platform/ui/scroll_view.h"

#include "platform/clock.h"
#include "platform/scene/scene_object.h"

namespace aisle {
namespace {

// In canvas units and real seconds. The rates are those of an exponential decay.
constexpr float kWheelNotch = 80;
constexpr float kFriction = 2.5f;
constexpr float kEdgeFriction = 40;
constexpr float kSpringBack = 12;
constexpr float kVelocityFollow = 25;
constexpr float kRestingSpeed = 12;
constexpr float kTopSpeed = 5000;
constexpr float kLongestStretch = 140;
constexpr float kShortestThumb = 0.08f;
constexpr float kUnnoticed = 0.5f;

/// How far the content follows a finger that pulls it past an end.
float Stretch(float pull) { return pull * kLongestStretch / (std::abs(pull) + 2 * kLongestStretch); }

}  // namespace

void ScrollView::SetContent(UiRect& content) {
  m_Content = content;
  content.Pin(anchor::kTopLeft);
  if (Axis() == ScrollAxis::Vertical) {
    content.SetAnchors(anchor::kTopLeft, anchor::kTopRight).FitWidth();
  } else {
    content.SetAnchors(anchor::kBottomLeft, anchor::kTopLeft).FitHeight();
  }
  // Comes after m_Content is stored, because SetOffset positions whatever m_Content holds.
  JumpTo(0);
}

float ScrollView::NormalizedPosition() { return Range() > 0 ? Clamp01(m_Offset / Range()) : 0; }

void ScrollView::SetNormalizedPosition(float position) { JumpTo(position > 0 ? position * Range() : 0); }

void ScrollView::ScrollTo(UiRect& item) {
  const Rect bounds = item.ScreenRect();
  const Rect window = GetRect().ScreenRect();
  const bool vertical = Axis() == ScrollAxis::Vertical;
  // With a window from 0 to 100, an item at 120 to 150 gives 120 and 50 and scrolls by 50; one at
  // -30 to 10 scrolls by -30. An item longer than the window ends up with its start in view, as
  // the smaller distance wins.
  const float beforeStart = Along(vertical ? bounds.max : bounds.min) - Along(vertical ? window.max : window.min);
  const float pastEnd = Along(vertical ? bounds.min : bounds.max) - Along(vertical ? window.min : window.max);
  JumpTo(m_Offset + std::min(beforeStart, std::max(pastEnd, 0.f)));
}

void ScrollView::ScrollByWheel(float notches) { JumpTo(m_Offset - notches * kWheelNotch); }

void ScrollView::LateUpdate() {
  const float seconds = Time::Delta(Clock::Real);
  if (!m_Finger) {
    Coast(seconds);
  } else if (seconds > 0) {
    const float speed = std::clamp((m_Offset - m_LastOffset) / seconds, -kTopSpeed, kTopSpeed);
    // Smoothing makes the fling depend on the last few frames rather than on one jerky sample. At
    // 60 frames a second the old speed keeps about 0.66 of its weight.
    m_Velocity = Lerp(speed, m_Velocity, std::exp(-kVelocityFollow * seconds));
  }
  m_LastOffset = m_Offset;
  PlaceThumb();
}

void ScrollView::OnDisable() {
  UiElement::OnDisable();
  // A finger left here would make AcceptsDrag refuse every later drag and keep Coast from running.
  m_Finger.reset();
  m_Velocity = 0;
}

bool ScrollView::AcceptsDrag(const PointerEvent& event, bool pastSlop) {
  const Vec2 travel = glm::abs(event.position - event.pressPosition);
  return pastSlop && !m_Finger && travel[m_Axis] >= travel[1 - m_Axis] && Range() > kUnnoticed;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  m_Finger = event.finger;
  m_Grip = m_Offset + Along(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (m_Finger != event.finger) return;
  const float wanted = m_Grip - Along(event.position);
  const float within = std::clamp(wanted, 0.f, Range());
  // Past an end the content lags behind: a pull of 280 units shows as 70, and no pull reaches 140.
  SetOffset(within + Stretch(wanted - within));
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
  if (m_Finger != event.finger) return;
  m_Finger.reset();
  if (event.cancelled) m_Velocity = 0;
}

float ScrollView::Range() { return m_Content ? std::max(0.f, (m_Content->Size() - GetRect().Size())[m_Axis]) : 0; }

float ScrollView::Along(Vec2 screenPoint) {
  const Vec2 local = GetRect().ScreenToLocal(screenPoint);
  return Axis() == ScrollAxis::Vertical ? -local.y : local.x;
}

void ScrollView::JumpTo(float offset) {
  m_Velocity = 0;
  // A NaN fails the comparison and so lands at the start.
  SetOffset(offset > 0 ? std::min(offset, Range()) : 0);
}

void ScrollView::SetOffset(float offset) {
  m_Offset = offset;
  if (m_Content) m_Content->SetAnchoredPosition(Axis() == ScrollAxis::Vertical ? Vec2(0, offset) : Vec2(-offset, 0));
}

void ScrollView::Coast(float seconds) {
  // Any other resting offset still goes through the clamp below, since the range may have changed.
  if (m_Velocity == 0 && m_Offset == 0) return;
  const float moved = m_Offset + m_Velocity * seconds;
  const float within = std::clamp(moved, 0.f, Range());
  // The limit also catches content that has shrunk from under the view.
  float beyond = std::clamp(moved - within, -kLongestStretch, kLongestStretch) * std::exp(-kSpringBack * seconds);
  if (std::abs(beyond) < kUnnoticed) beyond = 0;
  m_Velocity *= std::exp(-(moved == within ? kFriction : kEdgeFriction) * seconds);
  // An exponential decay never reaches zero by itself, and Moving() would stay true.
  if (std::abs(m_Velocity) < kRestingSpeed) m_Velocity = 0;
  SetOffset(within + beyond);
}

void ScrollView::PlaceThumb() {
  if (!m_Thumb) return;
  const float range = Range();
  // If the thumb sits directly in the view, the thumb itself is switched; switching its parent
  // would turn off this view.
  SceneObject* bar = m_Thumb->Object().Parent();
  (bar == &Object() ? m_Thumb->Object() : *bar).SetActive(range > kUnnoticed);
  if (range <= kUnnoticed) return;
  // A window of 100 on content of 400 has a range of 300 and a thumb of 0.25.
  const float length = std::max(kShortestThumb, 1 - range / m_Content->Size()[m_Axis]);
  const float start = Clamp01(m_Offset / range) * (1 - length);
  if (Axis() == ScrollAxis::Vertical) {
    m_Thumb->SetAnchors({0, 1 - start - length}, {1, 1 - start});
  } else {
    m_Thumb->SetAnchors({start, 0}, {start + length, 1});
  }
}

}  // namespace aisle
