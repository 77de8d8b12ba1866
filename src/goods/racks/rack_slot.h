#pragma once

#include "core/save/element_records.h"
#include "platform/scene.h"
#include "platform/tween.h"
#include "player/interaction/interactable.h"

namespace aisle {

class Box;
class Highlightable;
class Label;
class Rack;
class Renderer;

/// One place on a rack that stacks closed boxes of one box type, labelled with one product, and hands them out last
/// in, first out. Its record is the rack record's entry at its index.
class RackSlot : public Component, public IInteractable {
 public:
  // Set by the template.
  Ref<aisle::Highlightable> m_Highlightable;
  Ref<SceneObject> m_InteractionPosition;  ///< Where a restocker stands.
  Ref<aisle::Label> m_Label;

  /// Made empty when there is none.
  const std::shared_ptr<RackSlotData>& Data();
  /// Binds a record and applies it: boxes, label, index.
  void SetData(std::shared_ptr<RackSlotData> data);
  void Initialize();
  const std::vector<Ref<Box>>& Boxes() const { return m_Boxes; }
  aisle::Rack* Rack() const { return m_Rack; }

  /// The caller has racked the box and made the checks.
  void AddBox(int boxID, Box& box);
  /// The box stacked last, which joins the loose boxes; null when there is none.
  Box* TakeBoxFromRack();
  bool Full() const;
  bool HasProduct() const;
  bool HasBox() const;
  bool HasLabel() const;
  int CurrentBoxID() const;
  Vec3 InteractionPosition() const;
  Quat InteractionRotation() const;
  void EnableBoxColliders(bool enable);
  void SetLabel();
  void RemoveFromRackManagerWhileCarrying();
  void AddBackToRackManagerAfterPlaced();

  InteractactableType Type() const override { return InteractactableType::SLOT; }
  bool ContinousInteraction() const override { return false; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::INSTANT; }
  std::string InstantInteractionHint() const override { return "_pickUp"; }
  /// Hands out a box, and the player carries it at once.
  bool InstantInteract() override;

 private:
  void Start() override;
  void OnDespawn() override;

  std::vector<Ref<Box>> m_Boxes;  ///< In the order they came in, as the record's box records.
  std::shared_ptr<RackSlotData> m_Data;
  Tween m_ColliderEnabler;  ///< Switches the last box's collider back on.
  Ref<aisle::Rack> m_Rack;
};

}  // namespace aisle
