#pragma once

#include "goods/furniture/moving_interaction.h"

namespace aisle {

/// The player's mode while a rack is moved: Use sets it down, the turn buttons turn it, Close boxes it with whatever
/// it holds.
class RackInteraction : public MoveOnlyInteraction {
 public:
  RackInteraction() : MoveOnlyInteraction(InteractactableType::RACK) {}

 private:
  void OnPlaced(MovablePiece& piece) override;
};

}  // namespace aisle
