/*
 * Builds short chains of linked waypoints by hand and checks where walkers go on them, where they
 * turn and how they leave the street. Walkers come out of the pool, get a start, a direction and a
 * trip length, and are then driven frame by frame, so a route can be compared as a plain list. A
 * walk ends at a door, which returns the walker to its pool. The later tests use the same chains
 * for the crowd's spawning and for a fixed list of waypoints.
 */
#include "core/day/day_cycle_manager.h"
#include "platform/navigation.h"
#include "platform/pool.h"
#include "street/pedestrians/movement.h"
#include "street/pedestrians/npc.h"
#include "street/pedestrians/npc_traffic_manager.h"
#include "street/pedestrians/waypoint.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

// Without a walking backend every walk ends where it starts, on the frame after it is set: each frame is one arrival.

/// A street along X: stops 0 .. n-1, forward towards higher numbers.
struct Street {
  std::vector<Waypoint*> stops;
  Waypoint& operator[](size_t i) const { return *stops[i]; }
};

// Stops are 4 m apart and turned by 90 degrees, so that their forward runs along +X. They belong
// to `root`; the returned Street only points at them, so it must not be used after `root` is gone.
Street BuildStreet(SceneObject& root, int count) {
  Street street;
  for (int i = 0; i < count; ++i) {
    street.stops.push_back(&root.AddChild("Stop", {static_cast<float>(i) * 4, 0, 0}, Euler(0, 90, 0)).Add<Waypoint>());
  }
  // Starts at 1, as each pass joins a stop to the one before it. With three stops it joins 0-1 and
  // 1-2, which leaves stop 0 without a previous and stop 2 without a next: the dead ends at which
  // walkers turn round.
  for (int i = 1; i < count; ++i) {
    street[i - 1].m_NextWaypoint = street.stops[i];
    street[i].m_PreviousWaypoint = street.stops[i - 1];
  }
  return street;
}

Template Walker() {
  return {"Walker", [](SceneObject& person) {
            person.Add<NavAgent>();
            person.Add<NPC>();  // It finds the agent beside it.
            person.Add<WaypointNavigator>();
          }};
}

class Pedestrians : public testing::Test {
 protected:
  WaypointNavigator& Send(Waypoint& from, bool forward, int tripLength) {
    auto* npc = Pool::Spawn<WaypointNavigator>(m_Walker, from.Object().Position(), Quat(), &m_Root);
    // The pool may hand out a walker that has already made a trip, so start, direction, trip
    // length and pace are set on each spawn.
    npc->SetupTravel(&from, forward, tripLength, 1.3f);
    return *npc;
  }
  /// The waypoints arrived at, one a frame.
  std::vector<Waypoint*> Follow(WaypointNavigator& npc, int arrivals) {
    std::vector<Waypoint*> route;
    for (int i = 0; i < arrivals; ++i) {
      m_App.Step();
      // Read after the step, when the walker has already chosen where to go next. Sent forward
      // from stop 1, it therefore gives stop 2 as the first entry, not stop 1.
      route.push_back(npc.CurrentWaypoint());
    }
    return route;
  }

  // Must stay ahead of `m_Root`, which is made from it: members are initialised in the order of
  // their declaration.
  TestApp m_App;
  SceneObject& m_Root = m_App.Add("Street");
  Template m_Walker = Walker();
};

