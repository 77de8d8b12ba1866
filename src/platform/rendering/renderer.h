#pragma once

#include <memory>
#include <vector>

#include "platform/rendering/listed.h"
#include "platform/rendering/material.h"
#include "platform/rendering/mesh.h"

namespace aisle {

class Renderer;

/// What the backend remembers about a renderer or a group from frame to frame.
struct DrawCache {
  virtual ~DrawCache() = default;
};

/// Live renderers, in no order.
struct RendererSet {
  std::vector<Renderer*> members;
  uint32_t revision = 0;  ///< Moves on when a member comes, goes, moves or changes.
};

/// A simpler mesh with the same submeshes, shown from `distance` metres on (at the default quality).
struct FarMesh {
  MeshPtr mesh;
  float distance = 0;
};

/// Shows a mesh at its object's pose, while it is enabled.
class Renderer : public Component {
 public:
  Renderer() = default;
  /// The one material serves every submesh.
  Renderer(MeshPtr mesh, MaterialPtr material);
  /// A material for each submesh; the last serves those that have none.
  Renderer(MeshPtr mesh, std::vector<MaterialPtr> materials);

  const MeshPtr& GetMesh() const { return m_Mesh; }
  /// Also drops the far meshes.
  void SetMesh(MeshPtr mesh);
  int SubmeshCount() const { return m_Mesh ? m_Mesh->SubmeshCount() : 0; }

  /// Shared with whoever else uses it. Null if there is none.
  MaterialPtr GetMaterial(int submesh = 0) const;
  /// Replaces one entry of the list.
  void SetMaterial(MaterialPtr material, int submesh = 0);
  const std::vector<MaterialPtr>& Materials() const { return m_Materials; }
  /// `SetMaterials({hologram})` covers every submesh.
  void SetMaterials(std::vector<MaterialPtr> materials);
  /// The material, first replaced by a copy if anyone else holds it, so that a change shows here alone.
  Material& OwnMaterial(int submesh = 0);

  /// Add them from near to far.
  Renderer& AddFarMesh(MeshPtr mesh, float distance);
  const std::vector<FarMesh>& FarMeshes() const { return m_FarMeshes; }
  /// Not drawn beyond this many metres; 0 leaves it to its size on the screen.
  Renderer& SetDrawDistance(float metres);
  float DrawDistance() const { return m_DrawDistance; }

  /// Empty without a mesh.
  virtual Bounds WorldBounds() const;

  // For the backend.

  /// Puts newly enabled renderers into their groups, and gives those that have none.
  static const RendererSet& Ungrouped();
  /// Moves on when it moves, or is given another mesh or material.
  uint32_t Revision() const { return m_Revision; }
  std::unique_ptr<DrawCache>& Cache() { return m_Cache; }

 protected:
  void OnEnable() override { Regroup(); }
  void OnDisable() override { MoveTo(nullptr); }
  void OnMoved() override { Changed(); }
  void OnReparented() override { Regroup(); }

 private:
  friend class DrawGroup;

  void Changed();
  void Regroup();
  void MoveTo(RendererSet* set);

  MeshPtr m_Mesh;
  std::vector<MaterialPtr> m_Materials;
  std::vector<FarMesh> m_FarMeshes;
  std::unique_ptr<DrawCache> m_Cache;
  RendererSet* m_Set = nullptr;
  uint32_t m_Slot = 0;
  uint32_t m_Revision = 0;
  float m_DrawDistance = 0;
};

/// The renderers on and below its object (but not those of a group further down) are culled as a whole.
/// Put one on each slot of a display: with distance, equal meshes that stand in rows behind one another are thinned
/// out, and then drawn as plain blocks of their colour.
class DrawGroup : public Listed<DrawGroup> {
 public:
  DrawGroup() = default;
  explicit DrawGroup(float drawDistance) : m_DrawDistance(drawDistance) {}

  float m_DrawDistance = 0;  ///< Metres; 0 for no limit.

  const RendererSet& Renderers() const { return m_Renderers; }
  std::unique_ptr<DrawCache>& Cache() { return m_Cache; }

 private:
  friend class Renderer;

  void OnEnable() override;
  void OnDisable() override;

  RendererSet m_Renderers;
  std::unique_ptr<DrawCache> m_Cache;
};

/// An opaque rectangle in its object's XY plane, centred on the object: a wall, or the back of a shelf. It is not
/// drawn, but nothing is that lies wholly behind it, from either side. Keep it within the real thing.
class Occluder : public Listed<Occluder> {
 public:
  explicit Occluder(Vec2 size = Vec2(1), Vec3 centre = {}) : m_Size(size), m_Centre(centre) {}

  Vec2 m_Size;
  Vec3 m_Centre;
};

}  // namespace aisle
