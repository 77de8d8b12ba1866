/*
 * Ties each scene's name to the function that returns its builders. Boot has to stay the first
 * registration, because the game starts with the first one.
 */
#include "content/scenes/scenes.h"

#include "content/scenes/front_scenes.h"
#include "content/scenes/store_scene.h"
#include "core/flow/game_keys.h"
#include "platform/scene/scenes.h"

namespace aisle {

void RegisterScenes() {
  Scenes::Register("Boot", BootScene);
  Scenes::Register(GameKeys::Scene_Menu, MenuScene);
  Scenes::Register(GameKeys::EmptyScene, LoadingScene);
  Scenes::Register(GameKeys::Scene_GamePlay, StoreScene);
}

}  // namespace aisle
