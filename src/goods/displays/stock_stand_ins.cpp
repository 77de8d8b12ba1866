// Plain bodies for the stock classes that the shelves call and that other folders finish: the price tag and the
// selling price, the inventory's lists, units, boxes and their grid. Each group drops out by itself, at compile time,
// as soon as the folder that owns it has its own source; until then the shelves build, run and can be looked at.

#include "core/catalogue/id_manager.h"
#include "core/money/money_format.h"
#include "core/save/save_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_generator.h"
#include "goods/boxes/item_position.h"
#include "goods/displays/display_slot.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/pricing/price_manager.h"
#include "goods/pricing/price_tag.h"
#include "goods/products/product.h"
#include "platform/pool.h"
#include "platform/rendering/renderer.h"
#include "platform/ui/text.h"

namespace aisle {

#if !__has_include("goods/pricing/price_tag.cpp") && !__has_include("goods/pricing/price_tags.cpp")
bool PriceTag::Enabled() const { return Object().IsActive(); }
void PriceTag::EnableTag(aisle::DisplaySlot* displaySlot) {
  m_DisplaySlot = displaySlot;
  Object().SetActive(true);
  if (!displaySlot || displaySlot->Price() <= 0) {
    if (m_PriceText) m_PriceText->SetText(kNoPrice);
  } else {
    SetPrice(displaySlot->Price());
  }
}
void PriceTag::SetPrice(float price) {
  if (m_PriceText) m_PriceText->SetText(Extensions::ToMoneyText(price));
}
void PriceTag::DisableTag() { Object().SetActive(false); }
bool PriceTag::InstantInteract() { return false; }
#endif

#if !__has_include("goods/pricing/price_manager.cpp")
float PriceManager::SellingPrice(int productID) {
  const ProductSO* product = IDManager::Instance()->ProductSO(productID);
  return product ? product->BasePrice : 0;
}
void PriceManager::Awake() {}
void PriceManager::Start() {}
#endif

#if !__has_include("goods/inventory/inventory_manager.cpp")
void InventoryManager::AddBox(std::shared_ptr<BoxData> box) { m_Boxes->push_back(std::move(box)); }
void InventoryManager::RemoveBox(const std::shared_ptr<BoxData>& box) { std::erase(*m_Boxes, box); }
void InventoryManager::AddProductToDisplay(const ItemQuantity& quantity) {
  (*m_DisplayedProducts)[quantity.FirstItemID()] += quantity.FirstItemCount();
}
void InventoryManager::RemoveProductFromDisplay(const ItemQuantity& quantity) {
  int& count = (*m_DisplayedProducts)[quantity.FirstItemID()];
  count = std::max(0, count - quantity.FirstItemCount());
}
int InventoryManager::ProductCount(int productID) const { return m_DisplayedProducts->ValueOr(productID, 0); }
void InventoryManager::Awake() {}
#endif

#if !__has_include("goods/products/product.cpp")
void Product::Awake() { m_Renderers = Object().ComponentsBelow<Renderer>(Include::Inactive); }
void Product::OnDespawn() {}
bool Product::InstantInteract() { return false; }
AimResult Product::WhenAimedAt() const { return AimResult::Ignored; }
#endif

#if !__has_include("goods/boxes/box.cpp")
void Box::SetRacked(bool racked) { m_Racked = racked; }
bool Box::InstantInteract() { return false; }
void Box::Start() {}
void Box::FixedUpdate() {}
void Box::OnDespawn() { m_Racked = false; }
void Box::SetData(std::shared_ptr<BoxData> data) { m_Data = std::move(data); }
#endif

#if !__has_include("goods/boxes/box_generator.cpp")
Box* BoxGenerator::SpawnBox(Vec3 position, Quat rotation, std::shared_ptr<BoxData> data, SceneObject* parent) {
  for (const BoxSO* type : IDManager::Instance()->Boxes()) {
    if (type->BoxSize != data->Size || !type->BoxPrefab) continue;
    Box* box = Pool::Spawn<Box>(type->BoxPrefab, position, rotation, parent ? parent : &Object());
    if (box) box->SetData(std::move(data));
    return box;
  }
  return nullptr;
}
#endif

#if !__has_include("goods/boxes/item_position.cpp")
namespace {

Vec3 GridPlace(Vec3 first, Vec3 spacing, Vec2i placement, int i) {
  if (placement.x <= 0) return first;
  const int column = i % placement.x;
  const int row = placement.y > 0 ? (i / placement.x) % placement.y : i / placement.x;
  const int layer = placement.y > 0 ? i / (placement.x * placement.y) : 0;
  return first + Vec3(-spacing.x * column, spacing.y * layer, spacing.z * row);
}

}  // namespace

Vec3 ItemPosition::GetPosition(const ProductGridLayout& layout, int i) {
  return GridPlace(layout.firstObjectPosition, layout.spacing, layout.productPlacement, i);
}
Vec3 ItemPosition::GetPosition(const BoxGridLayout& layout, int i) {
  return GridPlace(layout.firstBoxPosition, layout.spacing, layout.itemPlacement, i);
}
#endif

}  // namespace aisle
