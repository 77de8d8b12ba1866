#pragma once

#include <span>
#include <unordered_map>

#include "backend/gles/batches.h"
#include "backend/gles/coarse_meshes.h"
#include "backend/gles/mesh_parts.h"
#include "backend/gles/texture_pages.h"
#include "backend/gles/view.h"
#include "backend/gles/workers.h"
#include "platform/rendering/skeleton.h"

namespace aisle::gles {

/// A renderer as it was last seen.
struct RendererCache : DrawCache {
  /// One submesh, as it lies in the batches' store.
  struct Piece {
    const Material* material = nullptr;
    uint32_t materialRevision = 0;
    uint32_t epoch = 0;  ///< 0 when its vertices were not kept.
    uint32_t firstVertex = 0;
    DrawState state;
  };

  /// Brought up to date.
  static RendererCache& Of(Renderer& renderer);

  uint32_t revision = 0;
  Bounds bounds;
  float size = 0;  ///< Its longest side, in metres.
  float scale = 1;
  Mat4 toLocal;
  const SkinnedRenderer* skinned = nullptr;

  const Mesh* mesh = nullptr;  ///< The near or far mesh that the pieces are of; null after any change.
  const std::vector<MeshPart>* parts = nullptr;
  std::vector<Piece> pieces;
  std::optional<uint64_t> lastChange;
  bool restless = false;

  /// Of a skinned renderer, each submesh's vertices as posed ahead of the picture numbered `posedFor`.
  std::vector<std::vector<BakedVertex>> posed;
  uint64_t posedFor = 0;

  /// Of a skinned renderer, for the visibility test: the rest box of the vertices that each bone moves, over all its
  /// meshes, each vertex taken as far as its blend shapes can move it; and the meshes that they were measured on.
  std::vector<Bounds> boneBoxes;
  std::weak_ptr<const Mesh> boneBoxesOf;
  size_t boneBoxesFarMeshes = 0;
};

/// Turns renderers and simple shapes into the batches' triangles. Those that face away are left out here, since a
/// triangle costs a software rasteriser a hundred times what the test does.
class Baker {
 public:
  struct Shown {
    Renderer* renderer;
    float detailDistance;
  };

  explicit Baker(Batches& batches) : m_Batches(batches) {}

  /// The view must last until the picture is drawn.
  void Begin(const View& view);
  /// In their order. The skins among them are posed first, side by side on the workers' threads.
  void AddRenderers(std::span<const Shown> shown);
  void AddRenderer(Renderer& renderer, float detailDistance);
  /// A plain, lit box.
  void AddBlock(const Mat4& toWorld, const Bounds& box, Color32 color);
  /// Triangles in the world, on a blended material; they are drawn in the order in which they come.
  void AddDecal(const Material& material, std::span<const Vertex> vertices, std::span<const uint32_t> indices);

  /// How its sides look from afar.
  Color32 AverageColor(const Renderer& renderer);
  MeshParts& Parts() { return m_Parts; }
  TexturePages& Pages() { return m_Pages; }
  /// Frees what was made for meshes and textures that are gone.
  void Sweep();

 private:
  /// The near or far mesh that it shows from `distance`, or a coarser one made for it.
  const Mesh& MeshAt(const Renderer& renderer, const RendererCache& cache, float distance);
  /// Takes the mesh that it shows from `detailDistance`.
  void Choose(Renderer& renderer, RendererCache& cache, float detailDistance);
  /// Poses each submesh's vertices into `cache.posed`.
  void Pose(Renderer& renderer, RendererCache& cache);
  DrawState StateFor(const Material& material, float longestEdge);
  void Paint(const Material& material, const MeshData& mesh, const MeshPart& part, std::span<BakedVertex> out);
  void AddRigid(Renderer& renderer, RendererCache& cache, size_t submesh, const Material& material);
  void Bake(Renderer& renderer, RendererCache& cache, size_t submesh, const Material& material);
  void AddSkinned(RendererCache& cache, size_t submesh, const Material& material);
  const std::vector<Mat4>* SkinMatrices(const RendererCache& cache);
  std::vector<uint32_t>& ListFor(const DrawState& state, const Material& material, const Bounds& bounds);
  uint8_t LayerOf(const Surface& look);

  Batches& m_Batches;
  MeshParts m_Parts;
  TexturePages m_Pages;
  CoarseMeshes m_Coarse;
  const View* m_View = nullptr;
  const Material m_Plain;
  std::unordered_map<const Skeleton*, std::vector<Mat4>> m_Poses;
  uint64_t m_Pictures = 0;  ///< Counts the calls of `Begin`.
  Workers m_Workers{Workers::Suggested()};
  std::vector<std::function<void()>> m_Posing;
};

}  // namespace aisle::gles
