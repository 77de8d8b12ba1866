#include <chrono>
#include <functional>
#include <map>
#include <set>

#include "content/art/people/look.h"
#include "content/art/store_plan.h"
#include "core/day/day_cycle_manager.h"
#include "core/people/character_customize.h"
#include "core/people/character_parts.h"
#include "platform/pool.h"
#include "platform/rendering/lighting.h"
#include "platform/scene/scenes.h"
#include "platform/traffic.h"
#include "playtest/shopper/ground.h"
#include "playtest/shopper/shopper.h"
#include "street/pedestrians/npc.h"
#include "street/pedestrians/npc_traffic_manager.h"
#include "street/props/car_colliders.h"
#include "street/props/street_lights.h"

namespace aisle::playtest {
namespace {

/// Seconds that a pedestrian out on the street may stand on one spot before it counts as stuck.
constexpr float kStuckAfter = 25;

/// Watches the street, frame by frame, while the days go by.
class StreetWatch {
 public:
  explicit StreetWatch(Driver& play) : m_Play(play) {}

  void Look() {
    m_Play.Step();
    const double now = m_Play.Elapsed();
    WatchPedestrians(now);
    WatchCars();
    WatchLamps();
    m_MostPedestrians = std::max(m_MostPedestrians, static_cast<int>(Crowd().ActiveNPCs().size()));
    if (++m_Looks % kLooksBetweenCounts == 0) m_MostObjects = std::max(m_MostObjects, LiveObjects());
  }

  int MostPedestrians() const { return m_MostPedestrians; }
  int MostObjects() const { return m_MostObjects; }
  int Walked() const { return m_Walked; }
  int CarsSeen() const { return static_cast<int>(m_CarsSeen.size()); }
  void NewDay() {
    m_MostPedestrians = 0;
    m_MostObjects = 0;
  }

 private:
  struct Footing {
    Vec3 where;
    double since;
  };

  static NPCTrafficManager& Crowd() { return *NPCTrafficManager::Find(); }

  void WatchPedestrians(double now) {
    std::map<const WaypointNavigator*, Footing> seen;
    for (const Ref<WaypointNavigator>& npc : Crowd().ActiveNPCs()) {
      m_Play.Expect(npc && !Pool::IsWaiting(npc->Object()), "a pedestrian on the street is not back in its pool");
      const Vec3 at = npc->Object().Position();
      auto last = m_Footing.find(npc.Get());
      Footing footing{at, now};
      if (last != m_Footing.end()) {
        footing = glm::distance(last->second.where, at) < 0.5f ? last->second : footing;
        m_Play.Expect(now - footing.since < kStuckAfter, "no pedestrian stands still for ", kStuckAfter, " s (one at ",
                      Describe(at), ")");
      } else {
        ++m_Walked;
      }
      seen.emplace(npc.Get(), footing);
    }
    m_Footing = std::move(seen);
  }

  void WatchCars() {
    const Traffic& traffic = m_Play.Find<Traffic>();
    for (const Ref<TrafficCar>& car : traffic.Cars()) {
      const auto* listener = car->Object().Get<CarSpawnListener>();
      m_Play.Expect(listener && listener->Collider(), "every car on the street carries a collider");
      const SceneObject& collider = *listener->Collider();
      m_Play.Expect(collider.ActiveSelf() && glm::distance(collider.Position(), car->Object().Position()) < 1.5f,
                    "a car's collider keeps up with it");
      m_CarsSeen.insert(&car->Object());
      // Its collider is in the walkers' way too: nobody walks through a car, even one that stands.
      const Quat facing = glm::inverse(car->Object().Rotation());
      for (const Ref<WaypointNavigator>& npc : Crowd().ActiveNPCs()) {
        const Vec3 local = facing * (npc->Object().Position() - car->Object().Position());
        m_Play.Expect(std::abs(local.x) > car->m_Width / 2 - 0.3f || std::abs(local.z) > car->m_Length / 2 - 0.3f,
                      "no pedestrian walks through a car (one at ", Describe(npc->Object().Position()), ")");
      }
    }
  }

  void WatchLamps() {
    const auto& clock = *DayCycleManager::Find();
    const auto& lamps = m_Play.Find<StreetLights>();
    int lit = 0;
    for (const Ref<Light>& light : lamps.Lights()) lit += light->Object().ActiveSelf() ? 1 : 0;
    if (!clock.HasReached(7, false)) {
      m_Play.Expect(lit == 0, "the lamps are off before 7 PM (", lit, " lit at ", clock.CurrentHour(), ")");
    }
  }

