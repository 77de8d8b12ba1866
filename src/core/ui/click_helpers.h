#pragma once

// Small components around clicks, for scenes to bind buttons and events to.

#include "platform/scene.h"
#include "platform/ui.h"

namespace aisle {

/// Tells single clicks from double ones. A double click begins with a single one.
class ButtonHandler : public Component, public PointerHandler {
 public:
  Event<> m_OnClick;
  Event<> m_OnDoubleClick;

  void OnPointerClick(const PointerEvent& event) override;
};

class InvokeButtonLogic : public Component {
 public:
  Ref<Button> btnToPress;  ///< Set by the scene.

  void PressButton() const { btnToPress->onClick(); }
};

/// Writes a text when its collider is pressed.
class InteractiveObject : public Component, public PointerHandler {
 public:
  // Set by the scene.
  Ref<Text> displayText;
  bool isInteractable = true;

  void SetInteractable(bool interactable) { isInteractable = interactable; }
  void WriteText(std::string text) const;
  void OnPointerDown(const PointerEvent&) override;
};

struct KeyIcon {
  std::string Path;
  Sprite Icon;
};

}  // namespace aisle
