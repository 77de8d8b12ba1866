/*
 * Finishes setting a display down: it is registered first, then stores its pose and lists its
 * slots again, and the ad break begins last.
 */
#include "goods/displays/display_interaction.h"

#include "goods/displays/display.h"
#include "goods/displays/display_manager.h"

namespace aisle {

Display* DisplayInteraction::MovedDisplay() const { return dynamic_cast<Display*>(Interactable()); }

void DisplayInteraction::OnPlaced(MovablePiece& piece) {
  auto& display = static_cast<Display&>(piece);
  DisplayManager::Instance()->AddDisplay(display);
  display.Place();
  BeginAdBreak();
}

}  // namespace aisle
