#pragma once

#include "goods/furniture/movable_piece.h"
#include "player/interaction/interaction.h"

namespace aisle {

/// The steps of a move, for every mode that moves furniture. The computer's and the counter's modes, which do other
/// things too, call them from their own handlers; the others derive from `MoveOnlyInteraction`.
class MovingInteraction : public Interaction {
 protected:
  enum class Boxable { No, Yes };

  using Interaction::Interaction;

  /// Place, both turns and, for a piece that can be boxed, Close.
  static void AddMovingHints(Boxable boxable, std::string_view useName = "Use");
  /// Shows or hides every zone marker and obstacle.
  void AnnounceMoving(bool moving) const;
  /// Nothing while no piece is being moved.
  static void TurnPiece(bool clockwise);
  /// False, changing nothing, when the spot is refused. True has played the sound; the caller ends the mode.
  static bool SetPieceDown();
  /// Ends the move, despawns the piece, ends the mode, and leaves the player carrying the piece's box. Without a box
  /// of its size, nothing changes.
  void BoxPiece(MovablePiece& piece);
};

/// A whole mode that does nothing but move one piece: Use sets it down, the turn buttons turn it, Close boxes it.
/// Cancel puts it back where it stood, or, fresh from its box, packs it again.
class MoveOnlyInteraction : public MovingInteraction {
 public:
  IInteractable* Interactable() const override { return m_Piece.Get(); }
  /// Starts the move, unless the piece already has.
  void SetInteractable(IInteractable* interactable) override;

  void OnUse(bool down);
  void OnRotate(bool clockwise);
  void OnClose();
  void OnCancel();

 protected:
  using MovingInteraction::MovingInteraction;

  virtual void OnPickedUp(MovablePiece& /*piece*/) {}
  /// The mode has ended: register the piece again.
  virtual void OnPlaced(MovablePiece& piece) = 0;

  void OnEnable() override;
  void OnDisable() override { AnnounceMoving(false); }

 private:
  Ref<MovablePiece> m_Piece;
  Pose m_StoodAt;
};

}  // namespace aisle
