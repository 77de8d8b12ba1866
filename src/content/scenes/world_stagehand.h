#pragma once

#include "content/art/building/scenery.h"
#include "content/scenes/world.h"

namespace aisle {

/// Puts scenery into a scene.
class Stagehand {
 public:
  /// Scenery as it is drawn. Objects that share one are drawn together.
  struct Look {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
  };
  enum class Stays { ForGood, ForNow };

  /// Makes the world's three decor materials.
  explicit Stagehand(World& world);

  Look LookOf(const art::Scenery& scenery) const;
  static SceneObject& Show(SceneObject& parent, std::string name, const Look& look, plan::Spot spot = {});
  /// With its colliders, occluders and shadows. What may move or go is an obstacle to walkers while it is there.
  SceneObject& Place(SceneObject& parent, std::string name, const art::Scenery& scenery, plan::Spot spot = {},
                     Stays stays = Stays::ForGood) const;

 private:
  std::array<MaterialPtr, static_cast<size_t>(art::Finish::Count)> m_Materials;
};

/// The shop, the storage room and their fixtures.
void BuildStoreBuilding(SceneObject& parent, const Stagehand& stagehand, World& world);

}  // namespace aisle
