#pragma once

#include <array>
#include <unordered_map>

#include "platform/rendering/mesh.h"

namespace aisle::gles {

/// A mesh with the detail smaller than `cell` melted away: vertices that lie in one cell of a grid of that size, face
/// the same way and have the same colour become one, and the triangles that shrink to a line go. Flat faces of any
/// size, corners and where colours meet stay as they were, so a box comes out the same; bevels, rims and small knobs
/// become plain.
MeshData Coarsened(const MeshData& mesh, float cell);

/// Coarser versions of the meshes that have none of their own, made when first needed.
class CoarseMeshes {
 public:
  /// How many coarser steps there are, and the size of the detail that each leaves out.
  static constexpr std::array<float, 3> kCells{0.012f, 0.035f, 0.08f};
  /// Meshes with fewer triangles than this are drawn as they are.
  static constexpr int kFewestTriangles = 48;

  /// The mesh at `step` (0 is the mesh itself), or the mesh itself when the step would save little, and for skinned
  /// meshes and colourings.
  const Mesh& At(const Mesh& mesh, size_t step);
  /// Forgets those of meshes that are gone.
  void Sweep();

 private:
  struct Entry {
    Ref<const Mesh> source;
    std::array<MeshPtr, kCells.size()> steps;
    std::array<bool, kCells.size()> made{};
  };

  std::unordered_map<const Mesh*, Entry> m_Entries;
};

}  // namespace aisle::gles
