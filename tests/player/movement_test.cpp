/*
 * Drives the player's walking, looking, jumping and pushing with fed touch, key and mouse events,
 * and checks the body's resulting position and angles. Helpers reduce a run of frames to one
 * number, such as a settled speed or a jump's apex, and Swipe plays a whole finger gesture. A key
 * fed once as pressed stays held, so later parts of a test go on walking without a new event.
 * Expected angles come from the fixture's 0.2 degrees per pixel.
 */
#include "player/controller/basic_rigid_body_push.h"
#include "player/input/touch_controls.h"
#include "player/player_fixture.h"

namespace aisle {
namespace {

class Movement : public PlayerTest {
 protected:
  // The stick's centre in pixels from the bottom left corner. The stick is 200 wide, so a finger
  // 100 pixels from here is at its edge.
  static inline const Vec2 kStick{150, 150};

  Joystick& AddStick() {
    return *hud->Build("Stick",
                       [](SceneObject& stick) {
                         stick.Add<UiRect>().Pin(anchor::kBottomLeft, kStick).SetSize({200, 200});
                         stick.AddChild("Handle").Add<UiRect>();
                         // The sign of the range makes no difference: the handle still follows the
                         // finger, up to half the 100-pixel radius, which is 50.
                         stick.Add<FixedJoystick>().SetHandleRange(-0.5f);
                       })
                .Get<Joystick>();
  }
  // The first second lets the speed settle, so the distance covered in the next one is the speed
  // in metres per second. Height counts too, so the ground must be level.
  float SettledSpeed() {
    app.Run(1);
    const Vec3 from = body->Position();
    app.Run(1);
    return glm::distance(from, body->Position());
  }
  float JumpApex() {
    EventManager::Get().OnJump();
    float apex = 0;
    // The height is read before a frame is stepped, and the highest reading wins. Seventy frames
    // also see the body down again, which the landing check after the first call relies on.
    for (int i = 0; i < 70; ++i, app.Step()) apex = std::max(apex, body->Position().y);
    return apex;
  }
  /// Drags a finger over half a second of frames of those lengths, lifts it, and lets the view settle.
  void Swipe(Vec2 from, Vec2 by, std::vector<float> frames = {0.02f}, FingerEvent::Kind end = FingerEvent::Up) {
    size_t frame = 0;
    // Frame lengths are taken in turn and start over at the end of the list, so {0.008, 0.06,
    // 0.02} gives an uneven rate. The list must not be empty, since its size is a divisor.
    const auto step = [&] { App().Step(frames[frame++ % frames.size()]); };
    Input::Feed(FingerEvent{FingerEvent::Down, 7, from});
    // The press gets a frame of its own before the clock is read, so the drag starts with the
    // finger already down.
    step();
    const double start = Time::Now();
    for (float done = 0; done < 1; step()) {
      // Progress follows the clock and not the frame count: 0.25 s in, the finger is halfway at
      // any frame length. The clamp makes the last move land exactly on the full distance.
      done = Clamp01(static_cast<float>(Time::Now() - start) * 2);
      Input::Feed(FingerEvent{FingerEvent::Move, 7, from + by * done});
    }
    Input::Feed(FingerEvent{end, 7, from + by});
    while (Time::Now() - start < 1.5) step();
  }
};

TEST_F(Movement, ASwipeTurnsByTheSameAngleAtAnyFrameRateAndScreenSize) {
  const struct {
    std::vector<float> frames;
    int height;
  } cases[] = {
      {{1.f / 20}, 720}, {{1.f / 60}, 720}, {{1.f / 144}, 720}, {{0.008f, 0.06f, 0.02f}, 720}, {{0.02f}, 1440}};
  for (const auto& c : cases) {
    // The gesture grows with the screen: at a height of 1440 the finger covers 600 pixels and must
    // turn the same 60 degrees that 300 pixels give at 720.
    const float scale = static_cast<float>(c.height) / 720;
    App().SetScreenSize({c.height * 16 / 9, c.height});
    body->SetRotation({});
    // Only the yaw is reset between cases. The pitch carries over, so it is compared as a
    // difference.
    const float pitch = controller->Pitch();
    Swipe(Vec2(700, 300) * scale, Vec2(300, 50) * scale, c.frames);
    EXPECT_NEAR(Yaw(), 300 * kDegreesPerPixel, 0.2f) << c.frames[0] << " at " << c.height;
    EXPECT_NEAR(controller->Pitch() - pitch, -50 * kDegreesPerPixel, 0.2f);
  }
}

TEST_F(Movement, OnlyASwipeFromTheFreeRightHalfLooksAround) {
  hints->AddHint(InputActionID::TAKE, "Take", "");
  // 639 is one pixel left of the middle of a screen 1280 wide, and (1230, 50) is the centre of the
  // hint window that the fixture pins to the bottom right.
  for (const Vec2 from : {Vec2(639, 300), Vec2(900, 621), Vec2(1230, 50)}) {
    Swipe(from, {-100, 0});
    EXPECT_EQ(Yaw(), 0) << from.x;
  }
  // A thumb that rests on a button does not keep the other from looking.
  Feed(FingerEvent{FingerEvent::Down, 1, {800, 300}});
  Feed(FingerEvent{FingerEvent::Down, 2, {1230, 50}});
  Feed(FingerEvent{FingerEvent::Move, 1, {900, 300}}, 30);
  EXPECT_NEAR(Yaw(), 100 * kDegreesPerPixel, 0.2f);
}

TEST_F(Movement, TheViewStopsWhenATouchIsCancelledOrTheMouseButtonLetGo) {
  Swipe({700, 300}, {100, 0}, {0.02f}, FingerEvent::Cancel);
  Swipe({700, 300}, {100, 0});
  EXPECT_NEAR(Yaw(), 200 * kDegreesPerPixel, 0.3f);

  body->SetRotation({});
  // No frame runs between this move and the press, so both arrive in the same frame, and travel
  // from before the press must not count.
  Feed(MouseMoveEvent{{}, {50, 0}}, 0);
  Feed(KeyEvent{Key::MouseRight, true}, 2);
  EXPECT_NEAR(Yaw(), 0, 1e-3f);
  Feed(MouseMoveEvent{{}, {50, 0}});
  Feed(KeyEvent{Key::MouseRight, false}, 50);
  // A mouse pixel turns the view three times as far as a finger's pixel: 50 of them give 30
  // degrees.
  EXPECT_NEAR(Yaw(), 50 * 3 * kDegreesPerPixel, 0.1f);
}

TEST_F(Movement, TheStickSetsTheSpeedAndYieldsToTheKeysOnlyWhileAtRest) {
  Joystick& stick = AddStick();
  app.Step();
  UiRect& handle = *stick.Object().Child(0).Get<UiRect>();
  // The finger lands 80 above the centre, inside the stick, and is then dragged far outside it.
  // The pull is capped at the edge, so 400 pixels give the full speed of 4.
  Feed(FingerEvent{FingerEvent::Down, 0, kStick + Vec2(0, 400 / 5)});
  Feed(FingerEvent{FingerEvent::Move, 0, kStick + Vec2(0, 400)});
  EXPECT_NEAR(SettledSpeed(), 4, 0.02f);
  EXPECT_EQ(handle.AnchoredPosition(), Vec2(0, 50));
  // Half the radius gives half the speed, 2, and sprinting makes that 3.
  Feed(FingerEvent{FingerEvent::Move, 0, kStick + Vec2(0, 50)});
  EXPECT_NEAR(SettledSpeed(), 2, 0.02f);
  EventManager::Get().Sprint = true;
  EXPECT_NEAR(SettledSpeed(), 3, 0.02f);
  Feed(FingerEvent{FingerEvent::Up, 0, kStick});
  EXPECT_EQ(handle.AnchoredPosition(), Vec2());
  EXPECT_NEAR(SettledSpeed(), 0, 1e-3f);

  // Sprint is still on, so the limit is 4 * 1.5 = 6. Adding both keys at full strength would give
  // about 8.5.
  Feed(KeyEvent{Key::W});
  Feed(KeyEvent{Key::D});
  EXPECT_NEAR(SettledSpeed(), 6, 0.02f) << "a diagonal is no faster";
  EXPECT_GT(body->Position().x, 5);
}

TEST_F(Movement, AJumpReachesItsHeightOrTheCeilingAndNeverStartsInTheAir) {
  EXPECT_NEAR(JumpApex(), 1.3f, 0.1f) << "1.2 m, and two steps before gravity sets in";
  EXPECT_TRUE(controller->Grounded());

  EventManager::Get().OnJump();
  // JumpApex asks for another jump 0.4 s into this one. The limit lies just above a single jump's
  // 1.3 m, so a second start in the air would show.
  app.Run(0.4f);
  EXPECT_LT(JumpApex(), 1.45f);

  // One metre thick around y = 2.6, so the underside is at 2.1 m.
  AddBlock({0, 2.6f, 0}, {4, 1, 4});
  EventManager::Get().OnJump();
  app.Run(0.45f);
  EXPECT_TRUE(controller->Grounded()) << "it falls as soon as its head hits";
}

TEST_F(Movement, TheSwitchFreezesWalkingAndOnlyOnRequestLooking) {
  // Starting 2 m up shows that a frozen body does not fall either.
  body->SetPosition({0, 2, 0});
  switcher->EnableController(false, false);
  Feed(KeyEvent{Key::W});
  Swipe({700, 300}, {100, 0});
  EXPECT_TRUE(Near(body->Position(), {0, 2, 0}));
  const float yaw = Yaw();
  EXPECT_GT(yaw, 10);

  switcher->EnableController(false, true);
  Swipe({700, 300}, {100, 0});
  EXPECT_EQ(Yaw(), yaw);

  // W has been held since the first part, so walking resumes without a new event while the body
  // drops to the floor.
  switcher->EnableController(true, true);
  app.Run(1);
  EXPECT_NEAR(body->Position().y, 0, 0.05f);
  EXPECT_GT(body->Position().z, 2);
}

TEST_F(Movement, BetweenTwoDaysThePlayerWaitsAtTheStart) {
  Feed(KeyEvent{Key::W}, 50);
  core.clock->FinishTheDay();
  EXPECT_FALSE(controller->MovementInteraction() || controller->CameraInteraction() || switcher->Enabled());
  // W is still down here, so staying put for a second shows that a held key is ignored until the
  // next day starts.
  app.Run(1);
  EXPECT_TRUE(Near(body->Position(), {}));
  core.clock->StartNextDay();
  app.Run(1);
  EXPECT_GT(body->Position().z, 2);
}

TEST_F(Movement, PushesOnlyBodiesOfItsLayers) {
  auto& push = body->Add<BasicRigidBodyPush>();
  push.canPush = true;
  push.pushLayers = layers::kBox;
  SceneObject& box = AddBlock({0, 0.25f, 1}, Vec3(0.5f), layers::kFurniture);
  box.Add<RigidBody>(2);
  Feed(KeyEvent{Key::W}, 50);
  EXPECT_LT(box.Position().z, 1.1f);
  // Nothing but the layer changes while the player keeps walking against the box, so the push has
  // to go by the layer the box has now.
  box.SetLayer(layers::kBox);
  app.Run(1);
  EXPECT_GT(box.Position().z, 1.4f);
}

}  // namespace
}  // namespace aisle
