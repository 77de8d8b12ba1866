/*
 * Turns the player's input during a move into calls on the placer, and ends the mode when the
 * piece is placed, put back or boxed. MoveOnlyInteraction remembers the pose at pickup, and drops
 * its piece once the mode has ended. A refused spot or a missing box leaves the move running, so
 * the player can try again.
 */
#include "goods/furniture/moving_interaction.h"

#include "core/catalogue/id_manager.h"
#include "core/sound/sfx_manager.h"
#include "goods/furniture/furniture_box.h"
#include "goods/furniture/furniture_placer.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"

namespace aisle {

void MovingInteraction::AddMovingHints(Boxable boxable, std::string_view useName) {
  Hints().AddHint(InputActionID::USE, useName, "_place");
  AddRotationHints();
  if (boxable == Boxable::Yes) Hints().AddHint(InputActionID::CLOSE, "Close", "_boxUp");
}

void MovingInteraction::AnnounceMoving(bool moving) const { Player().onStartedMovingFurniture(moving); }

void MovingInteraction::TurnPiece(bool clockwise) {
  auto& placer = *FurniturePlacer::Instance();
  if (placer.MovedPlacingMode()) placer.Rotate(clockwise);
}

bool MovingInteraction::SetPieceDown() {
  if (!FurniturePlacer::Instance()->PlaceFurniture()) return false;
  if (auto* sounds = SFXManager::Find()) sounds->PlayDroppingBoxSFX();
  return true;
}

void MovingInteraction::BoxPiece(MovablePiece& piece) {
  // Without a box to put it in, the piece goes on being moved rather than vanish.
  const int id = piece.ID();
  FurnitureBox* box =
      SpawnFurnitureBox(IDManager::Instance()->FurnitureSO(id), piece.Object().Position(), RotationFacingThePlayer());
  if (!box) return;
  // The order matters: BoxUp makes the colliders solid again, and Despawn then switches them off
  // for the shrinking. The other way round, the piece would shrink while solid.
  FurniturePlacer::Instance()->BoxUp();
  piece.Despawn();
  End();
  box->Setup(id, /*newBox=*/true);
  Player().SetCurrentInteractable(box);
  Player().Interact(/*holdInteraction=*/false);
}

void MoveOnlyInteraction::SetInteractable(IInteractable* interactable) {
  m_Piece = dynamic_cast<MovablePiece*>(interactable);
  if (!m_Piece) return;
  // Read before BeginMove, which already takes the first step toward the gaze.
  m_StoodAt = {m_Piece->Object().Position(), m_Piece->Object().Rotation()};
  m_Piece->BeginMove();
  OnPickedUp(*m_Piece);
  AddMovingHints(Boxable::Yes);
}

void MoveOnlyInteraction::OnEnable() {
  Listen(Player().onRotate, &MoveOnlyInteraction::OnRotate);
  Listen(Player().onClose, &MoveOnlyInteraction::OnClose);
  Listen(Player().onUse, &MoveOnlyInteraction::OnUse);
  Listen(Player().onCancel, &MoveOnlyInteraction::OnCancel);
  AnnounceMoving(true);
}

void MoveOnlyInteraction::OnUse(bool down) {
  if (!down || !m_Piece || !SetPieceDown()) return;
  End();
  OnPlaced(*std::exchange(m_Piece, nullptr));
}

void MoveOnlyInteraction::OnRotate(bool clockwise) {
  if (m_Piece) TurnPiece(clockwise);
}

void MoveOnlyInteraction::OnCancel() {
  if (!m_Piece) return;
  auto& placer = *FurniturePlacer::Instance();
  // Asked before PutBack, which forgets the opened box. A piece fresh from its box has no earlier
  // place to return to.
  if (placer.SavesAsBox()) return OnClose();
  placer.PutBack(m_StoodAt);
  End();
  OnPlaced(*std::exchange(m_Piece, nullptr));
}

void MoveOnlyInteraction::OnClose() {
  if (!m_Piece) return;
  BoxPiece(*m_Piece);
  // BoxPiece returns early when no box could be spawned; the mode is then still enabled and must
  // keep its piece.
  if (!Enabled()) m_Piece = nullptr;
}

}  // namespace aisle
