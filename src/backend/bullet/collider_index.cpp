/*
 * Keeps colliders in a tree of bounding boxes and looks them up by region or along a path. The
 * boxes stored are slightly larger than the colliders, so both searches give candidates that the
 * caller still has to test exactly. Each entry holds its own leaf, which ties it to this one tree.
 */
#include "backend/bullet/collider_index.h"

#include "backend/bullet/convert.h"
#include "backend/bullet/geometry.h"

namespace aisle::bullet {
namespace {

constexpr float kSmallestSize = 1e-3f;
/// Lets a collider move a little without a change to the tree.
constexpr float kSlack = 0.03f;

btDbvtVolume TreeVolume(const Bounds& bounds) {
  return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

struct Gatherer : btDbvt::ICollide {
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<ColliderEntry*>(leaf->data)); }

  std::vector<ColliderEntry*> found;
};

}  // namespace

void ColliderIndex::Place(ColliderEntry& entry) {
  // A collider scaled to almost nothing gets no leaf, and by that counts as not present.
  if (glm::length(entry.volume.halfSize) < kSmallestSize) return Remove(entry);
  const Bounds bounds = entry.volume.Extent();
  // With the slack, a box ending at x = 1 gets a leaf up to 1.03. A move of 0.02 leaves the tree
  // alone; one of 0.04 inserts it again.
  if (entry.leaf && entry.leaf->volume.Contain(TreeVolume(bounds))) return;
  Remove(entry);
  entry.leaf = m_Tree.insert(TreeVolume(Grown(bounds, kSlack)), &entry);
}

void ColliderIndex::Remove(ColliderEntry& entry) {
  if (entry.leaf) m_Tree.remove(std::exchange(entry.leaf, nullptr));
}

std::vector<ColliderEntry*> ColliderIndex::Within(const Bounds& bounds) const {
  Gatherer gatherer;
  m_Tree.collideTV(m_Tree.m_root, TreeVolume(bounds), gatherer);
  return std::move(gatherer.found);
}

std::vector<ColliderEntry*> ColliderIndex::Along(const Ray& ray, float radius, float length) const {
  btVector3 inverse;
  unsigned signs[3];
  for (int axis = 0; axis < 3; ++axis) {
    // An axis the ray does not move along gets a huge number, which avoids dividing by zero.
    inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
    signs[axis] = inverse[axis] < 0;
  }
  // Widening every box by the radius lets the sphere be tested as the line of its centre.
  const btVector3 reach = ToBullet(Vec3(radius));
  btAlignedObjectArray<const btDbvtNode*> stack;
  Gatherer gatherer;
  m_Tree.rayTestInternal(m_Tree.m_root, ToBullet(ray.origin), ToBullet(ray.At(length)), inverse, signs, length, -reach,
                         reach, stack, gatherer);
  return std::move(gatherer.found);
}

}  // namespace aisle::bullet
