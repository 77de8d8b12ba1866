#pragma once

#include <array>
#include <vector>

#include "platform/rendering/camera.h"

namespace aisle::gles {

/// The depth of the occluders, as a small picture. Those that stand side by side hide things together.
class OcclusionMap {
 public:
  void Draw(const Mat4& viewProjection);
  bool Hides(const Bounds& bounds) const;

 private:
  void Fill(const std::array<Vec4, 4>& corners);
  void FillEdges(const std::vector<Vec3>& outline);
  void CloseCracks();

  Mat4 m_ViewProjection;
  std::vector<float> m_Nearness;  ///< One over the distance ahead; 0 where there is no occluder.
};

/// What one picture can see.
class View {
 public:
  /// `detail` and `figureDetail` are those of the quality level.
  View(const Viewpoint& viewpoint, float aspect, float detail, float figureDetail);
  View(const Viewpoint& viewpoint, float aspect, float detail) : View(viewpoint, aspect, detail, detail) {}

  const Mat4& ViewProjection() const { return m_ViewProjection; }
  Vec3 Eye() const { return m_Eye; }
  /// The angle, in radians, of a pixel in the middle of a screen of the reference height.
  float PixelAngle() const { return m_PixelAngle; }

  /// To the nearest point of the box, and shorter at a higher quality.
  float DetailDistance(const Bounds& bounds) const {
    return glm::distance(glm::clamp(m_Eye, bounds.min, bounds.max), m_Eye) / m_Detail;
  }
  /// The same for choosing among a figure's meshes.
  float FigureDistance(const Bounds& bounds) const { return DetailDistance(bounds) * m_Detail / m_FigureDetail; }
  /// How large something looks from that distance, on a screen of the reference height.
  float Pixels(float size, float detailDistance) const { return size / (detailDistance * m_PixelAngle + 1e-6f); }

  bool InFrustum(const Bounds& bounds) const;
  /// Wholly within the frustum, so that nothing inside the bounds needs testing against it again.
  bool WhollyInFrustum(const Bounds& bounds) const;
  bool Sees(const Bounds& bounds) const { return InFrustum(bounds) && !m_Occlusion.Hides(bounds); }
  bool Hides(const Bounds& bounds) const { return m_Occlusion.Hides(bounds); }

 private:
  Mat4 m_ViewProjection;
  std::array<Vec4, 6> m_Planes;
  Vec3 m_Eye;
  float m_PixelAngle;
  float m_Detail;
  float m_FigureDetail;
  OcclusionMap m_Occlusion;
};

}  // namespace aisle::gles
