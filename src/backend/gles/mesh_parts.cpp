/*
 * Cuts each submesh of a mesh into a part with its own short numbering of the vertices it uses,
 * its triangles and bounded runs of them, and keeps the parts for each mesh. Planes and edges are
 * worked out when first asked for and then kept, so both must be given the mesh data the part was
 * made from.
 */
#include "backend/gles/mesh_parts.h"

#include <algorithm>
#include <map>

namespace aisle::gles {
namespace {

constexpr uint32_t kRunLength = 48;
constexpr uint32_t kUnused = ~0u;
constexpr float kWeldsPerMetre = 5000;

using Weld = std::array<long, 3>;

Weld WeldOf(Vec3 point) {
  point *= kWeldsPerMetre;
  return {std::lround(point.x), std::lround(point.y), std::lround(point.z)};
}

}  // namespace

MeshPart::MeshPart(const MeshData& mesh, const Submesh& submesh) {
  // Made here, then shared by the copies of the part.
  std::vector<uint32_t> used;
  std::vector<Triangle> made;
  std::vector<Run> grouped;
  // Kept in the mesh's order, so that a vertex of the mesh can be looked up.
  std::vector<uint32_t> renumbered(mesh.vertices.size(), kUnused);
  const uint32_t end = submesh.indexCount / 3 * 3;
  for (uint32_t at = 0; at < end; ++at) renumbered[mesh.indices[submesh.firstIndex + at]] = 0;
  // At this moment a 0 marks every vertex in use; the numbering below overwrites the marks.
  used.reserve(static_cast<size_t>(std::ranges::count(renumbered, 0u)));
  made.reserve(end / 3);
  grouped.reserve(end / 3 / kRunLength + 1);
  for (uint32_t index = 0; index < renumbered.size(); ++index) {
    if (renumbered[index] == kUnused) continue;
    // Numbers rise with the mesh's indices, which leaves `used` sorted for the search in `Local`:
    // indices 7, 3 and 9 become 1, 0 and 2.
    renumbered[index] = static_cast<uint32_t>(used.size());
    used.push_back(index);
  }
  for (uint32_t at = 0; at + 3 <= submesh.indexCount; at += 3) {
    // 100 triangles make runs from 0 to 48, 48 to 96 and 96 to 100. A run opens empty, and its
    // `end` grows with each triangle.
    if (made.size() % kRunLength == 0) grouped.push_back({at / 3, at / 3});
    Triangle triangle{};
    Vec3 points[3];
    for (int corner = 0; corner < 3; ++corner) {
      const uint32_t index = mesh.indices[submesh.firstIndex + at + corner];
      triangle.corners[corner] = renumbered[index];
      points[corner] = mesh.vertices[index].position;
      grouped.back().bounds.Add(points[corner]);
    }
    const auto& [a, b, c] = points;
    longestEdge = std::max({longestEdge, glm::distance(a, b), glm::distance(b, c), glm::distance(c, a)});
    made.push_back(triangle);
    ++grouped.back().end;
  }
  vertices = SharedList(std::move(used));
  triangles = SharedList(std::move(made));
  runs = SharedList(std::move(grouped));
}

std::optional<uint32_t> MeshPart::Local(uint32_t vertex) const {
  const auto found = std::ranges::lower_bound(vertices, vertex);
  if (found == vertices.end() || *found != vertex) return std::nullopt;
  return static_cast<uint32_t>(found - vertices.begin());
}

const std::vector<MeshPart::Plane>& MeshPart::Planes(const MeshData& mesh) const {
  if (!m_Planes.empty() || triangles.empty()) return m_Planes;
  m_Planes.reserve(triangles.size());
  for (const Triangle& triangle : triangles) {
    const auto point = [&](int corner) { return mesh.vertices[vertices[triangle.corners[corner]]].position; };
    const Vec3 a = point(0);
    // Not normalised: its length is twice the triangle's area, and 0 for a triangle without any.
    const Vec3 normal = glm::cross(point(1) - a, point(2) - a);
    m_Planes.push_back({Vec4(normal, -glm::dot(normal, a))});
  }
  return m_Planes;
}

const std::vector<MeshPart::Edge>& MeshPart::Edges(const MeshData& mesh) const {
  if (!m_Edges.empty()) return m_Edges;
  std::map<std::pair<Weld, Weld>, size_t> open;
  for (uint32_t t = 0; t < triangles.size(); ++t) {
    for (int corner = 0; corner < 3; ++corner) {
      const Vec3 from = mesh.vertices[vertices[triangles[t].corners[corner]]].position;
      const Vec3 to = mesh.vertices[vertices[triangles[t].corners[(corner + 1) % 3]]].position;
      // Neighbours wound the same way run along their shared edge in opposite directions, so the
      // twin is looked up reversed, and by position, as a seam may split its vertices. Taking it
      // out lets an edge have two triangles at most; one without a twin stays `kOpen`.
      if (const auto twin = open.extract({WeldOf(to), WeldOf(from)})) {
        m_Edges[twin.mapped()].triangles[1] = t;
      } else {
        open[{WeldOf(from), WeldOf(to)}] = m_Edges.size();
        m_Edges.push_back({from, to, {t, Edge::kOpen}});
      }
    }
  }
  return m_Edges;
}

const std::vector<MeshPart>& MeshParts::Of(const Mesh& mesh) {
  Entry& entry = m_Entries[&mesh];
  // The address alone is not enough: the parts are made anew unless `source` still holds.
  if (entry.source) return entry.parts;
  entry = {&mesh, {}};
  if (&mesh.Shape() == &mesh) {
    for (const Submesh& submesh : mesh.Data().submeshes) entry.parts.emplace_back(mesh.Data(), submesh);
  } else {
    // A colouring takes the parts of its shape, whose lists the copies share, in colours of its own. The map's
    // entries stay where they are as it grows.
    for (const MeshPart& shaped : Of(mesh.Shape())) entry.parts.emplace_back(shaped).colors = mesh.OwnColors();
  }
  return entry.parts;
}

void MeshParts::Sweep() {
  // Erasing an entry ends the references that `Of` returned for it.
  std::erase_if(m_Entries, [](const auto& entry) { return !entry.second.source; });
}

}  // namespace aisle::gles
