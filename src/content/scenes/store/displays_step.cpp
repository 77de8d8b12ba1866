#include "content/art/store_plan.h"
#include "content/catalogue/game_data.h"
#include "content/scenes/store/store_parts.h"
#include "core/layers.h"
#include "goods/displays/display_interaction.h"
#include "goods/displays/display_manager.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/movable_piece.h"
#include "goods/racks/rack_interaction.h"
#include "goods/racks/rack_manager.h"
#include "platform/pool.h"

namespace aisle {
namespace {

// The starting layout: the first licence's shelf goods go on the two wall shelves, its chilled goods in the fridge,
// the first deliveries on a rack against the shop's right wall, behind the counter's queue, and more on the double rack
// of the storage room once that opens. The front corners are left to the decorative pieces.
constexpr int kWallShelf = 1;
constexpr int kLargeFridge = 5;
constexpr int kSingleRack = 8;
constexpr int kDoubleStorageRack = 9;
const plan::Spot kShopRack{{8.58f, 0, 5.6f}, 90};
const plan::Spot kStorageRack{{-6.2f, 0, 4.55f}, 0};

void Stand(SceneObject& registry, int furnitureID, const plan::Spot& spot) {
  const FurnitureSO* furniture = WithID(GameData::Get().m_Furnitures, furnitureID);
  if (furniture) Pool::Spawn(furniture->FurniturePrefab, spot.position, spot.Rotation(), &registry);
}

}  // namespace

void BuildStoreDisplays(SceneObject& root, StoreParts& parts) {
  // The furniture's own step may have made these already; a scene holds one of each.
  if (!root.ComponentBelow<FurnitureGenerator>(Include::Inactive)) root.AddChild("Furniture").Add<FurnitureGenerator>();
  if (!root.ComponentBelow<FurniturePlacer>(Include::Inactive)) {
    auto& placer = root.AddChild("Furniture placer").Add<FurniturePlacer>();
    placer.m_HologramMaterial = parts.player.hologram;
    // The gaze finds floors and walls, and passes through the triggers and slots of what is being moved.
    placer.m_FurniturePlacingLayer = LayerMask{layers::kGround, layers::kWall, layers::kFurniture};
  }

  SceneObject& displays = root.AddChild("Displays");
  displays.Add<DisplayManager>();
  for (const plan::Spot& spot : plan::kShelves) Stand(displays, kWallShelf, spot);
  Stand(displays, kLargeFridge, plan::kFridge);

  SceneObject& racks = root.AddChild("Racks");
  racks.Add<RackManager>();
  Stand(racks, kSingleRack, kShopRack);
  Stand(racks, kDoubleStorageRack, kStorageRack);

  SceneObject& body = *parts.player.body;
  body.Add<DisplayInteraction>().AD_Loading_Screen = parts.hud.adCover;
  body.Add<RackInteraction>();
}

}  // namespace aisle
