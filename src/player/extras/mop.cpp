/*
 * Answers the interaction interfaces with placeholders: each member here logs its own name as an
 * error and returns a default, so a caller carries on with a harmless value.
 */
#include "player/extras/mop.h"

#include "platform/log.h"

namespace aisle {
namespace {

template <class Result>
Result NotImplemented(const char* member) {
  Log::Error(member, " is not implemented");
  // Value-initialised: false for bool, empty for strings and vectors, null for pointers. `void()`
  // is valid too, which lets the setter share this helper.
  return Result();
}

}  // namespace

bool Mop::ContinousInteraction() const { return NotImplemented<bool>("Mop.ContinousInteraction"); }

// The return type needs its namespace, because inside the class the member of the same name hides
// it.
InteractionType Mop::InteractionType() const { return NotImplemented<aisle::InteractionType>("Mop.InteractionType"); }

std::string Mop::InstantInteractionHint() const { return NotImplemented<std::string>("Mop.InstantInteractionHint"); }

std::string Mop::HoldingInteractionHint() const { return NotImplemented<std::string>("Mop.HoldingInteractionHint"); }

bool Mop::InstantInteract() { return NotImplemented<bool>("Mop.InstantInteract"); }

bool Mop::HoldingInteract() { return NotImplemented<bool>("Mop.HoldingInteract"); }

std::vector<Ref<Renderer>> Mop::RenderersToHighlight() const {
  return NotImplemented<std::vector<Ref<Renderer>>>("Mop.RenderersToHighlight");
}

std::string Mop::HintText() const { return NotImplemented<std::string>("Mop.HintText"); }

IInteractable* MopInteraction::Interactable() const { return NotImplemented<IInteractable*>("MopInteraction.Interactable"); }

void MopInteraction::SetInteractable(IInteractable* /*interactable*/) { NotImplemented<void>("MopInteraction.Interactable"); }

}  // namespace aisle
