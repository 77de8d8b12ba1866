/*
 * Builds flat, alpha-blended meshes that lie just over the ground and hands them to the baker as
 * decals. Every contact shadow that is strong, large and visible enough goes into one mesh with
 * one material, while each line gets a ribbon and a material of its own. A shadow is first reduced
 * to a `Blot`, from which a round or a box shape is made; its soft edge comes from the u
 * coordinate, which runs across a one-row falloff texture. Only the shadow material outlives a
 * call.
 */
#include "backend/gles/ground_marks.h"

#include "platform/rendering/effects.h"
#include "platform/scene/scene_object.h"

namespace aisle::gles {
namespace {

constexpr int kShadowQueue = Material::kTransparentQueue - 200;
constexpr int kLineQueue = Material::kTransparentQueue - 100;
constexpr Color kShadowColor = Color::Hex(0x14161E);
constexpr float kShadowLift = 0.012f;
constexpr float kSmallestShadowPixels = 10;
constexpr int kFalloffSteps = 32;
constexpr int kRimPoints = 12;
constexpr int kCoarseRimPoints = 8;
constexpr float kRoundSpread = 1.35f;
constexpr float kWidestSoftEdge = 0.22f;
/// A corner of a line is never drawn out to more than twice its width.
constexpr float kSharpestMitre = 0.5f;

/// Clear at the left, rising smoothly to solid at the right.
Bitmap PaintFalloff() {
  Bitmap falloff(kFalloffSteps, 1);
  for (int x = 0; x < kFalloffSteps; ++x) {
    falloff.At(x, 0) = kWhite.WithAlpha(glm::smoothstep(0.f, kFalloffSteps - 1.f, static_cast<float>(x)));
  }
  return falloff;
}

// A shadow in its own frame on the ground. `point` is measured along `right` and `forward`, and
// `depth` becomes u in the falloff: 0 is the clear rim, 1 is solid.
struct Blot {
  Vec3 centre;
  Vec3 right;
  Vec3 forward;
  Vec2 half;
  Color32 color;

