#include "backend/bullet/bullet_physics.h"
#include "backend/recast/recast_navigation.h"
#include "core/flow/game_keys.h"
#include "core/layers.h"
#include "core/people/character_customize.h"
#include "core/people/give_way.h"
#include "core/people/walk.h"
#include "core/save/save_manager.h"
#include "core/store/store_status.h"
#include "core/tutorial/onboarding_manager.h"
#include "customers/shoppers/customer.h"
#include "customers/shoppers/customer_manager.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "street/pedestrians/movement.h"
#include "street/pedestrians/npc.h"
#include "street/pedestrians/npc_traffic_manager.h"
#include "support/shipped_game.h"
#include "support/stroller.h"
#include "support/test_app.h"

namespace aisle {
namespace {

constexpr float kPlayerRadius = 0.28f;
constexpr float kPlayerHeight = 1.8f;

/// A person's body as the scene builds one: an agent, and a solid upright capsule that the player meets.
struct BodyKind {
  const char* name;
  float radius;  ///< Of the capsule; the agent keeps a little more.
  float height;
  float agentRadius;
};
constexpr BodyKind kShopper{"shopper", 0.24f, 1.7f, 0.28f};
constexpr BodyKind kPedestrian{"pedestrian", 0.3f, 1.75f, 0.3f};

/// The stick, held one way: walks the player's body as its controller does, pressed to the ground.
class Stick : public Component {
 public:
  Vec3 way{};
  float speed = 3;

 private:
  void Update() override {
    Object().Get<PersonalSpace>()->m_Pressing = way != Vec3();
    Object().Get<CharacterController>()->Move((way * speed - kUp) * Time::Delta());
  }
};

/// A floor along X, with whatever walls are asked for, and the player's body: its capsule and its personal space.
class Bumping : public testing::Test {
 protected:
  struct Block {
    Vec3 centre, size;
    Layer layer = layers::kWall;
  };

  void Build(Vec3 floorCentre, Vec3 floorSize, const std::vector<Block>& walls, Vec3 playerAt) {
    InstallBulletPhysics();
    InstallRecastNavigation();
    app.Add("Surface").Add<NavSurface>().m_Bounds = Bounds::Around({}, {30, 4, 12});
    app.Add("Floor", floorCentre).SetLayer(layers::kGround).Add<BoxCollider>(floorSize);
    for (const Block& wall : walls) {
      blocks.push_back(&app.Add("Wall", wall.centre).SetLayer(wall.layer).Add<BoxCollider>(wall.size));
    }
    player = app.Add("Player", playerAt).SetLayer(layers::kPlayer);
    player->Add<CharacterController>(kPlayerRadius, kPlayerHeight);
    player->Add<PersonalSpace>().m_Radius = kPlayerRadius;
    stick = player->Add<Stick>();
  }

  SceneObject& Person(const BodyKind& kind, Vec3 at, float yaw) {
    SceneObject& person = app.Add(kind.name, at).SetLayer(layers::kCharacter).SetLocalEuler({0, yaw, 0});
    auto& agent = person.Add<NavAgent>();
    agent.m_Speed = 1.2f;
    agent.m_Radius = kind.agentRadius;
    agent.m_StoppingDistance = 0.12f;
    person.Add<CapsuleCollider>(kind.radius, kind.height, Vec3(0, kind.height / 2, 0));
    person.Add<Stroller>();
    return person;
  }

  float Apart(const SceneObject& person) const {
    return glm::length((person.Position() - player->Position()) * Vec3(1, 0, 1));
  }
  /// The player's capsule overlaps none of the walls.
  bool ClearOfTheWalls() const {
    const Bounds body = player->Get<CharacterController>()->WorldBounds();
    return std::ranges::none_of(blocks, [&](const Ref<BoxCollider>& wall) {
      const Bounds solid = wall->WorldBounds();
      return Bounds{solid.min + 0.005f, solid.max - 0.005f}.Overlaps(body);
    });
  }

