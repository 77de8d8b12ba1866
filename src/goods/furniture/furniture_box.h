#pragma once

#include "core/save/element_records.h"
#include "player/carrying/placing_mode.h"
#include "player/interaction/interaction.h"

namespace aisle {

class Camera;
class ClipPlayer;
class Image;
class MovablePiece;
class TrashBin;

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
  void Start() override;
  void FixedUpdate() override { RecordPose(); }
  void OnDespawn() override { ResetBox(); }

  void RecordPose();
  void ShowIcon();

  std::shared_ptr<FurnitureBoxData> m_Data = std::make_shared<FurnitureBoxData>();
  Ref<Collider> m_Collider;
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

/// The player's mode while carrying a furniture box: set it down, throw it, bin it, sell it, or open it.
class FurnitureBoxInteraction : public Interaction {
 public:
  // Set by the scene.
  float m_MaxRaycastDistance = 3;
  LayerMask m_BoxInteractionLayer = LayerMask::Castable();
  float m_ScaleUpSpeed = 0.35f;           ///< Seconds that a piece takes to grow out of its box.
  float m_HoldingInteractionTime = 1.2f;  ///< Seconds that Sell must be held.

  FurnitureBoxInteraction() : Interaction(InteractactableType::FURNITURE_BOX) {}

  IInteractable* Interactable() const override { return m_Box.Get(); }
  /// Remembers the box, looks at what is ahead, and offers the carrying buttons.
  void SetInteractable(IInteractable* interactable) override;

  void OnUse(bool down);
  void OnDrop();
  void OnCancel();
  void OnSell(bool down);
  void OnThrow();
  void OnRotate(bool clockwise);

  FurnitureBox* Box() const { return m_Box; }
  bool SettingDown() const { return m_PlacingMode; }
  TrashBin* CurrentTrashBin() const { return m_CurrentTrashBin; }

  /// Turns the box into its piece, and leaves the player moving that piece. Null when the piece cannot be made.
  MovablePiece* OpenBox();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Target();
  void SetTrashBin(TrashBin* bin);
  void AdvanceSellHold();
  void EndSellHold();
  void AddCarryingHints() const;
  static void AddSettingDownHints();
  /// The box is gone from the game: opened, binned or sold.
  void LetGoOfBox();
  void ThrowIntoBin();
  void SellFurniture();

  Ref<FurnitureBox> m_Box;
  bool m_PlacingMode = false;
  Ref<TrashBin> m_CurrentTrashBin;
  Ref<Camera> m_MainCamera;
  bool m_HoldingSellButton = false;
  float m_HoldingTime = 0;
};

/// Spawns a furniture box of the piece's size, from the templates that the box generator holds. Logs what is missing.
FurnitureBox* SpawnFurnitureBox(const FurnitureSO* furniture, Vec3 position, Quat rotation);
/// The name of the furniture-box template of that size, by which it is found.
std::string FurnitureBoxTemplateName(BoxSize size);

}  // namespace aisle