  Vertex At(Vec2 point, float depth) const {
    return {.position = centre + right * point.x + forward * point.y, .uv = {depth, 0}, .color = color};
  }
};

Vec2 Heading(float turns) { return {std::cos(2 * kPi * turns), std::sin(2 * kPi * turns)}; }

void AddRound(const Blot& blot, bool coarse, MeshData& out) {
  const auto middle = static_cast<uint32_t>(out.vertices.size());
  const uint32_t points = coarse ? kCoarseRimPoints : kRimPoints;
  // The middle goes past the solid end, so that a core stays solid: u falls from 1.25 to 0 at the
  // rim and passes 1 a fifth of the way out. This needs the falloff to be sampled clamped.
  out.vertices.push_back(blot.At({}, 1.25f));
  for (uint32_t i = 0; i < points; ++i) {
    out.vertices.push_back(blot.At(Heading(static_cast<float>(i) / static_cast<float>(points)) * blot.half * kRoundSpread, 0));
    out.indices.insert(out.indices.end(), {middle, middle + 1 + i, middle + 1 + (i + 1) % points});
  }
}

/// Each corner is an inner point and a fan of three outer ones; a coarse one has only the outer point across the corner.
void AddBox(const Blot& blot, bool coarse, MeshData& out) {
  static constexpr float kFan[] = {0, 0.125f, 0.25f};
  static constexpr float kCoarseFan[] = {0.125f};
  const std::span<const float> fan = coarse ? std::span<const float>(kCoarseFan) : std::span<const float>(kFan);
  const auto stride = static_cast<uint32_t>(1 + fan.size());
  const auto first = static_cast<uint32_t>(out.vertices.size());
  // Bounded by the half sizes, so that the inner corners below never cross the middle: halves of
  // 0.1 and 0.5 give an edge of 0.1 and an inner corner at 0.05 and 0.45.
  const float soft = std::min({kWidestSoftEdge, blot.half.x, blot.half.y});
  for (uint32_t corner = 0; corner < 4; ++corner) {
    const float turns = static_cast<float>(corner) / 4;
    const Vec2 inner = glm::sign(Heading(turns + 0.125f)) * (blot.half - soft / 2);
    out.vertices.push_back(blot.At(inner, 1));
    for (const float step : fan) out.vertices.push_back(blot.At(inner + Heading(turns + step) * soft * 1.6f, 0));
    const uint32_t a = first + stride * corner;
    const uint32_t b = first + stride * ((corner + 1) % 4);
    for (uint32_t i = 1; i < stride - 1; ++i) out.indices.insert(out.indices.end(), {a, a + i, a + i + 1});
    out.indices.insert(out.indices.end(), {a, a + stride - 1, b + 1, a, b + 1, b});
  }
  out.indices.insert(out.indices.end(),
                     {first, first + stride, first + 2 * stride, first, first + 2 * stride, first + 3 * stride});
}

void AddShadow(const ContactShadow& shadow, const View& view, bool coarse, MeshData& out) {
  const SceneObject& object = shadow.Object();
  Vec3 foot = object.ToWorld(shadow.m_Centre);
  // Fades in a straight line with the height over the ground: a strength of 0.8 is 0.4 at half of
  // `m_FadeHeight` and gone at the whole of it.
  const float strength = shadow.m_Strength * (1 - InverseLerp(0, shadow.m_FadeHeight, foot.y - shadow.m_GroundHeight));
  if (strength <= 0) return;
  // Only an upright object can tell that the ground is lower than was thought.
  const bool upright = object.Up().y > 0.99f;
  // `foot` is flattened only now, as the strength above needs the object's own height.
  foot.y = (upright ? std::min(foot.y, shadow.m_GroundHeight) : shadow.m_GroundHeight) + kShadowLift;

  const Vec2 half = shadow.m_Size * glm::abs(Vec2(object.Scale().x, object.Scale().z)) / 2.f;
  const float width = 2 * glm::length(half);
  const Bounds bounds = Bounds::Around(foot, Vec3(width, 0, width) * kRoundSpread);
  if (view.Pixels(width, view.DetailDistance(bounds)) < kSmallestShadowPixels || !view.Sees(bounds)) return;

  Vec3 right = Normalized(object.Right() * Vec3(1, 0, 1));
  // An object on its side may have its right axis straight up, which leaves nothing on the ground;
  // its forward axis is level then.
  if (right == Vec3(0)) right = glm::cross(kUp, object.Forward());
  const Blot blot{foot, right, glm::cross(right, kUp), half, kWhite.WithAlpha(strength)};
  (shadow.m_Shape == ContactShadow::Shape::Round ? AddRound : AddBox)(blot, coarse, out);
}

Vec3 Sideways(Vec3 from, Vec3 to) { return Normalized(glm::cross(kUp, to - from)); }

MeshData Ribbon(const LineRenderer& line) {
  std::vector<Vec3> points;
  for (const Vec3& point : line.Points()) {
    // A point straight above, below or on the last one kept gives no sideways direction and would
    // collapse its stretch, so it is dropped.
    if (points.empty() || Sideways(points.back(), point) != Vec3(0)) points.push_back(point);
  }
  // Never 0, because `AddTo` skips lines without a width.
  const float repeat = line.m_TextureLength > 0 ? line.m_TextureLength : line.m_Width;
  // Without a texture a scroll shows nothing, and the picture stays the same from frame to frame.
  auto u =
      line.m_Texture ? static_cast<float>(-std::fmod(Time::Now(Clock::Real) * line.m_ScrollSpeed / repeat, 1.0)) : 0.f;
  MeshData ribbon;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 side = Sideways(points[i], points[i + 1]);
    const Vec3 beside[] = {i > 0 ? Sideways(points[i - 1], points[i]) : side,
                           i + 2 < points.size() ? Sideways(points[i + 1], points[i + 2]) : side};
    const Vec3 along = Normalized(points[i + 1] - points[i]);
    // Stretches share no vertices: at a mitred joint the same place has a different u in each of
    // the two.
    const auto first = static_cast<uint32_t>(ribbon.vertices.size());
    for (int end = 0; end < 2; ++end) {
      const Vec3 mitre = Normalized(side + beside[end]);
      // Dividing by the cosine keeps the ribbon's width through a bend: at a right angle it is
      // about 0.71, so a half width of 0.1 reaches out 0.14.
      const Vec3 out = mitre * (line.m_Width / 2 / std::max(glm::dot(mitre, side), kSharpestMitre));
      for (const float edge : {-1.f, 1.f}) {
        const Vec3 at = points[i + end] + out * edge;
        const Vec2 uv(u + glm::dot(at - points[i], along) / repeat, (edge + 1) / 2);
        ribbon.vertices.push_back({.position = at + kUp * line.m_Lift, .uv = uv});
      }
    }
    ribbon.indices.insert(ribbon.indices.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    u += glm::distance(points[i], points[i + 1]) / repeat;
  }
  return ribbon;
}

}  // namespace

GroundMarks::GroundMarks()
    : m_Shadow({.color = kShadowColor,
                .baseMap = MakeTexture({kFalloffSteps, 1}, PaintFalloff),
                .unlit = true,
                .blend = Blend::Alpha}) {
  m_Shadow.SetRenderQueue(kShadowQueue);
}

void GroundMarks::AddTo(Baker& baker, const View& view, bool coarse) const {
  MeshData shadows;
  for (const ContactShadow* shadow : ContactShadow::All()) AddShadow(*shadow, view, coarse, shadows);
  baker.AddDecal(m_Shadow, shadows.vertices, shadows.indices);

  for (const LineRenderer* line : LineRenderer::All()) {
    if (line->m_Width <= 0) continue;
    Material material({.color = line->m_Color, .baseMap = line->m_Texture, .unlit = true, .blend = Blend::Alpha});
    material.SetRenderQueue(kLineQueue);
    const MeshData ribbon = Ribbon(*line);
    baker.AddDecal(material, ribbon.vertices, ribbon.indices);
  }
}

}  // namespace aisle::gles
