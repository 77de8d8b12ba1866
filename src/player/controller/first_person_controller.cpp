/*
 * Turns the input actions into walking, jumping and looking. Each update runs gravity on the
 * previous frame's ground result, then checks the ground afresh, then moves by the resulting
 * vertical speed together with the eased horizontal speed. Looking follows in the late update.
 * Movement and camera are gated by separate flags, which the player controller's event sets.
 */
#include "player/controller/first_person_controller.h"

#include "core/people/give_way.h"
#include "core/save/save_manager.h"
#include "platform/physics.h"
#include "player/controller/player_controller.h"
#include "player/input/input_actions.h"
#include "player/input/input_manager.h"

namespace aisle {
namespace {

constexpr float kLookThreshold = 0.01f;  ///< Of the squared length.
constexpr float kMoveThreshold = 1e-10f;
constexpr float kSpeedTolerance = 0.1f;
constexpr int kSpeedDecimals = 3;
constexpr float kTerminalVelocity = 53;
constexpr float kGroundedVelocity = -1;  ///< Keeps the body pressed to the ground.

// Folds by one full turn at most before clamping: with limits of -90 and 90, 370 becomes 10
// instead of stopping at 90.
float ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return std::clamp(angle, min, max);
}

}  // namespace

void FirstPersonController::Start() {
  m_Controller = Object().Get<CharacterController>();
  m_InputActions = Object().Get<InputActions>();
  m_JumpTimeoutDelta = JumpTimeout;
  EventManager::Get().OnJump.Add(this, &FirstPersonController::Jump);
  PlayerController::Instance()->onControllerEnabled.Add(this, &FirstPersonController::OnControllerEnabled);
}

// Looks the component up on each call, so it does not depend on `Start` having filled
// `m_InputActions`.
InputActions& FirstPersonController::Actions() const { return *Object().Get<InputActions>(); }

void FirstPersonController::OnControllerEnabled(bool enable, bool includeCamera) {
  m_MovementInteraction = enable;
  if (includeCamera) m_CameraInteraction = enable;
}

void FirstPersonController::SetControlForCheckoutPosition(bool value) {
  Actions().isCheckoutPosition = value;
  if (baner_small) baner_small->SetActive(!value);
  if (Adbg) Adbg->SetActive(!value);
}

void FirstPersonController::OnFocus(bool focused) {
  if (SaveManager* saves = focused ? SaveManager::Instance() : nullptr) saves->Save();
}

void FirstPersonController::Jump() {
  Log::Info("Jump");
  if (m_Grounded && m_JumpTimeoutDelta <= 0 && m_MovementInteraction) {
    // The take-off speed that gravity uses up at exactly `JumpHeight`: 1.2 * -2 * -15 is 36, so 6
    // metres a second. Gravity must be negative, or the root has no real value.
    m_VerticalVelocity = std::sqrt(JumpHeight * -2 * m_Gravity);
  }
}

void FirstPersonController::Update() {
  if (Time::Delta() == 0) return;
  ApplyGravity();
  CheckGround();
  if (m_MovementInteraction) Move();
}

void FirstPersonController::ApplyGravity() {
  if (m_Grounded) {
    if (m_JumpTimeoutDelta >= 0) m_JumpTimeoutDelta -= Time::Delta();
    return;
  }
  // Refilled throughout the time in the air, so the wait for the next jump counts from landing.
  m_JumpTimeoutDelta = JumpTimeout;
  if (m_VerticalVelocity < kTerminalVelocity) m_VerticalVelocity += m_Gravity * Time::Delta();
  // Still rising by our own count while the controller no longer rises: the way up is blocked, and
  // the fall starts at once.
  const bool headHitSomething = m_VerticalVelocity > 0 && m_Controller->Velocity().y <= 0;
  if (headHitSomething) m_VerticalVelocity = 0;
}

void FirstPersonController::CheckGround() {
  // With the default offset of -0.14 the centre lies above the feet, and the sphere of 0.5 reaches
  // 0.36 below them.
  const Vec3 centre = Object().Position() - kUp * GroundedOffset;
  const bool grounded = Physics::AnyInSphere(centre, GroundedRadius, GroundLayers, Triggers::Ignore);
  // Only on the change to grounded: just after take-off the sphere can still touch the ground, and
  // a reset in each such frame would cancel the jump.
  if (grounded && !m_Grounded) m_VerticalVelocity = kGroundedVelocity;
  m_Grounded = grounded;
}

void FirstPersonController::Move() {
  const Vec2 move = m_InputActions->Move;
  // Someone who keeps walking into a person who has nowhere to go is let past in the end (see `GiveWay`).
  if (auto* space = Object().Get<PersonalSpace>()) space->m_Pressing = glm::dot(move, move) >= kMoveThreshold;
  // Normalised so that a diagonal is no faster; how far the stick is pushed counts in `EasedSpeed`
  // instead.
  const Vec3 direction = Normalized(Object().Right() * move.x + Object().Forward() * move.y);
  m_Controller->Move((direction * EasedSpeed(move) + kUp * m_VerticalVelocity) * Time::Delta());
}

float FirstPersonController::EasedSpeed(Vec2 move) const {
  const float wanted = EventManager::Get().Sprint ? SprintSpeed : MoveSpeed;
  const float target = glm::dot(move, move) < kMoveThreshold ? 0 : wanted;
  const Vec3 velocity = m_Controller->Velocity();
  const float current = glm::length(Vec2(velocity.x, velocity.z));
  // Compared with the full target speed, a stick that is eased back would never slow the player down.
  const float aim = target * glm::length(move);
  if (std::abs(current - aim) <= kSpeedTolerance) return aim;
  // With a rate of 10 and a frame of 0.02 seconds, a fifth of the gap closes: from 0 towards 4
  // gives 0.8.
  return RoundHalfEven(Lerp(current, aim, Time::Delta() * SpeedChangeRate), kSpeedDecimals);
}

void FirstPersonController::LateUpdate() {
  const Vec2 look = m_InputActions->Look;
  // The threshold is squared, so looks shorter than 0.1 are ignored.
  if (!m_CameraInteraction || glm::dot(look, look) < kLookThreshold) return;
  const Vec2 turn = look * RotationSpeed * Time::Delta();
  m_Pitch = ClampAngle(m_Pitch + turn.y, BottomClamp, TopClamp);
  // Pitch goes to the camera target and yaw to the body, so looking up or down does not tilt the
  // directions that `Move` walks along.
  m_CameraTarget->SetLocalEuler({m_Pitch, 0, 0});
  Object().Rotate(kUp * turn.x);
}

}  // namespace aisle
