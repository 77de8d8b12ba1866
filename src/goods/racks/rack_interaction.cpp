#include "goods/racks/rack_interaction.h"

#include "goods/racks/rack_manager.h"

namespace aisle {

void RackInteraction::OnPickedUp(MovablePiece& piece) {
  RackManager::Instance()->RemoveRack(static_cast<Rack&>(piece));
}

void RackInteraction::OnPlaced(MovablePiece& piece) {
  auto& rack = static_cast<Rack&>(piece);
  RackManager::Instance()->AddRack(rack);
  rack.Place();
}

}  // namespace aisle
