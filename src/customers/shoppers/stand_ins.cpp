// Plain bodies for the calls that shoppers make into the displays, the inventory and the counters, whose own sources
// other folders finish. Each is a weak symbol, so the real definition wins wherever it is linked in. Delete this file
// once those sources are in the tree.

#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_interaction.h"
#include "customers/checkout/checkout_manager.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"

namespace aisle {

[[gnu::weak]] void InventoryManager::Awake() {}
[[gnu::weak]] void InventoryManager::AddProductToDisplay(const ItemQuantity& quantity) {
  (*m_DisplayedProducts)[quantity.FirstItemID()] += quantity.FirstItemCount();
}
[[gnu::weak]] void InventoryManager::RemoveProductFromDisplay(const ItemQuantity& quantity) {
  int& count = (*m_DisplayedProducts)[quantity.FirstItemID()];
  count = std::max(0, count - quantity.FirstItemCount());
}
[[gnu::weak]] bool InventoryManager::IsProductDisplayed(int productID) const {
  return m_DisplayedProducts->contains(productID);
}
[[gnu::weak]] std::vector<int> InventoryManager::DisplayedProducts() const {
  std::vector<int> ids;
  for (const auto& [id, count] : *m_DisplayedProducts) {
    if (count > 0) ids.push_back(id);
  }
  return ids;
}

[[gnu::weak]] std::vector<DisplaySlot*> DisplayManager::GetDisplaySlots(int, bool) const { return {}; }
[[gnu::weak]] DisplaySlot* DisplayManager::GetRandomDisplaySlot() const { return nullptr; }
[[gnu::weak]] int DisplaySlot::ProductID() const { return m_ProductCountData->FirstItemID(); }
[[gnu::weak]] bool DisplaySlot::HasProduct() const { return m_ProductCountData->HasProduct(); }
[[gnu::weak]] Vec3 DisplaySlot::InteractionPosition() const { return Object().Position(); }
[[gnu::weak]] Quat DisplaySlot::InteractionRotation() const { return Object().Rotation(); }
[[gnu::weak]] Product* DisplaySlot::TakeProductFromDisplay() { return nullptr; }

[[gnu::weak]] Checkout* CheckoutManager::GetAvailableCheckout() const { return nullptr; }
[[gnu::weak]] void CheckoutManager::AddAwaitingCustomer(CheckoutCustomer&) {}
[[gnu::weak]] void Checkout::Subscribe(CheckoutCustomer&) {}
[[gnu::weak]] void Checkout::Unsubscribe(CheckoutCustomer&) {}
[[gnu::weak]] void Checkout::StartCheckout(ItemQuantity) {}
[[gnu::weak]] CheckoutInteraction* CheckoutInteraction::Instance() { return nullptr; }

[[gnu::weak]] SceneObject* MoneyGenerator::SpawnCustomerPayment(SceneObject&, float) { return nullptr; }
[[gnu::weak]] SceneObject* MoneyGenerator::SpawnCreditCard(SceneObject&) { return nullptr; }

}  // namespace aisle
