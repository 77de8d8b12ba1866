/*
 * A ray from the camera finds the display slot, rack slot or bin in view, and the buttons act on
 * what it found. Target() keeps those three references, the outline and the hints in step, and
 * Update() then moves one unit at a time while use or take is held. Placing mode suspends both
 * until the drop succeeds or is cancelled. When the box leaves the hands by drop, throw, rack or
 * bin, the path ends in Finish().
 */
#include "goods/boxes/box_interaction.h"

#include "core/catalogue/id_manager.h"
#include "core/localization/localization_manager.h"
#include "core/notices/warning_system.h"
#include "core/sound/sfx_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_rules.h"
#include "goods/displays/display.h"
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/products/product.h"
#include "goods/racks/rack_slot.h"
#include "platform/enum_names.h"
#include "platform/pool.h"
#include "platform/rendering/camera.h"
#include "player/carrying/player_object_holder.h"
#include "player/carrying/throwable.h"
#include "player/highlight/highlight_manager.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

// A forward vector no longer than this becomes zero instead of being normalized, since dividing by
// a length near zero gives no usable direction.
constexpr float kShortestRay = 1e-5f;

ItemQuantity OneUnitOf(int productID) {
  ItemQuantity unit;
  unit.Products[productID] = 1;
  return unit;
}

void Warn(InteractionWarningType type, WarningSystem::Arguments args = {}) {
  if (auto* warnings = WarningSystem::Find()) warnings->RaiseInteractionWarning(type, args);
}

SFXManager* Sounds() { return SFXManager::Find(); }

/// "Fridge", as the player reads it.
std::string NameOf(DisplayType type) {
  std::string name = Extensions::LocalizedText(type);
  // Without a localized text the enum's own name stands in, so that the warning still names a
  // display type.
  return name.empty() ? ToString(type) : name;
}

float Now() { return static_cast<float>(Time::Now()); }

void Outline(Highlightable* target) {
  if (auto* outlines = HighlightManager::Find()) outlines->SetHighlight(target);
}

}  // namespace

void BoxInteraction::Awake() { m_MainCamera = Camera::Main(); }

IInteractable* BoxInteraction::Interactable() const { return m_Box.Get(); }

void BoxInteraction::SetInteractable(IInteractable* interactable) {
  // Null, or an interactable that is not a box, leaves the mode empty-handed, and Update() then
  // does nothing.
  m_Box = dynamic_cast<Box*>(interactable);
  if (!m_Box) return;
  // A box picked up open can be emptied without delay; the wait applies only to one opened in the
  // hands.
  m_IsBoxOpen = m_Box->IsOpen();
  m_PlacingMode = false;
  // The view is read before the hints are shown, so that an open box facing a display slot gets
  // the slot's hints too.
  Target();
  ShowDefaultHints();
  OnboardingManager::Complete(OnboardingManager::PickUpBoxes);
}

void BoxInteraction::OnEnable() {
  // Both buttons count as up at the start, so a release missed while the mode was off cannot leave
  // one held.
  m_holdingUse = false;
  m_holdingTake = false;
  Listen(Player().onUse, &BoxInteraction::OnUse);
  Listen(Player().onTake, &BoxInteraction::OnTake);
  Listen(Player().onDrop, &BoxInteraction::OnDrop);
  Listen(Player().onCancel, &BoxInteraction::OnCancel);
  Listen(Player().onThrow, &BoxInteraction::OnThrow);
  Listen(Player().onClose, &BoxInteraction::OnClose);
  Listen(Player().onRotate, &BoxInteraction::OnRotate);
  if (auto* sounds = Sounds()) sounds->PlayPickingUpBoxSFX();
}

void BoxInteraction::OnDisable() {
  m_holdingUse = false;
  m_holdingTake = false;
  // A delay left running could set m_IsBoxOpen later, when another box is being carried.
  m_OpeningDelay.Stop();
  if (m_CurrentDisplaySlot || m_CurrentRackSlot || m_CurrentTrashBin) Outline(nullptr);
  m_CurrentDisplaySlot = nullptr;
  m_CurrentRackSlot = nullptr;
  m_CurrentTrashBin = nullptr;
}

