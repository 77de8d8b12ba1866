/*
 * Walks a tree of rectangles from back to front, handing each visible one to a visitor with the
 * map, clip, alpha and touchability it inherits. `Run` resolves the layout, descends from the root
 * and then visits the rectangles on top, which `Descend` only queues. Painting and hit testing
 * differ just in their visitors.
 */
#include "platform/ui/walk.h"

#include "platform/ui/drawing/painter.h"
#include "platform/ui/handlers.h"

namespace aisle {
namespace {

/// How far a list's row may draw outside itself (a shadow, a badge) before skipping it at the clip's edge shows.
constexpr float kOverhang = 48;

Rect Grown(const Rect& rect, float by) { return {rect.min - by, rect.max + by}; }

}  // namespace

Affine ScaleThenMove(Vec2 scale, Vec2 move) { return {scale.x, 0, 0, 0, scale.y, 0, move.x, move.y, 1}; }

std::optional<Vec2> ApplyInverse(const Affine& map, Vec2 point) {
  if (std::abs(glm::determinant(map)) < 1e-12f) return {};
  return Apply(glm::inverse(map), point);
}

Rect BoundsOf(const Affine& map, const Rect& rect) {
  const Vec2 centre = Apply(map, rect.Centre());
  const Vec2 half = rect.Size() * 0.5f;
  const Vec2 reach = glm::abs(Vec2(map[0]) * half.x) + glm::abs(Vec2(map[1]) * half.y);
  return {centre - reach, centre + reach};
}

// Rectangles that do not meet give an empty one, not a negative one: 0 to 10 and 20 to 30 give 20
// to 20.
Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

void UiWalk::Paint(UiRect& root, const State& start, UiPainter& painter) {
  UiWalk([&](UiRect& rect, const State& state) {
    painter.Begin(state);
    for (const auto& element : rect.m_Elements) element->Paint(painter, rect.Bounds());
  }).Run(root, start);
}

UiRect* UiWalk::Hit(UiRect& root, Vec2 point) {
  UiRect* hit = nullptr;
  UiWalk([&](UiRect& rect, const State& state) {
    if (!state.touchable || !state.clip.Contains(point)) return;
    const Rect area = Grown(rect.Bounds(), rect.m_TouchMargin);
    if (!BoundsOf(state.map, area).Contains(point)) return;
    const auto local = ApplyInverse(state.map, point);
    // Later visits lie further in front, so each hit replaces the one before. The local test
    // rejects the corners that the bounds of a turned rectangle add.
    if (local && area.Contains(*local) && (rect.m_BlocksTouches || TakesTouches(rect.Object()))) hit = &rect;
  }).Run(root, {});
  return hit;
}

bool UiWalk::Clips(UiRect& rect) { return InfluenceOf(rect).clips; }

void UiWalk::Run(UiRect& root, const State& start) {
  root.Resolve();
  Descend(root, start);
  for (size_t i = 0; i < m_OnTop.size(); ++i) {
    // Copied and reached by index, because `Descend` may append to the list and move its contents.
    auto [rect, state] = m_OnTop[i];
    state.clip = start.clip;
    Descend(*rect, state);
  }
}

void UiWalk::Descend(UiRect& rect, State state) {
  const auto influence = InfluenceOf(rect);
  state.alpha *= influence.alpha;
  state.touchable = state.touchable && influence.touchable && !rect.m_IgnoresTouches;
  if (state.alpha <= 0) return;
  m_Visitor(rect, state);
  // Set after the visit, so a rectangle's own picture is not cut by its own clip.
  if (influence.clips) state.clip = Intersection(state.clip, BoundsOf(state.map, rect.Bounds()));

  for (const auto& child : rect.Children()) {
    child->Object().Matrix();  // Reading the pose makes its next change call `OnMoved` again.
    State below = state;
    below.map = state.map * child->ToParent(rect);
    if (child->m_OnTop) {
      // Only children placed by a layout are skipped when out of view; one placed by anchors is
      // always entered, as its descendants may lie far outside it.
      m_OnTop.emplace_back(child, below);
    } else if (!child->m_Slot || BoundsOf(below.map, Grown(child->Bounds(), kOverhang)).Overlaps(state.clip)) {
      Descend(*child, below);
    }
  }
}

UiElement::Influence UiWalk::InfluenceOf(UiRect& rect) {
  rect.Children();
  UiElement::Influence influence;
  for (const auto& element : rect.m_Elements) element->Affect(influence);
  return influence;
}

}  // namespace aisle
