#pragma once

#include <string>

namespace aisle {

/// The scenes' names, and the way from one to another through the loading scene.
struct GameKeys {
  static constexpr const char* EmptyScene = "EmptyScene";
  static constexpr const char* Scene_Menu = "Main Menu";
  static constexpr const char* Scene_GamePlay = "Main Scene";
  static constexpr const char* Scene_Tutorial = "Tutorial";
  static constexpr int kMenuIndex = 1;

  /// What the loading scene is to load.
  static std::string& SceneToLoad();
  static void LoadEmptyScene(std::string sceneName);
};

}  // namespace aisle
