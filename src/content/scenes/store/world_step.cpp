/*
 * Puts the world into the scene and keeps its handles in the shared parts, then adds behaviour to
 * three of them: the sign, the title and the trash bin.
 */
#include "content/scenes/store/store_parts.h"
#include "core/day/day_cycle_manager.h"
#include "core/store/store_sign.h"
#include "core/store/store_title.h"
#include "platform/rendering/renderer.h"
#include "platform/ui/text.h"
#include "player/carrying/throwable.h"
#include "player/highlight/highlightable.h"

namespace aisle {
namespace {

void OutlineWhenAimedAt(SceneObject& object) {
  // Inactive parts are included, so one that is hidden at this point is still outlined once it
  // shows.
  object.Add<Highlightable>().m_RenderersToHighlight = object.ComponentsBelow<Renderer>(Include::Inactive);
}

void WireSign(const World& world) {
  world.sign->Add<StoreStatusSign>();
  OutlineWhenAimedAt(*world.sign);
  auto& animation = world.sign->Add<OpenCloseSignAnimation>();
  animation.m_OpenSign = world.openBoard;
  animation.m_CloseSign = world.closedBoard;
}

}  // namespace

void BuildStoreWorld(SceneObject& root, StoreParts& parts) {
  parts.world = BuildWorld(root);
  const World& world = parts.world;
  // Needs the clock, which the core step must already have made.
  parts.managers.clock->m_SkyboxMaterial = world.skyMaterial;
  WireSign(world);
  world.title->Object().Add<StoreTitle>();
  world.trashBin->Add<TrashBin>();
  OutlineWhenAimedAt(*world.trashBin);
}

}  // namespace aisle
