/*
 * Turns pointer events into single and double click events, and into a prompt on a label.
 */
#include "core/ui/click_helpers.h"

namespace aisle {

void ButtonHandler::OnPointerClick(const PointerEvent& event) {
  Log::Info("Pointer click");
  if (event.clickCount == 1) m_OnClick();
  // A third quick click counts 3 and raises neither event.
  if (event.clickCount == 2) m_OnDoubleClick();
}

void InteractiveObject::WriteText(std::string text) const {
  if (displayText) displayText->SetText(std::move(text));
}

void InteractiveObject::OnPointerDown(const PointerEvent&) {
  if (!isInteractable) return;
  Log::Info("Object clicked!");
  WriteText("Click to Edit");
}

}  // namespace aisle
