#pragma once

#include <vector>

#include "core/people/character_customize.h"
#include "platform/scene/component.h"

namespace aisle {

/// Keeps the meshes of the figures that its spawners placed for as long as the game runs. Those who stand in the street
/// on every visit, always in the same looks, so wear the meshes made on the first visit. Left to the figures' own
/// cache, a mesh that is dressed once a visit is the stalest of the spare ones while the player is in the menu, and the
/// first passer-by of the next visit has it thrown away and made again.
class KeptLooks : public Component {
 public:
  // Set by the scene.
  std::vector<Ref<CharacterSpawner>> m_Spawners;

  /// The looks kept by all, one mesh for each, the same again on every visit.
  static size_t Count();

 private:
  void Update() override;
};

}  // namespace aisle
