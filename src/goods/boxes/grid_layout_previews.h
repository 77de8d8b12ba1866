#pragma once

#include "core/catalogue/definitions.h"
#include "core/singleton.h"

namespace aisle {

/// Lays out copies of a product's units by one of its grids, optionally in a box, so that a grid can be judged by eye.
/// It stands only in views made to check the data.
class GridLayout3D : public Component {
 public:
  const ProductSO* Product = nullptr;
  /// Laid out when there is no product; otherwise it becomes a copy of the product's grid.
  ProductGridLayout CustomGridLayout{};
  bool IsBoxLayout = true;  ///< The grid in its box, else the one on a display slot.
  bool GenerateBox = false;
  bool OpenBox = true;

  const std::vector<Ref<SceneObject>>& Items() const { return m_Items; }
  bool SavedChanges() const { return m_SavedChanges; }
  /// Lays everything out again.
  void Validate();

 private:
  std::vector<Ref<SceneObject>> m_Items;
  bool m_SavedChanges = false;
};

/// The same for the boxes of one type on a rack slot.
class BoxGridLayout3D : public Component {
 public:
  const BoxSO* Box = nullptr;
  BoxGridLayout CustomGridLayout{};
  bool OpenBox = false;

  const std::vector<Ref<SceneObject>>& Items() const { return m_Items; }
  void Validate();

 private:
  std::vector<Ref<SceneObject>> m_Items;
  bool m_SavedChanges = false;
};

/// Makes plain boxes, outside every pool and every saved list, for those previews.
class DummyBoxGenerator : public Singleton<DummyBoxGenerator> {
 public:
  // Set by the scene.
  std::vector<Template> m_OpenBoxPrefabs;
  std::vector<Template> m_ClosedBoxPrefabs;

  /// Null when no template has that size.
  SceneObject* GenerateBox(bool open, BoxSize size, Vec3 position, Quat rotation, SceneObject& parent);
};

}  // namespace aisle
