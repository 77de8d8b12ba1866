#pragma once

#include "platform/scene/component.h"
#include "player/interaction/interactable.h"

namespace aisle {

class DisplaySlot;
class Text;

/// Shows the selling price of a display slot's product, and opens the price menu.
class PriceTag : public Component, public IInteractable {
 public:
  static constexpr const char* kNoPrice = "$-";

  Ref<Text> m_PriceText;  ///< Set by the template.

  aisle::DisplaySlot* DisplaySlot() const { return m_DisplaySlot; }
  /// Whether the tag's object is active, not the component's own flag.
  bool Enabled() const;

  /// A shown tag whose slot holds units, or null: what the tutorial points at when a price is to be set.
  static PriceTag* AnyOnFilledSlot();

  void EnableTag(aisle::DisplaySlot* displaySlot);
  void SetPrice(float price);
  void DisableTag();

  InteractactableType Type() const override { return InteractactableType::PRICING; }
  bool ContinousInteraction() const override { return true; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::INSTANT; }
  std::string InstantInteractionHint() const override { return "_setPrice"; }
  bool InstantInteract() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<aisle::DisplaySlot> m_DisplaySlot;
};

}  // namespace aisle
