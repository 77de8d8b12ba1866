#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/color.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace aisle {

struct Vertex {
  Vec3 position{};
  Vec3 normal{0, 1, 0};
  Vec2 uv{};
  Color32 color{};  ///< Multiplies the material's colour and base map.
};

/// The two bones that carry a vertex; `weight` is the first one's share.
struct SkinWeight {
  std::array<uint8_t, 2> bones{};
  float weight = 1;
};

/// Moves some of a mesh's vertices, each by its own offset at full weight; the others stay. A blink moves a few dozen
/// of a figure's thousands, so only those are stored.
struct BlendShape {
  std::vector<uint32_t> vertices{};
  std::vector<Vec3> offsets{};  ///< One for each of those.

  void Add(uint32_t vertex, Vec3 offset) {
    vertices.push_back(vertex);
    offsets.push_back(offset);
  }
};

/// A run of indices that is drawn with one material.
struct Submesh {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

/// A triangle (a, b, c) faces along cross(b - a, c - a): it is clockwise as seen from its front.
struct MeshData {
  std::vector<Vertex> vertices{};
  std::vector<uint32_t> indices{};
  std::vector<Submesh> submeshes{};              ///< None means one, over all indices.
  std::vector<SkinWeight> skin{};                ///< One for each vertex, or none.
  std::vector<BlendShape> blendShapes{};
};

/// Geometry that never changes, shared by all who show it.
class Mesh : public Referable {
 public:
  explicit Mesh(MeshData data) : m_Data(std::move(data)) {
    if (m_Data.submeshes.empty()) m_Data.submeshes.push_back({0, static_cast<uint32_t>(m_Data.indices.size())});
    // Lists grown an element at a time hold up to twice what they need, and a mesh is kept for long.
    m_Data.vertices.shrink_to_fit();
    m_Data.indices.shrink_to_fit();
    m_Data.skin.shrink_to_fit();
    for (BlendShape& shape : m_Data.blendShapes) {
      shape.vertices.shrink_to_fit();
      shape.offsets.shrink_to_fit();
    }
    for (const Vertex& vertex : m_Data.vertices) m_Bounds.Add(vertex.position);
  }

  /// The geometry of `shape` in colours of its own, one for each of its vertices: the colourings of one shape, such
  /// as people dressed alike in other colours, then hold it once.
  Mesh(const std::shared_ptr<const Mesh>& shape, std::vector<Color32> colors)
      : m_Shape(shape->m_Shape ? shape->m_Shape : shape), m_Colors(std::move(colors)), m_Bounds(shape->m_Bounds) {
    m_Colors.resize(m_Shape->m_Data.vertices.size());
    m_Colors.shrink_to_fit();
  }

  /// Of a colouring, the shape's: its vertices' colours are the shape's, and `ColorOf` gives its own.
  const MeshData& Data() const { return m_Shape ? m_Shape->m_Data : m_Data; }
  Color32 ColorOf(uint32_t vertex) const { return m_Shape ? m_Colors[vertex] : m_Data.vertices[vertex].color; }
  /// A colouring's own, one for each vertex; empty for a mesh that holds its geometry itself.
  std::span<const Color32> OwnColors() const { return m_Colors; }
  /// The mesh that holds the geometry: this one, unless it is a colouring of another.
  const Mesh& Shape() const { return m_Shape ? *m_Shape : *this; }
  const Bounds& LocalBounds() const { return m_Bounds; }
  int SubmeshCount() const { return static_cast<int>(Data().submeshes.size()); }
  int TriangleCount() const { return static_cast<int>(Data().indices.size() / 3); }

 private:
  MeshData m_Data;
  std::shared_ptr<const Mesh> m_Shape;
  std::vector<Color32> m_Colors;
  Bounds m_Bounds;
};

using MeshPtr = std::shared_ptr<const Mesh>;

inline MeshPtr MakeMesh(MeshData data) { return std::make_shared<const Mesh>(std::move(data)); }
inline MeshPtr MakeMesh(const MeshPtr& shape, std::vector<Color32> colors) {
  return std::make_shared<const Mesh>(shape, std::move(colors));
}

}  // namespace aisle