void BoxInteraction::Update() {
  if (m_PlacingMode || !m_Box) return;
  Target();
  const bool open = m_Box->IsOpen();
  // The press that opens the box also sets m_holdingUse, so placing waits for m_IsBoxOpen as well,
  // which the opening delay sets. With both buttons held nothing moves, as each check excludes the
  // other. If the last unit went at 10.00 s and the interval is 0.12 s, the next goes in the first
  // frame from 10.12 s on.
  if (m_holdingUse && open && m_IsBoxOpen && !m_holdingTake && Now() - m_lastPlaceTime >= m_ProductInteractionInterval) {
    PlaceProduct();
  }
  if (m_holdingTake && open && !m_holdingUse && Now() - m_lastTakeTime >= m_ProductInteractionInterval) TakeProduct();
}

// What is in view.

void BoxInteraction::Target() {
  if (!m_MainCamera) m_MainCamera = Camera::Main();
  if (!m_MainCamera) return;
  const SceneObject& eyes = m_MainCamera->Object();
  const Vec3 forward = eyes.Forward();
  m_Ray = {eyes.Position(), glm::length(forward) > kShortestRay ? glm::normalize(forward) : Vec3{}};
  m_Hit = Physics::Raycast(m_Ray, m_MaxRaycastDistance, m_BoxInteractionLayer);

  SceneObject* hit = m_Hit && m_Hit->collider ? &m_Hit->collider->Object() : nullptr;
  DisplaySlot* slot = hit ? hit->Get<DisplaySlot>() : nullptr;
  RackSlot* rack = hit ? hit->Get<RackSlot>() : nullptr;
  TrashBin* bin = hit ? hit->Get<TrashBin>() : nullptr;
  Highlightable* outline = hit ? hit->Get<Highlightable>() : nullptr;
  // Compared with the manager's own current outline, so one that was changed elsewhere is put
  // right on the next call.
  if (auto* outlines = HighlightManager::Find(); outlines && outlines->Current() != outline) Outline(outline);

  if (slot != m_CurrentDisplaySlot.Get()) {
    m_CurrentDisplaySlot = slot;
    // A closed box gets no slot hints here; ShowOpeningHints() adds them if it is opened while the
    // slot is still in view.
    if (m_Box->IsOpen()) ShowSlotHints();
  }
  if (rack != m_CurrentRackSlot.Get()) {
    m_CurrentRackSlot = rack;
    if (rack) {
      Hints().AddHint(InputActionID::USE, "Use", "_place");
    } else {
      Hints().RemoveHint(InputActionID::USE);
      // The display slot was updated above, so turning from a rack to a slot with an open box
      // brings the slot's hints back after the use hint was removed.
      ShowOpeningHints();
    }
  }
  if (bin != m_CurrentTrashBin.Get()) {
    m_CurrentTrashBin = bin;
    if (bin) {
      Hints().AddHint(InputActionID::USE, "Throw into trash", "_trash");
    } else {
      Hints().RemoveHint(InputActionID::USE);
      ShowOpeningHints();
    }
  }
}

// The buttons.

void BoxInteraction::OnUse(bool down) {
  if (!m_Box) return;
  m_holdingUse = down;
  if (!down) return;
  if (m_PlacingMode) {
    // A drop that fails keeps placing mode and its hints, so the player can try another spot.
    if (!PlayerObjectHolder::Instance()->DropObject()) return;
    Hints().Clear();
    Finish();
    if (auto* sounds = Sounds()) sounds->PlayDroppingBoxSFX();
  } else if (m_CurrentRackSlot) {
    PlaceIntoRack();
  } else if (m_CurrentTrashBin) {
    ThrowIntoTrashBin();
  } else if (!m_Box->IsOpen()) {
    m_Box->OpenBox();
    ShowOpeningHints();
    m_OpeningDelay.Stop();
    m_OpeningDelay = CallAfter(m_MinTimeToStartPlacingAfterOpeningBox, [this] { m_IsBoxOpen = true; }, Clock::Real);
  }
}

