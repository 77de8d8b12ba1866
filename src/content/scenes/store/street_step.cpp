// The life of the street outside the store: people walking the pavements and crossing the road, cars in both lanes,
// lamps that come on in the evening, the probe that puts the daylight into the shop's glass, and the turning fan.

#include <array>
#include <memory>
#include <span>

#include "content/art/kit/materials.h"
#include "content/art/store_plan.h"
#include "content/art/street/cars.h"
#include "content/scenes/store/store_parts.h"
#include "content/templates/people/figure.h"
#include "core/people/character_customize.h"
#include "core/layers.h"
#include "platform/navigation.h"
#include "platform/physics/collider.h"
#include "platform/rendering/effects.h"
#include "platform/rendering/lighting.h"
#include "platform/rendering/renderer.h"
#include "platform/strings.h"
#include "platform/traffic.h"
#include "street/pedestrians/movement.h"
#include "street/pedestrians/npc.h"
#include "street/pedestrians/npc_traffic_manager.h"
#include "street/pedestrians/waypoint.h"
#include "street/props/car_colliders.h"
#include "street/props/daylight.h"
#include "street/props/kept_looks.h"
#include "street/props/reflection_probe_refresh.h"
#include "street/props/street_lights.h"

namespace aisle {
namespace {

constexpr float kWalkWidth = 1;  ///< The walking lines of the plan are a metre wide.
constexpr float kCrossingWidth = 2.2f;
constexpr float kCrossingX = 11.5f;
constexpr float kAlleyX = -10.4f;
constexpr float kFarMeshDistance = 28;
/// Along each pavement, from west to east; the intersections are where the crossing and the alley meet them.
constexpr std::array kNearStops{-23.5f, -19.f, -14.5f, kAlleyX, -6.f, -1.5f, 3.f, 7.5f, kCrossingX,
                                16.f,   20.5f, 25.f,   29.5f,  33.f, 36.5f};
constexpr std::array kFarStops{-24.f, -18.f, -10.f, -2.f, 6.f, 9.f, kCrossingX, 14.f, 22.f, 30.f, 36.5f};
constexpr std::array kAlleyStops{-1.6f, 2.2f, 6.f};  ///< Up to the gate, and no further: a dead end.

struct Chain {
  std::vector<Waypoint*> stops;

