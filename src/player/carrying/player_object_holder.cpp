#include "player/carrying/player_object_holder.h"

#include "core/notices/warning_system.h"
#include "platform/physics.h"
#include "platform/rendering/camera.h"
#include "platform/tween.h"
#include "player/carrying/placing_mode.h"
#include "player/carrying/snapping.h"
#include "player/carrying/throwable.h"

namespace aisle {
namespace {

constexpr float kSecondsToHands = 0.3f;
/// Left between the object and what it gives way to, in metres.
constexpr float kClearance = 0.03f;
/// The nearest that the object's near side comes to the eyes, clear of the camera's near plane.
constexpr float kClosestToTheEyes = 0.16f;
/// Bounds of the sphere swept ahead of the object: about as wide as the object, so that a wall beside its path counts.
constexpr FloatRange kProbeRadius{0.02f, 0.15f};
/// Metres that the hands sink for each metre that they come in: held low against the body, a large box does not fill
/// the view while the player stands at a wall.
constexpr float kSinkPerMetreIn = 0.6f;
/// Metres a second at which the hands go back out once the way is clear; they come in at once.
constexpr float kLettingOutSpeed = 1.5f;

}  // namespace

void PlayerObjectHolder::Awake() {
  m_Camera = Camera::Main();
  if (m_ObjectHolder) m_HandsAtRest = m_ObjectHolder->LocalPosition();
}

void PlayerObjectHolder::HoldObject(SceneObject& item, Vec3 positionOffset, Vec3 rotationOffset) {
  m_CurrentObject = item;
  SetTriggers(true);
  m_Rigidbody = item.Get<RigidBody>();
  if (m_Rigidbody) {
    m_Rigidbody->SetVelocity({});
    m_Rigidbody->SetKinematic(true).SetInterpolated(false);
  }
  m_CurrentObjectsLayer = item.GetLayer();
  item.SetLayer(Layer::IgnoreRaycast);
  m_CurrentPlacingMode = nullptr;
  FindPlacingMode();
  m_PositionOffset = positionOffset;
  m_RotationOffset = rotationOffset;
  MeasureCarriedObject();
  MoveToCarryingPosition();
}

void PlayerObjectHolder::MeasureCarriedObject() {
  const SceneObject& item = *m_CurrentObject;
  const Quat back = glm::conjugate(item.Rotation());
  const Quat carried = Euler(m_RotationOffset);
  m_CarriedBounds = {};
  for (const auto& collider : item.ComponentsBelow<Collider>()) {
    const Volume volume = collider->WorldVolume();
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
      const Vec3 world = volume.pose.position + volume.pose.rotation * (sign * volume.halfSize);
      m_CarriedBounds.Add(m_PositionOffset + carried * (back * (world - item.Position())));
    }
  }
}

bool PlayerObjectHolder::FindPlacingMode() {
  if (!m_CurrentPlacingMode) m_CurrentPlacingMode = m_CurrentObject->Get<IPlacingMode>();
  if (!m_CurrentPlacingMode) Log::Error(m_CurrentObject->Name(), " doesn't have IPlacingMode");
  return m_CurrentPlacingMode != nullptr;
}

void PlayerObjectHolder::MoveToCarryingPosition() {
  SceneObject& item = *m_CurrentObject;
  Tween::KillAll(item);
  item.SetParent(m_ObjectHolder);
  Tween::LocalMove(item, m_PositionOffset, kSecondsToHands);
  Tween::LocalRotate(item, Euler(m_RotationOffset), kSecondsToHands);
}

void PlayerObjectHolder::LeaveHands() {
  Tween::KillAll(*m_CurrentObject);
  if (m_CurrentObject->Parent()) m_CurrentObject->SetParent(nullptr);
}

void PlayerObjectHolder::SetTriggers(bool triggers) {
  for (const auto& collider : m_CurrentObject->ComponentsBelow<Collider>()) collider->SetTrigger(triggers);
}

// Setting down.

void PlayerObjectHolder::StartPlacingMode() {
  if (m_PlacingMode || !m_CurrentObject || !FindPlacingMode()) return;
  m_CurrentPlacingMode->PlacingMode(true, m_HologramMaterial);
  LeaveHands();
  m_PlacingMode = true;
}

void PlayerObjectHolder::CancelPlacingMode() {
  if (!m_PlacingMode || !m_CurrentObject) return;
  MoveToCarryingPosition();
  m_CurrentPlacingMode->PlacingMode(false, nullptr);
  m_PlacingMode = false;
}

void PlayerObjectHolder::Update() {
  if (!m_PlacingMode || !m_CurrentObject) return;
  const SceneObject& eyes = m_Camera->Object();
  if (const auto hit = Physics::Raycast({eyes.Position(), eyes.Forward()}, m_MaxDistance, m_PlacingLayer)) {
    if (m_CurrentObject->Parent()) LeaveHands();
    FollowSurface(hit->point, hit->normal);
  } else if (!m_CurrentObject->Parent()) {
    MoveToCarryingPosition();
  }
}

