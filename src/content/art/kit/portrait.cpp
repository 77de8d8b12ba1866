/*
 * Draws meshes into a square icon on the CPU. `Portrait` only stores a paint function; when that
 * runs, it asks `model` for the sitters and hands them to `Photograph`. There one scale is found
 * that fits all sitters together, their vertices are turned into pixel positions, and `Studio`
 * fills the triangles against a depth buffer. The result is larger than the icon, and drawing it
 * at the icon's size smooths the edges. Sitters are drawn in list order, which matters for
 * see-through ones.
 */
#include "content/art/kit/portrait.h"

#include "content/art/kit/painter.h"

namespace aisle::art {
namespace {

constexpr int kOversampling = 3;
constexpr float kFilledShare = 0.94f;
constexpr float kAmbient = 0.78f;
constexpr float kKeyLight = 0.34f;
// Given in view space, so the light stays at the viewer's upper left whatever the yaw and pitch.
const Vec3 kTowardsLight = glm::normalize(Vec3(-0.35f, 0.7f, -0.62f));

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// A depth-buffered canvas for triangles whose positions are pixels.
class Studio {
 public:
  explicit Studio(int size) : m_Picture(size, size), m_Depths(m_Picture.pixels.size(), 1e30f) {}

  const Bitmap& Picture() const { return m_Picture; }

  void Draw(const Vertex& a, const Vertex& b, const Vertex& c, const Sitter& sitter) {
    // Twice the signed area in pixels. Triangles that face the viewer come out positive because
    // the Y axis has been flipped; those facing away or seen edge-on are skipped, which also
    // prevents a division by zero below.
    const float area = Cross(b.position - a.position, c.position - a.position);
    if (area <= 0) return;
    const Vec2i last(m_Picture.width - 1);
    const Vec2i from = glm::max(Vec2i(glm::min(a.position, glm::min(b.position, c.position))), Vec2i(0));
    const Vec2i to = glm::min(Vec2i(glm::max(a.position, glm::max(b.position, c.position))), last);
    for (int y = from.y; y <= to.y; ++y) {
      for (int x = from.x; x <= to.x; ++x) {
        const Vec3 point(Vec2(x, y) + 0.5f, 0);
        // Each weight is the share of the area opposite its corner, and the three add up to 1. At
        // corner `a` they are 1, 0 and 0. The view has no perspective, so plain blending is exact
        // for depth and uv.
        const float ofA = Cross(b.position - point, c.position - point) / area;
        const float ofB = Cross(c.position - point, a.position - point) / area;
        const float ofC = Cross(a.position - point, b.position - point) / area;
        // A weight of exactly 0 still counts, so that pixels on an edge shared by two triangles
        // leave no gap.
        if (ofA < 0 || ofB < 0 || ofC < 0) continue;
        const auto blend = [&](auto atA, auto atB, auto atC) { return atA * ofA + atB * ofB + atC * ofC; };
        const Color tint = blend(a.color.ToColor(), b.color.ToColor(), c.color.ToColor()) * sitter.color;
        const float lit = std::max(glm::dot(Normalized(blend(a.normal, b.normal, c.normal)), kTowardsLight), 0.f);
        Plot({x, y}, blend(a.position.z, b.position.z, c.position.z),
             (tint * Texel(sitter.texture, blend(a.uv, b.uv, c.uv))).Shaded(kAmbient + kKeyLight * lit));
      }
    }
  }

 private:
  static Color Texel(const TexturePtr& texture, Vec2 uv) {
    if (!texture) return kWhite;
    // Brings 1.25 to 0.25 and -0.25 to 0.75. For other textures the clamp below holds on to the
    // border texel, which a uv of exactly 1 needs too.
    if (texture->Wrapping() == Wrap::Repeat) uv = glm::fract(uv);
    const Vec2i at = glm::clamp(Vec2i(uv * Vec2(texture->Size())), Vec2i(0), texture->Size() - 1);
    return texture->Pixels().At(at.x, at.y).ToColor();
  }