void BoxInteraction::OnTake(bool down) { m_holdingTake = down; }

void BoxInteraction::OnDrop() {
  if (!m_Box || m_Box->InAnimationTransition() || m_PlacingMode) return;
  PlayerObjectHolder::Instance()->StartPlacingMode();
  m_PlacingMode = true;
  Outline(nullptr);
  // Update() skips Target() in placing mode, so these would go stale. Once they are null, the
  // first Target() after a cancel sees whatever is in view as new and shows its hints again.
  m_CurrentDisplaySlot = nullptr;
  m_CurrentRackSlot = nullptr;
  m_CurrentTrashBin = nullptr;
  Hints().Clear();
  ShowPreviewHints();
}

void BoxInteraction::OnRotate(bool clockwise) {
  if (m_PlacingMode) PlayerObjectHolder::Instance()->Rotate(clockwise);
}

void BoxInteraction::OnCancel() {
  if (!m_PlacingMode) return;
  PlayerObjectHolder::Instance()->CancelPlacingMode();
  m_PlacingMode = false;
  Hints().Clear();
  ShowDefaultHints();
}

void BoxInteraction::OnThrow() {
  if (m_PlacingMode || !m_Box) return;
  // If the throw fails, the box stays carried and the hints stay up.
  if (!PlayerObjectHolder::Instance()->ThrowObject()) return;
  Hints().Clear();
  Finish();
}

void BoxInteraction::OnClose() {
  if (m_PlacingMode || !m_Box || !m_Box->IsOpen()) return;
  m_Box->CloseBox(false);
  m_IsBoxOpen = false;
  // After a quick open and close, the delay would otherwise mark the closed box as ready for
  // placing.
  m_OpeningDelay.Stop();
  ShowOpeningHints();
}

// Box and display slot.

void BoxInteraction::PlaceProduct() {
  DisplaySlot* slot = m_CurrentDisplaySlot;
  if (!slot || !m_Box || !m_Box->HasProducts()) return;
  // Stamped before the checks, so a refusal waits out the interval too; otherwise a held button
  // would raise the warning every frame.
  m_lastPlaceTime = Now();
  const ProductSO& product = *m_Box->Product();
  const Display* display = slot->Display();
  // A slot without a display counts as the product's own type, so the type check cannot refuse it.
  const DisplayType type = display ? display->DisplayType() : product.ProductDisplayType;
  const auto refusal = box_rules::RefusePlacing(product, type, slot->ProductID(), slot->HasProduct(), slot->Full());
  if (refusal == InteractionWarningType::PRODUCT_PLACEMENT_DISPLAY_TYPE) {
    Warn(*refusal, {NameOf(product.ProductDisplayType)});
    Log::Info("ProductDisplayType");
  } else if (refusal) {
    Warn(*refusal);
    Log::Info(refusal == InteractionWarningType::FULL_DISPLAY ? "full" : "HasProduct");
  } else if (Product* unit = m_Box->GetProductFromBox()) {
    slot->AddProduct(product.ID, *unit);
    InventoryManager::Instance()->AddProductToDisplay(OneUnitOf(product.ID));
    OnboardingManager::Complete(OnboardingManager::PlaceProducts, /*waitForNextStep=*/2);
    if (auto* sounds = Sounds()) sounds->PlayPlacingProductSFX();
    Log::Info("Placed product");
  }
}

