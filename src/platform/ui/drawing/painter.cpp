/*
 * Turns rounded rectangles, shadows and characters into the triangles of a mesh. `Begin` comes
 * before any drawing, because it sets the map, clip, alpha and scale that the other calls use.
 * Shapes are traced as closed contours that are filled inside or joined in pairs, with soft edges
 * made by fading the opacity between two contours. Everything ends in `Triangle`, which clips in
 * mapped space and extends the mesh's batches. Colours are premultiplied before they reach a
 * vertex.
 */
#include "platform/ui/drawing/painter.h"

namespace aisle {
namespace {

/// In square pixels: from here on, a cheaper shader is worth another draw call.
constexpr float kLargeArea = 30000;
/// In pixels. In the world, shapes smaller than this have hard edges, which take a third of the triangles.
constexpr float kSmallInWorld = 48;
constexpr float kSmallestGlyph = 3;
constexpr float kLargestGlyph = 200;
/// Segments of a corner, for each root of its radius in pixels. Shadows and the world make do with fewer.
constexpr float kFineCorners = 1.5f;
constexpr float kCoarseCorners = 0.8f;
// Fine corners reach this at a radius of about 178 pixels. A radius of 16 gets 6 segments when
// fine and 3 when coarse.
constexpr int kMostCornerSegments = 20;
/// The opacity of a shadow at even steps from its outer edge inward.
constexpr std::array kShadowProfile = {0.f, 0.06f, 0.3f, 0.7f, 0.94f, 1.f};

float Smaller(Vec2 v) { return std::min(v.x, v.y); }

}  // namespace

void UiPainter::Begin(const UiWalk::State& state) {
  m_State = state;
  const Vec2 right(state.map[0]);
  const Vec2 up(state.map[1]);
  m_Scale = std::max(glm::length(right), glm::length(up));
  // Measures how far the axes are from upright ones at exactly `m_PixelsPerUnit`. Any rotation,
  // mirroring or extra scale therefore turns off snapping and crisp text.
  const float skew = glm::distance(right, Vec2(m_PixelsPerUnit, 0)) + glm::distance(up, Vec2(0, m_PixelsPerUnit));
  m_Aligned = m_OnPixelGrid && skew < 1e-3f;
}

Rect UiPainter::Snapped(const Rect& rect) const {
  if (!m_Aligned) return rect;
  // Both edges are rounded alike, so that neighbours meet. A hairline keeps one pixel.
  const Vec2 origin(m_State.map[2]);
  // At a scale of 1, edges at 10.1 and 10.4 both round to 10, and the far one is then pushed to
  // 11. An empty rectangle has a sign of 0 and stays empty. The extra 0.001 keeps values that fall
  // just short of a half from rounding down.
  const Vec2 min = glm::floor(rect.min * m_Scale + origin + 0.501f);
  const Vec2 max = glm::max(glm::floor(rect.max * m_Scale + origin + 0.501f), min + glm::sign(rect.Size()));
  return {(min - origin) / m_Scale, (max - origin) / m_Scale};
}

void UiPainter::SetCuts(std::vector<HalfPlane> cuts) {
  m_Cuts = std::move(cuts);
  // Lines transform by the inverse transpose of the map: under a scale of 2, a cut at x = 5 gets
  // the normal 0.5 and the offset 5, which is x = 10. The normal loses its unit length, but
  // `Clipped` needs only signs and ratios. The cuts are held in mapped space, so a later `Begin`
  // does not disturb them.
  const Affine toPixels = glm::transpose(glm::inverse(m_State.map));
  for (HalfPlane& cut : m_Cuts) {
    const Vec3 line = toPixels * Vec3(cut.normal, -cut.offset);
    cut = {Vec2(line), -line.z};
  }
}

void UiPainter::Fill(const RoundedRect& shape, float inset, const Brush& brush) {
  if (std::max(brush.top.a, brush.bottom.a) <= 0 || Hidden(shape.rect)) return;
  const Paint paint = Prepare(brush);
  const float feather = Feather(shape);
  const Contour inner = Trace(shape, inset + feather, 1, paint);
  // The fade runs from half a pixel outside the edge to half a pixel inside it, so the shape keeps
  // its apparent size.
  if (feather > 0) FillBetween(Trace(shape, inset - feather, 0, paint), inner, paint.batch);

  UiMesh::Batch inside = paint.batch;
  const Vec2 pixels = shape.rect.Size() * m_Scale;
  if (!brush.sprite && m_OnPixelGrid && pixels.x * pixels.y > kLargeArea) {
    // Both ends of the gradient must be opaque for the solid shading. Only the inside changes
    // batch; the soft rim keeps the paint's own.
    inside.shading = std::min(brush.top.a, brush.bottom.a) * m_State.alpha >= 1 ? UiShading::Solid : UiShading::Tint;
  }
  FillInside(inner, inside);
}

void UiPainter::Band(const RoundedRect& shape, float width, const Brush& brush) {
  if (Hidden(shape.rect)) return;
  const Paint paint = Prepare(brush);
  const float feather = Feather(shape);
  if (m_Aligned) width = std::max(1.f, std::round(width * m_Scale)) / m_Scale;
  // A band thinner than a pixel keeps a pixel's geometry and gets fainter instead. At a width of
  // 0.4 pixels the opacity is 0.4, the two full contours coincide, and the fades on either side
  // add up to 0.4 pixels of cover.
  const float opacity = feather > 0 ? std::min(1.f, width / (2 * feather)) : 1;
  const Contour outer = Trace(shape, feather, opacity, paint);
  const Contour inner = Trace(shape, std::max(feather, width - feather), opacity, paint);
  FillBetween(outer, inner, paint.batch);
  if (feather <= 0) return;
  FillBetween(Trace(shape, -feather, 0, paint), outer, paint.batch);
  FillBetween(inner, Trace(shape, std::max(width, 2 * feather) + feather, 0, paint), paint.batch);
}

void UiPainter::DropShadow(const RoundedRect& shape, const Shadow& shadow, bool covered) {
  const RoundedRect cast{{shape.rect.min + shadow.offset, shape.rect.max + shadow.offset}, shape.radii};
  if (Hidden({cast.rect.min - shadow.blur, cast.rect.max + shadow.blur})) return;
  const Brush brush{shadow.color, shadow.color, cast.rect};
  Paint paint = Prepare(brush);
  const Vec2 pixels = cast.rect.Size() * m_Scale;
  if (m_OnPixelGrid && pixels.x * pixels.y > kLargeArea) paint.batch.shading = UiShading::Tint;

  // At least half a pixel, so that an unblurred shadow still has a soft edge and its rings have
  // some width.
  const float reach = std::max(shadow.blur, 0.5f / m_Scale);
  Contour outer;
  for (size_t i = 0; i < kShadowProfile.size(); ++i) {
    // With a reach of 10, the contours lie at -10, -6, -2, 2, 6 and 10.
    const float inset = Lerp(-reach, reach, static_cast<float>(i) / (kShadowProfile.size() - 1));
    Contour inner = Trace(cast, inset, kShadowProfile[i], paint, reach);
    if (i > 0) FillBetween(outer, inner, paint.batch);
    outer = std::move(inner);
  }
  // The middle may be left out only if an opaque shape hides it. The last contour lies `reach`
  // inside the shadow's edge, so it stays under the shape as long as the offset is no longer than
  // that.
  if (!covered || m_State.alpha < 1 || glm::length(shadow.offset) > reach) FillInside(outer, paint.batch);
}

void UiPainter::Character(const StyledCharacter& character, Vec2 pen, Color color, GlyphEffect effect) {
  const Vec2 margin(character.size + effect.grow + effect.blur);
  if (character.code <= ' ' || character.size * m_Scale < kSmallestGlyph) return;
  if (color.a <= 0 || Hidden({pen - margin, pen + 1.5f * margin})) return;

  // Text that is being scaled is stretched from a few sizes, so that a tween does not fill the atlas.
  const float zoom = std::exp2(std::round(std::log2(m_Scale / m_PixelsPerUnit)));
  // `zoom` is a power of two, so one size serves scales from about 0.71 to 1.41 times the normal
  // one.
  const float wanted = character.size * m_PixelsPerUnit * zoom;
  const bool crisp = m_Aligned && wanted <= kLargestGlyph;
  const float pixelSize = crisp ? wanted : std::min(std::ceil(wanted), kLargestGlyph);
  const float texels = pixelSize / character.size;

  Affine map = m_State.map * ScaleThenMove(Vec2(1 / texels), pen);
  int penStep = 0;
  if (crisp) {
    const float steps = character.face >= FontFace::Icons ? 1 : UiAtlas::kPenSteps;
    // Rounding comes before the split, so that it can carry: with three steps, 10.4 becomes pixel
    // 10 and step 1, while 10.9 becomes pixel 11 and step 0.
    const float x = std::round(map[2].x * steps) / steps;
    penStep = static_cast<int>(std::lround((x - std::floor(x)) * steps));
    // The glyph was rasterised at its final size, so its box is already in pixels and needs no
    // scale.
    map = ScaleThenMove(Vec2(1), {std::floor(x), std::floor(map[2].y + 0.501f)});
  }
  const auto& [uv, box] = m_Atlas.GlyphRegion(character.face, character.code, pixelSize, penStep,
                                              {effect.grow * texels, effect.blur * texels, effect.silhouette});
  if (box.Size().x <= 0) return;
  const Color ink = color.WithAlpha(1) * (color.a * m_State.alpha);
  const Point topLeft{Apply(map, {box.min.x, box.max.y}), uv.min, ink};
  const Point bottomRight{Apply(map, {box.max.x, box.min.y}), uv.max, ink};
  Triangle(topLeft, {Apply(map, box.max), {uv.max.x, uv.min.y}, ink}, bottomRight, {});
  Triangle(topLeft, bottomRight, {Apply(map, box.min), {uv.min.x, uv.max.y}, ink}, {});
}

UiPainter::Paint UiPainter::Prepare(const Brush& brush) {
  // Plain colours sample the atlas's white spot, so they can share a batch with glyphs and small
  // sprites.
  if (!brush.sprite) return {brush, {m_Atlas.WhiteUv(), m_Atlas.WhiteUv()}};
  const UiMesh::Batch own{UiShading::Picture, brush.sprite};
  // Coordinates beyond 1 repeat the picture, which a part of the atlas could not do: an area of
  // 300 by 100 with tiles of 50 spans 6 by 2.
  if (Smaller(brush.tileSize) > 0) return {brush, {{}, brush.area.Size() / brush.tileSize}, own};
  const auto uv = m_Atlas.SpriteUv(*brush.sprite, brush.area.Size() * m_Scale);
  return uv ? Paint{brush, *uv} : Paint{brush, {{0, 0}, {1, 1}}, own};
}

float UiPainter::Feather(const RoundedRect& shape) const {
  const bool hard =
      m_OnPixelGrid ? m_Aligned && shape.radii == 0 : Smaller(shape.rect.Size()) * m_Scale < kSmallInWorld;
  return hard ? 0 : 0.5f / m_Scale;
}

// Goes clockwise from the top of the top right corner. The number of points depends on the radius
// and `spread` but not on `inset`, so contours of one shape can be paired point by point in
// `FillBetween`.
UiPainter::Contour UiPainter::Trace(const RoundedRect& shape, float inset, float opacity, const Paint& paint,
                                    float spread) const {
  const Vec2 half = shape.rect.Size() * 0.5f;
  const std::array radii = {shape.radii.topRight, shape.radii.bottomRight, shape.radii.bottomLeft, shape.radii.topLeft};
  const std::array<Vec2, 4> sides = {{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}}};
  const float fineness = m_OnPixelGrid && spread == 0 ? kFineCorners : kCoarseCorners;
  // Stops at the middle, where the contour collapses to a line or a point; further in, it would
  // turn inside out.
  inset = std::min(inset, Smaller(half));

