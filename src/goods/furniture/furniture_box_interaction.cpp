/*
 * Runs the player's mode while a furniture box is in hand. Each frame a ray from the camera looks
 * for a bin, which decides whether Use throws the box away or opens it. Dropping switches to a
 * setting-down state where Use places the box and Cancel returns to carrying; selling needs the
 * button held for a set time. Whichever way the box leaves, the box reference is cleared, and the
 * handlers do nothing without it.
 */
#include "core/catalogue/definitions.h"
#include "core/money/money_manager.h"
#include "core/sound/sfx_manager.h"
#include "goods/furniture/furniture_box.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/furniture_stock.h"
#include "goods/furniture/movable_piece.h"
#include "platform/physics/queries.h"
#include "platform/pool.h"
#include "platform/rendering/camera.h"
#include "platform/tween.h"
#include "player/carrying/player_object_holder.h"
#include "player/carrying/throwable.h"
#include "player/highlight/highlight_manager.h"
#include "player/highlight/highlightable.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

constexpr float kSaleShare = 0.5f;

PlayerObjectHolder& Hands() { return *PlayerObjectHolder::Instance(); }

void Outline(Highlightable* highlightable) {
  if (auto* highlights = HighlightManager::Find()) highlights->SetHighlight(highlightable);
}

void PlayDroppingSound() {
  if (auto* sounds = SFXManager::Find()) sounds->PlayDroppingBoxSFX();
}

}  // namespace

void FurnitureBoxInteraction::Awake() { m_MainCamera = Camera::Main(); }

void FurnitureBoxInteraction::SetInteractable(IInteractable* interactable) {
  m_Box = dynamic_cast<FurnitureBox*>(interactable);
  m_PlacingMode = false;
  m_CurrentTrashBin = nullptr;
  if (!m_Box) return;
  // The bin is looked up before the hints are built, so the Use hint starts out right for whatever
  // the player is facing.
  Target();
  AddCarryingHints();
}

void FurnitureBoxInteraction::OnEnable() {
  Listen(Player().onUse, &FurnitureBoxInteraction::OnUse);
  Listen(Player().onDrop, &FurnitureBoxInteraction::OnDrop);
  Listen(Player().onCancel, &FurnitureBoxInteraction::OnCancel);
  Listen(Player().onSell, &FurnitureBoxInteraction::OnSell);
  Listen(Player().onThrow, &FurnitureBoxInteraction::OnThrow);
  Listen(Player().onRotate, &FurnitureBoxInteraction::OnRotate);
  if (auto* sounds = SFXManager::Find()) sounds->PlayPickingUpBoxSFX();
}

void FurnitureBoxInteraction::OnDisable() {
  // Leaving the mode in the middle of a hold must still tell listeners that the hold is over.
  if (m_HoldingSellButton) EndSellHold();
  SetTrashBin(nullptr);
}

// Each frame.

void FurnitureBoxInteraction::Update() {
  if (!m_Box || m_PlacingMode) return;
  // Targeting pauses during a sell hold, so the bin and the Use hint stay as they were until the
  // button is released or the sale goes through.
  if (m_HoldingSellButton) return AdvanceSellHold();
  Target();
}

void FurnitureBoxInteraction::Target() {
  if (!m_MainCamera) return;
  const SceneObject& eyes = m_MainCamera->Object();
  const auto hit = Physics::Raycast({eyes.Position(), eyes.Forward()}, m_MaxRaycastDistance, m_BoxInteractionLayer);
  SetTrashBin(hit ? hit->Object().ComponentAbove<TrashBin>() : nullptr);
}

// Only a bin is outlined while a box is carried, so the outline follows the bin.
void FurnitureBoxInteraction::SetTrashBin(TrashBin* bin) {
  // This runs every frame through targeting, so an unchanged bin returns early and the outline and
  // hint are touched only on a change.
  if (bin == m_CurrentTrashBin.Get()) return;
  m_CurrentTrashBin = bin;
  Outline(bin ? bin->Object().ComponentAbove<Highlightable>() : nullptr);
  if (!m_Box || m_PlacingMode || !Enabled()) return;
  Hints().RemoveHint(InputActionID::USE);
  Hints().AddHint(InputActionID::USE, "Use", bin ? "_trash" : "_open");
}

// The buttons.

void FurnitureBoxInteraction::AddCarryingHints() const {
  Hints().Clear();
  Hints().AddHint(InputActionID::DROP, "Drop", "_drop");
  Hints().AddHint(InputActionID::THROW, "Throw", "_throw");
  Hints().AddHint(InputActionID::SELL, "Sell", "_sell");
  Hints().AddHint(InputActionID::USE, "Use", m_CurrentTrashBin ? "_trash" : "_open");
}

void FurnitureBoxInteraction::AddSettingDownHints() {
  Hints().Clear();
  Hints().AddHint(InputActionID::USE, "Use", "_place");
  AddRotationHints();
  Hints().AddHint(InputActionID::CANCEL, "Cancel", "_cancel");
}

void FurnitureBoxInteraction::OnUse(bool down) {
  if (!down || !m_Box) return;
  if (m_PlacingMode) {
    // A refused drop leaves the box in hand and the setting-down state active, so the player can
    // try another spot.
    if (!Hands().DropObject()) return;
    m_Box = nullptr;
    m_PlacingMode = false;
    End();
    PlayDroppingSound();
  } else if (m_CurrentTrashBin) {
    ThrowIntoBin();
  } else {
    OpenBox();
  }
}

