#pragma once

#include "platform/math.h"
#include "platform/rendering/listed.h"

namespace aisle {

/// Where a picture is taken from, and through what lens.
struct Viewpoint {
  Pose pose{};
  float fieldOfView = 60;  ///< Vertical.
  FloatRange clip{0.08f, 400};

  /// From the world to clip space, with depth from -1 to 1.
  Mat4 ViewProjection(float aspect) const;
};

/// Looks along its object's forward axis. Of the live cameras, the one enabled last is shown.
class Camera : public Listed<Camera> {
 public:
  float m_FieldOfView = 60;  ///< Vertical.
  FloatRange m_Clip{0.08f, 400};
  float m_BlendSeconds = 0;  ///< Real time that the picture takes to glide to this camera, and back from it.

  /// The one whose object is tagged "MainCamera", woken or not; null if there is none.
  static Camera* Main();
  /// The one that is shown; null if there is none.
  static Camera* Current();

  Viewpoint OwnViewpoint() const;
  /// Its own, or one on the way to it during a blend.
  Viewpoint ShownViewpoint() const;
  bool Blending() const { return BlendProgress() < 1; }

  /// From the camera's position through a pixel, counted from the bottom left.
  Ray ScreenPointToRay(Vec2 point) const;
  /// The pixel, and in z the distance ahead of the camera, which is negative behind it.
  Vec3 WorldToScreen(Vec3 point) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void BlendFrom(const Camera& previous);
  float BlendProgress() const;

  Viewpoint m_BlendOrigin;
  double m_BlendStart = 0;
  float m_BlendLength = 0;
};

}  // namespace aisle
