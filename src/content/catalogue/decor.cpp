/*
 * Reads the three kinds of surface decoration through one template, which copies the maps of the
 * named pattern into each definition. IDs are unique within a kind, not across kinds, and each
 * kind must hold the default ID.
 */
#include "content/catalogue/decor.h"

#include "content/art/decor/patterns.h"
#include "content/art/decor/surface_maps.h"
#include "content/catalogue/data_node.h"
#include "core/catalogue/id_manager.h"

namespace aisle {
namespace {

template <class Decor>
Definitions<Decor> ReadKind(const DataNode& list, Sprite Decor::*icon) {
  // The icon's field has another name in each kind, hence the pointer to member.
  auto kind = list.DefineEach<Decor>([icon](const DataNode& entry, Decor& decor) {
    decor.WallpaperName = entry["Name"].Text();
    decor.Cost = entry["Cost"].Float();
    decor.RequiredStoreLevel = entry["RequiredStoreLevel"].Int();
    const std::string pattern = entry["Pattern"].Text();
    // Stops before the maps are looked up by an unknown name. The entry still joins the list,
    // without maps or icon.
    if (!entry["Pattern"].Require(art::FindPattern(pattern) != nullptr, "is not the name of a pattern")) return;
    const art::SurfaceMaps& maps = art::MapsOfPattern(pattern);
    decor.BaseMap = maps.base;
    decor.NormalMap = maps.normal;
    decor.AmbientOclussionMap = maps.occlusion;
    decor.HeightMap = maps.height;
    decor.*icon = maps.icon;
  });
  list.Require(WithID(kind, kDefaultDecorID) != nullptr, "lacks the default, whose ID is 1");
  return kind;
}

}  // namespace

void ReadDecor(Catalogue& catalogue) {
  const DataNode file = DataNode::Open("decor.json");
  catalogue.m_Wallpapers = ReadKind(file["Wallpapers"], &Wallpaper::WallpaperIcon);
  catalogue.m_Floors = ReadKind(file["Floors"], &Floor::FloorIcon);
  catalogue.m_Ceiling = ReadKind(file["Ceilings"], &Ceiling::CeilingIcon);
}

}  // namespace aisle
