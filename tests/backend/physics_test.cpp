/*
 * Builds small scenes on a wide floor whose top is at y = 0, steps the app and measures where
 * things come to rest or what casts and triggers report. Bodies move as the app steps, while a
 * character moves when Walk calls Move after each step. Crates and characters have their origin at
 * the bottom, so one that stands on the floor reads y = 0. Tests that loop over cases mostly give
 * each a lane of its own along x, so that leftovers do not touch the next.
 */
#include "platform/physics.h"

#include "backend/bullet/bullet_physics.h"
#include "platform/pool.h"
#include "support/test_app.h"

namespace aisle {
namespace {

constexpr Layer kOtherLayer = GameLayer(0);
const Vec3 kCrateSize{0.6f, 0.3f, 0.4f};

// Keeps the colliders now inside. A second enter without a leave would add the same collider twice
// and so show in the size, while enters counts arrivals and is never lowered. onEnter runs after
// the collider is recorded, so a test can change the scene in the middle of a callback.
struct Sensor : Component, TriggerListener {
  void OnTriggerEnter(Collider& other) override {
    inside.push_back(&other);
    ++enters;
    if (onEnter) onEnter(other);
  }
  void OnTriggerLeave(Collider& other) override { std::erase(inside, &other); }

  std::vector<Collider*> inside;
  int enters = 0;
  std::function<void(Collider&)> onEnter;
};

struct Pusher : Component, CharacterHitListener {
  void OnCharacterHit(const CharacterHit& hit) override {
    RigidBody* body = hit.collider->Body();
    // The exact comparison with 0 passes level hits only, so the downward part of a walk never
    // presses on a crate. Fixed colliders have no body and are skipped.
    if (body && hit.moveDirection.y == 0) body->AddImpulse(hit.moveDirection * 1.1f);
  }
};

class PhysicsTest : public testing::Test {
 protected:
  PhysicsTest() {
    InstallBulletPhysics();
    floor = Block({0, -0.5f, 0}, {140, 1, 100});
  }

  Collider& Block(Vec3 centre, Vec3 size) { return app.Add("Block", centre).Add<BoxCollider>(size); }
  static void BuildCrate(SceneObject& object) {
    // Raising the box by half its height puts the object's origin at the centre of its underside.
    object.Add<BoxCollider>(kCrateSize, kUp * (kCrateSize.y / 2));
    object.Add<RigidBody>(3);
  }
  RigidBody& Crate(Vec3 position) {
    SceneObject& object = app.Add("Crate", position);
    BuildCrate(object);
    return *object.Get<RigidBody>();
  }
  CharacterController& Character(Vec3 position) { return app.Add("Character", position).Add<CharacterController>(); }
  /// Gives the greatest height on the way.
  float Walk(CharacterController& character, Vec3 velocity, float seconds) {
    float highest = 0;
    // The small slack keeps rounding in the summed time from adding a frame: a walk of exactly
    // kFrame makes one move.
    for (float time = 0; time < seconds - 0.001f; time += TestApp::kFrame) {
      app.Step();
      // The steady 2 units a second downwards hold the character to the ground. Move takes a
      // displacement, hence the frame time.
      character.Move((velocity - kUp * 2.f) * TestApp::kFrame);
      highest = std::max(highest, character.Object().Position().y);
    }
    return highest;
  }