  TestApp app;
  Ref<SceneObject> player;
  Ref<Stick> stick;
  std::vector<Ref<BoxCollider>> blocks;
};

TEST_F(Bumping, ThePlayerIsHeldBackABodysWidthFromAPersonWhoStandsOrWalksOnEverySide) {
  Build({0, -0.5f, 0}, {30, 1, 6}, {}, {});
  // The person stands at the origin facing +X, or walks off that way; the player walks straight at its middle.
  const struct {
    const char* from;
    Vec3 start;
    Vec3 way;
  } sides[] = {
      {"behind", {-1.6f, 0, 0}, {1, 0, 0}},
      {"the side", {0, 0, -1.6f}, {0, 0, 1}},
      {"the front", {1.6f, 0, 0}, {-1, 0, 0}},
  };
  for (const BodyKind& kind : {kShopper, kPedestrian}) {
    const float touching = kPlayerRadius + kind.radius;
    for (const auto& side : sides) {
      for (const bool walking : {false, true}) {
        SCOPED_TRACE(testing::Message() << kind.name << (walking ? " walking" : " standing") << ", from "
                                        << side.from);
        SceneObject& person = Person(kind, {}, 90);
        player->SetPosition(side.start);
        app.Run(0.2f);
        if (walking) person.Get<Stroller>()->Go({12, 0, 0});
        stick->way = side.way;
        float closest = 1e9f;
        app.RunUntil(
            [&] {
              closest = std::min(closest, Apart(person));
              return false;
            },
            2);
        EXPECT_GE(closest, touching - 0.02f) << "the player went into the person";
        EXPECT_LE(closest, touching + 0.06f) << "the player came up against the person";
        if (!walking) {
          EXPECT_NEAR(Apart(person), touching, 0.03f) << "still held back, after two seconds of pushing";
        } else if (side.way.x > 0) {
          EXPECT_LT(player->Position().x, person.Position().x) << "following, not past";
          EXPECT_LE(Apart(person), touching + 0.1f) << "held close behind, at the person's pace";
        }
        stick->way = {};
        person.DestroyNow();
        app.Step();
      }
    }
  }
}

TEST_F(Bumping, APersonWhoWalksIntoAStandingPlayerPassesWithoutPushingThemIntoAWallOrShelf) {
  // A passage 1.2 m wide along X, too narrow to step round the player, who stands beside its left wall; someone comes
  // from behind, waits and backs off as the give-way has it, and at last goes on past.
  Build({0, -0.5f, 0}, {20, 1, 1.2f},
        {{{0, 1, -0.7f}, {20, 2, 0.2f}}, {{0, 1, 0.7f}, {20, 2, 0.2f}, layers::kFurniture}}, {0, 0, 0.15f});
  app.Run(0.3f);
  const Vec3 standing = player->Position();
  SceneObject& person = Person(kPedestrian, {-6, 0, 0}, 90);
  auto& stroller = *person.Get<Stroller>();
  stroller.Go({6, 0, 0});
  float furthest = 0;
  bool clear = true;
  const bool passed = app.RunUntil(
      [&] {
        furthest = std::max(furthest, glm::distance(player->Position(), standing));
        clear = clear && ClearOfTheWalls();
        return stroller.arrived;
      },
      GiveWay::kPatience + 15);
  EXPECT_TRUE(passed) << "stuck behind the player at " << person.Position().x;
  EXPECT_LT(furthest, 0.02f) << "the player was pushed along";
  EXPECT_TRUE(clear);
  EXPECT_FALSE(person.Get<Collider>()->IsTrigger()) << "solid again once past";

  // A player who walks into it from behind meanwhile is held back as before.
  stick->way = {1, 0, 0};
  float closest = 1e9f;
  app.RunUntil(
      [&] {
        closest = std::min(closest, Apart(person));
        return false;
      },
      3);
  EXPECT_GE(closest, kPlayerRadius + kPedestrian.radius - 0.02f);
}

TEST_F(Bumping, APersonWhoWantsTheSpotWhereThePlayerStandsWaitsBesideThemAndEndsItsWalkThere) {
  // The passage ends at a shelf, in front of which the player stands on the very spot that a shopper walks to.
  const Vec3 spot{2.55f, 0, 0.05f};
  const Vec3 target{2.65f, 0, 0};
  Build({-3.5f, -0.5f, 0}, {13, 1, 1.2f},
        {{{-3.5f, 1, -0.7f}, {13, 2, 0.2f}},
         {{-3.5f, 1, 0.7f}, {13, 2, 0.2f}},
         {{3.1f, 1, 0}, {0.2f, 2, 1.6f}, layers::kFurniture}},
        spot);
  app.Run(0.3f);
  for (const bool playerLeaves : {true, false}) {
    SCOPED_TRACE(playerLeaves ? "the player steps away" : "the player stays");
    player->SetPosition(spot);
    SceneObject& person = Person(kShopper, {-6, 0, 0}, 90);
    auto& stroller = *person.Get<Stroller>();
    stroller.Go(target);
    float besideFor = 0;
    bool clear = true;
    const auto beside = [&] {
      const float apart = Apart(person);
      return apart >= kPlayerRadius + kShopper.radius - 0.01f && apart < 1.2f;
    };
    // It comes up and waits beside the player, its walk not over (a walk that ended beside would leave the shopper to
    // take goods from a shelf that it does not stand at).
    app.RunUntil([&] { return beside() && glm::length(person.Get<NavAgent>()->Velocity()) < 0.05f; },
                 GiveWay::kPatience + 15);
    ASSERT_TRUE(beside());
    const bool waited = app.RunUntil(
        [&] {
          clear = clear && ClearOfTheWalls();
          if (beside()) besideFor += TestApp::kFrame;
          return stroller.arrived || besideFor >= (playerLeaves ? 2.f : GiveWay::kPatience / 2);
        },
        GiveWay::kPatience + 15);
    EXPECT_TRUE(waited && !stroller.arrived) << "its walk ended short of its target";
    if (playerLeaves) player->SetPosition(spot + Vec3(-1.5f, 0, 0));
    const bool ended = app.RunUntil(
        [&] {
          clear = clear && ClearOfTheWalls();
          return stroller.arrived;
        },
        GiveWay::kPatience + 15);
    EXPECT_TRUE(ended) << "its walk never ended";
    EXPECT_LT(glm::distance(person.Position() * Vec3(1, 0, 1), target), 0.3f) << "it ended its walk on its target";
    if (!playerLeaves) {
      EXPECT_LT(glm::distance(player->Position(), spot), 0.35f) << "the player was shoved away";
    }
    EXPECT_TRUE(clear);
    person.DestroyNow();
  }
}

TEST_F(Bumping, SomeoneJostledIntoThePlayerPushesThemNoFurtherThanAWall) {
  // Whatever puts a body into the player's, the player only gives way as far as the wall behind it.
  Build({0, -0.5f, 0}, {20, 1, 4}, {{{0, 1, 0.5f}, {4, 2, 0.2f}, layers::kFurniture}}, {0, 0, 0.1f});
  app.Run(0.3f);
  SceneObject& person = Person(kShopper, {0, 0, -0.2f}, 0);
  for (int i = 0; i < 50; ++i) {
    person.SetPosition({0, 0, -0.2f + 0.01f * static_cast<float>(i)});
    app.Step();
    ASSERT_TRUE(ClearOfTheWalls()) << "pushed into the shelf after " << i << " frames";
  }
}

/// The shipped store, past its tutorial, open, with the street's life and the first customers about.
struct ShippedStreet : ShippedGame {
  ShippedStreet() {
    Enter(GameKeys::Scene_Menu);
    The<SaveManager>().Onboarding->Step = OnboardingManager::StepCount;
    The<SaveManager>().Save();
    Enter(GameKeys::Scene_GamePlay);
    The<StoreStatus>().SetIsOpen(true);
  }
};

TEST_F(ShippedStreet, ThePlayersBodyMeetsEveryPersonInTheStreetAndTheStore) {
  const auto& crowd = The<NPCTrafficManager>();
  const auto& customers = The<CustomerManager>();
  for (float left = 60; left > 0 && (crowd.ActiveNPCs().empty() || customers.ActiveCustomers().empty());
       left -= TestApp::kFrame) {
    App().Step(TestApp::kFrame);
  }
  std::vector<std::pair<std::string, Ref<SceneObject>>> people;
  for (const auto& npc : crowd.ActiveNPCs()) people.emplace_back("a pedestrian", &npc->Object());
  for (const auto& customer : customers.ActiveCustomers()) people.emplace_back("a customer", &customer->Object());
  for (const auto& walker : Scenes::FindAll<movement>()) people.emplace_back("the brisk walker", &walker->Object());
  for (const auto& spot : Scenes::FindAll<CharacterSpawner>()) people.emplace_back("a bystander", &spot->Object());
  for (const char* kind : {"a pedestrian", "a customer", "the brisk walker", "a bystander"}) {
    EXPECT_TRUE(std::ranges::count(people, kind, &std::pair<std::string, Ref<SceneObject>>::first) > 0)
        << "no sign of " << kind;
  }
  const LayerMask meets = Physics::LayersMeeting(layers::kPlayer);
  for (const auto& [kind, person] : people) {
    // What the player's controller walks into: solid colliders of the layers that it meets.
    const auto found = Physics::Overlapping(Volume::Sphere(person->Position() + kUp, 0.05f), meets, Triggers::Ignore);
    EXPECT_TRUE(std::ranges::any_of(found, [&](const Ref<Collider>& collider) {
      return collider->Object().IsWithin(*person);
    })) << kind << " at " << person->Position().x << ", " << person->Position().z << " lets the player through";
  }
}

}  // namespace
}  // namespace aisle
