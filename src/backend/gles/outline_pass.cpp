/*
 * Gathers two lists of world-space triangles, sends them to one buffer and draws them through the
 * stencil. The mask holds the outlined triangles that face the eye; the bands lie along edges
 * where a facing triangle meets one that does not face it. `Gather` must come before `Send`, and
 * `Send` before `Draw`, because the buffer holds the mask first and the bands straight after it,
 * and `Draw` finds both by the lists' current sizes.
 */
#include "backend/gles/outline_pass.h"

#include <algorithm>

#include "platform/scene/scene_object.h"

namespace aisle::gles {
namespace {

// Measured to each side of the edge, so a whole band is twice as wide; the half that lies over the
// mesh is held back by the mask.
constexpr float kWidthPixels = 3.5f;
/// A band is drawn at this share of its distance, so that what the object stands on does not cover it.
constexpr float kPulledIn = 0.95f;

constexpr char kVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;
flat out vec4 vColor;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  vColor = color;
}
)";

constexpr char kFragment[] = R"(
flat in vec4 vColor;
out vec4 fragment;

void main() { fragment = vColor; }
)";

}  // namespace

// The layout remembers the buffer that is bound when the attributes are set, so the buffer has to
// be bound first. `Send` may replace the buffer's storage later without touching the layout.
OutlinePass::OutlinePass(Device& device) : m_Device(device), m_Program(kVertex, kFragment) {
  glBindVertexArray(m_Layout);
  glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Corner), nullptr);
  glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Corner), reinterpret_cast<void*>(offsetof(Corner, color)));
  glBindVertexArray(0);
}

void OutlinePass::Gather(const View& view, MeshParts& parts) {
  m_Mask.clear();
  m_Bands.clear();
  for (const Outline* outline : Outline::All()) {
    for (const OutlineTarget& target : outline->Targets()) Add(target, outline->GetColor().WithAlpha(1), view, parts);
  }
}

// The mask's size goes in first, so that the same corners divided differently between the two
// lists do not look alike.
void OutlinePass::AddTo(Fingerprint& print) const {
  print.Add(m_Mask.size()).Add(std::span(m_Mask)).Add(std::span(m_Bands));
}

void OutlinePass::Send() {
  if (m_Bands.empty()) return;
  const auto mask = std::as_bytes(std::span(m_Mask));
  const auto bands = std::as_bytes(std::span(m_Bands));
  glBindBuffer(GL_ARRAY_BUFFER, m_Buffer);
  // Grows by at least half and never shrinks: from 1000 bytes, a need of 1100 gives 1500, and a
  // need of 1600 gives 1600.
  if (mask.size() + bands.size() > m_Bytes) {
    m_Bytes = std::max(mask.size() + bands.size(), m_Bytes + m_Bytes / 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Bytes), nullptr, GL_STREAM_DRAW);
  }
  if (!mask.empty()) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(mask.size()), mask.data());
  glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(mask.size()), static_cast<GLsizeiptr>(bands.size()),
                  bands.data());
}

// Clears no stencil itself, so it counts on finding 0 there. Depth writes and blending are left
// off afterwards.
void OutlinePass::Draw(const View& view) {
  if (m_Bands.empty()) return;

  m_Program.Use();
  m_Program.Set("viewProjection", view.ViewProjection());
  glBindVertexArray(m_Layout);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glEnable(GL_STENCIL_TEST);

  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glStencilFunc(GL_ALWAYS, 1, 1);
  // The mark is set even where the depth test fails, so a mesh that is partly hidden still masks
  // its whole outline.
  glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
  DrawCorners(0, m_Mask.size());
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // Every mask is down before the first band, so one object's band does not run over another
  // outlined object either.
  glStencilFunc(GL_EQUAL, 0, 1);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  DrawCorners(m_Mask.size(), m_Bands.size());

  glDisable(GL_STENCIL_TEST);
  glBindVertexArray(0);
}

void OutlinePass::Add(const OutlineTarget& target, Color32 color, const View& view, MeshParts& parts) {
  const Renderer* renderer = target.renderer;
  if (!renderer || !renderer->Live() || target.submesh < 0 || target.submesh >= renderer->SubmeshCount()) return;
  if (!view.Sees(renderer->WorldBounds())) return;

  const MeshData& mesh = renderer->GetMesh()->Data();
  const MeshPart& part = parts.Of(*renderer->GetMesh())[target.submesh];
  const SceneObject& object = renderer->Object();
  // With the eye in the mesh's own space, the planes can be tested as they are stored, and only
  // what is kept has to be transformed.
  const Vec3 eye = object.ToLocal(view.Eye());
  const auto& planes = part.Planes(mesh);
  // The missing side of an open edge counts as turned away, so a facing triangle gets a band along
  // its open border. The test for it must come first, as `kOpen` is no index into the planes.
  const auto faces = [&](uint32_t t) { return t != MeshPart::Edge::kOpen && planes[t].Faces(eye); };
  for (uint32_t t = 0; t < part.triangles.size(); ++t) {
    if (!faces(t)) continue;
    for (const uint32_t corner : part.triangles[t].corners) {
      m_Mask.push_back({object.ToWorld(mesh.vertices[part.vertices[corner]].position), color});
    }
  }
  for (const MeshPart::Edge& edge : part.Edges(mesh)) {
    if (faces(edge.triangles[0]) == faces(edge.triangles[1])) continue;
    AddBand(object.ToWorld(edge.from), object.ToWorld(edge.to), color, view);
  }
}

void OutlinePass::AddBand(Vec3 from, Vec3 to, Color32 color, const View& view) {
  // Shortening both rays moves the edge towards the eye without shifting it on the screen.
  const Vec3 rays[] = {(from - view.Eye()) * kPulledIn, (to - view.Eye()) * kPulledIn};
  const Vec3 across = Normalized(glm::cross(rays[0], rays[1]));
  // This row times a point gives its clip-space w, which a perspective view divides by. A width in
  // proportion to it looks the same at any distance: twice the w, twice the width.
  const Vec4 depthRow = glm::transpose(view.ViewProjection())[3];
  Vec3 corners[2][2];
  for (int end = 0; end < 2; ++end) {
    const Vec3 at = view.Eye() + rays[end];
    const float width = std::abs(glm::dot(depthRow, Vec4(at, 1))) * kWidthPixels * view.PixelAngle();
    // It runs a little past its ends, to fill the corners.
    const Vec3 onward = Normalized(glm::cross(across, rays[end])) * (end == 0 ? -0.7f : 0.7f);
    corners[end][0] = at + (onward - across) * width;
    corners[end][1] = at + (onward + across) * width;
  }
  for (const Vec3& corner : {corners[0][0], corners[0][1], corners[1][1], corners[0][0], corners[1][1], corners[1][0]}) {
    m_Bands.push_back({corner, color});
  }
}

void OutlinePass::DrawCorners(size_t first, size_t count) {
  if (count == 0) return;
  glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(count));
  m_Device.Count(count / 3);
}

}  // namespace aisle::gles