  TestApp app;
  Ref<Collider> floor;
};

TEST_F(PhysicsTest, CastsFindTheNearestSurfaceOfEveryShape) {
  // The quarter turn lays the doubled side along z, so the near face is at 5 - 1 = 4. Ignoring
  // either the scale or the turn would give 4.5.
  app.Add("Box", {0, 1, 5}).SetLocalEuler({0, 90, 0}).SetLocalScale({2, 1, 1}).Add<BoxCollider>();
  app.Add("Sphere", {10, 1, 5}).Add<SphereCollider>(0.5f);
  app.Add("Capsule", {20, 1, 5}).Add<CapsuleCollider>(0.25f, 2.f);
  Block({10, 1, 9}, {40, 2, 1});
  const struct {
    float x, radius, distance;
  } cases[] = {{0, 0, 4},       {10, 0, 4.5f},    {20, 0, 4.75f},   {20.3f, 0, 8.5f},
               {0, 0.2f, 3.8f}, {10, 0.2f, 4.3f}, {20, 0.2f, 4.55f}};
  for (const auto& c : cases) {
    // The direction has length 3, yet distances are expected in world units. The distance is how
    // far the sphere's centre travels, so contact lies one radius further: 3.8 + 0.2 = 4 for the
    // box. At x = 20.3 the ray misses the capsule of radius 0.25 and meets the wall at 8.5.
    const auto hit = Physics::SphereCast({{c.x, 1, 0}, kForward * 3.f}, c.radius, 20);
    ASSERT_TRUE(hit) << c.x;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f) << c.x;
    EXPECT_TRUE(Near(hit->point, {c.x, 1, c.distance + c.radius}, 0.005f));
    EXPECT_TRUE(Near(hit->normal, -kForward, 0.01f));
    EXPECT_FALSE(Physics::SphereCast({{c.x, 1, 0}, kForward}, c.radius, c.distance - 0.01f));
  }
  // A shape that holds the start of the ray is not hit, so the wall behind is found.
  for (const float x : {0.f, 10.f, 20.f}) {
    EXPECT_NEAR(Physics::Raycast({{x, 1, 5}, kForward}, 20)->point.z, 8.5f, 1e-3f) << "from inside, at " << x;
  }
  EXPECT_TRUE(Physics::AnyInSphere({50, 0.19f, 30}, 0.2f));
  EXPECT_FALSE(Physics::AnyInSphere({50, 0.21f, 30}, 0.2f));
}

TEST_F(PhysicsTest, CastsSeeEveryChangeAtOnce) {
  SceneObject& parent = app.Add("Parent");
  Collider& box = parent.AddChild("Box", {0, 1, 5}).Add<BoxCollider>();
  // No step runs between a change and the next cast, so the cast itself must see moves, scales,
  // layers and switches.
  const auto seen = [](LayerMask layers = LayerMask::Castable(), Triggers triggers = Triggers::Hit) {
    return Physics::Raycast({kUp, kForward}, 10, layers, triggers).has_value();
  };
  EXPECT_TRUE(seen());
  parent.SetPosition({3, 0, 0});
  EXPECT_FALSE(seen());
  parent.SetPosition({});
  box.Object().SetLocalScale(Vec3(0));
  EXPECT_FALSE(seen());
  box.Object().SetLocalScale(Vec3(1)).SetLayer(Layer::IgnoreRaycast);
  EXPECT_FALSE(seen());
  box.SetTrigger(true);
  EXPECT_TRUE(seen(LayerMask::All()));
  EXPECT_FALSE(seen(LayerMask::All(), Triggers::Ignore));
  box.SetEnabled(false);
  EXPECT_FALSE(seen(LayerMask::All()));
}

TEST_F(PhysicsTest, AMovedTriggerMeetsFurnitureButNotTheFloorItStandsOn) {
  Collider& shelf = Block({3, 1, 0}, {1, 2, 1});
  auto& shelfSensor = shelf.Object().Add<Sensor>();
  SceneObject& piece = app.Add("Piece");
  piece.Add<RigidBody>().SetKinematic(true);
  auto& sensor = piece.Add<Sensor>();
  piece.AddChild("Zone").Add<BoxCollider>(Vec3(1), kUp * 0.5f).SetTrigger(true);
  // The shelf begins at x = 2.5 and the zone is 1 wide. At x = 2 they merely touch, which is no
  // overlap; a turn of 30 degrees widens the zone's reach to 0.68 and makes one. At 4.3, turned by
  // 45, the corner reaches 3.59, short of the shelf's end at 3.5.
  const struct {
    float x, yaw;
    size_t overlaps;
  } cases[] = {{0, 0, 0}, {2, 0, 0}, {2, 30, 1}, {2.02f, 0, 1}, {3, 0, 1}, {4.3f, 45, 0}};
  for (const auto& c : cases) {
    piece.SetPose({c.x, 0, 0}, Euler(0, c.yaw, 0));
    app.Step();
    EXPECT_EQ(sensor.inside.size(), c.overlaps) << c.x;
    EXPECT_EQ(shelfSensor.inside.size(), c.overlaps) << c.x;
  }
  // The three overlapping cases follow one another, so they are one stay with a single enter.
  EXPECT_EQ(sensor.enters, 1);
}

TEST_F(PhysicsTest, NoOverlapOutlastsItsColliders) {
  Collider& zone = Block({0, 2, 0}, Vec3(2)).SetTrigger(true);
  auto& sensor = zone.Object().Add<Sensor>();
  // Needed by the last ending: moving to this layer must end an overlap with the default one.
  Physics::SetLayersMeet(kOtherLayer, Layer::Default, false);
  const std::function<void(Collider&)> endings[] = {
      [](Collider& c) { c.SetEnabled(false); },
      [](Collider& c) { c.Object().SetActive(false); },
      [](Collider& c) { c.Object().Destroy(); },
      [](Collider& c) { c.Object().SetLocalScale(Vec3(0)); },
      [](Collider& c) { c.Object().SetLayer(kOtherLayer); },
  };
  for (const auto& end : endings) {
    Collider& visitor = Character({0, 1, 0});
    app.Step();
    // Exactly one visitor also proves that those of earlier rounds, some of which still exist,
    // stay out.
    EXPECT_EQ(sensor.inside, std::vector<Collider*>{&visitor});
    end(visitor);
    app.Step();
    EXPECT_TRUE(sensor.inside.empty());
  }

  Block({0, 2, 0}, Vec3(1));
  app.Step();
  zone.SetEnabled(false);
  // There is no step here: switching the zone off must report the leaves at once.
  EXPECT_TRUE(sensor.inside.empty());
  zone.SetEnabled(true);
  app.Step();
  EXPECT_EQ(sensor.inside.size(), 1U);

  zone.SetEnabled(false);
  Block({0, 2, 0}, Vec3(1));
  // Two blocks now lie in the zone, and the first enter switches it off. Neither may be left
  // recorded.
  sensor.onEnter = [&](Collider&) { zone.SetEnabled(false); };
  zone.SetEnabled(true);
  app.Step();
  EXPECT_TRUE(sensor.inside.empty());
}

TEST_F(PhysicsTest, AColumnOfFiftyBoxesSettlesAndSleeps) {
  std::vector<RigidBody*> crates;
  // Spaced 0.5 apart but only 0.3 high, the crates start with gaps and fall onto one another.
  for (int i = 0; i < 50; ++i) crates.push_back(&Crate({20, 0.5f + 0.5f * static_cast<float>(i), 10}));
  EXPECT_TRUE(app.RunUntil([&] { return std::ranges::all_of(crates, &RigidBody::IsSleeping); }, 30));
  for (const RigidBody* crate : crates) {
    const Bounds bounds = crate->Object().Get<Collider>()->WorldBounds();
    EXPECT_GT(bounds.min.y, -0.02f);
    // The column may topple; this rules out only crates flung far away.
    EXPECT_LT(glm::distance(Vec2(bounds.min.x, bounds.min.z), {20, 10}), 15);
  }
}

TEST_F(PhysicsTest, ThrownBoxesDoNotPassThinWalls) {
  Block({0, 5, 3}, {100, 10, 0.1f});
  std::vector<RigidBody*> crates;
  // Speeds from 4 to 44 in lanes 2 apart. At 60 steps a second the fastest would cover 0.7 units
  // in one step, seven times the wall's thickness, so checking end positions alone would miss the
  // wall.
  for (float speed = 4; speed < 45; speed += 2) {
    crates.push_back(&Crate({speed - 20, 1.5f, 0}));
    crates.back()->AddImpulse(kForward * speed * crates.back()->Mass());
  }
  app.Run(0.1f);
  EXPECT_NEAR(crates.front()->Velocity().z, 4, 0.05f);
  app.Run(3);
  for (const RigidBody* crate : crates) EXPECT_LT(crate->Object().Position().z, 3);
}

TEST_F(PhysicsTest, ASleepingBoxFallsWhenItsSupportGoes) {
  const std::function<void(SceneObject&)> removals[] = {
      [](SceneObject& support) { support.SetActive(false); },
      [](SceneObject& support) { support.SetPosition(support.Position() + kForward * 5.f); },
      [](SceneObject& support) { support.Get<Collider>()->SetTrigger(true); },
  };
  float x = 0;
  // Each removal is tried with a kinematic support and with one that is itself a free body. A
  // sleeping body does not move until woken, so each removal has to wake the crate above.
  for (const bool loose : {false, true}) {
    for (const auto& remove : removals) {
      x += 2;
      SceneObject& support = Crate({x, 0, 0}).SetKinematic(!loose).Object();
      RigidBody& top = Crate({x, 0.4f, 0});
      ASSERT_TRUE(app.RunUntil([&] { return top.IsSleeping(); }, 5));
      EXPECT_NEAR(top.Object().Position().y, kCrateSize.y, 0.01f);
      remove(support);
      app.Run(1);
      EXPECT_NEAR(top.Object().Position().y, 0, 0.01f) << x;
    }
  }
}

TEST_F(PhysicsTest, ABodyCanBeCarriedDroppedTeleportedAndPooled) {
  const Template crate("Crate", BuildCrate);
  SceneObject& hands = app.Add("Hands", {0, 1.5f, 0});
  auto& body = *Pool::Spawn<RigidBody>(crate, Vec3(0, 3, 0), Quat());
  SceneObject& object = body.Object();
  app.Run(0.2f);
  // Kinematic before it is parented, so that gravity does not pull it from the hands.
  body.SetKinematic(true);
  object.SetParent(&hands);
  object.SetLocalPosition({});
  hands.SetPosition({4, 1.5f, 0});
  app.Run(1);
  EXPECT_TRUE(Near(object.Position(), {4, 1.5f, 0}));

  object.SetParent(nullptr);
  body.SetKinematic(false);
  app.Run(4);
  EXPECT_TRUE(Near(object.Position(), {4, 0, 0}, 0.05f));
  object.SetPosition({8, 1, 0});
  app.Run(2);
  EXPECT_TRUE(Near(object.Position(), {8, 0, 0}, 0.05f));

  // Leaves the body with speed when it is despawned. The pool hands back the same object, which
  // must drop straight down at x = -4 with none of that speed left.
  body.AddImpulse({30, 0, 0});
  app.Step();
  Pool::Despawn(object);
  ASSERT_EQ(Pool::Spawn(crate, Vec3(-4, 1, 0), Quat()), &object);
  app.Run(2);
  EXPECT_TRUE(Near(object.Position(), {-4, 0, 0}, 0.05f));
}

TEST_F(PhysicsTest, CollidersBelowABodyFormItsShape) {
  SceneObject& table = app.Add("Table", {0, 2, 0});
  table.Add<RigidBody>();
  table.Add<BoxCollider>(Vec3(1, 0.1f, 1));
  // The foot reaches 0.25 + 0.25 = 0.5 below the table's origin, which is the resting height.
  // Without it only half the slab's 0.1 remains.
  Collider& foot = table.AddChild("Foot", {0, -0.25f, 0}).Add<BoxCollider>(Vec3(0.8f, 0.5f, 0.8f));
  app.Run(4);
  EXPECT_NEAR(table.Position().y, 0.5f, 0.01f);
  foot.SetEnabled(false);
  app.Run(2);
  EXPECT_NEAR(table.Position().y, 0.05f, 0.01f);
}

TEST_F(PhysicsTest, AnInterpolatedBodyMovesInEveryFrame) {
  RigidBody& crate = Crate({0, 20, 0});
  app.Run(0.2f);
  for (int frame = 0; frame < 20; ++frame) {
    const float before = crate.Object().Position().y;
    // Frames this short need not line up with physics steps; without interpolation some could show
    // no movement and others too much.
    App().Step(0.007f);
    EXPECT_NEAR(crate.Object().Position().y - before, crate.Velocity().y * 0.007f, 0.003f);
  }
}

TEST_F(PhysicsTest, TheCharacterSlidesAlongWallsAndStopsInCorners) {
  for (float x = 0; x < 10; ++x) Block({x, 1, 1}, {1, 2, 0.1f});
  Block({9, 1, 0}, {0.1f, 2, 10});
  auto& character = Character({});
  Walk(character, {3, 0, 3}, 2);
  // The wall's face is at z = 0.95 and the character stops 0.3 short of it. Sliding keeps the full
  // 3 units a second along x across the seams between blocks.
  EXPECT_TRUE(Near(character.Object().Position(), {6, 0, 0.65f}, 0.03f));
  EXPECT_TRUE(Near(character.Velocity(), {3, 0, 0}, 0.03f));
  EXPECT_TRUE(character.IsGrounded());
  Walk(character, {300, 0, 300}, 1);
  EXPECT_TRUE(Near(character.Object().Position(), {8.65f, 0, 0.65f}, 0.03f));
}

TEST_F(PhysicsTest, TheCharacterStepsUpOnlyWhatIsLowAndFixed) {
  const struct {
    float height, speed;
    bool loose, climbs;
  } cases[] = {{0.02f, 3, false, true}, {0.12f, 0.5f, false, true}, {0.12f, 6, false, true}, {0.22f, 3, false, true},
               {0.3f, 3, false, false}, {0.5f, 6, false, false},    {0.12f, 3, true, false}, {0.22f, 6, true, false}};
  float x = 0;
  for (const auto& c : cases) {
    x += 5;
    Collider& step = Block({x, c.height / 2, 6}, {3, c.height, 10});
    if (c.loose) step.Object().Add<RigidBody>(50);
    auto& character = Character({x, 0, 0});
    // The time is chosen so that each case walks 3 units. The step's face is at z = 1, so a
    // character that cannot climb stops at about 0.72.
    const float highest = Walk(character, kForward * c.speed, 3 / c.speed);
    EXPECT_NEAR(highest, c.climbs ? c.height : 0, 0.02f) << x;
    EXPECT_NEAR(character.Object().Position().z, c.climbs ? 3 : 0.72f, 0.1f) << x;
  }
}

TEST_F(PhysicsTest, TheCharacterPushesThroughBoxesWithoutClimbing) {
  for (float z = 1; z < 4; ++z) {
    // Gaps of 0.1 between crates leave no way through except by pushing.
    for (const float x : {-0.7f, 0.f, 0.7f}) Crate({x + z * 0.1f, 0, z});
  }
  Crate({0.1f, 0.5f, 0});  // Dropped inside the character.
  auto& character = Character({});
  character.Object().Add<Pusher>();
  EXPECT_LT(Walk(character, kForward * 3.f, 6), 0.05f);
  EXPECT_GT(character.Object().Position().z, 5);
}

TEST_F(PhysicsTest, TheCharacterLeavesOverlapsButNeverThroughAWall) {
  Block({0, 1, 1}, {10, 2, 0.1f});
  auto& character = Character({0, -0.2f, 0});
  Collider& car = Block({0, 0.8f, -2}, {2, 1.6f, 2});
  // The car closes in until its front passes the wall, leaving no room. The character must then
  // stay in the overlap, since its nearest way out would lie through the wall.
  for (float z = -2; z < 0.5f; z += 0.1f) {
    car.Object().SetPosition({0, 0.8f, z});
    Walk(character, {}, TestApp::kFrame);
    EXPECT_LT(character.Object().Position().z, 0.66f);
  }
  car.SetEnabled(false);
  Walk(character, {}, 1);
  EXPECT_NEAR(character.Object().Position().y, 0, 0.02f);

  Block({20, 1, 0}, {1, 2, 3});
  character.Object().SetPosition({20.1f, 0, 0});
  Walk(character, {}, 1);
  // The right side is nearest: its face at 20.5 plus 0.3 gives 20.8.
  EXPECT_TRUE(Near(character.Object().Position(), {20.8f, 0, 0}, 0.03f));
}

}  // namespace
}  // namespace aisle
