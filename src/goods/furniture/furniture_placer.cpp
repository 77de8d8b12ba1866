/*
 * Carries one piece of furniture along the player's gaze until it is set down, put back or boxed.
 * StartPlacingMode disables the piece's colliders and stores their layers; then each Update casts
 * a ray, moves the piece toward the result and tells its placing mode whether the surface is
 * proper. PlaceFurniture, PutBack and BoxUp end the move through StopPlacingMode, which restores
 * the colliders. The tags and the mode must be set before the start, because the first cast runs
 * inside it.
 */
#include "goods/furniture/furniture_placer.h"

#include "core/layers.h"
#include "core/save/save_manager.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "platform/physics/queries.h"
#include "platform/rendering/camera.h"
#include "player/carrying/snapping.h"

namespace aisle {
namespace {

// The height difference below which a gliding piece counts as landed. At smoothness 0.5, a piece
// 0.016 above its target is 0.008 off after one step and 0.004 after two, so the second step lands
// it.
constexpr float kLanded = 0.005f;

bool Lists(const std::vector<std::string>& tags, std::string_view tag) { return std::ranges::count(tags, tag) > 0; }

}  // namespace

void FurniturePlacer::Awake() { m_Camera = Camera::Main(); }

void FurniturePlacer::Start() {
  SaveManager* saves = SaveManager::Find();
  if (!saves) return;
  // The opened box is in the saved list only while a save runs; the second handler takes the same
  // pointer out again.
  saves->onBeforeSave.Add(this, [this, saves] {
    if (m_OpenedBox) saves->Progression->FurnitureBoxDatas.push_back(m_OpenedBox);
  });
  saves->onAfterSave.Add(this, [this, saves] { std::erase(saves->Progression->FurnitureBoxDatas, m_OpenedBox); });
}

void FurniturePlacer::Update() {
  if (MovedPlacingMode()) PlacingRaycast();
}

void FurniturePlacer::SetCurrentPlacingMode(FurniturePlacingMode* mode) { m_CurrentPlacingMode = mode; }

SceneObject* FurniturePlacer::MovedFurniture() const {
  return MovedPlacingMode() ? &m_CurrentPlacingMode->Furniture() : nullptr;
}

void FurniturePlacer::StartPlacingMode() {
  if (m_PlacingMode || !m_CurrentPlacingMode) return;
  m_PlacingMode = true;
  m_CurrentObjectCollidersLayer.clear();
  const auto& colliders = m_CurrentPlacingMode->PhysicalColliders();
  // Two passes, because several colliders may share an object.
  for (const auto& collider : colliders) {
    // In a single pass, the second collider on a shared object would record IgnoreRaycast as its
    // layer, and the object would keep that layer after the move.
    m_CurrentObjectCollidersLayer.push_back(collider->Object().GetLayer());
    collider->SetEnabled(false);
  }
  for (const auto& collider : colliders) collider->Object().SetLayer(Layer::IgnoreRaycast);
  PlacingRaycast();
  m_CurrentPlacingMode->PlacingMode(true, m_HologramMaterial);
}

void FurniturePlacer::StopPlacingMode() {
  if (!std::exchange(m_PlacingMode, false)) return;
  m_OpenedBox = nullptr;
  if (!m_CurrentPlacingMode) return;
  const auto& colliders = m_CurrentPlacingMode->PhysicalColliders();
  for (size_t i = 0; i < colliders.size(); ++i) {
    // Layers are matched by index, so the collider list must stay the same during a move.
    colliders[i]->Object().SetLayer(m_CurrentObjectCollidersLayer[i]);
    colliders[i]->SetEnabled(true);
  }
}

bool FurniturePlacer::PlaceFurniture() {
  // Fetched first, since MovedPlacingMode returns null once StopPlacingMode has cleared the flag.
  FurniturePlacingMode* mode = MovedPlacingMode();
  if (!mode || !mode->AvailablePosition()) return false;
  StopPlacingMode();
  mode->PlacingMode(false, nullptr);
  m_CurrentPlacingMode = nullptr;
  return true;
}

void FurniturePlacer::PutBack(const Pose& stood) {
  FurniturePlacingMode* mode = MovedPlacingMode();
  if (!mode) return;
  // The pose comes first, so that the colliders turn solid at the old place and not where the
  // hologram was.
  mode->Furniture().SetPose(stood.position, stood.rotation);
  StopPlacingMode();
  mode->PlacingMode(false, nullptr);
  m_CurrentPlacingMode = nullptr;
}

Vec3 FurniturePlacer::ProbeDirection() const {
  const bool stands = Lists(m_CurrentPlacingTag, tags::kFloor) || Lists(m_CurrentPlacingTag, tags::kStorageFloor);
  return stands ? -kUp : kUp;
}

void FurniturePlacer::PlacingRaycast() {
  FurniturePlacingMode& mode = *m_CurrentPlacingMode;
  const SceneObject& eyes = m_Camera->Object();
  const Vec3 gazeEnd = eyes.Position() + eyes.Forward() * m_MaxRaycastDistanceForward;
  m_Ray = {eyes.Position(), eyes.Forward()};
  m_HitInfo = Physics::Raycast(m_Ray, m_MaxRaycastDistanceForward, m_FurniturePlacingLayer);
  if (!m_HitInfo) {
    // With the default distances, a level gaze from height 1.6 that hits nothing ends 4 ahead at
    // that height; the downward probe, 5 long, then reaches a floor 1.6 below.
    m_HitInfo = Physics::Raycast({gazeEnd, ProbeDirection()}, m_MaxRaycastDistanceDownward, m_FurniturePlacingLayer);
  }
  const std::optional<RayHit>& hit = m_HitInfo;

  const bool proper = hit && Lists(m_CurrentPlacingTag, hit->Object().Tag());
  const Vec3 point = hit ? hit->point : gazeEnd;
  MoveFurniture(proper ? mode.FreePlaceNear(point, m_MaxNudge) : point + mode.PositionOffset());
  // A piece that is still gliding down would be left hanging in the air.
  mode.SetPlacedOnCorrectSurface(proper && std::abs(mode.Furniture().Position().y - point.y) < kLanded);
}

void FurniturePlacer::MoveFurniture(Vec3 target) {
  SceneObject& piece = m_CurrentPlacingMode->Furniture();
  piece.SetPosition(piece.Position() + (target - piece.Position()) * std::clamp(m_MovingObjectSmoothness, 0.f, 1.f));
  SnapYaw(piece, m_AngleSnapValue);
}

float FurniturePlacer::GetNearestSnapAngle(float angle) const { return NearestSnapAngle(angle, m_AngleSnapValue); }

void FurniturePlacer::Rotate(bool clockwise) {
  if (!m_CurrentPlacingMode) return;
  SnapYaw(m_CurrentPlacingMode->Furniture(), m_AngleSnapValue, clockwise ? m_AngleSnapValue : -m_AngleSnapValue);
}

}  // namespace aisle
