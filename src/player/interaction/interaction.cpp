/*
 * Connects a mode to the PlayerInteraction on its own object, through which it ends itself.
 */
#include "player/interaction/interaction.h"

#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"

namespace aisle {

// An implementer that is not also a Component makes this cast throw std::bad_cast.
SceneObject& IInteractable::InteractableObject() const { return dynamic_cast<const Component&>(*this).Object(); }

Interaction::Interaction(InteractactableType type) : m_Type(type) { SetEnabled(false); }

void Interaction::End() { Player().InteractionEnd(this); }

// A mode has to share its object with a PlayerInteraction, as the result is dereferenced at once.
PlayerInteraction& Interaction::Player() const { return *Object().Get<PlayerInteraction>(); }

InteractionHintsManager& Interaction::Hints() { return *InteractionHintsManager::Instance(); }

void Interaction::AddRotationHints() {
  Hints().AddHint(InputActionID::SCROLLRIGHT, "Rotate To Right", "_rotateleft");
  Hints().AddHint(InputActionID::SCROLLLEFT, "Rotate To Left", "_rotateright");
}

}  // namespace aisle