  void Plot(Vec2i at, float depth, Color color) {
    float& nearest = m_Depths[static_cast<size_t>(at.y) * m_Picture.width + at.x];
    // Smaller depths are nearer. A fully clear texel leaves both picture and depth alone, so
    // cut-out parts do not hide what is behind them.
    if (depth > nearest || color.a <= 0) return;
    // See-through pixels do not enter the depth buffer, so a later surface behind one is still
    // drawn, but over it. That is why such parts must come last.
    if (color.a > 0.99f) nearest = depth;
    const Color under = m_Picture.At(at.x, at.y).ToColor();
    // Colours are not premultiplied, hence the division. Half-opaque paint on a clear pixel gives
    // alpha 0.5 and a blend of 0.5 / 0.5 = 1, so the clear pixel's own colour does not show; on a
    // half-opaque pixel it gives 0.75 and a blend of 2/3.
    const float alpha = color.a + under.a * (1 - color.a);
    m_Picture.At(at.x, at.y) = Lerp(under, color, color.a / alpha).WithAlpha(alpha);
  }

  Bitmap m_Picture;
  std::vector<float> m_Depths;
};

Bitmap Photograph(const std::vector<Sitter>& sitters, int size, const Mat4& view) {
  Bounds bounds;
  for (const Sitter& sitter : sitters) {
    const Mat4 toView = view * sitter.pose;
    // The whole mesh is measured, even for a sitter that draws one submesh.
    for (const Vertex& vertex : sitter.mesh->Data().vertices) bounds.Add(Vec3(toView * Vec4(vertex.position, 1)));
  }
  // For a size of 192 and a model 2 units across, this is 0.94 * 192 / 2 = 90.24 pixels a unit.
  const float zoom = kFilledShare * static_cast<float>(size) / std::max(bounds.Size().x, bounds.Size().y);
  // Read from right to left: centre the model on the origin, scale it, then move it to the middle
  // of the picture. Y is negated because rows count downwards.
  const Mat4 toPixels =
      Compose(Vec3(static_cast<float>(size) / 2), {}, {zoom, -zoom, zoom}) * Compose(-bounds.Centre());

  Studio studio(size);
  for (const Sitter& sitter : sitters) {
    const MeshData& mesh = sitter.mesh->Data();
    const Mat4 toView = view * sitter.pose;
    std::vector<Vertex> seen = mesh.vertices;
    for (uint32_t i = 0; i < seen.size(); ++i) {
      Vertex& vertex = seen[i];
      vertex.position = Vec3(toPixels * (toView * Vec4(vertex.position, 1)));
      // A w of 0 keeps the translation out of the normal.
      vertex.normal = Vec3(toView * Vec4(vertex.normal, 0));
      vertex.color = sitter.mesh->ColorOf(i);
    }
    const Submesh run =
        sitter.submesh < 0 ? Submesh{0, static_cast<uint32_t>(mesh.indices.size())} : mesh.submeshes[sitter.submesh];
    for (uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
      studio.Draw(seen[mesh.indices[i]], seen[mesh.indices[i + 1]], seen[mesh.indices[i + 2]], sitter);
    }
  }
  // Their pixels were painted for this picture only; whoever draws them next paints them again.
  for (const Sitter& sitter : sitters) {
    if (sitter.texture) sitter.texture->ForgetPixels();
  }
  return studio.Picture();
}

}  // namespace

Sprite Portrait(int size, std::function<std::vector<Sitter>()> model, float yaw, float pitch) {
  // The yaw is applied first, then the pitch, so the tilt is about the viewer's horizontal axis.
  const Mat4 view = Compose({}, AngleAxis(-pitch, kRight) * AngleAxis(yaw, kUp));
  return Paint(Vec2i(size), kClear, [size, view, model = std::move(model)](Painter& painter) {
    painter.Picture(painter.Whole(), Photograph(model(), size * kOversampling, view));
  });
}

}  // namespace aisle::art
