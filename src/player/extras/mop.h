#pragma once

#include "player/interaction/interactable.h"
#include "player/interaction/interaction.h"

namespace aisle {

class Renderer;

/// The mop does nothing, and no scene offers it: all but `Type` and `Interact` log an error and give a default.
class Mop : public Component, public IInteractable {
 public:
  InteractactableType Type() const override { return InteractactableType::MOP; }
  bool Interact() { return false; }

  bool ContinousInteraction() const override;
  aisle::InteractionType InteractionType() const override;
  std::string InstantInteractionHint() const override;
  std::string HoldingInteractionHint() const override;
  bool InstantInteract() override;
  bool HoldingInteract() override;
  std::vector<Ref<Renderer>> RenderersToHighlight() const;
  std::string HintText() const;
};

class MopInteraction : public Interaction {
 public:
  MopInteraction() : Interaction(InteractactableType::MOP) {}

  IInteractable* Interactable() const override;
  void SetInteractable(IInteractable* interactable) override;
};

}  // namespace aisle
