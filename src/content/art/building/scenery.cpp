/*
 * Supplies the shared pieces for building scenery: pictures, flat sheets, frames around openings,
 * and the merging of one Scenery into another. Shapes are kept apart by finish, and solids,
 * screens and blots travel with them when a part is placed. Sheet is the base for level ground
 * too, and AroundOpenings cuts a wall into the rectangles that callers then fill.
 */
#include "content/art/building/scenery.h"

#include "content/art/kit/palette.h"

namespace aisle::art {

// The height follows from the print's proportion, so the picture is never stretched. Leave
// `centre` at zero to turn the piece about its own middle before moving it.
Piece Scenery::Picture(Print print, Vec3 centre, float width) {
  return (*this)[Finish::Printed]
      .Panel({width, width / Proportion(print)}, kWhite)
      .Map(SheetRegion(print))
      .Move(centre);
}

void Scenery::Framed(Print print, Vec3 onWall, float width, Color frame) {
  constexpr float kBorder = 0.07f;
  constexpr float kDepth = 0.03f;
  Plain()
      .Box({width + kBorder, width / Proportion(print) + kBorder, kDepth}, frame, kOffWall)
      .Move(onWall - kForward * (kDepth / 2));
  // Lies 0.008 in front of the frame so that the two do not flicker. The border adds 0.07 in all,
  // 0.035 on each side.
  Picture(print, onWall - kForward * (kDepth + 0.008f), width);
}

// Merges finish by finish and takes everything from the part's space into this one. A blot's width
// is kept as it is, since the pose only turns and moves.
void Scenery::Add(const Scenery& part, plan::Spot spot) {
  const Mat4 pose = Compose(spot.position, spot.Rotation());
  for (size_t i = 0; i < m_Shapes.size(); ++i) {
    if (!part.m_Shapes[i].Empty()) m_Shapes[i].Add(part.m_Shapes[i]).Transform(pose);
  }
  for (const Bounds& solid : part.solids) solids.push_back(solid.Transformed(pose));
  for (const Bounds& screen : part.screens) screens.push_back(screen.Transformed(pose));
  for (const Blot& blot : part.blots) blots.push_back({Vec3(pose * Vec4(blot.centre, 1)), blot.width});
}

Piece Sheet(Shape& shape, Rect area, float z, Color color, float cell) {
  // Rounds up, so no cell is larger than `cell`: an area of 5 by 3 with cells of 2 gets 3 by 2.
  return shape.Panel(area.Size(), color, Vec2i(glm::ceil(area.Size() / cell))).Move({area.Centre(), z});
}

Piece Ground(Shape& shape, Rect area, float height, Color color, float cell) {
  // The quarter turn maps the sheet's y to Z and its z to minus the height, hence the sign.
  return Sheet(shape, area, -height, color, cell).Turn({90, 0, 0});
}

void Surround(Shape& shape, Rect opening, float width, FloatRange depth, Color color) {
  // It reaches a little into the opening, so that it covers the wall's cut edge.
  const Rect inner{{opening.min.x + 0.01f, opening.min.y}, opening.max - 0.01f};
  // The uprights need no top, because the lintel rests on them and spans both.
  constexpr unsigned kUpright = kOffGround & ~kTopSide;
  shape.Block({inner.min.x - width, inner.min.y, depth.min}, {inner.min.x, inner.max.y, depth.max}, color, kUpright);
  shape.Block({inner.max.x, inner.min.y, depth.min}, {inner.max.x + width, inner.max.y, depth.max}, color, kUpright);
  shape.Block({inner.min.x - width, inner.max.y, depth.min}, {inner.max + width, depth.max}, color);
}

std::vector<Rect> AroundOpenings(Rect wall, const std::vector<Rect>& openings) {
  std::vector<Rect> parts;
  // Clips to the wall and drops what is empty, such as the piece below a door or an opening that
  // misses a low band.
  const auto keep = [&](Rect part) {
    part = {glm::max(part.min, wall.min), glm::min(part.max, wall.max)};
    if (part.Size().x > 0 && part.Size().y > 0) parts.push_back(part);
  };
  // The right edge of the last opening. Openings must be sorted and must not overlap, or wall
  // would be laid twice or across a hole.
  float x = wall.min.x;
  for (const Rect& opening : openings) {
    keep({{x, wall.min.y}, {opening.min.x, wall.max.y}});
    keep({{opening.min.x, wall.min.y}, {opening.max.x, opening.min.y}});
    keep({{opening.min.x, opening.max.y}, {opening.max.x, wall.max.y}});
    x = opening.max.x;
  }
  keep({{x, wall.min.y}, wall.max});
  return parts;
}

void Awning(Shape& shape, FloatRange span, float top, Color stripe) {
  constexpr float kReach = -1.05f;
  constexpr float kStripeWidth = 0.42f;
  const float eave = top - 0.58f;
  // The lowest bit makes the count odd, so both ends show the stripe's colour. A span of 4.4 gives
  // 10, raised to 11, each 0.4 wide.
  const int stripes = static_cast<int>((span.max - span.min) / kStripeWidth) | 1;
  const float width = (span.max - span.min) / static_cast<float>(stripes);
  for (int i = 0; i < stripes; ++i) {
    const float left = span.min + static_cast<float>(i) * width;
    const float right = left + width;
    const Color color = i % 2 == 0 ? stripe : palette::kCream;
    const std::vector<Vec3> slope{{left, top, 0}, {right, top, 0}, {right, eave, kReach}, {left, eave, kReach}};
    const std::vector<Vec3> scallop{{left, eave, kReach},
                                    {right, eave, kReach},
                                    {right, eave - 0.12f, kReach},
                                    {right - width / 4, eave - 0.19f, kReach},
                                    {left + width / 4, eave - 0.19f, kReach},
                                    {left, eave - 0.12f, kReach}};
    // Each face is added once for either direction, so the cloth is visible from above and below.
    for (const float side : {1.f, -1.f}) {
      shape.Face(slope, kUp * side, color);
      shape.Face(scallop, -kForward * side, color);
    }
  }
  for (const float x : {span.min, span.max}) {
    for (const float side : {1.f, -1.f})
      shape.Face({{x, top, 0}, {x, eave, kReach}, {x, eave, 0}}, kRight * side, stripe);
  }
}

}  // namespace aisle::art
