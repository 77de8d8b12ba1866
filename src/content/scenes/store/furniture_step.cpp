#include "content/art/furniture/floor_marks.h"
#include "content/art/store_plan.h"
#include "content/catalogue/game_data.h"
#include "content/scenes/store/store_parts.h"
#include "content/templates/goods/furniture/furniture_templates.h"
#include "core/layers.h"
#include "goods/boxes/box_generator.h"
#include "goods/furniture/furniture.h"
#include "goods/furniture/furniture_box.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "platform/physics.h"

namespace aisle {
namespace {

// The placer.
constexpr float kGazeReach = 4.5f;
constexpr float kFallbackReach = 5;
constexpr float kGlide = 0.45f;  ///< The share of the way that a moved piece covers in a frame.
constexpr float kShrinkSeconds = 0.25f;
constexpr float kAngleStep = 90;
constexpr float kGiveWay = 0.3f;  ///< Metres that a piece slides, to stand flush with a wall or a neighbour.
constexpr LayerMask kPlacingSurfaces{layers::kGround, layers::kWall, layers::kFurniture, layers::kBox};

// Carrying a furniture box.
constexpr float kBoxReach = 3;
constexpr LayerMask kBoxTargets{layers::kGround, layers::kWall, layers::kFurniture, layers::kInteractable};

constexpr float kObstacleHeight = 2.5f;

/// The pieces that stand in a new game.
struct Standing {
  int id;
  plan::Spot spot;
};
const Standing kDefaultPieces[] = {
    {51, plan::kPlant},
    {53, {{5.4f, 0, 0.75f}, 0}},
    {54, {{0.5f, 0, 1.75f}, 180}},
    {52, {{7.7f, 0, 0.55f}, 180}},
};

void AddPlacer(SceneObject& object, const StoreParts& parts) {
  auto& placer = object.Add<FurniturePlacer>();
  placer.m_MaxRaycastDistanceForward = kGazeReach;
  placer.m_MaxRaycastDistanceDownward = kFallbackReach;
  placer.m_MovingObjectSmoothness = kGlide;
  placer.m_ScalingDownAnimationTime = kShrinkSeconds;
  placer.m_AngleSnapValue = kAngleStep;
  placer.m_MaxNudge = kGiveWay;
  placer.m_HologramMaterial = parts.player.hologram;
  placer.m_FurniturePlacingLayer = kPlacingSurfaces;
}

/// Hatched while anything is moved, and in its way.
void AddObstacle(SceneObject& parent, Rect area) {
  SceneObject& object = parent.AddChild("Keep clear");
  auto& obstacle = object.Add<PlacementObstacle>();
  obstacle.m_ObctacleCanvas = art::BuildKeepClearMark(object, area);
  const Vec2 centre = area.Centre();
  SceneObject& volume = object.AddChild("Volume", {centre.x, kObstacleHeight / 2, centre.y}).SetActive(false);
  volume.SetLayer(Layer::IgnoreRaycast).Add<BoxCollider>(Vec3(area.Size().x, kObstacleHeight, area.Size().y));
  volume.Get<BoxCollider>()->SetTrigger(true);
  obstacle.m_ObctacleCollider = volume;
}

void AddDecorativePieces(SceneObject& object, const StoreParts& parts) {
  auto& manager = object.Add<FurnitureManager>();
  manager.TrashBin = parts.world.trashBin;
  const auto& furnitures = GameData::Get().m_Furnitures;
  for (const auto& [id, spot] : kDefaultPieces) {
    if (const FurnitureSO* piece = WithID(furnitures, id))
      piece->FurniturePrefab.Instantiate(spot.position, spot.Rotation(), &object);
  }
}

/// Hands the furniture boxes to the box generator, whichever step of the scene has made it, before anything wakes.
/// A store without one gets one here.
class FurnitureBoxSupply : public Component {
 public:
  std::vector<Template> m_Boxes;

 private:
  int WakeOrder() const override { return -1; }
  void Awake() override {
    BoxGenerator* generator = BoxGenerator::Find();
    if (!generator) generator = &Object().Add<BoxGenerator>();
    for (Template& box : m_Boxes) generator->m_ShelfBoxPrefabs.push_back(std::move(box));
    m_Boxes.clear();
  }
};

void AddModes(const PlayerParts& player) {
  player.body->Add<FurnitureInteraction>();
  auto& carrying = player.body->Add<FurnitureBoxInteraction>();
  carrying.m_MaxRaycastDistance = kBoxReach;
  carrying.m_BoxInteractionLayer = kBoxTargets;
}

}  // namespace

void BuildStoreFurniture(SceneObject& root, StoreParts& parts) {
  SceneObject& object = root.AddChild("Furniture");
  AddPlacer(object, parts);
  object.Add<FurnitureGenerator>();
  AddDecorativePieces(object.AddChild("Decorative pieces"), parts);
  SceneObject& obstacles = object.AddChild("Placement obstacles");
  for (const Rect& area : plan::kKeepClear) AddObstacle(obstacles, area);
  object.Add<FurnitureBoxSupply>().m_Boxes = FurnitureBoxTemplates();
  AddModes(parts.player);
}

}  // namespace aisle
