#include <chrono>

#include "content/art/people/look.h"
#include "core/day/day_cycle_manager.h"
#include "platform/navigation.h"
#include "platform/pool.h"
#include "street/pedestrians/npc.h"
#include "street/pedestrians/npc_traffic_manager.h"
#include "platform/application.h"
#include "platform/rendering/graphics.h"
#include "platform/traffic.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

struct View {
  const char* name;
  Vec3 stand;
  Vec3 lookAt;
};

/// The same views in the morning and in the evening.
const View kViews[] = {
    {"street-west", {12, 0, -4.6f}, {-18, 1.6f, -9}},
    {"street-east", {2, 0, -4.6f}, {30, 1.6f, -10}},
    {"street-crossing", {15, 0, -5.4f}, {11, 1, -15}},
    {"street-shop-window", {6.5f, 0, -5.5f}, {6.5f, 1.6f, 0}},
    {"street-alley-and-fan", {-10.4f, 0, -3.5f}, {-12, 2.6f, 2.5f}},
    // Those who stand about: two neighbours across the road, someone by each bench, two friends at the café.
    {"street-neighbours", {-11.8f, 0, -14.7f}, {-10, 1.1f, -17.3f}},
    {"street-bench-west", {-0.8f, 0, -3.4f}, {-4.6f, 1, -6.2f}},
    {"street-bench-east", {18.6f, 0, -3.6f}, {15.4f, 1, -6.1f}},
    {"street-cafe", {27.2f, 0, -3.1f}, {30.5f, 1.1f, -2.4f}},
};

/// For the budgets: what the photograph's frame cost.
void SayWhatItDrew(Driver& play) {
  if (const Graphics* graphics = App().Find<Graphics>()) {
    const DrawStats drawn = graphics->LastFrame();
    play.Say("  drew ", drawn.drawCalls, " calls, ", drawn.triangles, " triangles");
  }
}

void PhotographViews(Driver& play, Shopper& me, const char* time) {
  for (const View& view : kViews) {
    me.WalkTo(view.stand);
    me.AimAt(view.lookAt);
    play.Wait(0.5f);
    play.Photograph(Concat(view.name, '-', time));
    SayWhatItDrew(play);
  }
}

/// From the kerb, as a car comes past.
void PhotographCar(Driver& play, Shopper& me, const char* time) {
  me.WalkTo({20.5f, 0, -5.6f});
  me.AimAt({15, 0.9f, -9.5f});
  const auto& traffic = play.Find<Traffic>();
  const auto passing = [&] {
    for (const Ref<TrafficCar>& car : traffic.Cars()) {
      const float x = car->Object().Position().x;
      if (x > 14 && x < 18) return true;
    }
    return false;
  };
  if (!play.WaitAtMost(60, passing)) return;
  play.Photograph(Concat("street-car-", time));
  SayWhatItDrew(play);
}

/// From the pavement by the shop's door and by its delivery bay, across the road, with the traffic held still and a
/// car at each of four known spots in both lanes, near and further down the street. Every car shows its body over its
/// shadow, and the manhole covers (one lies right across from the door) read as iron, not as shadows.
void PhotographFromTheShopFront(Driver& play, Shopper& me, const char* time) {
  auto& traffic = play.Find<Traffic>();
  if (traffic.m_Cars.empty() || traffic.m_Lanes.size() < 2) return;
  const struct {
    const char* name;
    Vec3 stand;
    float yaw;
  } stands[] = {{"street-from-the-door", {3.2f, 0, -1.6f}, 180}, {"street-from-the-bay", {-0.6f, 0, -1.9f}, 125}};
  for (const auto& [name, stand, yaw] : stands) {
    me.WalkTo(stand);
    me.Face(yaw, 8);
    traffic.SetEnabled(false);
    for (const Ref<TrafficCar>& car : std::vector(traffic.Cars())) {
      if (car) Pool::Despawn(car->Object());
    }
    const struct {
      size_t lane;
      float along;  ///< Metres along X from where the eye stands.
    } spots[] = {{0, -4.5f}, {1, 5}, {0, 10}, {1, -20}};
    std::vector<SceneObject*> parked;
    for (size_t i = 0; i < std::size(spots); ++i) {
      const Traffic::Lane& lane = traffic.m_Lanes[spots[i].lane];
      const Vec3 at(stand.x + spots[i].along, lane.from.y, lane.from.z);
      const Template& model = traffic.m_Cars[(i * 3) % traffic.m_Cars.size()];
      parked.push_back(Pool::Spawn(model, at, LookRotation(Normalized(lane.to - lane.from)), &traffic.Object()));
    }
    play.Wait(0.3f);
    play.Photograph(Concat(name, '-', time));
    SayWhatItDrew(play);
    for (SceneObject* car : parked) {
      if (car) Pool::Despawn(*car);
    }
    traffic.SetEnabled(true);
  }
}

