#include "core/people/character_parts.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/application.h"
#include "platform/rendering/skeleton.h"
#include "platform/scene/scene_object.h"
#include "platform/strings.h"

namespace aisle {
namespace {

/// People are dressed in random colours, and a mesh is kept for each colouring, so these would pile up for as long as
/// the game runs. Past these counts the least recently used go first: pieces are built again when needed, and of the
/// bodies only those that nobody wears are let go.
constexpr size_t kKeptPieces = 96;
constexpr size_t kKeptIdleBodies = 16;

struct FigureMeshes {
  struct Piece {
    MeshData data;
    uint64_t used = 0;
  };
  struct Body {
    /// A mesh for each `FigureDetail`.
    std::array<MeshPtr, kFigureDetails> meshes;
    uint64_t used = 0;

    bool Worn() const {
      return std::ranges::any_of(meshes, [](const MeshPtr& mesh) { return mesh.use_count() > 1; });
    }
  };

  std::map<std::string, Piece, std::less<>> pieces;
  std::map<std::string, Body, std::less<>> bodies;
  /// The geometry of the bodies of one combination of parts, at each detail: each body is a colouring of it, so that
  /// people dressed alike in other colours hold it once. It lasts as long as a body made of it.
  std::map<std::string, std::array<std::weak_ptr<const Mesh>, kFigureDetails>, std::less<>> shapes;
  uint64_t uses = 0;
};

/// Whether the two differ in their vertices' colours at most.
bool SameShape(const MeshData& a, const MeshData& b) {
  const auto sameVertex = [](const Vertex& p, const Vertex& q) {
    return p.position == q.position && p.normal == q.normal && p.uv == q.uv;
  };
  const auto sameSkin = [](const SkinWeight& p, const SkinWeight& q) {
    return p.bones == q.bones && p.weight == q.weight;
  };
  const auto sameSubmesh = [](const Submesh& p, const Submesh& q) {
    return p.firstIndex == q.firstIndex && p.indexCount == q.indexCount;
  };
  const auto sameShape = [](const BlendShape& p, const BlendShape& q) {
    return p.vertices == q.vertices && p.offsets == q.offsets;
  };
  const auto submeshes = [](const MeshData& mesh) {
    return mesh.submeshes.empty() ? std::vector<Submesh>{{0, static_cast<uint32_t>(mesh.indices.size())}}
                                  : mesh.submeshes;
  };
  return a.indices == b.indices && std::ranges::equal(a.vertices, b.vertices, sameVertex) &&
         std::ranges::equal(a.skin, b.skin, sameSkin) && std::ranges::equal(submeshes(a), submeshes(b), sameSubmesh) &&
         std::ranges::equal(a.blendShapes, b.blendShapes, sameShape);
}

/// The body in its colours, as a colouring of the geometry kept in `shape`, which it makes if there is none.
MeshPtr Colouring(MeshData data, std::weak_ptr<const Mesh>& shape) {
  std::vector<Color32> colors(data.vertices.size());
  std::ranges::transform(data.vertices, colors.begin(), &Vertex::color);
  MeshPtr kept = shape.lock();
  if (!kept || !SameShape(kept->Data(), data)) {
    kept = MakeMesh(std::move(data));
    shape = kept;
  }
  return MakeMesh(kept, std::move(colors));
}

/// The least recently used entry that `may` be let go; `end` if there is none.
template <class Map, class May>
auto Stalest(Map& map, May may) {
  auto stalest = map.end();
  for (auto it = map.begin(); it != map.end(); ++it) {
    if (may(it->second) && (stalest == map.end() || it->second.used < stalest->second.used)) stalest = it;
  }
  return stalest;
}

void Append(MeshData& into, const MeshData& piece) {
  const auto offset = static_cast<uint32_t>(into.vertices.size());
  into.vertices.insert(into.vertices.end(), piece.vertices.begin(), piece.vertices.end());
  into.skin.insert(into.skin.end(), piece.skin.begin(), piece.skin.end());
  if (into.skin.size() != into.vertices.size()) into.skin.resize(into.vertices.size());
  for (uint32_t index : piece.indices) into.indices.push_back(index + offset);
}

}  // namespace

std::string PartRenderer::Key() const {
  std::string key = m_Geometry;
  for (const CharacterMaterial& material : m_Materials) {
    key += Concat(' ', material.name, ':', material.color.r, ',', material.color.g, ',', material.color.b);
  }
  return key;
}

const MeshData& PartRenderer::Piece(FigureDetail detail) const {
  static constexpr const char* kSuffixes[kFigureDetails] = {"", " far", " distant"};
  FigureMeshes& meshes = App().State<FigureMeshes>();
  auto& pieces = meshes.pieces;
  const std::string key = Key() + kSuffixes[static_cast<int>(detail)];
  auto found = pieces.find(key);
  if (found == pieces.end()) {
    // Only a merge reads them, and it copies each at once: none is in use now.
    while (pieces.size() >= kKeptPieces) pieces.erase(Stalest(pieces, [](const auto&) { return true; }));
    found = pieces.emplace(key, FigureMeshes::Piece{m_Build ? m_Build(m_Materials, detail) : MeshData()}).first;
  }
  found->second.used = ++meshes.uses;
  return found->second.data;
}

std::vector<Ref<PartRenderer>> FigureBody::ActiveParts() const { return Object().ComponentsBelow<PartRenderer>(); }

void FigureBody::Merge() {
  const std::vector<Ref<PartRenderer>> parts = ActiveParts();
  std::string key;
  for (const Ref<PartRenderer>& part : parts) key += part->Key() + '|';
  m_Key = key;
  if (!m_Renderer) return;
  FigureMeshes& meshes = App().State<FigureMeshes>();
  auto& bodies = meshes.bodies;
  auto found = bodies.find(key);
  if (found == bodies.end()) {
    const auto idle = [](const FigureMeshes::Body& body) { return !body.Worn(); };
    const auto idleBody = [&idle](const auto& entry) { return idle(entry.second); };
    for (auto count = std::ranges::count_if(bodies, idleBody); count >= static_cast<std::ptrdiff_t>(kKeptIdleBodies);
         --count) {
      bodies.erase(Stalest(bodies, idle));
    }
    std::erase_if(meshes.shapes, [](const auto& entry) {
      return std::ranges::all_of(entry.second, [](const auto& shape) { return shape.expired(); });
    });
    std::string shapeKey;
    for (const Ref<PartRenderer>& part : parts) shapeKey += part->m_Geometry + '|';
    auto& shapes = meshes.shapes[shapeKey];
    auto merge = [&](FigureDetail detail) {
      MeshData data;
      for (const Ref<PartRenderer>& part : parts) {
        if (part->m_Level < 0 || part->m_Level == static_cast<int>(detail)) Append(data, part->Piece(detail));
      }
      if (m_Finish) m_Finish(data);
      return Colouring(std::move(data), shapes[static_cast<int>(detail)]);
    };
    FigureMeshes::Body body{
        .meshes = {merge(FigureDetail::Near), merge(FigureDetail::Far), merge(FigureDetail::Distant)}};
    found = bodies.emplace(key, std::move(body)).first;
  }
  found->second.used = ++meshes.uses;
  const auto& [near, far, distant] = found->second.meshes;
  if (m_Renderer->GetMesh() == near) return;
  m_Renderer->SetMesh(near);
  m_Renderer->AddFarMesh(far, m_FarFrom).AddFarMesh(distant, m_DistantFrom);
}

KeptFigureMeshes CountKeptFigureMeshes() {
  const FigureMeshes* meshes = App().Find<FigureMeshes>();
  if (!meshes) return {};
  KeptFigureMeshes kept{.pieces = meshes->pieces.size(), .bodies = meshes->bodies.size()};
  for (const auto& [key, body] : meshes->bodies) kept.idleBodies += body.Worn() ? 0 : 1;
  return kept;
}

void ColourPart(SceneObject* part, const CharacterMaterial& material) {
  ColourPart(part, CharacterMaterials{material});
}

void ColourPart(SceneObject* part, const CharacterMaterials& materials) {
  if (!part) return;
  for (SceneObject* child : part->Children()) {
    if (auto* renderer = child->Get<PartRenderer>()) renderer->SetMaterials(materials);
  }
}

void ShowOnly(const std::vector<Ref<SceneObject>>& group, size_t chosen) {
  for (size_t i = 0; i < group.size(); ++i) Show(group[i].Get(), i == chosen);
}

void Show(SceneObject* part, bool shown) {
  if (part) part->SetActive(shown);
}

}  // namespace aisle
