#include "core/people/give_way.h"

#include "backend/recast/recast_navigation.h"
#include "core/people/walk.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "street/pedestrians/npc.h"
#include "street/pedestrians/waypoint.h"
#include "support/stroller.h"
#include "support/test_app.h"

namespace aisle {
namespace {

constexpr float kPlayerRadius = 0.28f;

/// A pavement along X, 3 m wide (or as wide as asked), with the player standing in its middle at the origin.
class GivingWay : public testing::Test {
 protected:
  explicit GivingWay(float width = 3) {
    InstallRecastNavigation();
    app.Add("Surface").Add<NavSurface>().m_Bounds = Bounds::Around({}, {30, 4, 12});
    app.Add("Pavement", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(30, 1, width));
    auto& space = app.Add("Player").Add<PersonalSpace>();
    space.m_Radius = kPlayerRadius;
    player = &space.Object();
  }

  NavAgent& Body(SceneObject& person, float speed) {
    auto& agent = person.Add<NavAgent>();
    agent.m_Speed = speed;
    agent.m_Radius = 0.25f;
    agent.m_StoppingDistance = 0.2f;
    return agent;
  }

  /// Runs until `done`, and gives the least distance between the centres seen meanwhile.
  float Closest(SceneObject& person, const std::function<bool()>& done, float seconds, bool* finished = nullptr) {
    float closest = 1e9f;
    const bool ended = app.RunUntil(
        [&] {
          const Vec3 apart = (person.Position() - player->Position()) * Vec3(1, 0, 1);
          closest = std::min(closest, glm::length(apart));
          return done();
        },
        seconds);
    if (finished) *finished = ended;
    return closest;
  }

  TestApp app;
  SceneObject* player = nullptr;
};

TEST_F(GivingWay, APedestrianAndAShopperWalkRoundAPlayerWhoStandsInTheirWay) {
  // A pedestrian on its waypoints, and someone walking to a point, each straight at the player, from either side.
  auto& far = app.Add("Far", {10, 0, 0}).SetLocalEuler({0, 90, 0}).Add<Waypoint>();
  far.m_Width = 0;
  auto& back = app.Add("Back", {-10, 0, 0}).SetLocalEuler({0, 90, 0}).Add<Waypoint>();
  far.m_PreviousWaypoint = &back;
  back.m_NextWaypoint = &far;
  const float clear = 0.25f + kPlayerRadius + GiveWay::kMargin;

  auto& pedestrian = app.Add("Pedestrian", {-8, 0, 0});
  Body(pedestrian, 1.6f);
  pedestrian.Add<NPC>();
  auto& navigator = pedestrian.Add<WaypointNavigator>();
  navigator.SetupTravel(&far, true, 0, 1.6f);
  bool passed = false;
  const float pedestrianClosest = Closest(
      pedestrian, [&] { return pedestrian.Position().x > 9; }, 20, &passed);
  EXPECT_TRUE(passed) << "stuck at " << pedestrian.Position().x;
  EXPECT_GE(pedestrianClosest, clear - 0.03f);
  EXPECT_NEAR(pedestrian.Get<NavAgent>()->Speed(), 1.6f, 1e-5f) << "its own pace, once past";

  auto& shopper = app.Add("Shopper", {8, 0, 0.1f});
  Body(shopper, 1.2f);
  auto& stroller = shopper.Add<Stroller>();
  stroller.Go({-8, 0, 0});
  const float shopperClosest = Closest(
      shopper, [&] { return stroller.arrived; }, 25, &passed);
  EXPECT_TRUE(passed);
  EXPECT_GE(shopperClosest, clear - 0.03f);
  EXPECT_NEAR(shopper.Get<NavAgent>()->Speed(), 1.2f, 1e-5f);
  std::printf("closest, centre to centre: pedestrian %.2f m, shopper %.2f m (bodies touch at %.2f)\n",
              pedestrianClosest, shopperClosest, 0.25f + kPlayerRadius);
}

TEST_F(GivingWay, AStepRoundToAPointThatSomethingIsSetDownOnStillEndsTheWalk) {
  // The shopper steps round the player; a box is then set down on the point that it steps round by, so that it can
  // only come as near as the box allows. Its walk must go on from there, not wait for the point for good.
  auto& shopper = app.Add("Shopper", {8, 0, 0.1f});
  auto& agent = Body(shopper, 1.2f);
  auto& stroller = shopper.Add<Stroller>();
  const Vec3 target{-8, 0, 0};
  stroller.Go(target);
  const bool stepping = app.RunUntil([&] { return glm::distance(agent.Destination(), target) > 1; }, 10);
  ASSERT_TRUE(stepping) << "it never stepped round";
  app.Add("Box", agent.Destination() + Vec3(0, 0.3f, 0)).Add<NavObstacle>(Vec3(1.2f, 0.6f, 1.2f));
  EXPECT_TRUE(app.RunUntil([&] { return stroller.arrived; }, 30)) << "held at " << shopper.Position().x << ", "
                                                                   << shopper.Position().z;
  EXPECT_LT(glm::distance(shopper.Position() * Vec3(1, 0, 1), target), 0.3f);
}

class GivingWayInANarrowPassage : public GivingWay {
 protected:
  GivingWayInANarrowPassage() : GivingWay(1.2f) {}
};

TEST_F(GivingWayInANarrowPassage, AShopperWaitsForAPlayerWhoBlocksItAndGoesOnOnceTheyMove) {
  auto& shopper = app.Add("Shopper", {6, 0, 0});
  Body(shopper, 1.2f);
  auto& stroller = shopper.Add<Stroller>();
  stroller.Go({-6, 0, 0});
  // Waiting, or backing off, until its patience runs out.
  const float closest = Closest(
      shopper, [] { return false; }, GiveWay::kPatience - 1);
  EXPECT_FALSE(stroller.arrived);
  EXPECT_GE(closest, GiveWay::kKeepClear - 0.1f);
  EXPECT_GT(shopper.Position().x, GiveWay::kKeepClear - 0.1f) << "it waits, or backs off, on its own side";

  player->SetPosition({0, 4, 0});  // Up and away: on a ladder, say.
  EXPECT_TRUE(app.RunUntil([&] { return stroller.arrived; }, 15));
}

TEST_F(GivingWayInANarrowPassage, NobodyWaitsForGoodForAPlayerWhoNeverMoves) {
  auto& shopper = app.Add("Shopper", {6, 0, 0});
  Body(shopper, 1.2f);
  auto& stroller = shopper.Add<Stroller>();
  stroller.Go({-6, 0, 0});
  EXPECT_TRUE(app.RunUntil([&] { return stroller.arrived; }, GiveWay::kPatience + 20));
}

}  // namespace
}  // namespace aisle
