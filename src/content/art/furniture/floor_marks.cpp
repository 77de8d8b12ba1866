/*
 * Builds flat, see-through marks on the floor, each a child object that starts inactive. Both
 * public functions go through BuildMark, which takes a drawing function, caches its mesh by name
 * and size, and shares one unlit, blended material among the marks. Shapes are drawn from the
 * origin, and the object's position puts them in place.
 */
#include "content/art/furniture/floor_marks.h"

#include "content/art/kit/cache.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shape.h"
#include "platform/rendering/renderer.h"
#include "platform/strings.h"

namespace aisle::art {
namespace {

// Raises the marks above the floor at 0, so the two surfaces don't flicker through each other.
constexpr float kLift = 0.012f;
constexpr float kLine = 0.04f;
// Measured along X or Z; at right angles to the 45-degree stripes the spacing is about 0.28.
constexpr float kHatchSpacing = 0.4f;
constexpr float kDrawDistance = 12;

void AddPatch(Shape& shape, Vec2 from, Vec2 to, Color color) {
  shape.Block({from.x, 0, from.y}, {to.x, kLift, to.y}, color, kTopSide);
}

/// A tinted rectangle from the origin to `size`, with a line around it.
Shape Outlined(Vec2 size, Color color) {
  Shape shape;
  AddPatch(shape, Vec2(kLine), size - kLine, color.WithAlpha(0.14f));
  const Color line = color.WithAlpha(0.75f);
  for (const float z : {0.f, size.y - kLine}) AddPatch(shape, {0, z}, {size.x, z + kLine}, line);
  // These two lines stop short of the corners, which the other two already cover; overlapping
  // translucent patches would show darker there.
  for (const float x : {0.f, size.x - kLine}) AddPatch(shape, {x, kLine}, {x + kLine, size.y - kLine}, line);
  return shape;
}

Shape Hatched(Vec2 size) {
  Shape shape = Outlined(size, palette::kRed);
  // Where the diagonal x + z = sum meets the two halves of the border.
  const auto lower = [&](float sum) { return Vec3(std::min(sum, size.x), kLift, std::max(sum - size.x, 0.f)); };
  // For a size of 2 by 1 and a sum of 2.4, `lower` gives (2, 0.4) and `upper` gives (1.4, 1), both
  // on the border.
  const auto upper = [&](float sum) { return Vec3(std::max(sum - size.y, 0.f), kLift, std::min(sum, size.y)); };
  // A stripe is a third of the spacing wide, so the limit of half a spacing keeps it inside the
  // rectangle. For 1 by 1 the last stripe is i = 4, from 1.6 to about 1.73, short of the far
  // corner at 2.
  for (int i = 1; (static_cast<float>(i) + 0.5f) * kHatchSpacing < size.x + size.y; ++i) {
    const float from = static_cast<float>(i) * kHatchSpacing;
    const float to = from + kHatchSpacing / 3;
    shape.Face({lower(from), lower(to), upper(to), upper(from)}, kUp, palette::kRed.WithAlpha(0.35f));
  }
  return shape;
}

SceneObject& BuildMark(SceneObject& parent, const char* name, Rect area, Shape (*draw)(Vec2)) {
  const Vec2 size = area.Size();
  // The name in the key keeps a zone and a hatching of equal size apart, as they are drawn
  // differently.
  const MeshPtr& mesh = Cached(Concat(name, ' ', size.x, ' ', size.y), [&] { return draw(size).Finish(); });
  const MaterialPtr& paint = Cached("floor mark", [] { return MakeMaterial({.unlit = true, .blend = Blend::Alpha}); });
  SceneObject& mark = parent.AddChild(name, {area.min.x, 0, area.min.y}).SetActive(false);
  mark.Add<Renderer>(mesh, paint).SetDrawDistance(kDrawDistance);
  return mark;
}

}  // namespace

SceneObject& BuildZoneMark(SceneObject& parent, Rect area) {
  return BuildMark(parent, "Zone", area, [](Vec2 size) { return Outlined(size, palette::kOrange); });
}

SceneObject& BuildKeepClearMark(SceneObject& parent, Rect area) { return BuildMark(parent, "Hatching", area, Hatched); }

}  // namespace aisle::art
