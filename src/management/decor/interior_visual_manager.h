#pragma once

#include "core/menus/main_menu_manager.h"
#include "core/singleton.h"
#include "platform/rendering/material.h"

namespace aisle {

/// Puts texture maps on the three shared materials of the store's walls, floor and ceiling.
class InteriorVisualManager final : public Singleton<InteriorVisualManager>, public IDefaultDecor {
 public:
  // Set by the scene.
  MaterialPtr wallMaterial;
  MaterialPtr floorMaterial;
  MaterialPtr ceilingMaterial;
  TexturePtr defaultWallpaperBaseMap;
  TexturePtr defaultWallpaperNormalMap;
  TexturePtr defaultWallpaperAmbientOclussionMap;
  TexturePtr defaultWallpaperHeightMap;
  TexturePtr defaultFloorBaseMap;
  TexturePtr defaultFloorNormalMap;
  TexturePtr defaultFloorAmbientOclussionMap;
  TexturePtr defaultFloorHeightMap;
  TexturePtr defaultCeilingBaseMap;
  TexturePtr defaultCeilingNormalMap;
  TexturePtr defaultCeilingAmbientOclussionMap;
  TexturePtr defaultCeilingHeightMap;

  void ChangeWallpaper(TexturePtr baseMap, TexturePtr normalMap, TexturePtr ambientOclussionMap, TexturePtr heightMap);
  void ChangeFloor(TexturePtr baseMap, TexturePtr normalMap, TexturePtr ambientOclussionMap, TexturePtr heightMap);
  void ChangeCeiling(TexturePtr baseMap, TexturePtr normalMap, TexturePtr ambientOclussionMap, TexturePtr heightMap);
  /// Walls, then floor, then ceiling.
  void SetDefaultTextures() override;
};

}  // namespace aisle
