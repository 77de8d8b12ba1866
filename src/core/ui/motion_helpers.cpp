/*
 * Moves scene objects a little each frame: a pulse, a turn towards a target, and a steady spin.
 */
#include "core/ui/motion_helpers.h"

#include "platform/application.h"
#include "platform/rendering.h"

namespace aisle {
namespace {

constexpr float kSpinDegreesPerSecond = 40;

struct FacedCamera {
  Ref<Camera> camera;
};

SceneObject* FirstCamera() {
  auto& camera = App().State<FacedCamera>().camera;
  // Shared by the billboards, and searched for again only while the reference is empty.
  if (!camera) camera = Scenes::FindFirst<Camera>();
  return camera ? &camera->Object() : nullptr;
}

}  // namespace

Routine UIScaleAnimation::Pulse() {
  for (bool swelling = true; m_AnimatedObject; swelling = !swelling) {
    const Tween half = Tween::Scale(*m_AnimatedObject, swelling ? m_AnimationScale : 1, m_AnimationSpeed)
                           .On(Clock::Real)
                           .While(ThisEnabling());
    // Waiting at least one frame keeps a half that ends at once from looping without a pause.
    do {
      co_await NextFrame();
    } while (half.Running());
  }
}

void OrthoBillBoard::LateUpdate() {
  if (const SceneObject* faced = FacedObject ? FacedObject.Get() : FirstCamera()) Object().LookAt(faced->Position());
}

void Temp_Rotate::Update() { Object().Rotate({0, 0, kSpinDegreesPerSecond * Time::Delta()}); }

}  // namespace aisle
