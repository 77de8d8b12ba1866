/*
 * Creates the manager of the shop's interior, gives it the world's three surface materials and
 * copies in the four maps of the default wallpaper, floor and ceiling. The maps come from
 * GameData, so the catalogue has to be available by then. The caller gets a reference to the new
 * component.
 */
#include "content/scenes/interior.h"

#include "content/catalogue/decor.h"
#include "content/catalogue/game_data.h"
#include "management/decor/interior_visual_manager.h"

namespace aisle {

InteriorVisualManager& BuildInterior(SceneObject& parent, const World& world) {
  auto& interior = parent.AddChild("Interior").Add<InteriorVisualManager>();
  interior.wallMaterial = world.wallMaterial;
  interior.floorMaterial = world.floorMaterial;
  interior.ceilingMaterial = world.ceilingMaterial;
  const GameData& data = GameData::Get();
  // The same default ID is looked up in three separate lists, one for each surface. If a list
  // lacks it, that surface's default maps stay as the manager made them, and the other two are
  // still filled.
  if (const auto* wall = WithID(data.m_Wallpapers, kDefaultDecorID)) {
    interior.defaultWallpaperBaseMap = wall->BaseMap;
    interior.defaultWallpaperNormalMap = wall->NormalMap;
    interior.defaultWallpaperAmbientOclussionMap = wall->AmbientOclussionMap;
    interior.defaultWallpaperHeightMap = wall->HeightMap;
  }
  if (const auto* floor = WithID(data.m_Floors, kDefaultDecorID)) {
    interior.defaultFloorBaseMap = floor->BaseMap;
    interior.defaultFloorNormalMap = floor->NormalMap;
    interior.defaultFloorAmbientOclussionMap = floor->AmbientOclussionMap;
    interior.defaultFloorHeightMap = floor->HeightMap;
  }
  if (const auto* ceiling = WithID(data.m_Ceiling, kDefaultDecorID)) {
    interior.defaultCeilingBaseMap = ceiling->BaseMap;
    interior.defaultCeilingNormalMap = ceiling->NormalMap;
    interior.defaultCeilingAmbientOclussionMap = ceiling->AmbientOclussionMap;
    interior.defaultCeilingHeightMap = ceiling->HeightMap;
  }
  return interior;
}

}  // namespace aisle
