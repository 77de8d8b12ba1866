#pragma once

#include "platform/scene.h"
#include "player/interaction/input_action.h"

namespace aisle {

class Canvas;

/// The tutorial's arrow at one of the HUD's action buttons. It stands on the tutorial's own screen, over the HUD, and
/// follows the button wherever the bar places it; while the button is not on offer the arrow is hidden. A pointer in
/// the world would stand behind the HUD's plates, and would be somewhere else on every shape of screen.
class ControlPointer final : public Component {
 public:
  // Set by the builder.
  InputActionID m_Action = InputActionID::APPROVE;
  std::string m_Label;       ///< When set, only while the button reads this: one action has many names.
  Ref<SceneObject> m_Arrow;  ///< Its tip at the foot of this object's rectangle.

  /// The rectangle of the button pointed at, in screen pixels; none while it is not on offer.
  std::optional<Rect> Target() const;

 private:
  void LateUpdate() override;

  std::optional<Vec2> m_Placed;
};

/// The screen over the HUD for the tutorial's arrows at its controls.
Ref<Canvas> BuildTutorialScreen(SceneObject& parent);
/// An arrow on that screen, hidden until the tutorial shows it, that points down at the button of the action.
SceneObject& BuildControlPointer(Canvas& screen, std::string name, InputActionID action, std::string label = {});

}  // namespace aisle
