#pragma once

#include "platform/scene.h"

namespace aisle {

class LineRenderer;
class NavAgent;

/// Draws the way along the floor to where the tutorial wants the player, until the store has first been opened.
class ArrowNavigator : public Component {
 public:
  static constexpr const char* kFinishedKey = "Tutorial";

  // Set by the scene.
  Ref<NavAgent> agent;  ///< Only plans, and goes where the player goes.
  Ref<LineRenderer> line;
  std::vector<Ref<SceneObject>> destinationTransform;  ///< By step.
  int Dest = 0;           ///< The step whose target the line leads to.
  int previousDest = -1;  ///< The step of the last frame.

 private:
  void Start() override;
  void Update() override;
  void SwitchOff();

  TaskHandle m_SwitchingOff;
};

}  // namespace aisle
