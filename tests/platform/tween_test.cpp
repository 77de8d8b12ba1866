/*
 * Moves time on by chosen amounts and compares the state of tweens, curves and splines with worked
 * values. A tween case creates a TestApp, starts tweens on a scene object or on the app itself,
 * advances through Run or Step, and then reads the object, the Tween handle or what the callbacks
 * noted. The curve and spline cases need no app, since they evaluate plain values.
 */
#include "platform/tween.h"

#include "platform/curve.h"
#include "platform/pool.h"
#include "platform/spline.h"
#include "support/test_app.h"

namespace aisle {
namespace {

TEST(Tween, EasesOutFromWhereItStandsWhenItsDelayEnds) {
  TestApp app;
  SceneObject& box = app.Add("Box");
  int ends = 0;
  const Tween tween = Tween::LocalMove(box, {5, 0, 0}, 1).Delayed(0.5f).Then([&] { ++ends; });
  app.Run(0.2f);
  box.SetLocalPosition({1, 0, 0});
  app.Run(0.8f);
  // One second has passed, half of it delay, so the move is half way. It starts from the 1 set
  // during the delay, not from 0, and the default ease has covered three quarters by now: 1 + 4 *
  // 0.75 = 4.
  EXPECT_TRUE(Near(box.Position(), {4, 0, 0}));
  app.Run(0.5f);
  EXPECT_EQ(box.Position(), Vec3(5, 0, 0));
  EXPECT_FALSE(tween.Running());
  app.Run(1);
  EXPECT_EQ(ends, 1);
}

TEST(Tween, JumpsPunchesAndTurnsPeakHalfWay) {
  TestApp app;
  SceneObject& box = app.Add("Box").SetLocalEuler({0, 350, 0});
  Tween::Sequence(box)
      .Append(Tween::LocalJump(box, {2, 0, 0}, 0.5f, 1))
      .Join(Tween::PunchScale(box, Vec3(0.2f), 1))
      .Join(Tween::Rotate(box, Euler(0, 10, 0), 1))
      .Eased(Ease::Linear);
  app.Run(0.5f);
  EXPECT_TRUE(Near(box.Position(), {1, 0.5f, 0}));
  EXPECT_TRUE(Near(box.LocalScale(), Vec3(1.2f)));
  // From 350 to 10 degrees the turn takes the short way of 20 degrees, so half way it passes 0.
  EXPECT_TRUE(Near(box.Forward(), kForward));
  app.Run(0.5f);
  EXPECT_EQ(box.LocalScale(), Vec3(1));
}

TEST(Tween, OnlyRealTimeRunsWhileTheGameIsStopped) {
  TestApp app;
  std::string calls;
  Time::SetScale(0);
  Tween::After(app, 0.1f, [&] { calls += "game "; });
  Tween::After(app, 0.2f, [&] { calls += "real "; }).On(Clock::Real);
  app.Run(1);
  Time::SetScale(1);
  app.Run(1);
  EXPECT_EQ(calls, "real game ");
}

TEST(Tween, ASequenceKeepsItsOrderWithinOneLongFrame) {
  TestApp app;
  SceneObject& box = app.Add("Box");
  std::vector<float> seen;
  const auto look = [&] { seen.push_back(box.Position().y); };
  Tween::Sequence(app)
      .Call(look)
      .Append(Tween::MoveY(box, 1, 0.01f).Then(look))
      .Wait(0.01f)
      .Append(Tween::MoveY(box, 2, 0))
      .Call(look)
      .Append(Tween::MoveY(box, 3, 0.01f))
      .Then(look);
  // This one step outlasts the whole sequence of 0.03 s, yet a callback must see the box as it
  // stands at that place in the order, not at its final 3.
  App().Step(0.1f);
  EXPECT_EQ(seen, (std::vector<float>{0, 1, 2, 3}));
}

TEST(Tween, LoopsThereAndBack) {
  TestApp app;
  SceneObject& box = app.Add("Box");
  const Tween tween = Tween::Scale(box, 2, 0.2f).AndBack().Looped(2);
  for (const float scale : {2.f, 1.f, 2.f, 1.f}) {
    EXPECT_TRUE(tween.Running());
    app.Run(0.2f);
    EXPECT_TRUE(Near(box.LocalScale(), Vec3(scale)));
  }
  EXPECT_FALSE(tween.Running());
}

TEST(Tween, EndsSilentlyWithItsOwnerEvenFromItsOwnCallback) {
  const std::function<void(SceneObject&)> endings[] = {
      [](SceneObject& box) { Tween::KillAll(box); },
      [](SceneObject& box) { box.DestroyNow(); },
      [](SceneObject& box) { Pool::Despawn(box); },
  };
  for (const auto& end : endings) {
    TestApp app;
    SceneObject& box = *Pool::Spawn(Template("Box", [](SceneObject&) {}));
    int late = 0;
    int started = 0;
    Tween::Sequence(box)
        .Wait(0.1f)
        .Call([&] {
          end(box);
          // Starts many tweens while the tween system is still inside this callback. They belong
          // to the app, so they run although the box has just gone.
          for (int i = 0; i < 50; ++i) Tween::After(app, 0, [&] { ++started; });
        })
        .Call([&] { ++late; })
        .Then([&] { ++late; });
    Tween::Move(box, kUp, 0.1f).Then([&] { ++late; });
    app.Run(1);
    EXPECT_EQ(late, 0);
    EXPECT_EQ(started, 50);
  }
}

TEST(Tween, KillingATargetEndsTheSequencesThatMoveIt) {
  TestApp app;
  SceneObject& board = app.Add("Board");
  // The app owns this sequence; what ties it to the board is the appended Scale alone.
  const Tween sequence = Tween::Sequence(app).Wait(1).Append(Tween::Scale(board, 0, 1));
  const Tween other = Tween::After(app, 1, [] {});
  Tween::KillAll(board);
  EXPECT_FALSE(sequence.Running());
  EXPECT_TRUE(other.Running());
}

TEST(Curve, HoldsItsEndsAndNeverOvershoots) {
  // The keys come out of order, so the curve has to sort them. At 0.6 it is half way between 10 at
  // 0.2 and 0 at 1, hence 5.
  const std::vector<Curve::Key> keys{{1, 0}, {0, 100}, {0.1f, 98}, {0.2f, 10}};
  EXPECT_FLOAT_EQ(Curve(keys).Evaluate(0.6f), 5);
  const Curve smooth(keys, Interpolation::Smooth);
  EXPECT_EQ(smooth.Evaluate(-1), 100);
  EXPECT_EQ(smooth.Evaluate(0.2f), 10);
  EXPECT_EQ(smooth.Evaluate(2), 0);
  // The steep drop from 98 to 10 between two gentle stretches tempts a smooth curve to swing past
  // its keys; it may not rise anywhere.
  for (float t = 0; t < 1; t += 0.01f) EXPECT_LE(smooth.Evaluate(t + 0.01f), smooth.Evaluate(t)) << t;
  EXPECT_EQ(Gradient({{0, kBlack}, {2, kWhite}}).Evaluate(1), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(Spline, EqualFractionsAreEquallyFarApart) {
  const Spline queue({{0, 0, 0}, {0, 0, 0.5f}, {0, 0, 4}, {3, 0, 6}});
  EXPECT_TRUE(Near(queue.Position(1), {3, 0, 6}));
  EXPECT_TRUE(Near(queue.Tangent(0), kForward));
  for (float t = 0; t < 0.96f; t += 0.05f) {
    EXPECT_NEAR(glm::distance(queue.Position(t), queue.Position(t + 0.05f)), queue.Length() / 20, 0.01f);
  }
  const Spline ring({{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}}, Spline::Ends::Closed);
  // A closed spline wraps, so 1.25 is a quarter of the way round, at the second of four points.
  EXPECT_TRUE(Near(ring.Position(1.25f), {0, 0, 1}));
  EXPECT_TRUE(Near(Spline({kUp}).Position(0.5f), kUp));
}

}  // namespace
}  // namespace aisle
