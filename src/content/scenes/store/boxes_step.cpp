#include "content/art/store_plan.h"
#include "content/catalogue/game_data.h"
#include "content/scenes/store/store_parts.h"
#include "goods/boxes/box_generator.h"
#include "goods/delivery/delivery_manager.h"
#include "goods/delivery/mystery_box.h"
#include "goods/inventory/inventory_manager.h"

namespace aisle {
namespace {

/// Above the tallest box, so that a delivery comes down as a column rather than bursting apart.
constexpr float kDeliverySpacing = 0.72f;
/// The starter boxes wait beside the spot where deliveries come down.
constexpr Vec3 kStarterBoxesOffset{-0.7f, 0.05f, -0.4f};
constexpr int kStarterBoxes = 2;

/// The first product of the licence that a new game owns.
const ProductSO* StarterProduct() {
  const GameData& data = GameData::Get();
  if (data.m_ProductLicenses.empty() || data.m_ProductLicenses.front()->Products.empty()) return nullptr;
  return data.m_ProductLicenses.front()->Products.front();
}

}  // namespace

/// The spawner of boxes, the stock lists that bring the saved boxes back, the delivery point and the starter boxes.
void BuildStoreBoxes(SceneObject& root, StoreParts& parts) {
  SceneObject& boxes = root.AddChild("Boxes");
  boxes.Add<BoxGenerator>();
  boxes.Add<InventoryManager>();

  const Vec3 point = parts.world.deliveryPoint->Position();
  auto& delivery = root.AddChild("Deliveries", point).Add<DeliveryManager>();
  delivery.space = kDeliverySpacing;
  delivery.m_DeliveryPosition = parts.world.deliveryPoint;

  auto& starter = root.AddChild("Starter boxes", point + kStarterBoxesOffset).Add<MysteryBox>();
  starter.m_Product = StarterProduct();
  starter.m_Count = kStarterBoxes;
}

}  // namespace aisle
