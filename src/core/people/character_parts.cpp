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

/// People are dressed in random colours, and a mesh is kept for each colouring, so these could pile up for as long as
/// the game runs. Past these counts, pieces are built again when needed, and bodies that nobody wears are let go.
constexpr size_t kKeptPieces = 96;
constexpr size_t kKeptBodies = 64;

struct FigureMeshes {
  std::map<std::string, MeshData, std::less<>> pieces;
  /// A mesh for each `FigureDetail`.
  std::map<std::string, std::array<MeshPtr, kFigureDetails>, std::less<>> bodies;
};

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
  auto& pieces = App().State<FigureMeshes>().pieces;
  const std::string key = Key() + kSuffixes[static_cast<int>(detail)];
  const auto found = pieces.find(key);
  if (found != pieces.end()) return found->second;
  // Only a merge reads them, and it copies each at once: none is in use now.
  if (pieces.size() >= kKeptPieces) pieces.clear();
  return pieces.emplace(key, m_Build ? m_Build(m_Materials, detail) : MeshData()).first->second;
}

std::vector<Ref<PartRenderer>> FigureBody::ActiveParts() const { return Object().ComponentsBelow<PartRenderer>(); }

void FigureBody::Merge() {
  const std::vector<Ref<PartRenderer>> parts = ActiveParts();
  std::string key;
  for (const Ref<PartRenderer>& part : parts) key += part->Key() + '|';
  m_Key = key;
  if (!m_Renderer) return;
  auto& bodies = App().State<FigureMeshes>().bodies;
  auto found = bodies.find(key);
  if (found == bodies.end()) {
    if (bodies.size() >= kKeptBodies) {
      std::erase_if(bodies, [](const auto& body) {
        return std::ranges::all_of(body.second, [](const MeshPtr& mesh) { return mesh.use_count() == 1; });
      });
    }
    auto merge = [&](FigureDetail detail) {
      MeshData data;
      for (const Ref<PartRenderer>& part : parts) {
        if (part->m_Level < 0 || part->m_Level == static_cast<int>(detail)) Append(data, part->Piece(detail));
      }
      if (m_Finish) m_Finish(data);
      return MakeMesh(std::move(data));
    };
    auto meshes = std::array{merge(FigureDetail::Near), merge(FigureDetail::Far), merge(FigureDetail::Distant)};
    found = bodies.emplace(key, std::move(meshes)).first;
  }
  const auto& [near, far, distant] = found->second;
  if (m_Renderer->GetMesh() == near) return;
  m_Renderer->SetMesh(near);
  m_Renderer->AddFarMesh(far, m_FarFrom).AddFarMesh(distant, m_DistantFrom);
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
