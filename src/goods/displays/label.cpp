/*
 * Shows and hides a slot's label, fills in its icon and count, and answers a tap by trying to
 * unassign the product. The setup calls bind a slot that clearing later consults: an occupied slot
 * raises a warning and keeps its label, while an empty one gives up its product and the label is
 * hidden.
 */
#include "goods/displays/label.h"

#include "core/catalogue/id_manager.h"
#include "core/notices/warning_system.h"
#include "goods/displays/display_slot.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace aisle {

bool Label::Enabled() const { return Object().IsActive(); }

void Label::DisplaySetup(aisle::DisplaySlot& slot) {
  if (m_DisplaySlot.Get() != &slot) m_DisplaySlot = &slot;
  Object().SetActive(true);
}

void Label::RackSetup(aisle::RackSlot& slot) {
  if (m_RackSlot.Get() != &slot) m_RackSlot = &slot;
  Object().SetActive(true);
}

void Label::DisableTag() { Object().SetActive(false); }

void Label::SetProductIcon(int productID) {
  const ProductSO* product = IDManager::Instance()->ProductSO(productID);
  if (product && m_ProductIconImage) m_ProductIconImage->SetSprite(product->ProductIcon);
}

void Label::SetProductCount(int count) {
  if (!m_ProductCount) return Log::Error("No count text reference");
  m_ProductCount->SetText(std::to_string(count));
}

void Label::ClearLabel() {
  if (m_DisplaySlot) {
    if (m_DisplaySlot->HasProduct()) {
      WarningSystem::Instance()->RaiseInteractionWarning(InteractionWarningType::DISPLAY_HAS_PRODUCT);
    } else {
      m_DisplaySlot->ClearProductData();
      DisableTag();
    }
  }
  if (m_RackSlot) {
    const std::shared_ptr<RackSlotData>& data = m_RackSlot->Data();
    if (data->TotalProductCount() <= 0) {
      // The slot is removed under its current product ID, so this must come before the ID is
      // overwritten with -1.
      if (auto* racks = RackManager::Find()) racks->RemoveRackSlot(data->ProductID, *m_RackSlot);
      data->ProductID = -1;
      DisableTag();
    } else {
      WarningSystem::Instance()->RaiseInteractionWarning(InteractionWarningType::DISPLAY_HAS_PRODUCT);
    }
  }
}

bool Label::InstantInteract() {
  ClearLabel();
  return false;
}

// Dropping both slots keeps a despawned label from clearing a slot it no longer belongs to.
void Label::OnDespawn() {
  m_DisplaySlot = nullptr;
  m_RackSlot = nullptr;
}

}  // namespace aisle
