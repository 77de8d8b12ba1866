#pragma once

#include <optional>

#include "core/singleton.h"
#include "platform/physics/queries.h"
#include "platform/rendering/material.h"

namespace aisle {

class Camera;
class FurniturePlacingMode;
struct FurnitureBoxData;

/// Moves one piece of furniture at a time, as a hologram that follows the player's gaze.
class FurniturePlacer : public Singleton<FurniturePlacer> {
 public:
  // Set by the scene.
  float m_MaxRaycastDistanceForward = 4;
  float m_MaxRaycastDistanceDownward = 5;
  float m_MovingObjectSmoothness = 1;  ///< The share of the way to the target that one frame covers.
  float m_ScalingDownAnimationTime = 0.25f;
  float m_AngleSnapValue = 90;
  float m_MaxNudge = 0;  ///< Metres that a piece gives way, so that it stands flush with what it would cut into.
  MaterialPtr m_HologramMaterial;
  LayerMask m_FurniturePlacingLayer = LayerMask::Castable();

  void SetCurrentPlacingMode(FurniturePlacingMode* mode);
  void SetCurrentPlacingTag(std::vector<std::string> tags) { m_CurrentPlacingTag = std::move(tags); }
  float ScalingDownAnimationTime() const { return m_ScalingDownAnimationTime; }

  /// Nothing while a move is under way.
  void StartPlacingMode();
  void StopPlacingMode();
  /// False, changing nothing, when the spot is refused.
  bool PlaceFurniture();
  void Rotate(bool clockwise);
  void BoxUp() { StopPlacingMode(); }
  /// Ends the move with the piece back at that pose, where it stood before; it does not ask whether the spot is free.
  void PutBack(const Pose& stood);

  void PlacingRaycast();
  void MoveFurniture(Vec3 target);
  float GetNearestSnapAngle(float angle) const;

  /// Both null while idle.
  SceneObject* MovedFurniture() const;
  FurniturePlacingMode* MovedPlacingMode() const { return m_PlacingMode ? m_CurrentPlacingMode.Get() : nullptr; }
  /// The last placing step's gaze ray, and what it or the probe from its end hit.
  const Ray& LastRay() const { return m_Ray; }
  const std::optional<RayHit>& LastHit() const { return m_HitInfo; }
  /// A piece fresh from its box has stood nowhere yet, so until its move ends, saves hold this box in its place.
  void SaveAsBox(std::shared_ptr<FurnitureBoxData> box) { m_OpenedBox = std::move(box); }
  bool SavesAsBox() const { return m_OpenedBox != nullptr; }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  Vec3 ProbeDirection() const;

  Ref<FurniturePlacingMode> m_CurrentPlacingMode;
  std::vector<std::string> m_CurrentPlacingTag;
  Ref<Camera> m_Camera;
  std::vector<Layer> m_CurrentObjectCollidersLayer;
  std::shared_ptr<FurnitureBoxData> m_OpenedBox;
  bool m_PlacingMode = false;
  Ray m_Ray;
  std::optional<RayHit> m_HitInfo;
};

}  // namespace aisle
