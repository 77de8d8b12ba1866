// Plain bodies for the stock calls that the shelves make into units, boxes, their grid and the inventory, whose own
// sources another folder finishes. Each is a weak symbol, so the real definition wins wherever it is linked in. Delete
// this file once the boxes', the units' and the inventory's own sources are in the tree.

#include "core/catalogue/id_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_generator.h"
#include "goods/boxes/item_position.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/products/product.h"
#include "platform/pool.h"
#include "platform/rendering/renderer.h"

namespace aisle {

[[gnu::weak]] void InventoryManager::AddBox(std::shared_ptr<BoxData> box) { m_Boxes->push_back(std::move(box)); }
[[gnu::weak]] void InventoryManager::RemoveBox(const std::shared_ptr<BoxData>& box) { std::erase(*m_Boxes, box); }
[[gnu::weak]] void InventoryManager::AddProductToDisplay(const ItemQuantity& quantity) {
  (*m_DisplayedProducts)[quantity.FirstItemID()] += quantity.FirstItemCount();
}
[[gnu::weak]] void InventoryManager::RemoveProductFromDisplay(const ItemQuantity& quantity) {
  int& count = (*m_DisplayedProducts)[quantity.FirstItemID()];
  count = std::max(0, count - quantity.FirstItemCount());
}
[[gnu::weak]] void InventoryManager::Awake() {}

[[gnu::weak]] void Product::Awake() { m_Renderers = Object().ComponentsBelow<Renderer>(Include::Inactive); }
[[gnu::weak]] void Product::OnDespawn() {}
[[gnu::weak]] bool Product::InstantInteract() { return false; }
[[gnu::weak]] AimResult Product::WhenAimedAt() const { return AimResult::Ignored; }

[[gnu::weak]] void Box::SetRacked(bool racked) { m_Racked = racked; }
[[gnu::weak]] bool Box::InstantInteract() { return false; }
[[gnu::weak]] void Box::Start() {}
[[gnu::weak]] void Box::FixedUpdate() {}
[[gnu::weak]] void Box::OnDespawn() { m_Racked = false; }
[[gnu::weak]] void Box::SetData(std::shared_ptr<BoxData> data) { m_Data = std::move(data); }

[[gnu::weak]] Box* BoxGenerator::SpawnBox(Vec3 position, Quat rotation, std::shared_ptr<BoxData> data,
                                          SceneObject* parent) {
  for (const BoxSO* type : IDManager::Instance()->Boxes()) {
    if (type->BoxSize != data->Size || !type->BoxPrefab) continue;
    Box* box = Pool::Spawn<Box>(type->BoxPrefab, position, rotation, parent ? parent : &Object());
    if (box) box->SetData(std::move(data));
    return box;
  }
  return nullptr;
}

namespace {

Vec3 GridPlace(Vec3 first, Vec3 spacing, Vec2i placement, int i) {
  if (placement.x <= 0) return first;
  const int column = i % placement.x;
  const int row = placement.y > 0 ? (i / placement.x) % placement.y : i / placement.x;
  const int layer = placement.y > 0 ? i / (placement.x * placement.y) : 0;
  return first + Vec3(-spacing.x * column, spacing.y * layer, spacing.z * row);
}

}  // namespace

[[gnu::weak]] Vec3 ItemPosition::GetPosition(const ProductGridLayout& layout, int i) {
  return GridPlace(layout.firstObjectPosition, layout.spacing, layout.productPlacement, i);
}
[[gnu::weak]] Vec3 ItemPosition::GetPosition(const BoxGridLayout& layout, int i) {
  return GridPlace(layout.firstBoxPosition, layout.spacing, layout.itemPlacement, i);
}

}  // namespace aisle
