/*
 * Builds one card per catalogue entry when the page starts and puts a card's chosen quantity into
 * the cart. The page hands itself to each card, which reaches the shopping cart through it.
 */
#include "goods/market/furnitures_viewer.h"

#include "core/catalogue/id_manager.h"
#include "goods/cart/market_shopping_cart.h"
#include "platform/pool.h"
#include "platform/ui/image.h"

namespace aisle {

void FurnitureSalesItem::Setup(int furnitureID, FurnituresViewer& viewer) {
  m_ShelvesViewer = viewer;
  SalesUIElement::Setup(furnitureID, SalesType::SHELF);
  if (const FurnitureSO* furniture = IDManager::Instance()->FurnitureSO(furnitureID); furniture && m_ProductIcon) {
    m_ProductIcon->SetSprite(furniture->FurnitureIcon);
  }
}

void FurnitureSalesItem::AddToCart() {
  // 0 is the ID of a card that has not been set up.
  if (!m_ProductQuantity || ItemID() == 0 || ItemCount() <= 0 || !m_ShelvesViewer) return;
  MarketShoppingCart* cart = m_ShelvesViewer->ShoppingCart();
  // The cart gets its own copy of the line, so a later count change on this card leaves the order
  // alone.
  if (cart) cart->TryAddProduct(std::make_shared<ItemQuantity>(*m_ProductQuantity), SalesType::SHELF);
}

void FurnituresViewer::SpawnFurnitures() {
  m_ShelvesSalesItems.clear();
  for (const FurnitureSO* furniture : IDManager::Instance()->Furnitures()) {
    auto* card = Pool::Spawn<FurnitureSalesItem>(m_SalesItemTemplate, m_ProductsContent.Get());
    if (!card) continue;
    card->Setup(furniture->ID, *this);
    m_ShelvesSalesItems.emplace_back(*card);
  }
}

}  // namespace aisle
