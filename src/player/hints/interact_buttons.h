#pragma once

#include "platform/scene.h"
#include "platform/ui/pointer.h"
#include "player/interaction/input_action.h"

namespace aisle {

class Image;
class Text;

/// The base of the touch buttons. It may share its object with a `Button` that gives it a pressed look.
class InteractButton : public Component, public PointerHandler {};

/// The pooled button of one action on offer.
class HintInteractionButton : public InteractButton {
 public:
  // Set by the template.
  Ref<Image> gamePadButton_Icon;
  Ref<Text> m_Label;    ///< The action's name.
  Ref<Text> m_Caption;  ///< What the action will do. Its object is hidden when that says nothing new. May be absent.

  InputActionID actionID = InputActionID::USE;
  /// The action of the last press: the button may stand for another by the time it is released.
  InputActionID lastActionId = InputActionID::USE;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  /// Ends a press whose button is taken away or given another action while the finger is still down, so that the
  /// hold cannot go on as the action that now stands in its place: one tap does one thing. The release is sent on
  /// the next frame, away from the press that may have changed the buttons.
  void LetGo();
  /// For the finish-the-day button to bind to.
  void FinishDay();

 private:
  bool m_Held = false;
};

/// A fixed Use button.
class UseButton : public InteractButton {
 public:
  // Set by the scene.
  CallbackContext context = CallbackContext::Started;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  /// Press and release, for events to bind to. They do nothing while the object is inactive.
  void SetInteractEvent();
  void CancelInteractEvent();
};

/// A fixed Cancel button.
class CancelButton : public InteractButton {
 public:
  // Set by the scene.
  CallbackContext context = CallbackContext::Started;

  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
};

/// Shows a button exactly while the player has a target.
class InteractButtons : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> interactButton;

 private:
  void Update() override;
};

}  // namespace aisle
