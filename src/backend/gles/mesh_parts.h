#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/rendering/mesh.h"

namespace aisle::gles {

/// A list that the copies of a part share, so that the colourings of one shape hold their parts' lists once.
template <class T>
class SharedList : public std::span<const T> {
 public:
  SharedList() = default;
  explicit SharedList(std::vector<T> items) : SharedList(std::make_shared<const std::vector<T>>(std::move(items))) {}

 private:
  explicit SharedList(std::shared_ptr<const std::vector<T>> items)
      : std::span<const T>(*items), m_Items(std::move(items)) {}

  std::shared_ptr<const std::vector<T>> m_Items;
};

/// A submesh on its own, with what is needed to leave out the triangles that cannot be seen.
struct MeshPart {
  struct Triangle {
    std::array<uint32_t, 3> corners;  ///< Counted in `vertices`.
  };
  /// Of a triangle, along the way it faces, not of unit length.
  struct Plane {
    Vec4 equation;

    bool Faces(Vec3 eye) const { return glm::dot(Vec3(equation), eye) + equation.w > 0; }
  };
  /// Triangles that follow one another, and so tend to lie together.
  struct Run {
    uint32_t first = 0;
    uint32_t end = 0;
    Bounds bounds{};
  };
  /// Where two triangles meet, whether or not they share vertices.
  struct Edge {
    static constexpr uint32_t kOpen = ~0u;

    Vec3 from;
    Vec3 to;
    std::array<uint32_t, 2> triangles;
  };

  MeshPart(const MeshData& mesh, const Submesh& submesh);

  /// Found on first use.
  const std::vector<Edge>& Edges(const MeshData& mesh) const;
  /// One for each triangle, found on first use: a skinned mesh, whose triangles turn, never needs them.
  const std::vector<Plane>& Planes(const MeshData& mesh) const;

  /// Where one of the mesh's vertices is in `vertices`, if it uses it.
  std::optional<uint32_t> Local(uint32_t vertex) const;
  /// One of `vertices`, in the colour that the mesh gives it: a colouring's own, not its shape's.
  Vertex Painted(const MeshData& mesh, size_t local) const {
    Vertex vertex = mesh.vertices[vertices[local]];
    if (!colors.empty()) vertex.color = colors[vertices[local]];
    return vertex;
  }

  SharedList<uint32_t> vertices;  ///< Those of the mesh that it uses, in their order.
  SharedList<Triangle> triangles;
  SharedList<Run> runs;
  float longestEdge = 0;
  std::span<const Color32> colors;  ///< Of a colouring, its own for each of the mesh's vertices; otherwise empty.

 private:
  mutable std::vector<Edge> m_Edges;
  mutable std::vector<Plane> m_Planes;
};

/// The parts of every mesh that has been drawn.
class MeshParts {
 public:
  /// Valid as long as the mesh.
  const std::vector<MeshPart>& Of(const Mesh& mesh);
  void Sweep();

 private:
  struct Entry {
    Ref<const Mesh> source;
    std::vector<MeshPart> parts;
  };

  std::unordered_map<const Mesh*, Entry> m_Entries;
};

}  // namespace aisle::gles
