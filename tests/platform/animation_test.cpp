/*
 * Drives an Animator and a ClipPlayer through simulated frames and reads the result from the poses
 * of child objects and from the events raised. Each clip in the animator's graph holds the arm and
 * leg at its own height, so a height shows which clip plays, or how far two are blended. The
 * Figure fixture spawns its body from the pool and gathers event names in one string, which the
 * tests compare for order and repeats.
 */
#include "platform/animation.h"

#include "platform/pool.h"
#include "support/test_app.h"

namespace aisle {
namespace {

/// Holds the arm and the leg at a height that tells which clip it is.
AnimationClip Holding(float height, float seconds = 1, AnimationClip::Mode mode = AnimationClip::Mode::Loop) {
  return AnimationClip("Hold", seconds, mode).Move("Arm", {{0, kUp * height}}).Move("Leg", {{0, kUp * height}});
}

AnimatorGraphPtr FigureGraph() {
  const auto walk = MakeClip(Holding(2).Raise(0.5f, "step"));
  // The events are added out of time order, and two of them lie on the very ends of the clip; they
  // must still arrive as reach, hold, done.
  const auto pick =
      MakeClip(Holding(5, 0.3f, AnimationClip::Mode::Once).Raise(0.3f, "done").Raise(0, "reach").Raise(0.05f, "hold"));
  return MakeAnimatorGraph({
      {.states = {{.name = "Move", .blendBy = "Speed", .blend = {{0, MakeClip(Holding(0))}, {1, walk, 1}}},
                  {"Pick", pick}},
       .transitions = {{"", "Pick", {when::Triggered("Pick")}}, {"Pick", "Move", {}, 0.7f, 0.2f}}},
      {.states = {{"Free"}, {"Carry", MakeClip(Holding(9))}},
       .transitions = {{"", "Carry", {when::On("Carrying")}}, {"Carry", "Free", {when::Off("Carrying")}}},
       .mask = {"Shoulder"}},
  });
}

class Figure : public testing::Test {
 protected:
  Figure() {
    animator.onEvent.Add(&app, [this](std::string_view name) { events += Concat(name, ' '); });
  }

  float Arm() const { return body.Find("Shoulder/Arm")->LocalPosition().y; }
  float Leg() const { return body.Find("Leg")->LocalPosition().y; }

  TestApp app;
  // The members from here on are initialised in this order: the template first, then the body
  // spawned from it, then the animator found on the body.
  Template figure{"Figure", [](SceneObject& root) {
                    root.AddChild("Shoulder").AddChild("Arm");
                    root.AddChild("Leg");
                    root.Add<Animator>(FigureGraph());
                  }};
  SceneObject& body = *Pool::Spawn(figure);
  Animator& animator = *body.Get<Animator>();
  std::string events;
};

TEST_F(Figure, BlendsAndPacesItsWalkBySpeed) {
  animator.SetFloat("Speed", 0.25f);
  app.Run(4);
  EXPECT_NEAR(Leg(), 0.5f, 1e-3f);
  EXPECT_EQ(events, "");
  // The walk's height stops at 2, but its pace goes on rising: two seconds at speed 2 play the
  // one-second clip four times, with one step in each.
  animator.SetFloat("Speed", 2);
  app.Run(2);
  EXPECT_NEAR(Leg(), 2, 1e-3f);
  EXPECT_EQ(events, "step step step step ");
}

TEST_F(Figure, RaisesEachEventOnceAtAnyFrameLength) {
  // At ten times the speed the 0.1 frame covers a whole second of game time, more than the 0.3
  // seconds of the clip, so one frame has to raise all three events.
  Time::SetScale(10);
  for (const float frame : {0.0003f, 0.002f, 0.013f, 0.1f}) {
    events.clear();
    animator.SetTrigger("Pick");
    for (float time = 0; time < 0.5f; time += frame) App().Step(frame);
    EXPECT_EQ(events, "reach hold done ") << frame;
    EXPECT_EQ(animator.StateName(), "Move");
    EXPECT_EQ(Arm(), 0);
  }
}

TEST_F(Figure, AMaskedLayerFadesOverTheWalk) {
  animator.SetFloat("Speed", 1);
  app.Run(1);
  animator.SetBool("Carrying", true);
  app.Step(4);
  // The fade is 0.06 / 0.15 = 0.4 of the way from 2 to 9, which gives 2 + 7 * 0.4 = 4.8.
  EXPECT_NEAR(Arm(), 2 + 7 * 0.06f / 0.15f, 0.01f);
  app.Run(1);
  EXPECT_NEAR(Arm(), 9, 1e-3f);
  EXPECT_NEAR(Leg(), 2, 1e-3f);
  animator.SetBool("Carrying", false);
  app.Run(1);
  EXPECT_NEAR(Arm(), 2, 1e-3f);
}

TEST_F(Figure, PutsOffPosingUntilItIsDrawn) {
  animator.SetPosedOnlyWhenDrawn(true);
  animator.SetBool("Carrying", true);
  app.Run(1);
  EXPECT_EQ(animator.StateName(1), "Carry");
  EXPECT_EQ(Arm(), 0);
  // No time passes in this step; drawing alone applies the pose that the state already called for.
  App().Step(0, Drawing::On);
  EXPECT_EQ(Arm(), 9);
}

TEST_F(Figure, ForgetsEverythingWhenAnEventSendsItToItsPool) {
  // The first event, reach, despawns the body in the middle of its animation, so hold and done
  // must never follow.
  animator.onEvent.Add(&app, [this] { Pool::Despawn(body); });
  animator.SetBool("Carrying", true);
  animator.SetTrigger("Pick");
  for (int i = 0; i < 2; ++i) App().Step(0.1f);
  ASSERT_EQ(Pool::Spawn(figure), &body);
  EXPECT_EQ(Arm(), 0);
  app.Run(1);
  EXPECT_EQ(events, "reach ");
  EXPECT_EQ(animator.StateName(1), "Free");
  animator.SetFloat("Speed", 1);
  app.Run(0.4f);
  EXPECT_GT(Leg(), 1.9f);
}

TEST(ClipPlayer, SamplesCrossFadesAndComesBackFromThePoolAtRest) {
  TestApp app;
  const Template box("Box", [](SceneObject& root) {
    root.AddChild("Flap", {}, Euler(0, 10, 0));
    root.Add<ClipPlayer>(std::vector{MakeClip(AnimationClip("Open", 1).Turn("Flap", {{0, {}}, {1, {0, 90, 0}}})),
                                     MakeClip(AnimationClip("Close", 1).Turn("Flap", {{0, {0, 30, 0}}}))});
  });
  auto& player = *Pool::Spawn<ClipPlayer>(box);
  const auto angle = [&] { return player.Object().Child(0).LocalEuler().y; };
  player.Sample("Open", player.DefaultClip().Length());
  // Clip angles add to the rest angle of 10, so Open ends at 90 + 10 = 100 and Close stands at 30
  // + 10 = 40. Halfway through the fade the flap is at 70.
  EXPECT_NEAR(angle(), 100, 0.01f);
  player.CrossFade("Close", 0.2f);
  app.Run(0.1f);
  EXPECT_NEAR(angle(), 70, 0.01f);
  app.Run(1);
  EXPECT_NEAR(angle(), 40, 0.01f);
  EXPECT_FALSE(player.Playing());

  // The player has no clip of this name; that is reported as one error and does not throw.
  player.Play("Fold");
  EXPECT_EQ(app.TakeErrors().size(), 1u);
  Pool::Despawn(player);
  EXPECT_NEAR(angle(), 10, 0.01f);
}

}  // namespace
}  // namespace aisle
