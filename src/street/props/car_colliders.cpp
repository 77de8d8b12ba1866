/*
 * A car takes a collider from the manager when enabled, moves it along in LateUpdate and hands it
 * back when disabled; a fan simply spins at a steady rate.
 */
#include "street/props/car_colliders.h"

#include "platform/clock.h"
#include "platform/pool.h"
#include "platform/scene/scene_object.h"

namespace aisle {

SceneObject* CarColliderManager::SpawnCarCollider() { return Pool::Spawn(m_CarColliderPrefab, &Object()); }

void CarColliderManager::DespawnCarCollider(SceneObject& collider) { Pool::Despawn(collider); }

void CarSpawnListener::OnEnable() {
  if (auto* manager = CarColliderManager::Instance()) m_Collider = manager->SpawnCarCollider();
  LateUpdate();
}

void CarSpawnListener::LateUpdate() {
  if (!m_Collider) return;
  // Without the Y part the collider stays level on slopes. A car pointing straight up leaves zero,
  // which has no direction, so the last rotation is kept.
  const Vec3 forward = Object().Forward() * Vec3(1, 0, 1);
  m_Collider->SetPosition(Object().Position());
  if (forward != Vec3(0)) m_Collider->SetRotation(LookRotation(Normalized(forward)));
}

void CarSpawnListener::OnDisable() {
  SceneObject* collider = std::exchange(m_Collider, nullptr).Get();
  if (!collider) return;
  if (auto* manager = CarColliderManager::Find()) manager->DespawnCarCollider(*collider);
}

void AirConFan::FixedUpdate() {
  Object().Rotate({0, 0, speed * Time::Delta()});
}

}  // namespace aisle
