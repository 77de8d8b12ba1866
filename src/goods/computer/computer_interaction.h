#pragma once

#include "core/ads/ad_requests.h"
#include "player/interaction/interaction.h"

namespace aisle {

class Computer;

/// The player's mode at the computer, and while moving it.
class ComputerInteraction : public Interaction, public AdBreak {
 public:
  ComputerInteraction() : Interaction(InteractactableType::COMPUTER), AdBreak(*this, /*coverSecondsAfterRequest=*/2) {}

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
