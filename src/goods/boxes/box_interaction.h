#pragma once

#include "platform/physics/queries.h"
#include "player/interaction/interaction.h"

namespace aisle {

class Box;
class Camera;
class DisplaySlot;
class RackSlot;
class TrashBin;

/// The player's mode while carrying a product box: open and close it, fill the display slot in view from it or take
/// units back into it while a button is held, put it into a rack slot or the trash bin, set it down, or throw it.
/// A refused action tells the player why, and changes nothing.
class BoxInteraction : public Interaction {
 public:
  // Set by the scene.
  float m_MaxRaycastDistance = 3;
  LayerMask m_BoxInteractionLayer = LayerMask::Castable();  ///< Display slots, rack slots and the trash bin.
  float m_ProductInteractionInterval = 0.12f;               ///< Seconds between two units while a button is held.
  float m_MinTimeToStartPlacingAfterOpeningBox = 0.4f;      ///< Real seconds.

  BoxInteraction() : Interaction(InteractactableType::BOX) {}

  IInteractable* Interactable() const override;
  /// Takes the box and begins carrying it.
  void SetInteractable(IInteractable* interactable) override;
  bool Enable() const override { return Enabled(); }
  void SetEnable(bool enable) override { SetEnabled(enable); }

  Box* CarriedBox() const { return m_Box; }
  bool InPlacingMode() const { return m_PlacingMode; }
  DisplaySlot* CurrentDisplaySlot() const { return m_CurrentDisplaySlot; }
  RackSlot* CurrentRackSlot() const { return m_CurrentRackSlot; }

  void OnUse(bool down);
  void OnTake(bool down);
  void OnDrop();
  void OnCancel();
  void OnThrow();
  void OnClose();
  void OnRotate(bool clockwise);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void Target();
  void PlaceProduct();
  void TakeProduct();
  void PlaceIntoRack();
  void ThrowIntoTrashBin();
  /// Lets go of the box and gives the player back to free targeting.
  void Finish();

  void ShowDefaultHints();
  void ShowOpeningHints();
  void ShowSlotHints();
  void ShowPreviewHints();

  Ref<Box> m_Box;
  bool m_PlacingMode = false;
  bool m_holdingUse = false;
  bool m_IsBoxOpen = false;
  float m_lastPlaceTime = -1;
  bool m_holdingTake = false;
  float m_lastTakeTime = -1;
  Ref<DisplaySlot> m_CurrentDisplaySlot;
  Ref<RackSlot> m_CurrentRackSlot;
  Ref<TrashBin> m_CurrentTrashBin;
  Ref<Camera> m_MainCamera;
  std::optional<RayHit> m_Hit;
  Ray m_Ray;
  TaskHandle m_OpeningDelay;
};

}  // namespace aisle
