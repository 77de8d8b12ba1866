#pragma once

#include <optional>

#include "app/game.h"
#include "support/test_app.h"

namespace aisle {

/// The whole game with its shipped scenes and data, on a data folder of its own, stepped by hand.
struct ShippedGame : testing::Test {
  ShippedGame() { Launch(); }

  /// Ends the run, if there is one, and starts another on the same data folder.
  void Launch() {
    game.reset();
    game.emplace(GameOptions{
        .dataFolder = folder.Path() / "data", .size = screen, .logWatcher = [](LogLevel, std::string_view) {}});
  }
  static void Run(float seconds) {
    for (float left = seconds; left > 0; left -= TestApp::kFrame) App().Step(TestApp::kFrame);
  }
  static void Enter(const char* scene) {
    Scenes::Load(scene);
    Run(0.1f);
  }
  template <class T>
  static T& The() {
    return *Scenes::FindFirst<T>();
  }

  Vec2i screen{1280, 720};  ///< For the next `Launch`.
  TempFolder folder;
  std::optional<Game> game;
};

}  // namespace aisle
