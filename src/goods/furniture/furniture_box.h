#pragma once

#include "core/save/element_records.h"
#include "player/carrying/placing_mode.h"
#include "player/interaction/interactable.h"

namespace aisle {

class ClipPlayer;
class Image;

/// The cardboard box in which a piece of furniture travels.
class FurnitureBox : public Component, public IInteractable {
 public:
  // Set by the template.
  std::vector<Ref<Image>> m_ShelfIconImages;  ///< One on each printed side.
  BoxSize m_Size = BoxSize::_20x10x7;
  Ref<ClipPlayer> m_Animation;  ///< With the clips "Open" and "Close".
  Vec3 m_PositionOffset;        ///< In the player's hands.
  Vec3 m_RotationOffset;
  Ref<SceneObject> m_FurnitureSpawnPosition;
  float m_AnimationDuration = 0.25f;  ///< Of the opened box's shrinking.
  float m_ScalingDownTime = 0.2f;     ///< From opening to shrinking.

  InteractactableType Type() const override { return InteractactableType::FURNITURE_BOX; }
  bool ContinousInteraction() const override { return true; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::INSTANT; }
  std::string InstantInteractionHint() const override { return "_pickUp"; }
  bool InstantInteract() override;

  BoxSize Size() const { return m_Size; }
  Vec3 FurnitureSpawnPosition() const { return m_FurnitureSpawnPosition->Position(); }
  const std::shared_ptr<FurnitureBoxData>& Data() const { return m_Data; }
  /// Binds a saved record, and goes to its pose.
  void SetData(std::shared_ptr<FurnitureBoxData> data);

  /// A new box's record joins the inventory.
  void Setup(int furnitureID, bool newBox);
  void PickUp();
  /// Opens, shrinks, and goes back to its pool.
  void OpenBox();
  /// Makes it a closed, empty box with a record of its own again.
  void ResetBox();
  void SetIdle() { m_Data->FurnitureID = -1; }

 private:
  void FixedUpdate() override { RecordPose(); }
  void OnDespawn() override { ResetBox(); }

  void RecordPose();
  void ShowIcon();

  std::shared_ptr<FurnitureBoxData> m_Data = std::make_shared<FurnitureBoxData>();
};

/// A furniture box's hologram, which wears no icon.
class FurnitureBoxPlacingMode : public IPlacingMode {
 public:
  // Set by the template.
  Ref<SceneObject> m_IconCanvas;

  void PlacingMode(bool value, const MaterialPtr& hologramMaterial) override;

 private:
  void OnDespawn() override;
};

}  // namespace aisle
