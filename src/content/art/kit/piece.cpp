/*
 * Edits one stretch of a shared `MeshData` in place: its vertices, its indices and their skin
 * weights. The constructor marks where the stretch starts, the shape then appends to the mesh, and
 * `Close` measures what was added. After that each edit works on the current state and returns the
 * piece, so calls chain and their order matters. A piece points into its shape's data, so it must
 * not outlive the shape.
 */
#include "content/art/kit/shape.h"
#include "content/art/kit/side_view.h"

namespace aisle::art {

// Offsets are kept rather than pointers, because the vectors may move their contents as they grow.
// Until `Close` runs the counts are 0 and an edit would touch nothing.
Piece::Piece(MeshData& data) : m_Data(&data), m_FirstVertex(data.vertices.size()), m_FirstIndex(data.indices.size()) {}

Piece& Piece::Close() {
  m_VertexCount = m_Data->vertices.size() - m_FirstVertex;
  m_IndexCount = m_Data->indices.size() - m_FirstIndex;
  return *this;
}

std::span<Vertex> Piece::Vertices() const { return std::span(m_Data->vertices).subspan(m_FirstVertex, m_VertexCount); }

std::span<uint32_t> Piece::Indices() const { return std::span(m_Data->indices).subspan(m_FirstIndex, m_IndexCount); }

// Swapping two corners turns (0, 1, 2) into (1, 0, 2), which faces the other way.
void Piece::ReverseTriangles() {
  const auto indices = Indices();
  for (size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

Piece& Piece::Transform(const Mat4& matrix) {
  const glm::mat3 axes(matrix);
  // The inverse transpose keeps normals at right angles to the surface when the scale is uneven:
  // with factors (2, 1, 1), a normal along (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
  // A factor of 0 has no inverse.
  const glm::mat3 forNormals = glm::transpose(glm::inverse(axes));
  for (Vertex& vertex : Vertices()) {
    vertex.position = Vec3(matrix * Vec4(vertex.position, 1));
    vertex.normal = Normalized(forNormals * vertex.normal);
  }
  // A mirroring matrix, such as a scale of (-1, 1, 1), has a negative determinant and reverses the
  // winding, so the triangles are turned back to agree with their normals.
  if (glm::determinant(axes) < 0) ReverseTriangles();
  return *this;
}

Piece& Piece::Deform(const std::function<Vec3(Vec3)>& move) {
  constexpr float kNudge = 1e-3f;
  for (Vertex& vertex : Vertices()) {
    // Two short steps along the surface show how the move tilts it.
    const Vec3 across = FromToRotation(kUp, vertex.normal) * kRight;
    const Vec3 along = glm::cross(vertex.normal, across);
    const Vec3 moved = move(vertex.position);
    // `across` x `along` gives the old normal again, so a move that changes nothing keeps it.
    const Vec3 normal = Normalized(glm::cross((move(vertex.position + across * kNudge) - moved) / kNudge,
                                              (move(vertex.position + along * kNudge) - moved) / kNudge));
    // Where the move flattens the surface to a line or a point there is no new normal, and the old
    // one stays.
    if (normal != Vec3(0)) vertex.normal = normal;
    vertex.position = moved;
  }
  return *this;
}

Piece& Piece::Flip() {
  ReverseTriangles();
  return Edit([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Piece& Piece::Tint(Color color) {
  return Edit([&](Vertex& vertex) { vertex.color = color; });
}

// Heights are measured when this is called, so turn the piece first. With `bottom` 0.5 and `top`
// 1, a vertex halfway up is multiplied by 0.75.
Piece& Piece::Shade(float bottom, float top) {
  Bounds bounds;
  for (const Vertex& vertex : Vertices()) bounds.Add(vertex.position);
  return Edit([&](Vertex& vertex) {
    const float height = InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y);
    vertex.color = vertex.color.ToColor().Shaded(Lerp(bottom, top, height));
  });
}

// A uv of (0.5, 0.5) mapped to the region from (0.5, 0) to (1, 0.5) becomes (0.75, 0.25).
Piece& Piece::Map(Rect region) {
  return Edit([&](Vertex& vertex) { vertex.uv = region.min + vertex.uv * region.Size(); });
}

Piece& Piece::Tile(float metres) {
  // Uses the present position and normal: moving the piece before this slides the pattern over it,
  // while moving it afterwards carries the pattern along.
  return Edit([&](Vertex& vertex) { vertex.uv = SideView(vertex.position, vertex.normal) / metres; });
}

Piece& Piece::Bind(int bone) {
  const auto index = static_cast<uint8_t>(bone);
  return Bind([index](Vec3) { return SkinWeight{{index, index}, 1}; });
}

Piece& Piece::Bind(const std::function<SkinWeight(Vec3)>& weightAt) {
  // The skin runs parallel to the vertices, so it must reach the end of the mesh before this
  // piece's entries can be written.
  m_Data->skin.resize(m_Data->vertices.size());
  for (size_t i = m_FirstVertex; i < m_FirstVertex + m_VertexCount; ++i) {
    m_Data->skin[i] = weightAt(m_Data->vertices[i].position);
  }
  return *this;
}

Piece& Piece::Edit(const std::function<void(Vertex&)>& edit) {
  for (Vertex& vertex : Vertices()) edit(vertex);
  return *this;
}

}  // namespace aisle::art