void BoxInteraction::TakeProduct() {
  DisplaySlot* slot = m_CurrentDisplaySlot;
  // An empty slot returns before the time is stamped, so looking at one does not delay the next
  // unit.
  if (!slot || !m_Box || !slot->HasProduct()) return;
  m_lastTakeTime = Now();
  const ProductSO* product = IDManager::Instance()->ProductSO(slot->ProductID());
  if (!product) return;
  if (const auto refusal = box_rules::RefuseTaking(*product, *m_Box)) {
    Warn(*refusal);
  } else if (Product* unit = slot->TakeProductFromDisplay()) {
    m_Box->AddProduct(product->ID, unit);
    InventoryManager::Instance()->RemoveProductFromDisplay(OneUnitOf(product->ID));
    if (auto* sounds = Sounds()) sounds->PlayPlacingProductSFX();
  }
}

// Where the box goes when it leaves the hands.

void BoxInteraction::PlaceIntoRack() {
  // OnUse() calls this only with a box in hand and a rack slot in view; neither is checked again.
  RackSlot& rack = *m_CurrentRackSlot;
  if (const auto refusal = box_rules::RefuseRacking(*rack.Data(), rack.Full(), *m_Box->Data(), m_Box->BoxID())) {
    Warn(*refusal);
    return;
  }
  Box& racked = *m_Box;
  PlayerObjectHolder::Instance()->PlaceBoxToRack();
  // An open box may be racked: this shuts it before the slot takes it.
  racked.SetRacked(true);
  rack.AddBox(racked.BoxID(), racked);
  Finish();
  Outline(nullptr);
  Hints().Clear();
  if (auto* sounds = Sounds()) sounds->PlayDroppingBoxSFX();
}

void BoxInteraction::ThrowIntoTrashBin() {
  // Nothing is refused here: a box that still holds units is thrown away with them.
  Box& box = *m_Box;
  PlayerObjectHolder::Instance()->ThrowObjectToBin();
  // The record is read and taken out of the inventory before the box goes back to its pool.
  InventoryManager::Instance()->RemoveBox(box.Data());
  Pool::Despawn(box);
  Finish();
  Outline(nullptr);
  Hints().Clear();
  if (auto* sounds = Sounds()) sounds->PlayDroppingBoxSFX();
  OnboardingManager::Complete(OnboardingManager::TrashBin);
}

void BoxInteraction::Finish() {
  // Cleared before End(), so that whatever End() sets off finds no box here.
  m_Box = nullptr;
  m_PlacingMode = false;
  End();
}

// Hints.

void BoxInteraction::ShowDefaultHints() {
  Hints().AddHint(InputActionID::THROW, "Throw", "_throw");
  // Without this button a touch screen could never set a box down.
  Hints().AddHint(InputActionID::DROP, "Drop", "_drop");
  ShowOpeningHints();
}

void BoxInteraction::ShowOpeningHints() {
  if (!m_Box) return;
  // What the use button means depends on the state, so its old hint goes first. A closed box gets
  // "Open", an open one facing a display slot "Place products", and an open one facing none gets
  // no use hint from here.
  Hints().RemoveHint(InputActionID::USE);
  if (m_Box->IsOpen()) {
    Hints().AddHint(InputActionID::CLOSE, "Close", "_close");
    if (m_CurrentDisplaySlot) ShowSlotHints();
  } else {
    Hints().RemoveHint(InputActionID::TAKE);
    Hints().RemoveHint(InputActionID::CLOSE);
    Hints().AddHint(InputActionID::USE, "Open", "_open");
  }
}

// Meant for an open box only; both callers check that first.
void BoxInteraction::ShowSlotHints() {
  if (m_CurrentDisplaySlot) {
    Hints().AddHint(InputActionID::TAKE, "Take", "_take");
    Hints().AddHint(InputActionID::USE, "Place products", "_place");
  } else {
    Hints().RemoveHint(InputActionID::USE);
    Hints().RemoveHint(InputActionID::TAKE);
  }
}

void BoxInteraction::ShowPreviewHints() {
  Hints().AddHint(InputActionID::USE, "Place", "_drop");
  AddRotationHints();
  Hints().AddHint(InputActionID::CANCEL, "Cancel", "_cancel");
}

}  // namespace aisle
