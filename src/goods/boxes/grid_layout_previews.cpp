/*
 * Builds models of a grid layout: products in a box or in storage, or boxes in a grid of their
 * own. Validate() destroys the old preview, copies the layout from the asset if one is set, and
 * instantiates one copy for each place. DummyBoxGenerator supplies boxes of the wanted size;
 * without it, products are still laid out, but boxes are not.
 */
#include "goods/boxes/grid_layout_previews.h"

#include "core/catalogue/id_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/item_position.h"

namespace aisle {
namespace {

void Clear(SceneObject& root, std::vector<Ref<SceneObject>>& items) {
  for (SceneObject* child : root.Children()) child->DestroyNow();
  items.clear();
}

SceneObject& PlaceCopy(const Template& from, SceneObject& parent, Vec3 position, Vec3 angles, float scale) {
  SceneObject& copy = from.Instantiate(&parent);
  copy.SetLocalPosition(position).SetLocalEuler(angles).SetLocalScale(Vec3(scale));
  return copy;
}

}  // namespace

void GridLayout3D::Validate() {
  m_SavedChanges = false;
  Clear(Object(), m_Items);
  // Cloned, so that changes to the preview's layout leave the product's own alone. Without a
  // product the present custom layout stays.
  if (Product) CustomGridLayout = (IsBoxLayout ? Product->GridLayoutInBox : Product->GridLayoutInStorage).Clone();
  SceneObject* parent = &Object();
  if (GenerateBox && Product) {
    if (auto* boxes = DummyBoxGenerator::Find()) {
      SceneObject* box = boxes->GenerateBox(OpenBox, CustomGridLayout.boxSize, Object().Position(),
                                            Object().Rotation(), Object());
      // The products then lie below the box's own products parent, and their grid positions count
      // from there.
      if (box && box->Get<Box>() && box->Get<Box>()->m_ProductsParent) parent = box->Get<Box>()->m_ProductsParent;
      if (box) m_Items.emplace_back(box);
    }
  }
  if (!Product || !Product->ProductPrefab) return;
  for (int i = 0; i < CustomGridLayout.productCount; ++i) {
    m_Items.emplace_back(PlaceCopy(Product->ProductPrefab, *parent, ItemPosition::GetPosition(CustomGridLayout, i),
                                   CustomGridLayout.productAngles, CustomGridLayout.scaleMultiplier));
  }
}

void BoxGridLayout3D::Validate() {
  m_SavedChanges = false;
  Clear(Object(), m_Items);
  if (Box) CustomGridLayout = Box->GridLayout.Clone();
  auto* boxes = DummyBoxGenerator::Find();
  if (!boxes) return;
  for (int i = 0; i < CustomGridLayout.boxCount; ++i) {
    SceneObject* box = boxes->GenerateBox(OpenBox, CustomGridLayout.boxSize, {}, {}, Object());
    // The size is the same for each box, so once one cannot be built the rest are not tried.
    if (!box) return;
    // Grid positions are local to the preview, so they replace the pose given to GenerateBox().
    box->SetLocalPosition(ItemPosition::GetPosition(CustomGridLayout, i))
        .SetLocalEuler(CustomGridLayout.boxAngle)
        .SetLocalScale(Vec3(CustomGridLayout.scaleMultiplier));
    m_Items.emplace_back(box);
  }
}

// A template says its size only through the box type of what it builds.
SceneObject* DummyBoxGenerator::GenerateBox(bool open, BoxSize size, Vec3 position, Quat rotation, SceneObject& parent) {
  for (const Template& from : open ? m_OpenBoxPrefabs : m_ClosedBoxPrefabs) {
    if (!from) continue;
    SceneObject& copy = from.Instantiate(position, rotation, &parent);
    const Box* box = copy.Get<aisle::Box>();
    const BoxSO* type = box ? WithID(IDManager::Instance()->Boxes(), box->m_ID) : nullptr;
    if (type && type->BoxSize == size) return &copy;
    // A copy of the wrong size goes at once, so only the returned one stays under the parent.
    copy.DestroyNow();
  }
  return nullptr;
}

}  // namespace aisle
