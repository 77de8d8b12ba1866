#pragma once

#include "platform/scene.h"

namespace aisle {
class Button;
class NavAgent;
}  // namespace aisle

namespace aisle::playtest {

/// A small room in which input, physics, navigation, the UI and drawing all meet, with none of the game in it.
/// The keys walk and a swipe turns; the button on the wall sends the agent across, the one on the HUD works the lamp.
class Room : public Component {
 public:
  static constexpr const char* kSceneName = "Room";
  static constexpr float kHalfWidth = 5;
  static constexpr float kWalkingSpeed = 3;
  static constexpr float kDegreesPerScreenWidth = 180;
  static inline const Bounds kObstacle = Bounds::Around({-2.5f, 0.5f, 1}, {2, 1, 1});
  static inline const Vec3 kAgentGoal{-2.5f, 0, -1};

  /// Registers the scene, and loads it at the end of the frame.
  static void Load();

  Ref<SceneObject> m_Walker;
  Ref<SceneObject> m_Box;
  Ref<SceneObject> m_WallButton;
  Ref<NavAgent> m_Agent;
};

}  // namespace aisle::playtest
