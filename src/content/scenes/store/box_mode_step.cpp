#include "content/scenes/store/store_parts.h"
#include "core/layers.h"

#include "goods/boxes/box_interaction.h"

namespace aisle {
namespace {

constexpr float kReach = 3;
constexpr float kUnitInterval = 0.12f;  ///< Seconds between two units while Place or Take is held.
constexpr float kDelayAfterOpening = 0.45f;
/// Walls and furniture stop the aim, so nothing behind them is targeted.
constexpr LayerMask kBoxTargets{layers::kGround, layers::kWall, layers::kFurniture,
                                                 layers::kInteractable, layers::kSlot};

}  // namespace

/// The player's mode while carrying a product box.
void BuildStoreBoxMode(SceneObject& /*root*/, StoreParts& parts) {
  auto& mode = parts.player.body->Add<BoxInteraction>();
  mode.m_MaxRaycastDistance = kReach;
  mode.m_BoxInteractionLayer = kBoxTargets;
  mode.m_ProductInteractionInterval = kUnitInterval;
  mode.m_MinTimeToStartPlacingAfterOpeningBox = kDelayAfterOpening;
}

}  // namespace aisle
