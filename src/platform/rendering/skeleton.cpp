/*
 * Supplies skinned meshes with bone matrices, world bounds and blend shape weights. The rest pose
 * is recorded when the bones are set and combined with their current pose on request, while each
 * renderer looks up its skeleton and caches it until it is reparented.
 */
#include "platform/rendering/skeleton.h"

#include "platform/scene/scene_object.h"

namespace aisle {
namespace {

/// How far a pose may carry a part out of its rest bounds.
const Vec3 kReach{0.6f, 0.45f, 0.6f};

}  // namespace

void Skeleton::SetBones(std::vector<Ref<SceneObject>> bones) {
  m_Bones = std::move(bones);
  m_RestToBone.clear();
  // Takes a rest vertex through the world into the bone's space. With the object at x = 1 and the
  // bone at x = 3, vertex 0 becomes -2; once the bone moves to 5, it lands at 3.
  for (const auto& bone : m_Bones) m_RestToBone.push_back(glm::inverse(bone->Matrix()) * Object().Matrix());
}

void Skeleton::SkinMatrices(std::vector<Mat4>& matrices) const {
  matrices.resize(m_Bones.size());
  for (size_t i = 0; i < m_Bones.size(); ++i) {
    matrices[i] = m_Bones[i] ? m_Bones[i]->Matrix() * m_RestToBone[i] : Object().Matrix();
  }
}

void SkinnedRenderer::SetBlendShapeWeight(int shape, float weight) {
  if (shape < 0) return;
  if (shape >= std::ssize(m_Weights)) m_Weights.resize(shape + 1);
  m_Weights[shape] = weight;
}

float SkinnedRenderer::BlendShapeWeight(int shape) const {
  return shape >= 0 && shape < std::ssize(m_Weights) ? m_Weights[shape] : 0;
}

const Skeleton* SkinnedRenderer::GetSkeleton() const {
  if (!m_Skeleton) m_Skeleton = Object().ComponentAbove<Skeleton>();
  return m_Skeleton;
}

Bounds SkinnedRenderer::WorldBounds() const {
  // Reading its own pose also has the next move announced.
  Bounds own = Renderer::WorldBounds();
  const Skeleton* skeleton = GetSkeleton();
  if (own.Empty() || !skeleton || GetMesh()->Data().skin.empty()) return own;
  const Bounds& rest = GetMesh()->LocalBounds();
  // The rest bounds are in the skeleton's space, so its matrix applies.
  return Bounds{rest.min - kReach, rest.max + kReach}.Transformed(skeleton->Object().Matrix());
}

void SkinnedRenderer::OnReparented() {
  m_Skeleton = nullptr;
  Renderer::OnReparented();
}

}  // namespace aisle