TEST_F(Pedestrians, GoIntoTheFirstDoorOnTheirSideOnceTheTripIsLongEnough) {
  const Street street = BuildStreet(m_Root, 4);
  auto& door = m_Root.AddChild("Door", {6, 0, 2}).Add<BuildingEnterence>();
  door.m_PreviousWaypoint = street.stops[1];
  door.m_NextWaypoint = street.stops[2];
  // Stop 1 shows the door to those who walk forward and stop 2 to those who walk back. The two
  // other directions have no link, so a walker at stop 2 going forward passes it by.
  street[1].m_NextBuildingEnterence = &door;
  street[2].m_PreviousBuildingEnterence = &door;

  const struct { size_t from; bool forward; int trip; int arrivalsToEnter; } cases[] = {
      {1, true, 0, 1},   // At once, at its first waypoint.
      {2, false, 0, 1},  // The same door, from the other side.
      {0, true, 0, 2},   // Past a waypoint without a door on its side.
      {1, true, 2, 4},   // Counts 1 and 2 at stops 1 and 2, passes 3 without a door, turns, and takes 2's door back.
      {2, true, 0, 3},   // No door ahead at 2 or 3; after turning round, 2's door is on its side.
  };
  for (const auto& c : cases) {
    WaypointNavigator& npc = Send(street[c.from], c.forward, c.trip);
    int arrivals = 0;
    // The cap ends the loop for a walker that never finds a door; its count of 20 then fails the
    // comparison below.
    while (!npc.FinishingTravel() && arrivals < 20) {
      m_App.Step();
      ++arrivals;
    }
    EXPECT_EQ(arrivals, c.arrivalsToEnter) << "from " << c.from << (c.forward ? " forward" : " backward")
                                           << ", trip " << c.trip;
    // The trip is only finishing at this point: the walk through the door still has to end before
    // the walker is back in its pool.
    m_App.Step(2);
    EXPECT_TRUE(Pool::IsWaiting(npc.Object())) << "it is back in its pool after walking in";
  }
}

TEST_F(Pedestrians, TurnRoundAtTheEndOfAStreetAndAtAnIntersectionThatLeadsNowhereElse) {
  const Street street = BuildStreet(m_Root, 3);
  WaypointNavigator& npc = Send(street[1], true, 100);
  EXPECT_EQ(Follow(npc, 4), (std::vector{street.stops[2], street.stops[1], street.stops[0], street.stops[1]}));

  // A square whose only exit is the street it is reached by.
  street[2].m_IsIntersection = true;
  street[2].m_IntersectionExits = {street.stops[1]};
  WaypointNavigator& other = Send(street[0], true, 100);
  // The square never shows up in the route. At stop 1 the way on leads to it, but its only exit is
  // stop 1 itself, so the walker turns back to 0; there the street ends and it turns again, which
  // leaves it going forward.
  EXPECT_EQ(Follow(other, 3), (std::vector{street.stops[1], street.stops[0], street.stops[1]}));
  EXPECT_TRUE(other.TravelForward());
}

TEST_F(Pedestrians, LeaveAnIntersectionByAnotherStreetAndWalkAwayFromIt) {
  // Main street 0 - 1 - (2) - 3, and a side street (2) <- 4 - 5 whose forward runs away from the intersection.
  const Street main = BuildStreet(m_Root, 4);
  const Street side = BuildStreet(m_Root, 2);
  Waypoint& corner = main[2];
  // Makes forward the way out of the corner on this street too, as it already is at main's stop 3.
  // A walker that leaves by either exit must then travel forward, or it would head straight back
  // to the corner.
  side[0].m_PreviousWaypoint = &corner;
  corner.m_IsIntersection = true;
  corner.m_IntersectionExits = {main.stops[1], main.stops[3], side.stops[0]};
  std::set<Waypoint*> taken;
  // The exit is a matter of chance, so one trip proves little. If both exits are equally likely,
  // 24 trips all take the same one about once in 8 million runs.
  for (int trip = 0; trip < 24; ++trip) {
    WaypointNavigator& npc = Send(main[0], true, 100);
    const auto route = Follow(npc, 2);
    EXPECT_EQ(route[0], main.stops[1]);
    EXPECT_NE(route[1], &corner) << "nobody stops on the intersection itself";
    EXPECT_NE(route[1], main.stops[1]) << "nobody turns back where there is a way on";
    EXPECT_TRUE(npc.TravelForward()) << "both exits lead away forward";
    taken.insert(route[1]);
    Pool::Despawn(npc.Object());
  }
  EXPECT_EQ(taken.size(), 2U) << "both other streets are taken";
}