void FurnitureBoxInteraction::OnDrop() {
  if (!m_Box || m_PlacingMode) return;
  // The hold has to end here, because the release of Sell is ignored while setting down; the flag
  // would stay set and the hold would resume after a cancel.
  if (m_HoldingSellButton) EndSellHold();
  SetTrashBin(nullptr);
  m_PlacingMode = true;
  Hands().StartPlacingMode();
  AddSettingDownHints();
}

void FurnitureBoxInteraction::OnCancel() {
  if (!m_Box || !m_PlacingMode) return;
  Hands().CancelPlacingMode();
  m_PlacingMode = false;
  AddCarryingHints();
}

void FurnitureBoxInteraction::OnRotate(bool clockwise) {
  if (m_Box && m_PlacingMode) Hands().Rotate(clockwise);
}

void FurnitureBoxInteraction::OnThrow() {
  // The throw is tried last, once the state allows it, and a failed throw keeps the box and the
  // mode.
  if (!m_Box || m_PlacingMode || !Hands().ThrowObject()) return;
  m_Box = nullptr;
  End();
}

// Selling.

void FurnitureBoxInteraction::OnSell(bool down) {
  if (!m_Box || m_PlacingMode) return;
  if (down && !m_HoldingSellButton) {
    m_HoldingSellButton = true;
    m_HoldingTime = 0;
    Player().onHoldingStateChanged(true);
  } else if (!down && m_HoldingSellButton) {
    EndSellHold();
  }
}

void FurnitureBoxInteraction::AdvanceSellHold() {
  m_HoldingTime += Time::Delta();
  // Progress is reported as a fraction capped at 1: with the default 1.2 s, 0.3 s gives 0.25, and
  // a frame that overshoots to 1.25 s still gives 1.
  Player().onHolding(std::min(m_HoldingTime / m_HoldingInteractionTime, 1.f));
  if (m_HoldingTime < m_HoldingInteractionTime) return;
  EndSellHold();
  SellFurniture();
}

void FurnitureBoxInteraction::EndSellHold() {
  m_HoldingSellButton = false;
  m_HoldingTime = 0;
  Player().onHoldingStateChanged(false);
}

void FurnitureBoxInteraction::SellFurniture() {
  // The price is read while the box is still held, since letting go clears it. A piece costing 200
  // pays back 100.
  if (const FurnitureSO* furniture = m_Box->Data()->Furniture()) {
    MoneyManager::Instance()->MoneyTransition(kSaleShare * furniture->Cost,
                                              MoneyManager::TransitionType::FURNITURE_SALE);
  }
  if (auto* sounds = SFXManager::Find()) sounds->PlayCoinSFX();
  LetGoOfBox();
}

// Letting go.

void FurnitureBoxInteraction::LetGoOfBox() {
  // Requires a held box. The reference is cleared first, so that dropping the bin below removes
  // the outline without putting a Use hint back.
  FurnitureBox& box = *std::exchange(m_Box, nullptr);
  Hands().ThrowObjectToBin();
  // Unlisting must come before the despawn, which resets the box and gives it a different record;
  // the listed one would then no longer be found through it.
  furniture_stock::UnlistBox(box.Data());
  box.Object().SetParent(nullptr);
  Pool::Despawn(box);
  SetTrashBin(nullptr);
  End();
}

void FurnitureBoxInteraction::ThrowIntoBin() {
  LetGoOfBox();
  PlayDroppingSound();
}

MovablePiece* FurnitureBoxInteraction::OpenBox() {
  FurnitureBox& box = *m_Box;
  const std::shared_ptr<FurnitureBoxData> record = box.Data();
  if (!record->Furniture()) {
    Log::Error("The furniture box holds no furniture: ", record->FurnitureID);
    return nullptr;
  }
  // Until the piece has stood somewhere, a save keeps it as this box, closed where it was opened.
  const auto standIn = std::make_shared<FurnitureBoxData>(*record);

  // The piece is spawned before anything happens to the box, so a failure can return null with the
  // player's hands, the stock list and this mode unchanged.
  SceneObject* object =
      FurnitureGenerator::Instance()->SpawnFurniture(record->FurnitureID, box.FurnitureSpawnPosition());
  MovablePiece* piece = object ? object->Get<MovablePiece>() : nullptr;
  if (!piece) {
    // The box stays whole in the player's hands.
    Log::Error("Can't spawn furniture with id: ", record->FurnitureID);
    if (object) Pool::Despawn(*object);
    return nullptr;
  }

  box.Object().SetParent(nullptr);
  box.OpenBox();
  // The carrying mode ends before the piece becomes the current interactable, so the two modes do
  // not overlap.
  End();
  Hands().ThrowObjectToBin();
  // The pointer taken at the top is used because the box replaces its own record once its opening
  // animation finishes.
  furniture_stock::UnlistBox(record);
  m_Box = nullptr;

  // Starting from zero lets the piece grow out of the box, over 0.35 s by default, while the box
  // shrinks.
  object->SetLocalScale(Vec3(0));
  Tween::Scale(*object, 1.f, m_ScaleUpSpeed).Eased(Ease::OutBack);
  piece->OnUnboxed();
  Player().SetCurrentInteractable(piece);
  Player().Interact(/*holdInteraction=*/true);
  if (piece->IsBeingMoved()) FurniturePlacer::Instance()->SaveAsBox(standIn);
  return piece;
}

}  // namespace aisle
