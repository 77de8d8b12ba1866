#pragma once

// Small movements that scenes attach to things.

#include "platform/scene.h"
#include "platform/tween.h"

namespace aisle {

/// Pulses an element, also while game time is stopped.
class UIScaleAnimation : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> m_AnimatedObject;
  float m_AnimationScale = 1.06f;
  float m_AnimationSpeed = 0.6f;  ///< Seconds for each half of a pulse.

 private:
  void OnEnable() override { m_Pulse = StartRoutine(Pulse()); }
  void OnDisable() override { m_Pulse.Stop(); }
  Routine Pulse();

  TaskHandle m_Pulse;
};

/// Points its object's forward axis at something.
class OrthoBillBoard : public Component {
 public:
  Ref<SceneObject> FacedObject;  ///< Set by the scene; without it, the scene's first camera.

 private:
  void LateUpdate() override;
};

/// Spins its object about its forward axis.
class Temp_Rotate : public Component {
  void Update() override;
};

}  // namespace aisle