/// Each model of person in eight of its street looks, in a row across the pavement, standing still. The crowd's
/// first templates are one of each model, and each spawn dresses the next look of its model.
void PhotographLineUps(Driver& play, Shopper& me) {
  auto& crowd = play.Find<NPCTrafficManager>();
  me.WalkTo({4, 0, -8.6f});
  const char* const names[] = {"basic", "woman", "suited-man", "big-man", "giant", "urban-man"};
  for (size_t model = 0; model < std::size(names) && model < crowd.m_NPCPrefabs.size(); ++model) {
    std::vector<SceneObject*> row;
    for (int i = 0; i < art::kPedestrianLooksEach; ++i) {
      const Vec3 at(0.8f + 0.9f * static_cast<float>(i), 0, -4.6f);
      SceneObject* person = Pool::Spawn(crowd.m_NPCPrefabs[model], at, Euler(0, 180, 0));
      person->Get<NavAgent>()->Warp(at);
      row.push_back(person);
    }
    me.Face(0, 8);
    play.Wait(0.4f);
    play.Photograph(Concat("street-line-up-", names[model]));
    for (SceneObject* person : row) Pool::Despawn(*person);
  }
}

/// Twenty people out at once, as the street has at its busiest, in two rows along the pavement: no two alike, and
/// what the frame cost.
void PhotographCrowd(Driver& play, Shopper& me) {
  auto& crowd = play.Find<NPCTrafficManager>();
  me.WalkTo({4, 0, -8.6f});
  std::vector<SceneObject*> people;
  for (size_t i = 0; i < 20; ++i) {
    const float along = 0.9f * static_cast<float>(i % 10);
    const Vec3 at(-0.5f + along + (i < 10 ? 0 : 0.45f), 0, i < 10 ? -4.6f : -3.4f);
    SceneObject* person = Pool::Spawn(crowd.m_NPCPrefabs[i % crowd.m_NPCPrefabs.size()], at, Euler(0, 180, 0));
    person->Get<NavAgent>()->Warp(at);
    people.push_back(person);
  }
  me.Face(0, 8);
  play.Wait(0.4f);
  play.Photograph("street-crowd-of-twenty");
  SayWhatItDrew(play);
  // The same twenty walking off along the pavement: what they cost a frame without drawing.
  for (SceneObject* person : people) person->Get<NavAgent>()->SetDestination(person->Position() + Vec3(14, 0, 0));
  play.Step(10);
  const auto start = std::chrono::steady_clock::now();
  constexpr int kFrames = 500;
  play.Step(kFrames);
  const double walking = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  for (SceneObject* person : people) Pool::Despawn(*person);
  play.Step(10);
  const auto after = std::chrono::steady_clock::now();
  play.Step(kFrames);
  const double gone = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - after).count();
  play.Say("  a frame takes ", walking / kFrames, " ms with twenty walking and ", gone / kFrames, " ms without them");
}

void PhotographStreet(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  PhotographLineUps(play, me);
  PhotographCrowd(play, me);
  me.SetStoreOpen(true);
  const auto& clock = play.Find<DayCycleManager>();
  play.WaitUntil("people are out on the street", [&] { return clock.HasReached(9, true); }, 120);
  PhotographViews(play, me, "morning");
  PhotographFromTheShopFront(play, me, "morning");
  PhotographCar(play, me, "morning");
  play.WaitUntil("the evening comes", [&] { return clock.HasReached(8, false); }, 600);
  play.Wait(8);
  PhotographViews(play, me, "evening");
  PhotographFromTheShopFront(play, me, "evening");
  PhotographCar(play, me, "evening");
}

const Register<GalleryChapter> kStreet({.name = "street", .play = PhotographStreet});

}  // namespace
}  // namespace aisle::playtest
