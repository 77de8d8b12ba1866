#pragma once

#include "core/singleton.h"

namespace aisle {

/// The switch that freezes and releases the player. It also brings the body back to its start at each day's end.
class PlayerController : public Singleton<PlayerController> {
 public:
  // Set by the scene.
  Ref<SceneObject> m_PlayerResetTransform;

  Event<bool, bool> onControllerEnabled;  ///< (enable, includeCamera)

  void EnableController(bool enable, bool includeCamera);
  /// The last value given to `EnableController`, not the component's own flag.
  bool Enabled() const { return m_Enabled; }

 private:
  void OnEnable() override;
  void OnDayFinished();
  void ResetPose();

  bool m_Enabled = true;
};

/// Shows the crosshair while the player can look around.
class PlayerAimCanvas : public Singleton<PlayerAimCanvas> {
 public:
  // Set by the scene.
  Ref<SceneObject> m_AimIndicator;

  void EnableIndicator(bool enable) { m_AimIndicator->SetActive(enable); }
  void SetEnableAimIndicator(bool enable) { EnableIndicator(enable); }

 private:
  void Start() override;
};

/// Shows the walking controls while the player can walk.
class PlayerUIController : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> playerUI;

 private:
  void Start() override;
};

}  // namespace aisle
