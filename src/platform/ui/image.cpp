/*
 * Holds an image's look and turns it into painter calls: shadow first, then fill or ring, then
 * border. Setters for what the content size depends on report a layout change, the others only a
 * change of look. A partial fill shrinks the shape or cuts it into wedges, while the brush still
 * spans the whole picture, so the sprite is cropped and not squeezed.
 */
#include "platform/ui/image.h"

#include "platform/ui/drawing/painter.h"

namespace aisle {
namespace {

// The smaller ratio wins: a 50 x 50 sprite in a 200 x 100 area has ratios 4 and 2, and becomes 100
// x 100 in the middle.
Rect FittedInto(const Rect& area, Vec2 size) {
  const Vec2 ratio = area.Size() / size;
  const Vec2 half = size * std::min(ratio.x, ratio.y) * 0.5f;
  return {area.Centre() - half, area.Centre() + half};
}

/// The side of a line through `centre` that lies clockwise of the hand at `turns`, as on a clock face.
HalfPlane ClockwiseOf(Vec2 centre, float turns) {
  // With y upwards, 0 turns gives (1, 0) and keeps the right half; a quarter turn gives (0, -1)
  // and keeps the lower half.
  const Vec2 normal(std::cos(turns * 2 * kPi), -std::sin(turns * 2 * kPi));
  return {normal, glm::dot(normal, centre)};
}

}  // namespace

Image& Image::SetSprite(Sprite sprite) {
  ChangeLayout(m_Sprite, sprite);
  return *this;
}

Image& Image::SetKeepAspect(bool keep) {
  ChangeLayout(m_KeepAspect, keep);
  return *this;
}

Image& Image::SetTileSize(Vec2 size) {
  ChangeLayout(m_TileSize, size);
  return *this;
}

Image& Image::SetGradient(std::optional<Color> bottom) {
  ChangeLook(m_Gradient, bottom);
  return *this;
}

Image& Image::SetCornerRadius(CornerRadii radii) {
  ChangeLook(m_Radii, radii);
  return *this;
}

Image& Image::SetBorder(float width, Color color) {
  ChangeLook(m_BorderWidth, width);
  ChangeLook(m_BorderColor, color);
  return *this;
}

Image& Image::SetRing(float width) {
  ChangeLook(m_RingWidth, width);
  return *this;
}

Image& Image::SetShadow(const Shadow& shadow) {
  ChangeLook(m_Shadow, shadow);
  return *this;
}

Image& Image::SetFillMode(FillMode mode) {
  ChangeLook(m_FillMode, mode);
  return *this;
}

Image& Image::SetFillAmount(float amount) {
  ChangeLook(m_FillAmount, Clamp01(amount));
  return *this;
}

WidthNeed Image::ContentWidth() {
  return {0, m_Sprite && m_TileSize.x <= 0 ? static_cast<float>(m_Sprite->Size().x) : 0};
}

float Image::ContentHeight(float width) {
  // A tiled sprite asks for no size of its own, since it repeats over whatever area it gets.
  if (!m_Sprite || m_TileSize.x > 0) return 0;
  const Vec2 size(m_Sprite->Size());
  return m_KeepAspect ? width * size.y / size.x : size.y;
}

void Image::Paint(UiPainter& painter, const Rect& area) {
  const Rect picture = painter.Snapped(m_Sprite && m_KeepAspect ? FittedInto(area, Vec2(m_Sprite->Size())) : area);
  const float amount = m_FillMode == FillMode::None ? 1 : m_FillAmount;
  if (amount <= 0) return;
  Rect shape = picture;
  if (amount >= 1 || m_FillMode != FillMode::Radial) {
    const int axis = m_FillMode == FillMode::Vertical ? 1 : 0;
    shape.max[axis] = Lerp(shape.min[axis], shape.max[axis], amount);
    PaintWhole(painter, shape, picture);
    return;
  }
  // A wedge of more than half a turn is not convex, so it goes in two.
  for (const float from : {0.f, 0.5f}) {
    if (amount <= from) break;
    // The second plane is the end hand's, turned by half to keep what lies before it. For 0.75 the
    // first pass draws the right half, and the second the left half cut to its lower quarter.
    painter.SetCuts({ClockwiseOf(shape.Centre(), from), ClockwiseOf(shape.Centre(), std::min(amount, from + 0.5f) + 0.5f)});
    PaintWhole(painter, shape, picture);
  }
  // The cuts stay in the painter until replaced, and would clip whatever is drawn next.
  painter.SetCuts({});
}

void Image::PaintWhole(UiPainter& painter, const Rect& shape, const Rect& picture) const {
  if (shape.Size().x <= 0 || shape.Size().y <= 0) return;
  const RoundedRect outline{shape, m_Radii};
  const Brush brush{GetColor(), m_Gradient.value_or(GetColor()), picture, m_Sprite, m_TileSize};
  // Both ends of the gradient must be opaque, or the gap left in the shadow would show through.
  const bool solid = !m_Sprite && m_RingWidth <= 0 && std::min(brush.top.a, brush.bottom.a) >= 1;
  const bool bordered = m_BorderWidth > 0 && m_BorderColor.a > 0;

  if (m_Shadow.color.a > 0) painter.DropShadow(outline, m_Shadow, solid);
  if (m_RingWidth > 0) {
    painter.Band(outline, m_RingWidth, brush);
  } else {
    // Under an opaque border the fill stops short, or its soft edge would show around it.
    painter.Fill(outline, bordered && m_BorderColor.a >= 1 ? m_BorderWidth / 4 : 0, brush);
  }
  if (bordered) painter.Band(outline, m_BorderWidth, {m_BorderColor, m_BorderColor, shape});
}

}  // namespace aisle
