#pragma once

#include "core/ads/ad_requests.h"
#include "goods/furniture/moving_interaction.h"

namespace aisle {

class Computer;

/// The player's mode at the computer, and while moving it. Cancel stands the player up, unless the computer is being
/// moved: then only setting it down ends the mode.
class ComputerInteraction : public MovingInteraction, public AdBreak {
 public:
  /// Game seconds at the desk before the Exit button shows.
  static constexpr float kExitButtonDelay = 2;

  ComputerInteraction()
      : MovingInteraction(InteractactableType::COMPUTER), AdBreak(*this, /*coverSecondsAfterRequest=*/2) {}

  /// The first that woke, or null.
  static ComputerInteraction* Instance();

  Event<> onComputerInteractionStopped;
  Event<> onDestroyed;

  IInteractable* Interactable() const override;
  void SetInteractable(IInteractable* interactable) override;
  bool PlacingMode() const { return m_PlacingMode; }
  void SetPlacingMode(bool placing);

  void OnUse(bool pressed);
  void OnCancel();
  void OnRotate(bool clockwise);
  void PlaceComputer();

  void Showbuttons() { DefaultHint(true); }
  void DefaultHint(bool show);
  void MovingHints(bool show);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  Ref<Computer> m_Computer;
  bool m_PlacingMode = false;
  TaskHandle m_PendingExitButton;
};

}  // namespace aisle
