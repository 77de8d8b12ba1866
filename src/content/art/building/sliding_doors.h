#pragma once

#include <array>

#include "platform/scene/scene_object.h"

namespace aisle::art {

/// Two leaves that part for anyone near. They are only for show: they stop nobody.
class SlidingDoors : public Component {
 public:
  // Set by the scene.
  std::array<Ref<SceneObject>, 2> m_Leaves;  ///< Left and right; shut at their parent's origin.
  LayerMask m_Visitors;
  float m_Travel = 1;
  float m_SensorRange = 2.4f;
  float m_SlideSeconds = 0.4f;

 private:
  void Update() override;

  float m_Openness = 0;
};

}  // namespace aisle::art
