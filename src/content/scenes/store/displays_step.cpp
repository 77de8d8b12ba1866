#include "content/art/store_plan.h"
#include "content/scenes/store/store_parts.h"
#include "content/catalogue/game_data.h"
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
// and the first deliveries on the racks of the storage room.
constexpr int kWallShelf = 1;
constexpr int kLargeFridge = 5;
constexpr int kStorageRack = 8;
const std::array<plan::Spot, 2> kStorageRacks{{{{-7.3f, 0, 4.5f}, 0}, {{-5.8f, 0, 4.5f}, 0}}};

void Stand(SceneObject& registry, int furnitureID, const plan::Spot& spot) {
  const FurnitureSO* furniture = WithID(GameData::Get().m_Furnitures, furnitureID);
  if (furniture) Pool::Spawn(furniture->FurniturePrefab, spot.position, spot.Rotation(), &registry);
}

}  // namespace

void BuildStoreDisplays(SceneObject& root, StoreParts& parts) {
  // The furniture's own step may have made these already; a scene holds one of each.
  if (!root.ComponentBelow<FurnitureGenerator>(Include::Inactive)) root.AddChild("Furniture").Add<FurnitureGenerator>();
  if (!root.ComponentBelow<FurniturePlacer>(Include::Inactive)) {
    root.AddChild("Furniture placer").Add<FurniturePlacer>().m_HologramMaterial = parts.player.hologram;
  }

  SceneObject& displays = root.AddChild("Displays");
  displays.Add<DisplayManager>();
  for (const plan::Spot& spot : plan::kShelves) Stand(displays, kWallShelf, spot);
  Stand(displays, kLargeFridge, plan::kFridge);

  SceneObject& racks = root.AddChild("Racks");
  racks.Add<RackManager>();
  for (const plan::Spot& spot : kStorageRacks) Stand(racks, kStorageRack, spot);

  SceneObject& body = *parts.player.body;
  body.Add<DisplayInteraction>().AD_Loading_Screen = parts.hud.adCover;
  body.Add<RackInteraction>();
}

}  // namespace aisle
