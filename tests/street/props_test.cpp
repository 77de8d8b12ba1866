/*
 * Checks the street's props against the store's clock: lamps, daylight and the reflection probe
 * are built by hand, the store is opened to set the day going, and the tests look at them after a
 * given number of seconds. Some tests raise the new day or set the time themselves instead of
 * waiting for it. The car tests run a single lane with physics installed, and watch both the
 * spacing of the queue and the colliders that cars borrow and give back.
 */
#include "backend/bullet/bullet_physics.h"
#include "core/day/day_cycle_manager.h"
#include "core/layers.h"
#include "core/store/store_status.h"
#include "platform/physics/collider.h"
#include "platform/pool.h"
#include "platform/rendering/lighting.h"
#include "platform/traffic.h"
#include "street/props/car_colliders.h"
#include "street/props/daylight.h"
#include "street/props/reflection_probe_refresh.h"
#include "street/props/street_lights.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

// In these tests a day of the store's clock lasts 13 s: an hour a second, from 8 AM.

struct Lamps {
  explicit Lamps(TestApp& app, int hour, bool am, FloatRange delays = {0.1f, 0.6f}) {
    SceneObject& parent = app.Add("Lamps");
    // The lamps start inactive, so that `Lit` counts just those that have been switched on since.
    for (int i = 0; i < 4; ++i) parent.AddChild("Lamp").SetActive(false).Add<Light>();
    lights = &parent.Add<StreetLights>();
    lights->m_HourToTurningOnLights = hour;
    lights->m_AM = am;
    lights->m_RandomTimeBetweenLights = delays;
    lights->m_StreetLights = parent;
  }
  int Lit() const {
    int lit = 0;
    for (const Ref<Light>& light : lights->Lights()) lit += light->Object().ActiveSelf() ? 1 : 0;
    return lit;
  }
  StreetLights* lights;
};

TEST(StreetLights, ComeOnAtTheFirstFullHourFromTheirsOnTheTwelveHourClock) {
  const struct { int hour; bool am; const char* on; } cases[] = {
      {7, false, "7p"},   // Not at 7 in the morning, which comes before the day.
      {0, false, "12p"},  // Noon counts as 0.
      {9, true, "9a"},
      {10, false, ""},    // After the day's last hour.
  };
  for (const auto& c : cases) {
    TestApp app;
    CoreManagers core(app);
    Lamps lamps(app, c.hour, c.am);
    std::string on;
    app.Step();  // The lamps hear of each hour first.
    // Added after the step, so that it is called behind the lamps' own listener. Were it called
    // first, it would find the lamps still off at 7 PM and note 8p. Only the first hour with the
    // lights on is kept.
    core.clock->OnFullHour.Add(&app, [&] {
      if (on.empty() && lamps.lights->LightsOn()) {
        on = Concat(core.clock->CurrentHour(), core.clock->AM() ? 'a' : 'p');
      }
    });
    core.status->SetIsOpen(true);
    // One second more than the day, so that the day's last hour is reached and the longest delay,
    // 0.6 s, has run out as well.
    app.Run(14);
    EXPECT_EQ(on, c.on) << "lamps from " << c.hour << (c.am ? " AM" : " PM");
    EXPECT_EQ(lamps.Lit(), *c.on ? 4 : 0) << "every lamp is lit within its delay";
  }
}

TEST(StreetLights, GoOutEachNewDayAndDropTheSwitchOnsStillPending) {
  TestApp app;
  CoreManagers core(app);
  Lamps lamps(app, 7, false, {1, 3});
  app.Step();
  lamps.lights->TurnOnLights();
  app.Run(1.5f);
  const int litEarly = lamps.Lit();
  EXPECT_LT(litEarly, 4) << "the delays count from the same moment";
  core.clock->OnStartedNewDay();
  // The longest delay is 3 s, of which 1.5 s have passed, so a switch-on that had outlived the new
  // day would show well within this time.
  app.Run(3);
  EXPECT_EQ(lamps.Lit(), 0) << "no lamp comes on in the morning to burn all day";
  EXPECT_FALSE(lamps.lights->LightsOn());

  lamps.lights->TurnOnLights();
  app.Run(3.1f);
  EXPECT_EQ(lamps.Lit(), 4) << "the next evening they all come on again";
}

