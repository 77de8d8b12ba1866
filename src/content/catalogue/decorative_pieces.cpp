/*
 * Reads the furniture that has no function beyond its model, and appends it to the catalogue's
 * shared furniture list. The model's enum value picks both the icon and the prefab.
 */
#include "content/catalogue/decorative_pieces.h"

#include "content/catalogue/data_node.h"
#include "content/templates/goods/furniture/furniture_templates.h"
#include "core/catalogue/id_manager.h"

namespace aisle {

void ReadDecorativePieces(Catalogue& catalogue) {
  const DataNode pieces = DataNode::Open("decorative_pieces.json")["DecorativePieces"];
  const auto decorations = pieces.DefineEach<FurnitureSO>([&](const DataNode& entry, FurnitureSO& piece) {
    // The new pieces join the catalogue only after the loop, so this finds clashes with furniture
    // read earlier; DefineEach finds those among the pieces themselves.
    entry["ID"].Require(!WithID(catalogue.m_Furnitures, piece.ID), "is the ID of another piece of furniture too");
    const auto decoration = entry["Model"].Enum<art::Decoration>();
    piece.ItemName = entry["ItemName"].Text();
    piece.BoxSize = entry["BoxSize"].Enum<BoxSize>();
    piece.Cost = entry["Cost"].Positive();
    piece.FurnitureIcon = art::DecorationModelOf(decoration).icon;
    piece.FurniturePrefab = DecorativePieceTemplate(piece.ItemName, decoration, piece.ID);
  });
  catalogue.m_Furnitures.insert(catalogue.m_Furnitures.end(), decorations.begin(), decorations.end());
}

}  // namespace aisle
