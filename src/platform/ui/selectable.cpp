/*
 * Turns raw pointer events into the states of a control, and keeps the application's single
 * selection. A press claims the control for one finger until that finger goes up, and the click
 * that follows counts only for the finger just released. State is stored before onStateChanged is
 * raised, so listeners read the new values. Selection lives in UiSelection, which notifies both
 * the control that loses it and the one that gains it.
 */
#include "platform/ui/selectable.h"

#include "platform/application.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input_field.h"

namespace aisle {

void Selectable::SetInteractable(bool interactable) {
  if (std::exchange(m_Interactable, interactable) != interactable) onStateChanged();
}

bool Selectable::Usable() const {
  // The walk starts at the control's own object, so a group there counts too. One forbidding group
  // at any height is enough.
  for (const SceneObject* object = &Object(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->Enabled() && !group->Interactable()) return false;
  }
  return m_Interactable && Enabled();
}

bool Selectable::Selected() const { return UiSelection::Current() == &Object(); }

void Selectable::Select() { UiSelection::Select(&Object()); }

void Selectable::SetNeighbour(NavigateDirection direction, Selectable* neighbour) {
  m_Neighbours[static_cast<size_t>(direction)] = neighbour;
}

void Selectable::OnEnable() {
  UiElement::OnEnable();
  onStateChanged();
}

void Selectable::OnDisable() {
  UiElement::OnDisable();
  if (!Enabled()) onStateChanged();
}

void Selectable::OnPointerDown(const PointerEvent& event) {
  if (m_Finger || !Usable()) return;
  m_Finger = event.finger;
  // Under a KeepsEditing ancestor the press leaves the selection where it is.
  if (!Object().ComponentAbove<KeepsEditing>()) Select();
  onStateChanged();
  OnPress(event);
}

void Selectable::OnPointerUp(const PointerEvent& event) {
  m_ReleasedFinger.reset();
  if (m_Finger != event.finger) return;
  // Remembered for OnPointerClick, as m_Finger must already be empty when listeners ask Pressed().
  m_ReleasedFinger = std::exchange(m_Finger, std::nullopt);
  onStateChanged();
  OnRelease(event);
}

void Selectable::OnPointerClick(const PointerEvent& event) {
  // Checked again, because a listener or OnRelease may have made the control unusable since the
  // press.
  if (m_ReleasedFinger == event.finger && Usable()) OnClick(event);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  // Further fingers are merely counted; hovering ends when the last one leaves.
  if (++m_FingersOver > 1) return;
  onStateChanged();
  OnHover(true);
}

void Selectable::OnPointerLeave(const PointerEvent&) {
  if (--m_FingersOver > 0) return;
  onStateChanged();
  OnHover(false);
}

SceneObject* UiSelection::Current() { return App().State<UiSelection>().m_Selected; }

void UiSelection::Select(SceneObject* object) {
  const Ref<SceneObject> before = std::exchange(App().State<UiSelection>().m_Selected, object);
  if (before == object) return;
  for (const Ref<SceneObject>& changed : {before, Ref<SceneObject>(object)}) {
    if (auto* control = changed ? changed->Get<Selectable>() : nullptr) control->onStateChanged();
  }
}

void UiSelection::Move(NavigateDirection direction) {
  const auto* from = Current() ? Current()->Get<Selectable>() : nullptr;
  Selectable* to = from ? from->Neighbour(direction) : nullptr;
  if (to && to->Live() && to->Usable()) to->Select();
}

}  // namespace aisle
