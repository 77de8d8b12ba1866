/*
 * Turns camera poses into projections, rays and pixels, and glides the picture from one camera to
 * the next. The shown camera is the last in the list of live ones, so enabling or disabling a
 * camera can change the picture. Both then store the viewpoint being left in the camera being
 * entered, and `ShownViewpoint` mixes the two by real time.
 */
#include "platform/rendering/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/scene/scenes.h"

namespace aisle {
namespace {

constexpr std::string_view kMainTag = "MainCamera";

/// The distance, in pixels, at which the screen would fill the view.
float FocalLength(float fieldOfView) {
  // A screen 1080 pixels high at 60 degrees gives 540 / tan(30), about 935.
  return static_cast<float>(App().ScreenSize().y) / 2 / std::tan(glm::radians(fieldOfView) / 2);
}

Vec2 ScreenCentre() { return Vec2(App().ScreenSize()) / 2.f; }

template <class Cameras>
Camera* TaggedMain(const Cameras& cameras) {
  for (Camera* camera : cameras) {
    if (camera->Object().Tag() == kMainTag) return camera;
  }
  return nullptr;
}

}  // namespace

Mat4 Viewpoint::ViewProjection(float aspect) const {
  const Quat back = glm::conjugate(pose.rotation);
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, clip.min, clip.max) *
         Compose(back * -pose.position, back);
}

Camera* Camera::Main() {
  Camera* live = TaggedMain(All());
  return live ? live : TaggedMain(Scenes::FindAll<Camera>(Include::Inactive));
}

Camera* Camera::Current() { return All().empty() ? nullptr : All().back(); }

Viewpoint Camera::OwnViewpoint() const { return {{Object().Position(), Object().Rotation()}, m_FieldOfView, m_Clip}; }

Viewpoint Camera::ShownViewpoint() const {
  Viewpoint view = OwnViewpoint();
  if (!Blending()) return view;
  const float t = glm::smoothstep(0.f, 1.f, BlendProgress());
  view.pose.position = Lerp(m_BlendOrigin.pose.position, view.pose.position, t);
  view.pose.rotation = Slerp(m_BlendOrigin.pose.rotation, view.pose.rotation, t);
  view.fieldOfView = Lerp(m_BlendOrigin.fieldOfView, view.fieldOfView, t);
  return view;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Vec3 local(point - ScreenCentre(), FocalLength(m_FieldOfView));
  return {Object().Position(), Object().Rotation() * glm::normalize(local)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 local = glm::conjugate(Object().Rotation()) * (point - Object().Position());
  // A point level with the camera has no pixel, and would divide by zero below.
  if (local.z == 0) return {ScreenCentre(), 0};
  return {ScreenCentre() + Vec2(local) * (FocalLength(m_FieldOfView) / local.z), local.z};
}

void Camera::OnEnable() {
  m_BlendLength = 0;
  // Asked before this camera joins the list, while the last entry is still the other one. If there
  // is none, the zero length above means no blend.
  if (const Camera* previous = Current()) BlendFrom(*previous);
  Listed::OnEnable();
}

void Camera::OnDisable() {
  // Has to be asked before the list drops this camera.
  const bool wasShown = Current() == this;
  Listed::OnDisable();
  if (wasShown && Current()) Current()->BlendFrom(*this);
}

void Camera::BlendFrom(const Camera& previous) {
  // Taking the shown viewpoint, not its own, lets a blend that is cut short go on from where the
  // picture stood.
  m_BlendOrigin = previous.ShownViewpoint();
  m_BlendStart = Time::Now(Clock::Real);
  m_BlendLength = std::max(m_BlendSeconds, previous.m_BlendSeconds);
}

float Camera::BlendProgress() const {
  // A zero length counts as done, and is not divided by.
  return m_BlendLength > 0 ? static_cast<float>(Time::Now(Clock::Real) - m_BlendStart) / m_BlendLength : 1;
}

}  // namespace aisle
