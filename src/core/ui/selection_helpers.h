#pragma once

// Small components around the UI's selection, for scenes to bind buttons and events to.

#include "platform/scene.h"
#include "platform/ui.h"

namespace aisle {

/// A panel that takes the selection when it opens, and can give it back.
class SimplePanel : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> firstSelected;
  bool isWithHoldLastSelected = false;

  Ref<SceneObject> lastSelected;
  bool isOpen = false;
  Event<> OnPanelOpen;
  Event<> OnPanelClose;

  void Show();
  void Hide();
};

/// Keeps a horizontal list scrolled to its selected entry.
class ScrollMove : public Component {
 public:
  // Set by the scene.
  Ref<ScrollView> scrollRect;
  Ref<SceneObject> parentReference;  ///< Its children are the entries.

  Ref<UiRect> selectedChild;

 private:
  void Update() override;
};

class ChangeExplicitNavigation : public Component {
 public:
  Ref<Selectable> ui_Need_ToChange_Selectable;  ///< Set by the scene.

  void ChnageSelectable(Selectable* navigateTo, NavigateDirection navigateDirection) const {
    ui_Need_ToChange_Selectable->SetNeighbour(navigateDirection, navigateTo);
  }
};

class ResetEventSystemSelected : public Component {
 public:
  void SetNullForEventSystem() { UiSelection::Select(nullptr); }
};

/// Shows the name of the selected element.
class TestScripts : public Component {
 public:
  Ref<Text> selectableNameText;  ///< Set by the scene.

 private:
  void Update() override;
};

}  // namespace aisle
