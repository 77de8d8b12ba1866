/*
 * Holds independent rigs that steer a body, a camera target or the field of view. Two of them
 * share `Turn`, each with a pitch of its own, while the aim assist only hands an offset to the
 * first-person controller. The easing rigs cover a share of the remaining distance each frame.
 */
#include "player/extras/camera_rigs.h"

#include "core/layers.h"
#include "platform/physics.h"
#include "platform/rendering/camera.h"
#include "player/controller/first_person_controller.h"
#include "player/input/input_manager.h"

namespace aisle {
namespace {

constexpr float kAssistReach = 99;
constexpr float kAssistVerticalDivisor = -5;
constexpr float kAssistHorizontalGain = 15;
constexpr float kSteepestPitch = 90;
constexpr float kFieldOfViewRate = 20;
constexpr float kReferenceRate = 25;
constexpr float kEyesBelowCrown = 0.1f;

/// `input` is as the hub holds it: up, then right.
void Turn(SceneObject& body, SceneObject* cameraTarget, float& pitch, Vec2 input) {
  // Positive pitch looks down, so upward input is subtracted: a pitch of 10 with an input of 15
  // becomes -5.
  pitch = std::clamp(pitch - input.x, -kSteepestPitch, kSteepestPitch);
  if (cameraTarget) cameraTarget->SetLocalEuler({pitch, 0, 0});
  body.Rotate(kUp * input.y);
}

}  // namespace

void AimAssist::FixedUpdate() {
  const auto hit = Physics::SphereCast({Object().Position(), Object().Forward()}, radius, kAssistReach);
  const auto* found = hit ? hit->Object().Get<AimAssistTarget>() : nullptr;
  // A miss, or a hit on something without the component, clears the target, and the next `Update`
  // then writes a zero offset.
  m_Target = found ? found->target.Get() : nullptr;
}

void AimAssist::Update() {
  Vec2 offset;
  if (m_Target) {
    const Vec3 local = Object().ToLocal(m_Target->Position());
    // Angles are taken in this object's own space, with z ahead: a target as far to the right as
    // ahead gives 45 degrees, and 45 * 15 = 675 before strength and step.
    const float horizontal = glm::degrees(std::atan2(local.x, local.z));
    const float vertical = glm::degrees(std::atan2(local.y, local.z));
    offset = Vec2(vertical / kAssistVerticalDivisor, horizontal * kAssistHorizontalGain) * strength * Time::kFixedStep;
  }
  FirstPersonController::Instance()->m_AdditionalRotation = offset;
}

void CameraLook::Start() {
  m_Player = Scenes::FindWithTag(tags::kPlayer);
  m_InputManager = InputManager::FindTagged();
}

void CameraLook::LateUpdate() {
  if (m_Player && m_InputManager) Turn(*m_Player, m_CameraTarget, m_Pitch, m_InputManager->cameraInput * m_Sensitivity);
  if (m_ReferencePoint) m_CameraTarget->SetPosition(m_ReferencePoint->Position());
}

// Starting from the camera's own value keeps the view unchanged until `targetFOV` is set.
void FieldOfView::Start() { targetFOV = Camera::Main()->m_FieldOfView; }

void FieldOfView::Update() {
  float& fieldOfView = Camera::Main()->m_FieldOfView;
  fieldOfView = Lerp(fieldOfView, targetFOV, Time::Delta() * kFieldOfViewRate);
}

void SetCameraReferencePosition::Update() {
  // The position is the character's middle, so a height of 1.8 puts the eyes 0.9 - 0.1 = 0.8 above
  // it.
  const Vec3 eyes = m_Character->Object().Position() + kUp * (m_Character->Height() * 0.5f - kEyesBelowCrown);
  m_ReferencePoint->SetPosition(Lerp(m_ReferencePoint->Position(), eyes, Time::Delta() * kReferenceRate));
}

void MyPlayer::Start() {
  m_InputManager = InputManager::FindTagged();
  if (!m_InputManager) Log::Error("No InputManager on the object tagged ", tags::kInputManager);
}

void MyPlayer::Update() {
  if (!m_InputManager) return;
  SceneObject& body = Object();
  // Scaled by frame time, so `speed` is in metres a second; the position is then set directly,
  // without a collision test.
  const Vec2 step = m_InputManager->moveInput * speed * Time::Delta();
  body.SetPosition(body.Position() + body.Right() * step.x + body.Forward() * step.y);
  Turn(body, m_CameraTarget, m_Pitch, m_InputManager->cameraInput * mouseSensitivity);
}

}  // namespace aisle
