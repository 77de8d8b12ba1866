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

}  // namespace

void PlayerObjectHolder::Awake() { m_Camera = Camera::Main(); }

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
  MoveToCarryingPosition();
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

// Letting go.

bool PlayerObjectHolder::DropObject() {
  if (!m_CurrentObject || !FindPlacingMode() || !m_CurrentPlacingMode->AvailablePosition()) return false;
  Release();
  return true;
}

bool PlayerObjectHolder::ThrowObject() {
  if (!m_CurrentObject || !FindPlacingMode()) return false;
  if (!m_CurrentPlacingMode->AvailablePosition()) {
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
