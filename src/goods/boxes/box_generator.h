#pragma once

#include "core/catalogue/definitions.h"
#include "core/save/element_records.h"
#include "core/singleton.h"

namespace aisle {

class Box;
class FurnitureBox;

/// Spawns product boxes and furniture boxes from their pools.
class BoxGenerator : public Singleton<BoxGenerator> {
 public:
  // Set by the scene.
  std::vector<Template> m_ShelfBoxPrefabs;  ///< Furniture boxes, one for each size in use.

  /// A box of the product's travelling size. Without a parent it goes under the generator.
  Box* SpawnBox(const ProductSO& product, Vec3 position, Quat rotation, SceneObject* parent = nullptr);
  /// A box of the record's size, bound to the record.
  Box* SpawnBox(Vec3 position, Quat rotation, std::shared_ptr<BoxData> data, SceneObject* parent = nullptr);
  /// A furniture box of the piece's size, under the generator. Logs what is missing.
  FurnitureBox* SpawnBox(const FurnitureSO* furniture, Vec3 position, Quat rotation);
  /// The same under `parent`, logging nothing.
  FurnitureBox* SpawnBox(const FurnitureSO* furniture, Vec3 position, Quat rotation, SceneObject& parent);
  /// A furniture box of the record's size, under the generator, bound to the record.
  FurnitureBox* SpawnBox(Vec3 position, Quat rotation, std::shared_ptr<FurnitureBoxData> data);

  /// The product-box template of the first box type of that size, or null.
  const Template* GetBoxBySize(BoxSize size) const;
  const Template* GetShelfBoxBySize(BoxSize size) const;

 private:
  mutable std::vector<std::optional<BoxSize>> m_ShelfBoxSizes;  ///< Of each furniture-box template, once looked at.
};

}  // namespace aisle
