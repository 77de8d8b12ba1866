#pragma once

#include <string>

namespace aisle {

class SceneObject;

/// The kind of a targetable object. It selects the mode that a successful action enters.
enum class InteractactableType {
  BOX,
  MOP,
  ORDER_BASKET,
  CHECKOUT,
  FURNITURE,
  ONCE,
  PRICING,
  COMPUTER,
  LIGHT_SWITCH,
  FURNITURE_BOX,
  DOOR,
  STORE_STATUS,
  DISPLAY,
  SLOT,
  RACK,
  SCAN
};

enum class InteractionType { INSTANT, HOLD, BOTH };

/// What the view ray targets when it hits an interactable's own collider.
enum class AimResult {
  Itself,
  RackSlot,  ///< The interactable on its parent: a racked box is taken through its slot.
  Ignored,   ///< The previous target stays: a product that is not on a belt.
};

/// A component that the player can aim at and use. An object overrides the hint and action of the parts that it has.
class IInteractable {
 public:
  virtual ~IInteractable() = default;

  virtual InteractactableType Type() const = 0;
  /// True clears the hint buttons before the action runs.
  virtual bool ContinousInteraction() const = 0;
  virtual aisle::InteractionType InteractionType() const = 0;
  virtual std::string InstantInteractionHint() const { return {}; }
  virtual std::string HoldingInteractionHint() const { return {}; }
  /// Both return true to enter the mode of `Type`.
  virtual bool InstantInteract() { return false; }
  virtual bool HoldingInteract() { return false; }

  virtual AimResult WhenAimedAt() const { return AimResult::Itself; }

  SceneObject& InteractableObject() const;
};

namespace Extensions {

constexpr bool HasHoldingInteraction(InteractionType type) { return type != InteractionType::INSTANT; }
constexpr bool HasInstantInteraction(InteractionType type) { return type != InteractionType::HOLD; }

}  // namespace Extensions

}  // namespace aisle
