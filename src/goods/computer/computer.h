#pragma once

#include "core/ads/ad_requests.h"
#include "platform/scene/component.h"
#include "player/interaction/interactable.h"

namespace aisle {

class ComputerOperatingSystem;
class FurniturePlacingMode;
struct TransformData;

/// The store's computer and its desk. A tap sits the player at it, and holding picks it up.
class Computer : public Component, public IInteractable, public AdBreak {
 public:
  Computer() : AdBreak(*this, /*coverSecondsAfterRequest=*/1) {}

  // Set by the scene. Any of the five objects that it shows and hides may be left out.
  Ref<SceneObject> m_PCCam;         ///< Shown while it is open.
  Ref<SceneObject> mouse_Canvas;    ///< Shown while it is open.
  Ref<SceneObject> ADbg;            ///< Shown while it is closed.
  Ref<SceneObject> mission_Canvas;  ///< Shown while it is closed.
  Ref<SceneObject> Dummy_Canvas;    ///< The picture on the monitor, shown while it is closed.
  Ref<SceneObject> m_PlayerPosition;
  Ref<FurniturePlacingMode> m_PlacingMode;

  bool OpenPC() const { return m_IsOpen; }
  void SetOpenPC(bool open);
  void Back();

  void StartPlacingMode();
  /// Keeps the pose at which it now stands.
  void PlaceComputer();

  InteractactableType Type() const override { return InteractactableType::COMPUTER; }
  bool ContinousInteraction() const override { return true; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::BOTH; }
  std::string InstantInteractionHint() const override { return "_interact"; }
  std::string HoldingInteractionHint() const override { return "_carryHold"; }
  bool InstantInteract() override;
  bool HoldingInteract() override;

 private:
  void Start() override;
  void StandPlayerUp() const;

  bool m_IsOpen = false;
  TransformData* m_TransformData = nullptr;
  Ref<ComputerOperatingSystem> operatingSystem;
};

}  // namespace aisle
