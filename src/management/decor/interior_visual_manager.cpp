/*
 * Swaps the four texture maps of the wall, floor and ceiling materials. The three Change methods
 * differ only in the material they hand to one shared helper, and the defaults go through those
 * same methods, so a chosen look and the default one are applied alike.
 */
#include "management/decor/interior_visual_manager.h"

namespace aisle {
namespace {

void Put(const MaterialPtr& material, TexturePtr base, TexturePtr normal, TexturePtr occlusion, TexturePtr height) {
  // A surface whose material is not set is skipped, so the others still get their textures. The
  // maps themselves are not checked: a null one is passed on to its slot.
  if (!material) return;
  material->SetTexture("_BaseMap", std::move(base));
  material->SetTexture("_BumpMap", std::move(normal));
  material->SetTexture("_OcclusionMap", std::move(occlusion));
  material->SetTexture("_ParallaxMap", std::move(height));
}

}  // namespace

void InteriorVisualManager::ChangeWallpaper(TexturePtr baseMap, TexturePtr normalMap, TexturePtr ambientOclussionMap,
                                            TexturePtr heightMap) {
  Put(wallMaterial, std::move(baseMap), std::move(normalMap), std::move(ambientOclussionMap), std::move(heightMap));
}

void InteriorVisualManager::ChangeFloor(TexturePtr baseMap, TexturePtr normalMap, TexturePtr ambientOclussionMap,
                                        TexturePtr heightMap) {
  Put(floorMaterial, std::move(baseMap), std::move(normalMap), std::move(ambientOclussionMap), std::move(heightMap));
}

void InteriorVisualManager::ChangeCeiling(TexturePtr baseMap, TexturePtr normalMap, TexturePtr ambientOclussionMap,
                                          TexturePtr heightMap) {
  Put(ceilingMaterial, std::move(baseMap), std::move(normalMap), std::move(ambientOclussionMap), std::move(heightMap));
}

void InteriorVisualManager::SetDefaultTextures() {
  // The default maps are copied here, not moved, so the fields keep them and the defaults can be
  // applied again.
  ChangeWallpaper(defaultWallpaperBaseMap, defaultWallpaperNormalMap, defaultWallpaperAmbientOclussionMap,
                  defaultWallpaperHeightMap);
  ChangeFloor(defaultFloorBaseMap, defaultFloorNormalMap, defaultFloorAmbientOclussionMap, defaultFloorHeightMap);
  ChangeCeiling(defaultCeilingBaseMap, defaultCeilingNormalMap, defaultCeilingAmbientOclussionMap,
                defaultCeilingHeightMap);
}

}  // namespace aisle
