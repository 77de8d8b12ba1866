#pragma once

#include "core/ads/ad_requests.h"
#include "goods/furniture/moving_interaction.h"

namespace aisle {

class Display;

/// The player's mode while a display is moved: Use sets it down, the turn buttons turn it, Close boxes it. Setting one
/// down is a moment for a short ad break.
class DisplayInteraction : public MoveOnlyInteraction, public AdBreak {
 public:
  static constexpr float kCoverSecondsAfterRequest = 2;

  DisplayInteraction() : MoveOnlyInteraction(InteractactableType::DISPLAY), AdBreak(*this, kCoverSecondsAfterRequest) {}

  /// Null when no display is in hand.
  Display* MovedDisplay() const;

 private:
  void OnPlaced(MovablePiece& piece) override;
};

}  // namespace aisle
