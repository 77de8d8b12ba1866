#pragma once

#include "core/ads/ad_requests.h"
#include "goods/furniture/movable_piece.h"

namespace aisle {

class ComputerOperatingSystem;
struct TransformData;

/// The store's computer and its desk. A tap sits the player at it, and holding picks it up; it is never boxed.
class Computer : public MovablePiece, public AdBreak {
 public:
  Computer() : AdBreak(*this, /*coverSecondsAfterRequest=*/1) {}

  // Set by the scene. Any of the five objects that it shows and hides may be left out.
  Ref<SceneObject> m_PCCam;         ///< Shown while it is open.
  Ref<SceneObject> mouse_Canvas;    ///< Shown while it is open.
  Ref<SceneObject> ADbg;            ///< Shown while it is closed.
  Ref<SceneObject> mission_Canvas;  ///< Shown while it is closed.
  Ref<SceneObject> Dummy_Canvas;    ///< The picture on the monitor, shown while it is closed.
  Ref<SceneObject> m_PlayerPosition;

  bool OpenPC() const { return m_IsOpen; }
  void SetOpenPC(bool open);
  /// The player stands up from the desk.
  void Back();

  void StartPlacingMode();
  /// Keeps the pose at which it now stands, in the saved game.
  void PlaceComputer();

  ComputerOperatingSystem* OperatingSystem() const { return operatingSystem; }
  const TransformData* SavedPose() const { return m_TransformData; }

  InteractactableType Type() const override { return InteractactableType::COMPUTER; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::BOTH; }
  std::string InstantInteractionHint() const override { return "_interact"; }
  bool InstantInteract() override;
  bool HoldingInteract() override;
  /// It is never boxed.
  void Despawn() override {}

 private:
  void Start() override;
  void StandPlayerUp() const;

  bool m_IsOpen = false;
  TransformData* m_TransformData = nullptr;
  Ref<ComputerOperatingSystem> operatingSystem;
};

}  // namespace aisle
