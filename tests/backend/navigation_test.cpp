#include "platform/navigation.h"

#include "backend/recast/recast_navigation.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "support/test_app.h"

namespace aisle {
namespace {

constexpr float kKerb = 0.12f;

float Length(const std::vector<Vec3>& corners) {
  float length = 0;
  // A path of no corners or one has length zero.
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

/// How far the point stands outside the volume, seen from above; below zero inside.
float Outside(const Volume& volume, Vec3 point) {
  // Turns the point into the volume's own axes, then measures how far it lies past each face. With
  // half sizes 1 and 0.3, a local point (1.2, 0, 0.1) gives 0.2 in x and -0.2 in z, so the result
  // is 0.2. Beyond a corner this is the larger of the two gaps, not the straight distance.
  const Vec3 local = glm::abs(glm::inverse(volume.pose.rotation) * (point - volume.pose.position)) - volume.halfSize;
  return std::max(local.x, local.z);
}

/// A wall runs along z = 0 with a doorway of 1.2 m at x = 0. Below z = -10 lies a road, a kerb lower.
class NavigationTest : public testing::Test {
 protected:
  NavigationTest() {
    InstallRecastNavigation();
    // The surface covers x from -35 to 35 and z from -25 to 25.
    app.Add("Surface").Add<NavSurface>().m_Bounds = Bounds::Around({}, {70, 4, 50});
    // One metre thick and centred at -0.62, so its top is the road at -0.12. The next block covers
    // z from -10 to 25 with its top at 0.
    Block({0, -0.5f - kKerb, 0}, {70, 1, 50});
    Block({0, -0.5f, 7.5f}, {70, 1, 35});
    // Reaches from x = -40.6 to -0.6. Its twin starts at 0.6, which leaves the doorway, and the
    // last block closes it above 2.2 m.
    Block({-20.6f, 1.5f, 0}, {40, 3, 0.1f});
    Block({20.6f, 1.5f, 0}, {40, 3, 0.1f});
    Block({0, 2.6f, 0}, {1.2f, 0.8f, 0.1f});
  }

  void Block(Vec3 centre, Vec3 size) { app.Add("Block", centre).Add<BoxCollider>(size); }
  // `size` is the extent along x and z before the turn by `yaw`, in degrees.
  NavObstacle& Furniture(Vec3 position, Vec2 size, float yaw = 0) {
    return app.Add("Furniture", position).SetLocalEuler({0, yaw, 0}).Add<NavObstacle>(Vec3(size.x, 2, size.y), kUp);
  }
  NavAgent& Agent(Vec3 position) { return *agents.emplace_back(&app.Add("Agent", position).Add<NavAgent>()); }
  static bool Arrived(const NavAgent* agent) {
    // Measured to the reachable destination, so an agent stopped by a barrier counts as arrived.
    return glm::distance(agent->Object().Position(), agent->Destination()) <= agent->StoppingDistance();
  }
  bool AllArrive(float seconds) {
    return app.RunUntil([&] { return std::ranges::all_of(agents, Arrived); }, seconds);
  }

  TestApp app;
  std::vector<NavAgent*> agents;
};

TEST_F(NavigationTest, AWalkGoesThroughTheDoorwayAndUpTheKerb) {
  const Vec3 start{-8, -kKerb, -14};
  const Vec3 target{-8, 0, 6};
  NavAgent& agent = Agent(start);
  agent.m_StoppingDistance = 0;
  // Asked for a metre above the floor, the destination must settle on the floor itself.
  agent.SetDestination(target + kUp);
  EXPECT_TRUE(Near(agent.Destination(), target));
  const auto corners = agent.PathCorners();
  EXPECT_TRUE(Near(corners.front(), start));
  EXPECT_TRUE(Near(corners.back(), target));
  // The shortest way bends round the near door post. Through x = -0.3 it is about 16.0 m to the
  // wall and 9.8 m beyond it.
  EXPECT_NEAR(Length(corners), 25.7f, 0.4f);

  app.Run(1);
  EXPECT_NEAR(glm::length(agent.Velocity()), agent.Speed(), 0.01f);
  EXPECT_TRUE(AllArrive(17));
  EXPECT_TRUE(Near(agent.Object().Position(), target));
  app.Step(2);
  EXPECT_EQ(agent.Velocity(), Vec3());
}

TEST_F(NavigationTest, AislesOfOneMetreStayOpenAtAnyAngle) {
  for (float yaw = 0; yaw < 180; yaw += 7.5f) {
    // The aisle shifts a little with every turn, so positions vary as well as angles.
    const Vec3 middle{10 + yaw * 0.013f, 0, 12 + yaw * 0.007f};
    const Vec3 along = Euler(0, yaw, 0) * kForward;
    const Vec3 across = Euler(0, yaw, 0) * kRight;
    // The pieces are 1 m wide with centres 1 m to either side, which leaves 1 m between them.
    // Their 8 m length lies within the 10 m walk, so going round them would be longer than the
    // length allowed.
    NavObstacle& left = Furniture(middle - across, {1, 8}, yaw);
    NavObstacle& right = Furniture(middle + across, {1, 8}, yaw);
    EXPECT_NEAR(Length(Navigation::FindPath(middle - along * 5.f, middle + along * 5.f)), 10, 0.05f) << yaw;
    // The piece's own edge is 0.5 m from its centre; the rest must be clearance.
    EXPECT_GT(glm::distance(*Navigation::NearestPoint(middle + across), middle + across), 0.6f) << yaw;
    // One piece is disabled and the other destroyed. Both ways must free the floor, as the next
    // pair overlaps this one.
    left.SetEnabled(false);
    right.Object().DestroyNow();
  }
}

TEST_F(NavigationTest, TheDestinationFollowsWhatCanBeReached) {
  // At 80 m it is longer than the floor is wide, so there is no way round. Its near face is at 4.9
  // and agents keep 0.25 m off, hence 4.65 below, and 6.65 once it has moved to z = 7.
  NavObstacle& barrier = Furniture({0, 0, 5}, {80, 0.2f});
  NavAgent& agent = Agent({0, 0, -5});
  agent.SetDestination({3, 0, 10});
  EXPECT_TRUE(Near(agent.Destination(), {3, 0, 4.65f}, 0.1f));
  app.Run(1);
  barrier.Object().SetPosition({0, 0, 7});
  app.Run(0.3f);
  EXPECT_TRUE(Near(agent.Destination(), {3, 0, 6.65f}, 0.1f));
  barrier.SetEnabled(false);
  // The point first asked for is remembered, so it comes back without another SetDestination().
  EXPECT_TRUE(Near(agent.Destination(), {3, 0, 10}));
  // Two metres of furniture close the 1.2 m doorway. The wall's face at -0.05 less the clearance
  // gives -0.3.
  Furniture({}, {2, 1});
  EXPECT_TRUE(Near(agent.Destination(), {3, 0, -0.3f}, 0.1f));
  EXPECT_TRUE(AllArrive(5));

  agent.SetDestination({500, 0, -5});
  EXPECT_TRUE(Near(agent.Destination(), {35, 0, -5}, 0.1f));
}

TEST_F(NavigationTest, FurnitureAgainstAWallSendsNobodyThroughIt) {
  NavAgent& buried = Agent({10, 0, 0.4f});
  NavAgent& visitor = Agent({5, 0, 5});
  buried.SetDestination({10, 0, 5});
  visitor.SetDestination({10, 0, 0.4f});
  // Covers z from 0.05 to 1.55, flush with the wall. For an agent at z = 0.4 the free floor behind
  // the wall, at about -0.3, is nearer than the floor in front, at about 1.8, so picking simply
  // the nearest point would send it through.
  Furniture({10, 0, 0.8f}, {4, 1.5f});
  EXPECT_GT(visitor.Destination().z, 0);
  for (int frame = 0; frame < 300; ++frame) {
    const Vec3 before = buried.Object().Position();
    app.Step();
    ASSERT_GT(buried.Object().Position().z, 0);
    // A step of 5 cm at most per frame rules out a jump to free ground.
    ASSERT_TRUE(Near(buried.Object().Position(), before, 0.05f));
  }
  // With no time left to run, this checks that they have already arrived.
  EXPECT_TRUE(AllArrive(0));
  EXPECT_TRUE(Near(buried.Object().Position(), {10, 0, 5}, 0.1f));
}

TEST_F(NavigationTest, AgentsThatWantOneSpotEndUpBesideIt) {
  const Vec3 spot{5, 0, 5};
  for (float i = 0; i < 8; ++i) Agent(spot + Euler(0, i * 45, 0) * kForward * 3.f).SetDestination(spot);
  EXPECT_TRUE(AllArrive(10));
  // They cannot all stand on the spot, so standing within a metre of it is enough.
  for (const NavAgent* agent : agents) EXPECT_TRUE(Near(agent->Object().Position(), spot, 1));
}

TEST_F(NavigationTest, StandingAgentsAreWalkedAroundOrPassedButNeverShoved) {
  const NavAgent& inTheOpen = Agent({0, 0, 5});
  const NavAgent& inTheDoorway = Agent({});
  NavAgent& walker = Agent({0, 0, 9});
  walker.SetDestination({0, 0, -3});
  float closest = 10;
  EXPECT_TRUE(app.RunUntil(
      [&] {
        // Sampled whenever the condition is tested, so it keeps the smallest distance over the
        // walk and not just the last.
        closest = std::min(closest, glm::distance(walker.Object().Position(), inTheOpen.Object().Position()));
        return Arrived(&walker);
      },
      13));
  EXPECT_GT(closest, 0.45f);
  EXPECT_TRUE(Near(walker.Object().Position(), {0, 0, -3}, 0.1f));
  // Exact equality: the slightest push would fail.
  EXPECT_EQ(inTheOpen.Object().Position(), Vec3(0, 0, 5));
  EXPECT_EQ(inTheDoorway.Object().Position(), Vec3());
}

TEST_F(NavigationTest, TwoCrowdsGetThroughOneDoorway) {
  std::vector<Vec3> targets;
  for (const float side : {-1.f, 1.f}) {
    for (float x = -2.5f; x < 3; ++x) {
      // Gives 30 agents a side. Those nearest the wall go farthest: with side 1, z = 2 goes to -7
      // and z = 6 to -3, so ranks need not overtake. Targets are added in the order of the agents,
      // which the index below relies on.
      for (float z = 2; z < 7; ++z) Agent({x, 0, z * side}).SetDestination(targets.emplace_back(x, 0, (z - 9) * side));
    }
  }
  EXPECT_TRUE(AllArrive(40));
  for (size_t i = 0; i < agents.size(); ++i) EXPECT_TRUE(Near(agents[i]->Object().Position(), targets[i], 0.9f));
}

TEST_F(NavigationTest, EveryWalkEndsWhileFurnitureIsMovedAbout) {
  uint32_t state = 1;
  const auto between = [&](float low, float high) {
    state = state * 1664525 + 1013904223;
    // The upper 24 bits of the state make a fraction from 0 to just under 1. The first state is
    // 1015568748, which gives about 0.236, or -10.5 between -20 and 20.
    return low + (high - low) * static_cast<float>(state >> 8) / (1 << 24);
  };
  const auto anywhere = [&] { return Vec3(between(-20, 20), 0, between(-8, 22)); };
  std::vector<NavObstacle*> pieces;
  for (int i = 0; i < 200; ++i) pieces.push_back(&Furniture(anywhere(), {between(0.5f, 3), 0.6f}, between(0, 180)));
  for (int i = 0; i < 60; ++i) Agent(anywhere());
  for (int round = 0; round < 3; ++round) {
    std::vector<Vec3> targets;
    for (NavAgent* agent : agents) agent->SetDestination(targets.emplace_back(anywhere()));
    for (int i = 0; i < 10; ++i) {
      app.Run(0.5f);
      // Takes pieces 0 to 29 over the three rounds, each once. Even ones land on an agent and odd
      // ones on an agent's destination.
      pieces[round * 10 + i]->Object().SetPosition(i % 2 ? agents[i]->Destination() : agents[i]->Object().Position());
    }
    EXPECT_TRUE(AllArrive(90)) << round;
    for (size_t i = 0; i < agents.size(); ++i) {
      // Checked against the point asked for, since Destination() may have moved. An agent that
      // gave up far away would still have a long path left.
      EXPECT_LT(Length(Navigation::FindPath(agents[i]->Object().Position(), targets[i])), 1.5f) << round << ' ' << i;
    }
  }
}

TEST_F(NavigationTest, FurnitureSetDownOnAStandingAgentSendsItOutAndOnToItsTarget) {
  struct Case {
    Vec2 offset;  ///< Of the furniture from the agent.
    Vec2 size;
    float yaw;
  };
  const Case cases[] = {{{}, {2, 0.6f}, 0}, {{0, 0.2f}, {2, 0.6f}, 0}, {{}, {3, 1}, 45}, {{0.4f, 0}, {0.5f, 3}, 90}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // Cases stand 8 m apart, so furniture left from one does not reach the next.
    const Vec3 target{-12 + 8.f * static_cast<float>(i), 0, 6};
    NavAgent& arrived = Agent(target - kRight * 2.f);
    arrived.SetDestination(target);
    NavAgent& idle = Agent(target + kForward * 4.f);
    NavAgent& planner = Agent(target + kForward * -4.f);
    planner.m_PlanOnly = true;
    ASSERT_TRUE(AllArrive(5)) << i;
    ASSERT_TRUE(Near(arrived.Object().Position(), target, arrived.StoppingDistance())) << i;

    const auto furnitureOn = [&](const NavAgent& agent) {
      const Vec3 at = agent.Object().Position() + Vec3(c.offset.x, 0, c.offset.y);
      return Furniture(at, c.size, c.yaw).WorldVolume();
    };
    const Volume onArrived = furnitureOn(arrived);
    const Volume onIdle = furnitureOn(idle);
    const Vec3 idleWas = idle.Object().Position();
    furnitureOn(planner);
    // Taken after all three pieces are down and before the step, while the idle agent has not yet
    // moved.
    const Vec3 freeNearIdle = *Navigation::NearestPoint(idleWas);
    app.Step();
    EXPECT_TRUE(arrived.IsWalking()) << i;
    EXPECT_TRUE(idle.IsWalking()) << i;
    EXPECT_FALSE(planner.IsWalking()) << i;
    EXPECT_TRUE(app.RunUntil([&] { return std::ranges::none_of(agents, &NavAgent::IsWalking); }, 5)) << i;
    EXPECT_TRUE(AllArrive(0)) << i;

    // Out of the furniture and its clearance, at the nearest free point, from where the target is as near as can be.
    for (const auto& [agent, furniture] : {std::pair(&arrived, onArrived), std::pair(&idle, onIdle)}) {
      const Vec3 at = agent->Object().Position();
      EXPECT_GT(Outside(furniture, at), 0.15f) << i;
      // A point that is its own nearest free point lies on walkable ground.
      EXPECT_TRUE(Near(*Navigation::NearestPoint(at), at, 0.01f)) << i;
    }
    EXPECT_TRUE(Near(idle.Object().Position(), freeNearIdle, 0.15f)) << i;
    // Leaving the furniture is not enough for this one: it must end at the free point nearest its
    // target.
    EXPECT_LT(glm::distance(arrived.Object().Position(), *Navigation::NearestPoint(target)), 0.15f) << i;
    EXPECT_LT(Length(Navigation::FindPath(arrived.Object().Position(), target)), 1.5f) << i;
    EXPECT_EQ(planner.Object().Position(), target + kForward * -4.f) << i;
    // Drops only the pointers. The agents stay in the app, but later cases no longer wait for
    // them.
    agents.clear();
  }
}

TEST_F(NavigationTest, AnAgentThatStoppedShortForWantOfAWayWalksOnWhenOneOpens) {
  NavObstacle& barrier = Furniture({0, 0, 5}, {80, 0.2f});
  NavAgent& agent = Agent({0, 0, -5});
  const NavAgent& bystander = Agent({-3, 0, 3});
  agent.SetDestination({3, 0, 10});
  const auto standing = [&] { return !agent.IsWalking(); };
  ASSERT_TRUE(app.RunUntil(standing, 15));
  EXPECT_TRUE(Near(agent.Object().Position(), {3, 0, 4.65f}, 0.15f));
  // Other changes leave it where it made do.
  Furniture({-10, 0, -5}, {1, 1});
  app.Step();
  EXPECT_FALSE(agent.IsWalking());

  barrier.SetEnabled(false);
  // One step must be enough for the agent to notice the opening.
  app.Step();
  EXPECT_TRUE(agent.IsWalking());
  ASSERT_TRUE(app.RunUntil(standing, 10));
  EXPECT_TRUE(Near(agent.Object().Position(), {3, 0, 10}, agent.StoppingDistance()));
  EXPECT_EQ(bystander.Object().Position(), Vec3(-3, 0, 3));
}

TEST_F(NavigationTest, APooledAgentStartsAfreshWhereItsObjectStands) {
  const Template person("Person", [](SceneObject& object) { object.Add<NavAgent>(); });
  NavAgent* agent = Pool::Spawn<NavAgent>(person, Vec3(5, 0, 5), Quat());
  agent->SetDestination({15, 0, 5});
  app.Run(1);
  Pool::Despawn(*agent);
  // The same agent must come back, or the checks below would say nothing about state left over
  // from its first use.
  ASSERT_EQ(Pool::Spawn<NavAgent>(person), agent);
  agent->Object().SetPosition({-5, 0, -5});
  app.Run(1);
  // The old destination at x = 15 would have pulled it away within this second.
  EXPECT_TRUE(Near(agent->Object().Position(), {-5, 0, -5}));
  EXPECT_TRUE(Arrived(agent));

  agent->SetDestination({-5, 0, 5});
  // Moved by hand after the destination was set, it must walk back from here, not from where it
  // stood before.
  agent->Object().SetPosition({-5, 0, 7});
  app.Run(2);
  EXPECT_TRUE(Near(agent->Object().Position(), {-5, 0, 5}, 0.1f));
}

TEST_F(NavigationTest, APlanningAgentStaysPutAndItsPathFollowsItsObject) {
  NavAgent& guide = Agent({5, 0, -5});
  guide.m_PlanOnly = true;
  guide.SetDestination({5, 0, 5});
  app.Run(1);
  EXPECT_EQ(guide.Object().Position(), Vec3(5, 0, -5));
  EXPECT_GT(guide.PathCorners().size(), 2U);
  guide.Object().SetPosition({-12, 0, 20});
  // Asked without a step in between, the path must already start at the new place, from which the
  // way is straight.
  EXPECT_EQ(guide.PathCorners().size(), 2U);
}

}  // namespace
}  // namespace aisle
