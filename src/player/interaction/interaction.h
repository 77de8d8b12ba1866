#pragma once

#include "platform/scene.h"
#include "player/interaction/input_action.h"
#include "player/interaction/interactable.h"

namespace aisle {

class InteractionHintsManager;
class PlayerInteraction;

/// A mode: a component on the player object that takes over the action buttons. It is made disabled, and is enabled
/// from a successful action on an object of its `Type` until it calls `End`.
class Interaction : public Component {
 public:
  InteractactableType Type() const { return m_Type; }

  virtual IInteractable* Interactable() const = 0;
  /// Called just before the mode is enabled.
  virtual void SetInteractable(IInteractable* interactable) = 0;
  virtual bool Enable() const { return Enabled(); }
  virtual void SetEnable(bool enable) { SetEnabled(enable); }

 protected:
  explicit Interaction(InteractactableType type);

  /// Listens until the mode is disabled. In `OnEnable`: `Listen(Player().onUse, &BoxInteraction::OnUse)`.
  template <class Mode, class... Args, class... Taken>
  void Listen(Event<Args...>& event, void (Mode::*handler)(Taken...)) {
    event.Add(static_cast<Mode*>(this), handler).While(ThisEnabling());
  }
  /// Gives the player back to free targeting, and clears the hint buttons.
  void End();

  PlayerInteraction& Player() const;
  static InteractionHintsManager& Hints();
  /// The two turning buttons, which every mode that sets something down offers.
  static void AddRotationHints();

 private:
  InteractactableType m_Type;
};

}  // namespace aisle
