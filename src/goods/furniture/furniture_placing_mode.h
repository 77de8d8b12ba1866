#pragma once

#include "player/carrying/placing_mode.h"

namespace aisle {

/// On the placing trigger, a box on a child of the piece: says where the piece may stand, and whether its present spot
/// is free.
class FurniturePlacingMode : public IPlacingMode {
 public:
  // Set by the template.
  Vec3 m_PositionOffset;  ///< Added to the target while the piece is not on a proper surface.
  std::vector<std::string> m_PlacingTag;
  std::vector<Ref<Collider>> m_PhysicalColliders;
  Ref<SceneObject> m_Furniture;  ///< The piece's root.
  Ref<SceneObject> m_InteractionZoneCanvas;
  std::vector<Ref<Component>> m_OnlyWhileStanding;  ///< Off during a move: the agents' obstacle, shadow, occluders.

  const std::vector<std::string>& PlacingTag() const { return m_PlacingTag; }
  Vec3 PositionOffset() const { return m_PositionOffset; }
  const std::vector<Ref<Collider>>& PhysicalColliders() const { return m_PhysicalColliders; }
  SceneObject& Furniture() const { return *m_Furniture; }

  bool AvailablePosition() override;
  void OnTriggerEnter(Collider& other) override;
  void PlacingMode(bool value, const MaterialPtr& hologramMaterial) override;

  /// Call it after the piece has moved: it also looks at the new spot, so the colour never lags a physics step behind.
  void SetPlacedOnCorrectSurface(bool correct);
  /// The nearest place within `reach` of `position` at which the piece touches nothing, or `position` itself.
  Vec3 FreePlaceNear(Vec3 position, float reach) const;

  void SetEnableInteractionZoneCanvas(bool enable) { ShowInteractionZone(enable); }
  void ShowInteractionZone(bool show);
  /// However often it is called, the piece listens once, and only in this life.
  void SubscribeToMovingFurnitureInteraction();

 private:
  void Awake() override;
  void OnDespawn() override;

  bool InTheWay(const Collider& other) const;
  std::vector<Ref<Collider>> CollidersInTheWay(const Volume& room) const;
  Volume RoomAt(Vec3 position) const;
  bool TouchesNothing() const;

  Ref<BoxCollider> m_PlacingCollider;
  Subscription m_MoveAnnouncements;
  bool m_PlacedOnCorrectSurface = false;
};

/// An area in which nothing may be set down.
class PlacementObstacle : public Component {
 public:
  // Set by the scene. Both objects stand below this one, and start switched off.
  bool m_UseCollider = true;
  Ref<SceneObject> m_ObctacleCollider;
  Ref<SceneObject> m_ObctacleCanvas;

  void EnableObstacle(bool enable);

 private:
  void OnEnable() override;
};

}  // namespace aisle
