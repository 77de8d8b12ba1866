/*
 * Turns a box size into a catalogue template and spawns a box from its pool. One overload takes
 * the size from the product's box layout and binds no record; the other takes it from a record and
 * hands that record over. Without a fitting template both give null.
 */
#include "goods/boxes/box_generator.h"

#include "core/catalogue/id_manager.h"
#include "goods/boxes/box.h"
#include "platform/pool.h"

namespace aisle {

Box* BoxGenerator::SpawnBox(const ProductSO& product, Vec3 position, Quat rotation, SceneObject* parent) {
  const BoxSize size = product.GridLayoutInBox.boxSize;
  const Template* from = GetBoxBySize(size);
  if (!from) {
    Log::Error("No box template has the size of product ", product.ID);
    return nullptr;
  }
  return Pool::Spawn<Box>(*from, position, rotation, parent ? parent : &Object());
}

Box* BoxGenerator::SpawnBox(Vec3 position, Quat rotation, std::shared_ptr<BoxData> data, SceneObject* parent) {
  if (!data) return nullptr;
  const Template* from = GetBoxBySize(data->Size);
  if (!from) {
    Log::Error("No box template has the size ", static_cast<int>(data->Size));
    return nullptr;
  }
  Box* box = Pool::Spawn<Box>(*from, position, rotation, parent ? parent : &Object());
  if (box) box->SetData(std::move(data));
  return box;
}

const Template* BoxGenerator::GetBoxBySize(BoxSize size) const {
  for (const BoxSO* box : IDManager::Instance()->Boxes()) {
    // The first type of this size decides: if it has no prefab, later types are not tried.
    if (box->BoxSize == size) return box->BoxPrefab ? &box->BoxPrefab : nullptr;
  }
  return nullptr;
}

}  // namespace aisle