  Contour contour;
  for (size_t corner = 0; corner < radii.size(); ++corner) {
    const float full = std::min(radii[corner], Smaller(half));
    const int segments =
        std::min(static_cast<int>(std::sqrt((full + spread) * m_Scale) * fineness), kMostCornerSegments);
    // Radius and inset offset each other, so the corners stay concentric: a radius of 10 at an
    // inset of 3 becomes 7 about the same centre. Past the full radius, a corner's points
    // coincide.
    const float radius = segments > 0 ? std::max(0.f, full - inset) : 0;
    const Vec2 centre = shape.rect.Centre() + sides[corner] * (half - inset - radius);
    for (int i = 0; i <= segments; ++i) {
      const float along = static_cast<float>(i) / static_cast<float>(std::max(segments, 1));
      const float angle = (static_cast<float>(corner) + along) * kPi / 2;
      contour.push_back(Shade(centre + Vec2(std::sin(angle), std::cos(angle)) * radius, opacity, paint));
    }
  }
  return contour;
}

UiPainter::Point UiPainter::Shade(Vec2 local, float opacity, const Paint& paint) const {
  const Rect& area = paint.brush.area;
  const Vec2 along = Vec2(local.x - area.min.x, area.max.y - local.y) / glm::max(area.Size(), Vec2(1e-6f));
  // Blending premultiplied colours keeps the hue of a transparent end from showing in the
  // gradient.
  const auto premultiplied = [](Color color) { return color.WithAlpha(1) * color.a; };
  const Color color = Lerp(premultiplied(paint.brush.top), premultiplied(paint.brush.bottom), along.y);
  return {Apply(m_State.map, local), paint.uv.min + along * paint.uv.Size(), color * (opacity * m_State.alpha)};
}