  Waypoint* At(float x) const {
    for (Waypoint* stop : stops) {
      if (stop->Object().Position().x == x) return stop;
    }
    return nullptr;
  }
};

Waypoint& AddWaypoint(SceneObject& parent, Vec3 at, float yaw, float width) {
  auto& waypoint = parent.AddChild("Waypoint", at, Euler(0, yaw, 0)).Add<Waypoint>();
  waypoint.m_Width = width;
  return waypoint;
}

/// Forward is the order given.
void Link(const std::vector<Waypoint*>& stops) {
  for (size_t i = 1; i < stops.size(); ++i) {
    stops[i - 1]->m_NextWaypoint = stops[i];
    stops[i]->m_PreviousWaypoint = stops[i - 1];
  }
}

Chain AlongPavement(SceneObject& parent, std::span<const float> xs, float z) {
  Chain chain;
  for (const float x : xs) chain.stops.push_back(&AddWaypoint(parent, {x, 0, z}, 90, kWalkWidth));
  Link(chain.stops);
  return chain;
}

void MakeIntersection(Waypoint& node, std::vector<Waypoint*> exits) {
  node.m_IsIntersection = true;
  for (Waypoint* exit : exits) node.m_IntersectionExits.emplace_back(exit);
}

/// A door that opens onto a pavement: it joins the stops on either side of it, passing over intersections, where
/// nobody stops.
void AddDoor(SceneObject& parent, const plan::Spot& door, const Chain& pavement) {
  const Vec3 step = door.Rotation() * kForward * 0.35f;
  auto& entrance = parent.AddChild("Door", door.position + step, door.Rotation()).Add<BuildingEnterence>();
  Waypoint* before = nullptr;
  Waypoint* after = nullptr;
  for (Waypoint* stop : pavement.stops) {
    if (stop->m_IsIntersection) continue;
    const float x = stop->Object().Position().x;
    if (x < door.position.x) before = stop;
    if (x > door.position.x && !after) after = stop;
  }
  if (!before || !after) return;
  entrance.m_PreviousWaypoint = before;
  entrance.m_NextWaypoint = after;
  if (!before->m_NextBuildingEnterence) before->m_NextBuildingEnterence = &entrance;
  if (!after->m_PreviousBuildingEnterence) after->m_PreviousBuildingEnterence = &entrance;
}

/// The pavements, the crossing between them and the alley; and a door in each neighbour's front.
void BuildStreetGraph(SceneObject& graph, SceneObject& doors) {
  const Chain near = AlongPavement(graph, kNearStops, plan::kNearWalkZ);
  const Chain far = AlongPavement(graph, kFarStops, plan::kFarWalkZ);

  Chain crossing;
  crossing.stops = {&AddWaypoint(graph, {kCrossingX, 0, plan::kRoad.max.y + 0.6f}, 0, kCrossingWidth),
                    &AddWaypoint(graph, {kCrossingX, 0, plan::kRoad.min.y - 0.6f}, 0, kCrossingWidth)};
  Chain alley;
  for (const float z : kAlleyStops) alley.stops.push_back(&AddWaypoint(graph, {kAlleyX, 0, z}, 0, 1.6f));

  Waypoint& nearCrossing = *near.At(kCrossingX);
  Waypoint& farCrossing = *far.At(kCrossingX);
  Waypoint& alleyMouth = *near.At(kAlleyX);
  Link({&nearCrossing, crossing.stops[0], crossing.stops[1], &farCrossing});
  // The crossing's own links end at its kerbs; the pavements keep theirs.
  nearCrossing.m_NextWaypoint = near.stops[std::distance(kNearStops.begin(), std::ranges::find(kNearStops, kCrossingX)) + 1];
  farCrossing.m_PreviousWaypoint =
      far.stops[std::distance(kFarStops.begin(), std::ranges::find(kFarStops, kCrossingX)) - 1];
  alley.stops.front()->m_PreviousWaypoint = &alleyMouth;
  Link(alley.stops);

  auto neighbours = [](const Chain& chain, const Waypoint& node) {
    std::vector<Waypoint*> beside;
    for (size_t i = 0; i < chain.stops.size(); ++i) {
      if (chain.stops[i] != &node) continue;
      if (i > 0) beside.push_back(chain.stops[i - 1]);
      if (i + 1 < chain.stops.size()) beside.push_back(chain.stops[i + 1]);
    }
    return beside;
  };
  auto nearCrossingExits = neighbours(near, nearCrossing);
  nearCrossingExits.push_back(crossing.stops[0]);
  MakeIntersection(nearCrossing, nearCrossingExits);
  auto farCrossingExits = neighbours(far, farCrossing);
  farCrossingExits.push_back(crossing.stops[1]);
  MakeIntersection(farCrossing, farCrossingExits);
  auto alleyExits = neighbours(near, alleyMouth);
  alleyExits.push_back(alley.stops.front());
  MakeIntersection(alleyMouth, alleyExits);

  for (size_t i = 0; i < plan::kNeighbourDoors.size(); ++i) {
    const plan::Spot& door = plan::kNeighbourDoors[i];
    AddDoor(doors, door, door.position.z > plan::kRoad.max.y ? near : far);
  }
}

constexpr float kPedestrianHeight = 1.75f;

/// Hands each model's street looks out in turn.
struct Wardrobe {
  std::array<int, art::kEveryModel.size()> next{};

