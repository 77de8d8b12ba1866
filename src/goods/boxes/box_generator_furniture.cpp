#include "goods/boxes/box_generator.h"
#include "goods/furniture/furniture_box.h"
#include "platform/pool.h"

// The furniture half of the spawner, on its own: only those who spawn furniture boxes depend on them.

namespace aisle {

FurnitureBox* BoxGenerator::SpawnBox(const FurnitureSO* furniture, Vec3 position, Quat rotation) {
  if (!furniture) {
    Log::Error("Private: Shelf (FurnitureSO) is null");
    return nullptr;
  }
  const Template* from = GetShelfBoxBySize(furniture->BoxSize);
  if (!from) {
    Log::Error("Private: Box (Shelf.boxSize) is null");
    return nullptr;
  }
  return Pool::Spawn<FurnitureBox>(*from, position, rotation, &Object());
}

FurnitureBox* BoxGenerator::SpawnBox(const FurnitureSO* furniture, Vec3 position, Quat rotation, SceneObject& parent) {
  const Template* from = furniture ? GetShelfBoxBySize(furniture->BoxSize) : nullptr;
  return from ? Pool::Spawn<FurnitureBox>(*from, position, rotation, &parent) : nullptr;
}

FurnitureBox* BoxGenerator::SpawnBox(Vec3 position, Quat rotation, std::shared_ptr<FurnitureBoxData> data) {
  const Template* from = data ? GetShelfBoxBySize(data->Size) : nullptr;
  if (!from) return nullptr;
  auto* box = Pool::Spawn<FurnitureBox>(*from, position, rotation, &Object());
  if (box) box->SetData(std::move(data));
  return box;
}

// A template tells its size only through what it builds, so each is looked at once, in a copy that waits in its pool.
const Template* BoxGenerator::GetShelfBoxBySize(BoxSize size) const {
  if (m_ShelfBoxSizes.size() != m_ShelfBoxPrefabs.size()) {
    m_ShelfBoxSizes.clear();
    for (const Template& from : m_ShelfBoxPrefabs) {
      auto* box = from ? Pool::Spawn<FurnitureBox>(from, &Object()) : nullptr;
      m_ShelfBoxSizes.push_back(box ? std::optional(box->m_Size) : std::nullopt);
      if (box) Pool::Despawn(*box);
    }
  }
  for (size_t i = 0; i < m_ShelfBoxPrefabs.size(); ++i) {
    if (m_ShelfBoxSizes[i] == size) return &m_ShelfBoxPrefabs[i];
  }
  return nullptr;
}

}  // namespace aisle