void UiPainter::FillInside(const Contour& contour, const UiMesh::Batch& batch) {
  // Down both sides in turn, which gives flat strips rather than a fan of long slivers.
  size_t right = 0;
  // The contour must be convex and not empty, or this index would wrap. Four points give the
  // triangles 3, 0, 1 and 3, 1, 2.
  size_t left = contour.size() - 1;
  for (bool onRight = true; right + 1 < left; onRight = !onRight) {
    Triangle(contour[left], contour[right], contour[onRight ? right + 1 : left - 1], batch);
    onRight ? ++right : --left;
  }
}

void UiPainter::FillBetween(const Contour& outer, const Contour& inner, const UiMesh::Batch& batch) {
  for (size_t i = 0; i < outer.size(); ++i) {
    const size_t next = (i + 1) % outer.size();
    Triangle(outer[i], outer[next], inner[i], batch);
    Triangle(inner[i], outer[next], inner[next], batch);
  }
}

void UiPainter::Triangle(const Point& a, const Point& b, const Point& c, UiMesh::Batch batch) {
  // The determinant is twice the area. This drops the slivers that arise where contours collapse
  // or coincide.
  if (std::abs(glm::determinant(glm::mat2(b.position - a.position, c.position - a.position))) < 1e-3f) return;
  const auto put = [&](const Point& p) { m_Mesh.vertices.push_back({Vec3(p.position, 0), p.uv, p.color}); };
  const Rect& clip = m_State.clip;
  const size_t before = m_Mesh.vertices.size();
  if (m_Cuts.empty() && clip.Contains(a.position) && clip.Contains(b.position) && clip.Contains(c.position)) {
    for (const Point* point : {&a, &b, &c}) put(*point);
  } else {
    Contour polygon{a, b, c};
    const std::array<HalfPlane, 4> edges = {
        {{{1, 0}, clip.min.x}, {{0, 1}, clip.min.y}, {{-1, 0}, -clip.max.x}, {{0, -1}, -clip.max.y}}};
    for (const HalfPlane& edge : edges) polygon = Clipped(polygon, edge);
    for (const HalfPlane& cut : m_Cuts) polygon = Clipped(polygon, cut);
    // Clipping a triangle by half planes leaves it convex, so a fan from the first corner covers
    // it. Fewer than three corners add nothing.
    for (size_t i = 2; i < polygon.size(); ++i) {
      for (const size_t corner : {size_t{0}, i - 1, i}) put(polygon[corner]);
    }
  }
  batch.vertexCount = m_Mesh.vertices.size() - before;
  m_Mesh.Extend(batch);
}

UiPainter::Contour UiPainter::Clipped(const Contour& polygon, const HalfPlane& plane) {
  Contour kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point& from = polygon[i];
    const Point& to = polygon[(i + 1) % polygon.size()];
    const float fromDepth = glm::dot(plane.normal, from.position) - plane.offset;
    const float toDepth = glm::dot(plane.normal, to.position) - plane.offset;
    if (fromDepth >= 0) kept.push_back(from);
    if ((fromDepth >= 0) == (toDepth >= 0)) continue;
    // The depths have different signs here, so the divisor is not 0. From 3 to -1, the crossing is
    // at 0.75.
    const float t = fromDepth / (fromDepth - toDepth);
    kept.push_back({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
  }
  return kept;
}

}  // namespace aisle
