/*
 * Ends a rack's move by registering the rack again and storing its new pose.
 */
#include "goods/racks/rack_interaction.h"

#include "goods/racks/rack_manager.h"

namespace aisle {

void RackInteraction::OnPlaced(MovablePiece& piece) {
  auto& rack = static_cast<Rack&>(piece);
  RackManager::Instance()->AddRack(rack);
  rack.Place();
}

}  // namespace aisle
