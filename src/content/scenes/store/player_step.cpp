/*
 * Builds the player at the plan's starting spot and keeps it in `parts.player`.
 */
#include "content/art/store_plan.h"
#include "content/scenes/store/store_parts.h"

namespace aisle {

void BuildStorePlayer(SceneObject& root, StoreParts& parts) {
  parts.player = BuildPlayer(root, {plan::kPlayerStart.position, plan::kPlayerStart.Rotation()});
}

}  // namespace aisle