TEST(Waypoint, SpreadsWalkersAcrossItsWidthAndListsOtherExits) {
  TestApp app;
  auto& waypoint = app.Add("Stop", {5, 0, 2}).Add<Waypoint>();
  waypoint.m_Width = 2;
  float least = 1;
  float most = -1;
  // A width of 2 gives offsets from -1 to 1 about x = 5. If they are spread evenly, each draw has
  // a 5% chance of falling beyond 0.9 on a given side, so 200 draws miss that side about once in
  // 28,000 runs.
  for (int i = 0; i < 200; ++i) {
    const Vec3 point = waypoint.GetPosition();
    EXPECT_FLOAT_EQ(point.z, 2);
    least = std::min(least, point.x - 5);
    most = std::max(most, point.x - 5);
  }
  EXPECT_LT(least, -0.9f);
  EXPECT_GT(most, 0.9f);
  EXPECT_GE(least, -1);
  EXPECT_LE(most, 1);

  auto& a = app.Add("A").Add<Waypoint>();
  auto& b = app.Add("B").Add<Waypoint>();
  waypoint.m_IntersectionExits = {&a, &b, &a};
  // `a` is listed twice, and both entries have to be left out.
  EXPECT_EQ(waypoint.IntersectionExitsBeside(&a), (std::vector<Ref<Waypoint>>{&b}));
}

TEST(NPCTrafficManager, SpawnsAtTheIntervalOfItsCurveAndTakesBackThoseWhoGoIn) {
  TestApp app;
  CoreManagers core(app);
  SceneObject& root = app.Add("Street");
  const Street street = BuildStreet(root, 3);
  auto& door = root.AddChild("Doors").AddChild("Door").Add<BuildingEnterence>();
  door.m_NextWaypoint = street.stops[1];
  door.m_PreviousWaypoint = street.stops[0];
  street[1].m_PreviousBuildingEnterence = &door;
  street[0].m_NextBuildingEnterence = &door;
  auto& crowd = root.Add<NPCTrafficManager>();
  crowd.m_NPCPrefabs = {Walker()};
  crowd.m_BuildingEnterencesRoot = root.Find("Doors");
  // Flat at 2 from end to end, so the interval is the same whatever the time of day.
  crowd.m_DailySpawnRate = Curve({{0, 2}, {1, 2}});
  crowd.m_TripLengthRange = {0, 1};
  int spawned = 0;
  for (int frame = 0; frame < 500; ++frame) {
    const size_t before = crowd.ActiveNPCs().size();
    app.Step();
    // A spawn is recognised by the list growing within one frame. That works because a walker is
    // indoors a few frames after it appears, long before the next one is due 100 frames later.
    if (crowd.ActiveNPCs().size() > before) ++spawned;
    for (const auto& npc : crowd.ActiveNPCs()) EXPECT_FALSE(Pool::IsWaiting(npc->Object()));
  }
  EXPECT_EQ(spawned, 5) << "one at once and one every 2 s of game time, over 10 s";
  EXPECT_LE(crowd.ActiveNPCs().size(), 1U) << "each walks in through the door within a few steps";
}

TEST(Movement, LoopsItsWaypointsOrStopsAtTheLast) {
  for (const bool loop : {true, false}) {
    TestApp app;
    SceneObject& root = app.Add("Route");
    const Street street = BuildStreet(root, 3);
    SceneObject& walker = root.AddChild("Walker");
    walker.Add<NavAgent>();
    auto& walk = walker.Add<movement>();
    walk.loop = loop;
    walk.stopDistance = 20;  // Every waypoint is within reach at once, so each frame advances.
    walk.waypoints = {street.stops[0], street.stops[1], street.stops[2]};
    std::set<int> visited;
    // Twelve frames are enough to go round three waypoints four times, or to run past the last and
    // show that the index stays put.
    for (int frame = 0; frame < 12; ++frame) {
      app.Step();
      visited.insert(walk.CurrentWaypointIndex());
    }
    if (loop) {
      EXPECT_EQ(visited, (std::set{0, 1, 2}));
    } else {
      EXPECT_EQ(walk.CurrentWaypointIndex(), 3) << "past the last, and there it stays";
      // The set is ordered, so its last element is the highest index seen in any frame.
      EXPECT_EQ(*visited.rbegin(), 3);
    }
  }
}

}  // namespace
}  // namespace aisle
