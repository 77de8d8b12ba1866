/*
 * Hands the next scene's name to the loading scene through application state, stored before the
 * switch because the loading scene reads it.
 */
#include "core/flow/game_keys.h"

#include "platform/application.h"
#include "platform/scene.h"

namespace aisle {
namespace {

struct NextScene {
  std::string name;
};

}  // namespace

std::string& GameKeys::SceneToLoad() { return App().State<NextScene>().name; }

void GameKeys::LoadEmptyScene(std::string sceneName) {
  SceneToLoad() = std::move(sceneName);
  Scenes::Load(EmptyScene);
}

}  // namespace aisle
