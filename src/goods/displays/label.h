#pragma once

#include "platform/scene.h"
#include "player/interaction/interactable.h"

namespace aisle {

class DisplaySlot;
class Image;
class RackSlot;
class Text;

/// The small label of a display slot or a rack slot: the icon of the product that the slot is kept for, and how many
/// units it holds. A tap clears it, unless the slot still holds units.
class Label : public Component, public IInteractable {
 public:
  // Set by the template.
  Ref<Image> m_ProductIconImage;
  Ref<SceneObject> m_IconCanvas;
  Ref<Text> m_ProductCount;

  /// Shown exactly while its object is active.
  bool Enabled() const;
  aisle::DisplaySlot* DisplaySlot() const { return m_DisplaySlot; }
  aisle::RackSlot* RackSlot() const { return m_RackSlot; }

  /// Both bind the label to the slot and show it.
  void DisplaySetup(aisle::DisplaySlot& slot);
  void RackSetup(aisle::RackSlot& slot);
  void DisableTag();
  void SetProductIcon(int productID);
  void SetProductCount(int count);
  void ClearLabel();

  InteractactableType Type() const override { return InteractactableType::ONCE; }
  bool ContinousInteraction() const override { return false; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::INSTANT; }
  std::string InstantInteractionHint() const override { return "_clearLabel"; }
  bool InstantInteract() override;

 private:
  void OnDespawn() override;

  Ref<aisle::DisplaySlot> m_DisplaySlot;
  Ref<aisle::RackSlot> m_RackSlot;
};

}  // namespace aisle
