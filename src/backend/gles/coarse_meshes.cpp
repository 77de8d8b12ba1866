#include "backend/gles/coarse_meshes.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace aisle::gles {
namespace {

/// A coarse mesh is kept only if it has at most this share of the triangles.
constexpr float kWorthwhile = 0.8f;

/// Which of the six directions along the axes a normal is closest to.
int FacingOf(Vec3 normal) {
  const Vec3 size = glm::abs(normal);
  const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
  return 2 * axis + (normal[axis] < 0);
}

using Key = std::tuple<int, int, int, int, uint32_t>;

Key KeyOf(const Vertex& vertex, float cell) {
  const Vec3 at = glm::floor(vertex.position / cell);
  const Color32 c = vertex.color;
  return {static_cast<int>(at.x), static_cast<int>(at.y), static_cast<int>(at.z), FacingOf(vertex.normal),
          static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 | static_cast<uint32_t>(c.b) << 16 |
              static_cast<uint32_t>(c.a) << 24};
}

/// What a cluster of vertices becomes: their mean, with the colour that they share.
struct Cluster {
  Vec3 position{0};
  Vec3 normal{0};
  Vec2 uv{0};
  Color32 color;
  float count = 0;
};

}  // namespace

MeshData Coarsened(const MeshData& mesh, float cell) {
  MeshData coarse;
  std::map<Key, uint32_t> clusterOf;
  std::vector<Cluster> clusters;
  std::vector<uint32_t> merged(mesh.vertices.size());
  for (size_t v = 0; v < mesh.vertices.size(); ++v) {
    const Vertex& vertex = mesh.vertices[v];
    const auto [found, fresh] = clusterOf.try_emplace(KeyOf(vertex, cell), static_cast<uint32_t>(clusters.size()));
    if (fresh) clusters.push_back({.color = vertex.color});
    Cluster& cluster = clusters[found->second];
    cluster.position += vertex.position;
    cluster.normal += vertex.normal;
    cluster.uv += vertex.uv;
    cluster.count += 1;
    merged[v] = found->second;
  }
  coarse.vertices.reserve(clusters.size());
  for (const Cluster& cluster : clusters) {
    const float length = glm::length(cluster.normal);
    coarse.vertices.push_back({cluster.position / cluster.count,
                               length > 1e-6f ? cluster.normal / length : Vec3(0, 1, 0), cluster.uv / cluster.count,
                               cluster.color});
  }

  const std::vector<Submesh> submeshes =
      mesh.submeshes.empty() ? std::vector<Submesh>{{0, static_cast<uint32_t>(mesh.indices.size())}} : mesh.submeshes;
  for (const Submesh& submesh : submeshes) {
    const auto first = static_cast<uint32_t>(coarse.indices.size());
    for (uint32_t at = 0; at + 3 <= submesh.indexCount; at += 3) {
      std::array<uint32_t, 3> corners{};
      for (uint32_t k = 0; k < 3; ++k) corners[k] = merged[mesh.indices[submesh.firstIndex + at + k]];
      if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) continue;
      coarse.indices.insert(coarse.indices.end(), corners.begin(), corners.end());
    }
    coarse.submeshes.push_back({first, static_cast<uint32_t>(coarse.indices.size()) - first});
  }
  return coarse;
}

const Mesh& CoarseMeshes::At(const Mesh& mesh, size_t step) {
  // A colouring keeps its colours apart from its shape's geometry, which this would melt with the shape's colours.
  if (step == 0 || mesh.TriangleCount() < kFewestTriangles || !mesh.Data().skin.empty() || &mesh.Shape() != &mesh) {
    return mesh;
  }
  step = std::min(step, kCells.size());
  Entry& entry = m_Entries[&mesh];
  if (!entry.source) entry = {&mesh};
  const size_t at = step - 1;
  if (!entry.made[at]) {
    entry.made[at] = true;
    MeshData coarse = Coarsened(mesh.Data(), kCells[at]);
    const auto kept = static_cast<float>(coarse.indices.size()) / static_cast<float>(mesh.Data().indices.size());
    if (kept <= kWorthwhile) entry.steps[at] = MakeMesh(std::move(coarse));
  }
  // A step that saved little falls back on the one before.
  for (size_t below = at + 1; below-- > 0;) {
    if (entry.steps[below]) return *entry.steps[below];
  }
  return mesh;
}

void CoarseMeshes::Sweep() {
  std::erase_if(m_Entries, [](const auto& entry) { return !entry.second.source; });
}

}  // namespace aisle::gles