TEST(Daylight, FollowsTheClockFromTheNoonThatTheSceneMadeToDusk) {
  TestApp app;
  CoreManagers core(app);
  SceneObject& sunObject = app.Add("Sun");
  sunObject.SetRotation(Euler(48, -28, 0));
  auto& sun = sunObject.Add<Light>(Light::Kind::Sun, Color::Hex(0xFFF4E0), 0.8f);
  auto& sky = app.Add("Sky").Add<Environment>();
  // Taken before Daylight first runs, as the light is later compared with what the scene started
  // from.
  const Color noonAmbient = sky.m_SkyAmbient;
  auto& daylight = sun.Object().Add<Daylight>();
  daylight.m_Sun = sun;
  daylight.m_Environment = sky;
  const Color dusk = Color::Hex(0x808080);
  // Key times are fractions of the store's day, from 8 AM at 0 to 9 PM at 1, so 0.5 is 2:30 PM.
  // The strength is a factor on the scene's own light, not an intensity.
  daylight.m_Keys = {{0.5f, kWhite, 1, 48, kWhite, kWhite}, {1, kWhite, 0.25f, 8, dusk, dusk}};
  // Halfway between the two keys: (1 + 0.25) / 2 = 0.625.
  EXPECT_NEAR(daylight.At(0.75f).sunStrength, 0.625f, 1e-5f);
  EXPECT_EQ(daylight.At(0.1f).sunPitch, 48) << "the first key holds before it";
  EXPECT_EQ(daylight.At(1.5f).sunPitch, 8) << "and the last after it";

  core.status->SetIsOpen(true);
  app.Run(2);  // 10 AM: noon's light, as the scene made it.
  EXPECT_NEAR(sun.m_Intensity, 0.8f, 1e-5f);
  EXPECT_NEAR(sky.m_SkyAmbient.b, noonAmbient.b, 1e-5f);
  // 12.9 s of 13 is 0.992 of the day, almost at the last key. The strength is then about 0.26,
  // which makes 0.8 * 0.26 = 0.21 of intensity, and the pitch is about 8.6 degrees.
  app.Run(10.9f);  // Just before 9 PM.
  EXPECT_LT(sun.m_Intensity, 0.25f);
  EXPECT_LT(sky.m_SkyAmbient.b, noonAmbient.b * 0.55f);
  EXPECT_NEAR(ToEuler(sun.Object().Rotation()).x, 8, 1);
}

TEST(ReflectionProbeRefresh, RendersPeriodicallyFromItsExactHourOnAndOnceEachMorning) {
  TestApp app;
  CoreManagers core(app);
  SceneObject& probeObject = app.Add("Probe");
  auto& probe = probeObject.Add<ReflectionProbe>();
  auto& refresh = probeObject.Add<ReflectionProbeRefresh>();
  refresh.m_HourToStartRefreshing = 4;
  refresh.m_AM = false;
  refresh.m_RefreshRate = 0.5f;
  core.status->SetIsOpen(true);
  app.Run(7.5f);  // To 3:30 PM.
  EXPECT_FALSE(refresh.Refreshing());
  EXPECT_EQ(probe.RenderCount(), 0);
  app.Run(1);
  EXPECT_TRUE(refresh.Refreshing());
  // Counted from here because the number of renders since 4 PM depends on when the first one fell.
  // Two seconds at one every 0.5 s give 4, and one more or less is a matter of timing.
  const int rendered = probe.RenderCount();
  app.Run(2);
  EXPECT_NEAR(probe.RenderCount() - rendered, 4, 1) << "every half second";

  core.clock->OnStartedNewDay();
  // No frame runs in between, so the morning's render has to happen within the call itself. The
  // two seconds before may have brought only 3 renders; this one makes it at least 4.
  EXPECT_GE(probe.RenderCount(), rendered + 4);
}

TEST(ReflectionProbeRefresh, DoesNotStartWhenTheSceneLoadsPastItsHour) {
  TestApp app;
  CoreManagers core(app);
  SceneObject& probeObject = app.Add("Probe");
  probeObject.Add<ReflectionProbe>();
  auto& refresh = probeObject.Add<ReflectionProbeRefresh>();
  refresh.m_HourToStartRefreshing = 4;
  refresh.m_AM = false;
  app.Step();
  // Holds the clock at the time set next, so that the step below cannot bring on another full
  // hour.
  Time::SetScale(0);
  // The clock counts seconds from 8 AM: nine hours and two minutes later is 5:02 PM. The hour then
  // reads 5, and refreshing begins only when the clock comes to 4.
  core.clock->SetCurrentTime(9 * 3600 + 120);  // 5:02 PM.
  core.clock->StartDayCycle();
  app.Step();
  EXPECT_FALSE(refresh.Refreshing());
}