void PlayerObjectHolder::FollowSurface(Vec3 point, Vec3 normal) {
  SceneObject& item = *m_CurrentObject;
  item.SetPosition(Lerp(item.Position(), point, m_MovingObjectSmoothness));
  if (AngleBetween(normal, kUp) > m_MaxVerticleAngleAllowed) return;
  item.SetRotation(FromToRotation(item.Up(), normal) * item.Rotation());
  SnapYaw(item, m_AngleSnapValue);
}

void PlayerObjectHolder::Rotate(bool clockwise) {
  if (m_CurrentObject) SnapYaw(*m_CurrentObject, m_AngleSnapValue, clockwise ? m_AngleSnapValue : -m_AngleSnapValue);
}

// Giving way. The object in the hands is drawn in the world, so where the way ahead is shorter than the reach of the
// hands, the anchor comes in along the line from the eyes to the object and sinks a little, as arms would draw a box in
// against the body: it never shows through a wall, a window or a shelf. Only the picture changes: aiming, reaching and
// setting down go by the eyes' own rays.

PlayerObjectHolder::Carry PlayerObjectHolder::CarryLine() const {
  if (!m_ObjectHolder || !m_HandsAtRest || m_CarriedBounds.Empty()) return {};
  const Quat turn = m_ObjectHolder->LocalRotation();
  const Vec3 centre = *m_HandsAtRest + turn * m_CarriedBounds.Centre();
  const float away = glm::length(centre);
  if (away < kClosestToTheEyes) return {};
  const Vec3 half = m_CarriedBounds.Size() * 0.5f;
  Carry line{.along = centre / away, .away = away};
  line.depth = glm::dot(half, glm::abs(glm::conjugate(turn) * line.along));
  line.radius = std::clamp(std::min(half.x, half.y), kProbeRadius.min, kProbeRadius.max);
  return line;
}

float PlayerObjectHolder::Overreach() const {
  const Carry line = CarryLine();
  const SceneObject* head = m_ObjectHolder ? m_ObjectHolder->Parent() : nullptr;
  if (line.away <= 0 || !head) return -std::numeric_limits<float>::infinity();
  const float reach = line.away + line.depth;
  const Ray ray{head->Position(), head->Rotation() * line.along};
  const auto hit = Physics::SphereCast(ray, line.radius, reach, m_CloseInFrontLayer, Triggers::Ignore);
  return hit ? reach - hit->distance : -std::numeric_limits<float>::infinity();
}

void PlayerObjectHolder::LateUpdate() {
  if (!m_ObjectHolder || !m_HandsAtRest) return;
  const bool inHands = m_CurrentObject && !m_PlacingMode && m_CurrentObject->Parent() == m_ObjectHolder.Get();
  const Carry line = CarryLine();
  const float farthestIn = std::max(0.f, line.away - line.depth - kClosestToTheEyes);
  const float wanted = inHands && line.away > 0 ? std::clamp(Overreach() + kClearance, 0.f, farthestIn) : 0;
  m_PulledIn = wanted >= m_PulledIn ? wanted : std::max(wanted, m_PulledIn - kLettingOutSpeed * Time::Delta());
  if (line.away > 0) m_Direction = line.along;
  m_ObjectHolder->SetLocalPosition(*m_HandsAtRest - (m_Direction + kUp * kSinkPerMetreIn) * m_PulledIn);
}

// Letting go.

bool PlayerObjectHolder::DropObject() {
  if (!m_CurrentObject || !FindPlacingMode() || !m_CurrentPlacingMode->AvailablePosition()) return false;
  Release();
  return true;
}

bool PlayerObjectHolder::ThrowObject() {
  if (!m_CurrentObject || !FindPlacingMode()) return false;
  // Drawn in before a wall, the object would still be thrown into it.
  if (!m_CurrentPlacingMode->AvailablePosition() || (!m_PlacingMode && Overreach() > 0)) {
    WarningSystem::Instance()->RaiseInteractionWarning(InteractionWarningType::CANT_THROW);
    return false;
  }
  Release();
  if (auto* throwable = m_CurrentObject->Get<Throwable>()) throwable->Throw(m_Camera->Object().Forward());
  return true;
}

void PlayerObjectHolder::Release() {
  LeaveHands();
  m_CurrentObject->SetLayer(m_CurrentObjectsLayer);
  m_CurrentPlacingMode->PlacingMode(false, nullptr);
  SetTriggers(false);
  if (m_Rigidbody) m_Rigidbody->SetKinematic(false).SetInterpolated(true);
  m_PlacingMode = false;
}

void PlayerObjectHolder::ThrowObjectToBin() {
  if (m_CurrentObject) m_CurrentObject->SetLayer(m_CurrentObjectsLayer);
}

void PlayerObjectHolder::PlaceBoxToRack() {
  if (!m_CurrentObject) return;
  Tween::KillAll(*m_CurrentObject);  // It may still be on its way to the hands.
  m_CurrentObject->SetLayer(m_CurrentObjectsLayer);
  SetTriggers(false);
}

}  // namespace aisle
