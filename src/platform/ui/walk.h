#pragma once

#include <functional>

#include "platform/ui/ui_rect.h"

namespace aisle {

/// Maps the points of one plane to another.
using Affine = glm::mat3;

inline Vec2 Apply(const Affine& map, Vec2 point) { return Vec2(map * Vec3(point, 1)); }
Affine ScaleThenMove(Vec2 scale, Vec2 move);
/// Nothing when the map flattens the plane.
std::optional<Vec2> ApplyInverse(const Affine& map, Vec2 point);
Rect BoundsOf(const Affine& map, const Rect& rect);
Rect Intersection(const Rect& a, const Rect& b);

/// Goes over what a canvas shows, from back to front. Drawing and hit tests both use it, so they cannot disagree.
class UiWalk {
 public:
  /// What a rectangle inherits from those above it.
  struct State {
    Affine map{1};
    Rect clip{Vec2(-1e9f), Vec2(1e9f)};
    float alpha = 1;
    bool touchable = true;
  };

  static void Paint(UiRect& root, const State& start, UiPainter& painter);
  /// The frontmost rectangle that takes a touch at a point of the canvas.
  static UiRect* Hit(UiRect& root, Vec2 point);
  static bool Clips(UiRect& rect);

 private:
  using Visitor = std::function<void(UiRect&, const State&)>;

  explicit UiWalk(Visitor visitor) : m_Visitor(std::move(visitor)) {}
  void Run(UiRect& root, const State& start);
  void Descend(UiRect& rect, State state);
  static UiElement::Influence InfluenceOf(UiRect& rect);

  Visitor m_Visitor;
  std::vector<std::pair<UiRect*, State>> m_OnTop;
};

}  // namespace aisle