class Cars : public testing::Test {
 protected:
  Cars() {
    InstallBulletPhysics();
    SceneObject& street = m_App.Add("Street");
    auto& colliders = street.AddChild("Colliders").Add<CarColliderManager>();
    // A car and its collider are separate objects: the listener on the car holds one made from
    // this template. The box is raised by half its height, so that it stands on the road.
    colliders.m_CarColliderPrefab = {"Collider", [](SceneObject& collider) {
                                       collider.SetLayer(layers::kVehicle);
                                       collider.Add<BoxCollider>(Vec3(1.8f, 1.5f, 4), Vec3(0, 0.75f, 0));
                                     }};
    m_Colliders = &colliders.Object();
    m_Traffic = &street.AddChild("Traffic").Add<Traffic>();
    m_Traffic->m_Lanes = {{{0, 0, 0}, {80, 0, 0}}};
    m_Traffic->m_Cars = {{"Car", [](SceneObject& car) {
                           car.Add<TrafficCar>().m_Length = 4;
                           car.Add<CarSpawnListener>();
                         }}};
    m_Traffic->m_SpawnInterval = {1, 1};
    m_Traffic->m_CruiseSpeed = {8, 8};
    // Cars stop for bodies on this layer, so whoever is to hold up the traffic has to be on it.
    m_Traffic->m_YieldTo = layers::kCharacter;
  }

  /// Each car's collider follows it, and no car comes closer to the one ahead than the gap.
  void ExpectOrderlyTraffic() {
    const auto& cars = m_Traffic->Cars();
    for (const Ref<TrafficCar>& car : cars) {
      const SceneObject* collider = car->Object().Get<CarSpawnListener>()->Collider();
      ASSERT_NE(collider, nullptr);
      EXPECT_NEAR(glm::distance(collider->Position(), car->Object().Position()), 0, 1e-3);
      for (const Ref<TrafficCar>& other : cars) {
        // Travelled is measured at the middle of a car, so subtracting one length of 4 m, half
        // from each car, leaves the space between bumpers. A car compared with itself gives 0 and
        // one behind gives less, so each pair is checked once.
        const float ahead = other->Travelled() - car->Travelled();
        if (ahead > 0) {
          EXPECT_GE(ahead - 4, m_Traffic->m_Gap - 0.05f);
        }
      }
    }
  }

  // Must come before `m_Core`, which is built on it. Both are ready by the time the constructor's
  // body adds the street.
  TestApp m_App;
  CoreManagers m_Core{m_App};
  SceneObject* m_Colliders = nullptr;
  Traffic* m_Traffic = nullptr;
};

TEST_F(Cars, QueueBehindSomeoneInTheRoadAndDriveOnOnceTheyHaveGone) {
  SceneObject& person = m_App.Add("Person", {30, 0, 0.4f}).SetLayer(layers::kCharacter);
  // A trigger, so the cars have to take notice of bodies that are not solid too. It stands 0.4 m
  // off the middle of the lane, well within a car's half width of 0.9 m.
  person.Add<CapsuleCollider>(0.3f, 1.7f, Vec3(0, 0.85f, 0)).SetTrigger(true);
  for (int frame = 0; frame < 1000; ++frame) {
    m_App.Step();
    ExpectOrderlyTraffic();
    // An ASSERT in the helper leaves only the helper. Without this return, one broken queue would
    // be reported again on each remaining frame.
    if (HasFailure()) return;
  }
  const auto& cars = m_Traffic->Cars();
  ASSERT_GE(cars.size(), 3U) << "a queue forms";
  const TrafficCar& first = *cars.front();
  EXPECT_TRUE(first.Yielding());
  EXPECT_LT(first.Speed(), 0.05f) << "it has come to a stand";
  // Half the car's length ahead of its middle. The lane starts at x = 0 and runs along +X, so this
  // is also the bumper's x, to be compared with the person's near side at 30 - 0.3.
  const float front = first.Travelled() + 2;
  EXPECT_GE(30 - 0.3f - front, m_Traffic->m_Gap - 0.1f) << "it keeps its distance from the person";
  EXPECT_LT(30 - 0.3f - front, m_Traffic->m_Gap + 1.5f) << "and drives up to them";
  EXPECT_EQ(m_Traffic->Recycled(), 0);

  person.Destroy();
  // The first car has more than 50 m left to the lane's end, over 6 s at 8 m/s; the rest of the
  // time lets the cars behind it follow.
  m_App.Run(15);
  ExpectOrderlyTraffic();
  EXPECT_GE(m_Traffic->Recycled(), 4) << "the queue drives on and leaves at the lane's end";
  int lent = 0;
  // Colliders given back stay children of the manager but are inactive, so the active ones are
  // those in use.
  for (const SceneObject* collider : m_Colliders->Children()) lent += collider->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(lent, static_cast<int>(m_Traffic->Cars().size())) << "recycled cars give their colliders back";
  // Without reuse there would be one child for each car ever spawned, and the recycled ones would
  // push the count past this bound.
  EXPECT_LE(m_Colliders->ChildCount(), m_Traffic->m_CarsPerLane + 1) << "and the colliders are used again";
}

}  // namespace
}  // namespace aisle
