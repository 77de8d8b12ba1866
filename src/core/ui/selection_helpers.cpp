/*
 * Ties panels, a scroll view and a label to the current UI selection.
 */
#include "core/ui/selection_helpers.h"

namespace aisle {

void SimplePanel::Show() {
  Object().SetActive(true);
  isOpen = true;
  // Read before firstSelected takes over, or Hide would return to this panel's own element.
  if (isWithHoldLastSelected) lastSelected = UiSelection::Current();
  if (firstSelected) UiSelection::Select(firstSelected);
  OnPanelOpen();
}

void SimplePanel::Hide() {
  OnPanelClose();
  Object().SetActive(false);
  isOpen = false;
  if (isWithHoldLastSelected) UiSelection::Select(lastSelected);
}

void ScrollMove::Update() {
  const SceneObject* selected = UiSelection::Current();
  if (!selected || selected->Parent() != parentReference) return;
  selectedChild = selected->Get<UiRect>();
  const float width = scrollRect->Content()->Size().x;
  // A child at 300 in content 1200 wide scrolls to 0.25; the width check prevents a division by
  // zero.
  if (selectedChild && width > 0) scrollRect->SetNormalizedPosition(selectedChild->AnchoredPosition().x / width);
}

void TestScripts::Update() {
  const SceneObject* selected = UiSelection::Current();
  selectableNameText->SetText(selected ? selected->Name() : "null");
}

}  // namespace aisle
