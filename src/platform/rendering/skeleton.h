#pragma once

#include <vector>

#include "platform/rendering/renderer.h"

namespace aisle {

/// The bones that bend the skinned renderers on and below its object. Their meshes are modelled in this object's
/// space, in the rest pose.
class Skeleton : public Component {
 public:
  /// `SkinWeight::bones` counts in this list. The pose that the bones have now is the rest pose.
  void SetBones(std::vector<Ref<SceneObject>> bones);
  const std::vector<Ref<SceneObject>>& Bones() const { return m_Bones; }

  /// For each bone, the matrix that takes a vertex of the rest pose to where it is in the world now.
  void SkinMatrices(std::vector<Mat4>& matrices) const;

 private:
  std::vector<Ref<SceneObject>> m_Bones;
  std::vector<Mat4> m_RestToBone;
};

/// A mesh that follows the nearest skeleton on or above its object, and has blend shapes.
/// A mesh without skin weights follows its own object.
class SkinnedRenderer : public Renderer {
 public:
  using Renderer::Renderer;

  /// From 0 to 100. A weight is kept as given, and clamped only for drawing.
  void SetBlendShapeWeight(int shape, float weight);
  float BlendShapeWeight(int shape) const;

  /// Null when there is none.
  const Skeleton* GetSkeleton() const;
  /// Wide enough for any pose of the limbs.
  Bounds WorldBounds() const override;

 private:
  void OnReparented() override;

  std::vector<float> m_Weights;
  mutable Ref<Skeleton> m_Skeleton;
};

}  // namespace aisle