  art::Look Next(art::Model model) {
    return art::PedestrianLook(model, next[static_cast<size_t>(model)]++);
  }
};

/// Agent, navigator and a dressed figure that walks with the shared clips and blinks; it is dressed anew from the
/// wardrobe each time it comes out of its pool.
Template PedestrianTemplate(art::Model model, int variant, std::shared_ptr<Wardrobe> wardrobe) {
  return {Concat("Pedestrian ", static_cast<int>(model), '.', variant), [model, wardrobe](SceneObject& person) {
            person.SetLayer(layers::kCharacter);
            auto& agent = person.Add<NavAgent>();
            agent.m_Radius = 0.3f;
            agent.m_StoppingDistance = 0.4f;
            const Figure figure = BuildFigure(person, wardrobe->Next(model), Role::Pedestrian);
            auto& npc = person.Add<NPC>();
            npc.m_Agent = agent;
            npc.m_Animator = figure.animator;
            person.Add<WaypointNavigator>();
            person.Add<CharacterRedress>().m_NextChoices = [model, wardrobe] { return wardrobe->Next(model).choices; };
            // Cars look for it, and the player bumps into it.
            person.Add<CapsuleCollider>(0.3f, kPedestrianHeight, Vec3(0, kPedestrianHeight / 2, 0));
          }};
}

void AddPedestrians(SceneObject& street) {
  SceneObject& doors = street.AddChild("Doors");
  BuildStreetGraph(street.AddChild("Pavements"), doors);

  auto& crowd = street.AddChild("Pedestrians").Add<NPCTrafficManager>();
  // Two templates of each model, so that each is met as often as the others.
  auto wardrobe = std::make_shared<Wardrobe>();
  for (int variant = 0; variant < 2; ++variant) {
    for (const art::Model model : art::kEveryModel) {
      crowd.m_NPCPrefabs.push_back(PedestrianTemplate(model, variant, wardrobe));
    }
  }
  crowd.m_BuildingEnterencesRoot = doors;
  crowd.m_SpeedRange = {1.05f, 1.55f};
  crowd.m_TripLengthRange = {3, 11};
  // Seconds between people: a quiet early morning, busy at lunch and after work, thinning out at night.
  crowd.m_DailySpawnRate = Curve({{0, 7}, {0.3f, 4}, {0.45f, 2.6f}, {0.7f, 3.4f}, {0.8f, 2.8f}, {1, 6}},
                                 Interpolation::Smooth);
}

/// Someone out for a brisk walk, up and down the far pavement, beside its walking line.
void AddBriskWalker(SceneObject& street) {
  SceneObject& route = street.AddChild("Walking route");
  SceneObject& walker = street.AddChild("Brisk walker", {-19, 0, plan::kFarWalkZ + 0.9f});
  auto& walk = walker.Add<movement>();
  walk.waypoints.emplace_back(&AddWaypoint(route, {-19, 0, plan::kFarWalkZ + 0.9f}, 90, 0));
  walk.waypoints.emplace_back(&AddWaypoint(route, {33, 0, plan::kFarWalkZ + 0.9f}, 90, 0));
  walk.movementSpeed = 1.7f;
  walk.stopDistance = 0.6f;
  walker.SetLayer(layers::kCharacter);
  auto& agent = walker.Add<NavAgent>();
  agent.m_Radius = 0.3f;
  const Figure figure = BuildFigure(walker, art::PedestrianLook(art::Model::UrbanGuy, 5), Role::Pedestrian);
  // Its body only animates; `movement` steers.
  auto& body = walker.Add<NPC>();
  body.m_Agent = agent;
  body.m_Animator = figure.animator;
  walker.Add<CapsuleCollider>(0.3f, kPedestrianHeight, Vec3(0, kPedestrianHeight / 2, 0));
}

template <class Choice>
constexpr int Chose(Choice choice) {
  return static_cast<int>(choice);
}

/// The people who stand about in the street rather than walk it, one of each model, each in a look of its own that
/// no walker wears. They stand clear of the walking lines, the doors, the crossing and the cars.
struct Bystander {
  art::Model model;
  std::vector<int> choices;
  Vec3 at;
  float yaw;
};

std::vector<Bystander> Bystanders() {
  using Basic = CharacterCustomize;
  using Woman = BWomanCustomise;
  using Suited = BmanCustomize;
  using Big = BigGuy_CharCustomize;
  using Giant = GiantMan_CharacterCustomize;
  using Urban = UrbanGuy_CharacterCustomize;
  return {
      // Two neighbours who have stopped for a chat outside a house across the road, between two doors.
      {art::Model::Woman,
       {Chose(Woman::FaceType::FaceB), Chose(Woman::EyeColor::Green), Chose(Woman::TopType::Jacket),
        Chose(Woman::BottomType::Skirt), Chose(Woman::HairType::PonyTail), Chose(Woman::HairColor::Red),
        Chose(Woman::SkinType::Pale), Chose(Woman::JacketColor::Blue), Chose(Woman::ShirtColor::White),
        Chose(Woman::SkirtColor::Gray), Chose(Woman::PantsColor::Black), Chose(Woman::ShoesColor::Black)},
       {-10.45f, 0, -17.3f},
       75},
      {art::Model::SuitedMan,
       {Chose(Suited::FaceType::FaceD), Chose(Suited::SkinType::SkinB), Chose(Suited::EyeColor::Brown),
        Chose(Suited::Glasses::Glasses), Chose(Suited::Hair::HairC), Chose(Suited::HairColor::Gray),
        Chose(Suited::Jacket::Open), Chose(Suited::Waistcoat::No), Chose(Suited::Tie::Tie), Chose(Suited::Belt::Yes),
        Chose(Suited::Handkerchief::Yes), Chose(Suited::JacketColor::Navy), Chose(Suited::ShirtColor::White),
        Chose(Suited::WaistcoatColor::Navy), Chose(Suited::TieColor::Red), Chose(Suited::PantsColor::Navy),
        Chose(Suited::ShoesColor::Black), Chose(Suited::HandkerchiefColor::White)},
       {-9.55f, 0, -17.25f},
       -100},
      // An older woman by the bench west of the shop, on the kerb side, looking up the road for her lift.
      {art::Model::Basic,
       {Chose(Basic::FaceType::FaceC), Chose(Basic::EyeColor::Blue), Chose(Basic::TopColors::Grey),
        Chose(Basic::BottomColors::Blue), Chose(Basic::HairType::Bun), Chose(Basic::HairColor::White),
        Chose(Basic::SkinType::Old)},
       {-4.2f, 0, -6.15f},
       70},
      // Someone waiting by the bench east of the crossing, facing the shops.
      {art::Model::BigGuy,
       {Chose(Big::BodyType::V2), Chose(Big::ShirtType::V2), Chose(Big::ShortsType::V2)},
       {15.25f, 0, -6.1f},
       20},
      // Two friends at the café's far table, on its quiet side.
      {art::Model::Giant,
       {Chose(Giant::BodySkin::BodyV2), Chose(Giant::TrousersSkin::TrousersV2), Chose(Giant::TankTopSkin::None),
        Chose(Giant::TshirtSkin::TshirtV3), Chose(Giant::FaceType::FaceV2), 0, Chose(Giant::SneakersSkin::SneakersV1),
        Chose(Giant::LegsSkin::LegsV2)},
       {30.55f, 0, -1.85f},
       -160},
      {art::Model::UrbanGuy,
       {Chose(Urban::BodySkin::V3), Chose(Urban::TrousersSkin::V4), Chose(Urban::TankTopSkin::None),
        Chose(Urban::HoodieSkin::V2), Chose(Urban::HatSkin::V1), 0},
       {30.6f, 0, -3.0f},
       -20},
  };
}

/// Each bystander is placed and dressed by a spawner of its model. The model's template comes undressed, so that its
/// one mesh is that of the look it wears, made on the first visit and kept for the next. The player cannot walk through
/// a bystander, and the walkers go round.
void AddBystanders(SceneObject& street) {
  SceneObject& group = street.AddChild("Bystanders");
  auto& kept = group.Add<KeptLooks>();
  for (const Bystander& bystander : Bystanders()) {
    const art::Look look{bystander.model, bystander.choices};
    SceneObject& spot = group.AddChild("Bystander", bystander.at, Euler(0, bystander.yaw, 0));
    auto& spawner = spot.Add<CharacterSpawner>();
    kept.m_Spawners.emplace_back(&spawner);
    spawner.prefabObject =
        Template(Concat("Bystander ", static_cast<int>(bystander.model)), [look](SceneObject& person) {
          person.SetLayer(layers::kCharacter);
          BuildFigure(person, look, Role::Pedestrian, Dressing::ByPlacer);
        });
    spawner.m_Choices = bystander.choices;
    spot.SetLayer(layers::kCharacter);
    spot.Add<CapsuleCollider>(0.3f, kPedestrianHeight, Vec3(0, kPedestrianHeight / 2, 0));
    spot.Add<NavObstacle>(Vec3(0.6f, kPedestrianHeight, 0.6f), Vec3(0, kPedestrianHeight / 2, 0));
  }
}

/// One size for every car's collider: that of the largest, so that nobody walks into the bonnet of a van.
art::CarSize LargestCar() {
  art::CarSize largest{};
  for (const art::CarShape shape : art::kCarShapes) {
    const art::CarSize size = art::SizeOf(shape);
    largest = {std::max(largest.length, size.length), std::max(largest.width, size.width),
               std::max(largest.height, size.height)};
  }
  return largest;
}

Template CarTemplate(art::CarShape shape, Color paint) {
  return {Concat("Car ", static_cast<int>(shape), ' ', paint.r, paint.g, paint.b), [shape, paint](SceneObject& car) {
            const art::CarSize size = art::SizeOf(shape);
            auto& driven = car.Add<TrafficCar>();
            driven.m_Length = size.length;
            driven.m_Width = LargestCar().width;  // It keeps its collider's width clear.
            car.Add<CarSpawnListener>();
            SceneObject& body = car.AddChild("Body");
            body.Add<Renderer>(art::CarBody(shape, paint), art::Glossy())
                .AddFarMesh(art::FarCarBody(shape, paint), kFarMeshDistance);
            body.Add<ContactShadow>(ContactShadow::Shape::Box, Vec2(size.width, size.length), 0.55f);
          }};
}

Template CarColliderTemplate() {
  const art::CarSize largest = LargestCar();
  return {"Car collider", [largest](SceneObject& collider) {
            collider.SetLayer(layers::kVehicle);
            collider.Add<BoxCollider>(Vec3(largest.width, largest.height, largest.length),
                                      Vec3(0, largest.height / 2 + 0.05f, 0));
            // The walkers go round it, or wait, as the player bumps into it.
            collider.Add<NavObstacle>(Vec3(largest.width, largest.height, largest.length),
                                      Vec3(0, largest.height / 2 + 0.05f, 0));
          }};
}

void AddTraffic(SceneObject& street) {
  auto& colliders = street.AddChild("Car colliders").Add<CarColliderManager>();
  colliders.m_CarColliderPrefab = CarColliderTemplate();

  auto& traffic = street.AddChild("Traffic").Add<Traffic>();
  for (const plan::Lane& lane : plan::kLanes) traffic.m_Lanes.push_back({lane.from, lane.to});
  for (size_t shape = 0; shape < art::kCarShapes.size(); ++shape) {
    for (size_t paint = shape; paint < art::kCarPaints.size(); paint += 2) {
      traffic.m_Cars.push_back(CarTemplate(art::kCarShapes[shape], art::kCarPaints[paint]));
    }
  }
  traffic.m_YieldTo = {layers::kPlayer, layers::kCharacter};
  traffic.m_CarsPerLane = 3;
  traffic.m_SpawnInterval = {5, 16};
}

void WireLampsProbeAndFan(const World& world) {
  auto& lamps = world.streetLamps->Add<StreetLights>();
  lamps.m_HourToTurningOnLights = 7;
  lamps.m_AM = false;
  lamps.m_RandomTimeBetweenLights = {0.4f, 7};
  lamps.m_StreetLights = world.streetLamps;

  auto& refresh = world.probe->Object().Add<ReflectionProbeRefresh>();
  refresh.m_HourToStartRefreshing = 4;
  refresh.m_AM = false;
  refresh.m_RefreshRate = 20;

  world.fan->Add<AirConFan>().speed = 300;

  // Noon as the world made it; a low, warm sun in the morning, gold after six and a blue dusk by closing time.
  auto& daylight = world.sun->Object().Add<Daylight>();
  daylight.m_Sun = world.sun;
  daylight.m_Environment = world.environment;
  const Color kMorningSun = Color::Hex(0xFFF0DC), kGoldenSun = Color::Hex(0xFFC688), kDuskSun = Color::Hex(0xFF8E5A);
  const Color kGoldenSky = Color::Hex(0xF4E6D8), kDuskSky = Color::Hex(0x8C8CB8), kNightSky = Color::Hex(0x5A6294);
  const Color kDuskGround = Color::Hex(0x8E7C88), kNightGround = Color::Hex(0x545068);
  daylight.m_Keys = {
      {0, kMorningSun, 0.9f, 30, kWhite, kWhite},
      {0.3f, kWhite, 1, 48, kWhite, kWhite},
      {0.62f, kWhite, 1, 44, kWhite, kWhite},
      {0.8f, kGoldenSun, 0.85f, 22, kGoldenSky, Color::Hex(0xF0E2D6)},
      {0.92f, kDuskSun, 0.45f, 9, kDuskSky, kDuskGround},
      {1, kDuskSun, 0.2f, 4, kNightSky, kNightGround},
  };
}

}  // namespace

void BuildStoreStreet(SceneObject& root, StoreParts& parts) {
  root.Build("Street life", [&](SceneObject& street) {
    AddPedestrians(street);
    AddBriskWalker(street);
    AddBystanders(street);
    AddTraffic(street);
  });
  WireLampsProbeAndFan(parts.world);
}

}  // namespace aisle