  Driver& m_Play;
  std::map<const WaypointNavigator*, Footing> m_Footing;
  std::set<const SceneObject*> m_CarsSeen;
  int m_MostPedestrians = 0;
  /// Pooled objects wait inactive, and a pool of each look of customer or pedestrian fills up over the first days,
  /// so what must level off is the number of active objects. A person's figure counts as one, whatever it wears, so
  /// that a few more people out at the busiest moment do not hide a leak or look like one. Counting walks the scene,
  /// so it is done once a second.
  static constexpr int kLooksBetweenCounts = 50;
  static int LiveObjects() {
    int live = 0;
    std::function<void(const SceneObject&)> count = [&](const SceneObject& object) {
      ++live;
      if (object.Get<FigureBody>()) return;
      for (const SceneObject* child : object.Children()) {
        if (child->ActiveSelf()) count(*child);
      }
    };
    for (const SceneObject* root : {&Scenes::Root(), &Scenes::LastingRoot()}) count(*root);
    return live;
  }

  int m_Looks = 0;
  int m_MostObjects = 0;
  int m_Walked = 0;
};

constexpr float kClearRoad = 40;  ///< Metres of the lane free of cars when the player steps out.

/// Stands in the lane, where a car must stop short of the player and wait, without pushing.
void StandInTheRoad(Driver& play, Shopper& me) {
  play.Say("stand in the road and let a car come");
  const auto& traffic = play.Find<Traffic>();
  const Traffic::Lane& lane = traffic.m_Lanes[0];
  const Vec3 spot{11.5f, 0, lane.from.z};
  // Stepping out just in front of a car leaves it no room to stop: the player waits on the pavement for a gap.
  me.WalkTo({spot.x, 0, plan::kNearWalkZ});
  const Vec3 along = Normalized(Flat(lane.to - lane.from));
  play.WaitUntil(
      "a gap in the traffic",
      [&] {
        return std::ranges::none_of(traffic.Cars(), [&](const Ref<TrafficCar>& car) {
          const float ahead = glm::dot(Flat(spot - car->Object().Position()), along);
          return car->Lane() == 0 && ahead > -car->m_Length && ahead < kClearRoad;
        });
      },
      90);
  me.WalkTo(spot);
  const Vec3 standing = me.Feet();
  const auto waiting = [&] {
    for (const Ref<TrafficCar>& car : traffic.Cars()) {
      if (car->Lane() == 0 && car->Yielding() && car->Speed() < 0.01f) return car.Get();
    }
    return static_cast<TrafficCar*>(nullptr);
  };
  play.WaitUntil(
      "a car stops for the player", [&] { return waiting() != nullptr; }, 90);
  play.Wait(3);
  const TrafficCar* car = waiting();
  play.Expect(car != nullptr, "the car keeps waiting while the player stands there");
  const float gap = FlatDistance(car->Object().Position(), me.Feet()) - car->m_Length / 2;
  play.Expect(gap > 1 && gap < 8, "it stops a short way off (", gap, " m)");
  play.Expect(FlatDistance(standing, me.Feet()) < 0.05f, "the player is not pushed");
  play.Photograph("street-car-waits");
  me.WalkTo({11.5f, 0, plan::kNearWalkZ});
  play.WaitUntil(
      "the car drives on", [&] { return car->Speed() > 1; }, 10);
}

/// Milliseconds of a frame without drawing, as the game stands.
double TimeFrames(Driver& play, int frames) {
  const auto start = std::chrono::steady_clock::now();
  play.Step(frames);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / frames;
}

/// The street's share of a frame: the same moment with and without its life.
void TimeTheStreet(Driver& play) {
  play.Wait(30);
  const double with = TimeFrames(play, 1000);
  SceneObject& life = *Scenes::Root().Find("Street life");
  life.SetActive(false);
  const double without = TimeFrames(play, 1000);
  life.SetActive(true);
  play.Say("a frame takes ", with, " ms with the street's life and ", without, " ms without");
}

/// The people who stand about in the street: a spawner of each of the six models has placed its figure where it
/// stands, dressed as it says, in a look that no walker wears, and out of everyone's way.
void CheckTheBystanders(Driver& play) {
  const auto spawners = Scenes::FindAll<CharacterSpawner>();
  std::set<CharacterCustomizer::Model> models;
  for (const Ref<CharacterSpawner>& spawner : spawners) {
    const SceneObject* figure = spawner->Spawned();
    const auto* customizer = figure ? figure->ComponentBelow<CharacterCustomizer>() : nullptr;
    play.Expect(customizer && FlatDistance(figure->Position(), spawner->Object().Position()) < 0.01f,
                "a bystander stands where its spawner does");
    models.insert(customizer->Kind());
    play.Expect(customizer->Choices() == spawner->m_Choices, "a bystander wears its spawner's looks");
    const auto* body = figure->ComponentBelow<FigureBody>();
    play.Expect(body && !body->ActiveParts().empty() && !body->Key().empty(), "a bystander is drawn dressed");
    for (int i = 0; i < art::kPedestrianLooksEach; ++i) {
      const art::Look walker = art::PedestrianLook(customizer->Kind(), i);
      play.Expect(walker.choices != customizer->Choices(), "no walker is a bystander's double, but the street look ", i,
                  " of model ", static_cast<int>(customizer->Kind()), " is");
    }
    const Vec3 at = figure->Position();
    const Vec2 flat(at.x, at.z);
    constexpr float kClear = 0.85f;  // Half a walking line, and a body.
    play.Expect(std::abs(at.z - plan::kNearWalkZ) > kClear && std::abs(at.z - plan::kFarWalkZ) > kClear &&
                    std::abs(at.z - (plan::kFarWalkZ + 0.9f)) > 0.65f,
                "a bystander at ", at.x, ", ", at.z, " keeps off the walking lines");
    play.Expect((plan::kNearPavement.Contains(flat) || plan::kFarPavement.Contains(flat)) &&
                    !plan::kCrossing.Contains(flat) && !plan::kAlley.Contains(flat),
                "a bystander at ", at.x, ", ", at.z, " stands on a pavement, off the crossing and out of the alley");
    for (const plan::Spot& door : plan::kNeighbourDoors) {
      play.Expect(FlatDistance(at, door.position) > 2, "a bystander at ", at.x, ", ", at.z, " leaves a door free");
    }
    play.Expect(FlatDistance(at, plan::kPlayerStart.position) > 3 && FlatDistance(at, plan::kCustomerDoor.position) > 3,
                "a bystander at ", at.x, ", ", at.z, " is out of the way into the shop");
  }
  play.Expect(models.size() == art::kEveryModel.size(), "each of the ", art::kEveryModel.size(),
              " models has a bystander, but ", models.size(), " have");
}

/// The player walks the length of both pavements past everyone who stands about, with no one in the way.
void WalkPastTheBystanders(Driver& play, Shopper& me) {
  for (const float z : {-5.1f, plan::kFarWalkZ}) {
    for (const float x : {33.f, -21.f}) {
      const std::string trouble = me.TryWalkTo({x, 0, z});
      play.Expect(trouble.empty(), "the player walks along the pavement past the bystanders, but ", trouble);
    }
  }
}

void PlayStreet(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  CheckTheBystanders(play);
  WalkPastTheBystanders(play, me);
  StreetWatch watch(play);
  const auto& clock = play.Find<DayCycleManager>();
  const auto& lamps = play.Find<StreetLights>();
  const auto& traffic = play.Find<Traffic>();
  std::vector<int> objects;
  StandInTheRoad(play, me);
  for (int day = 1; day <= 3; ++day) {
    play.Say("day ", clock.CurrentDay(), ": watch the street from opening to closing");
    me.SetStoreOpen(true);
    const float dayLength = clock.m_DayDurationInRealtime * 60;
    for (float waited = 0; !clock.EndOfDay() && waited < dayLength + 30; waited += Driver::kFrame) watch.Look();
    play.Expect(clock.EndOfDay(), "the day's hours pass");
    for (int frame = 0; frame < 10 / Driver::kFrame; ++frame) watch.Look();
    int lit = 0;
    for (const Ref<Light>& light : lamps.Lights()) lit += light->Object().ActiveSelf() ? 1 : 0;
    play.Expect(lamps.LightsOn() && lit == static_cast<int>(lamps.Lights().size()),
                "every lamp is lit by the day's end (", lit, " of ", lamps.Lights().size(), ")");
    play.Say("day ", clock.CurrentDay(), ": at most ", watch.MostPedestrians(), " pedestrians at once, ",
             watch.Walked(), " so far, ", traffic.Recycled(), " cars recycled, ", watch.MostObjects(),
             " live objects in the scene");
    play.Expect(watch.MostPedestrians() >= 3, "the street is walked");
    objects.push_back(watch.MostObjects());
    me.FinishDay();
    me.StartNextDay();
    for (const Ref<Light>& light : lamps.Lights()) {
      play.Expect(!light->Object().ActiveSelf(), "the lamps are off on a new morning");
    }
    watch.NewDay();
    me.WaitUntilFree();
  }
  me.SetStoreOpen(true);
  TimeTheStreet(play);
  play.Expect(traffic.Recycled() >= 20, "cars come and go (", traffic.Recycled(), " recycled)");
  play.Expect(watch.CarsSeen() * 10 < traffic.Recycled(), "the cars come out of their pools again (",
              traffic.Recycled(), " trips by ", watch.CarsSeen(), " cars)");
  const auto& colliders = play.Find<CarColliderManager>();
  play.Expect(colliders.Object().ChildCount() <= static_cast<int>(traffic.m_Lanes.size()) * traffic.m_CarsPerLane + 1,
              "the colliders come out of their pool again (", colliders.Object().ChildCount(), ")");
  play.Expect(objects[2] <= objects[1] * 21 / 20, "the number of objects levels off (", objects[0], ", ", objects[1],
              ", then ", objects[2], ")");
}

const Register<Scenario> kStreet({.name = "street",
                                  .summary = "three days of pedestrians, cars and lamps outside the store",
                                  .play = PlayStreet,
                                  .seeds = 3});

}  // namespace
}  // namespace aisle::playtest
