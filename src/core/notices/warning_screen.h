#pragma once

#include "platform/scene.h"

namespace aisle {

/// A modal screen: while its object shows, time stands still and the player can do nothing else. Build it inactive.
class WarningScreen : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> eventSelected;

  void SetShow(bool show);
  bool Show() const { return m_Shown; }

 private:
  void HoldPlayer(bool hold);

  bool m_Shown = false;
  bool m_CameraControllerEnabled = true;
  bool m_MovementControllerEnabled = true;
};

}  // namespace aisle
