/*
 * Checks routines, delayed calls and event subscriptions, above all when each of them stops. Actor
 * collects words in one string, so a single comparison shows what ran, in which order and how
 * often. The tests move time by stepping the app and then disable, deactivate or stop the actor.
 */
#include "support/test_app.h"

namespace aisle {
namespace {

struct Actor : Component {
  // The word is taken by value because the routine outlives the call; a reference to a temporary
  // would dangle after the wait.
  Routine Say(std::string word, float after, Clock clock = Clock::Game) {
    co_await Seconds(after, clock);
    said += word;
  }
  Routine Story() {
    said += "a";
    co_await Say("b", 1);
    co_await Until([this] { return cue; });
    said += "c";
  }
  Routine Quit() {
    co_await NextFrame();
    // This stops the routine it is called from as well, but the code runs on to its end, so "last"
    // is still said. The routine waiting for it is never resumed.
    StopRoutines();
    said += "last";
  }
  Routine QuitInside() {
    co_await Quit();
    said += " and more";
  }
  void Count() { said += "+"; }

  std::string said;
  bool cue = false;
};

struct RoutineTest : testing::Test {
  TestApp app;
  Actor& actor = app.Add("Actor").Add<Actor>();
};

TEST_F(RoutineTest, RunsAtOnceAndThenWaitsForTimeRoutinesAndConditions) {
  const TaskHandle story = actor.StartRoutine(actor.Story());
  app.Run(0.98f);
  EXPECT_EQ(actor.said, "a");
  app.Run(1);
  EXPECT_EQ(actor.said, "ab");
  actor.cue = true;
  app.Step();
  EXPECT_EQ(actor.said, "abc");
  EXPECT_FALSE(story.Running());
}

TEST_F(RoutineTest, OnlyRealTimeRunsWhileTheGameIsStopped) {
  Time::SetScale(0);
  actor.StartRoutine(actor.Say("game", 0.1f));
  actor.StartRoutine(actor.Say("real", 0.1f, Clock::Real));
  app.Run(1);
  EXPECT_EQ(actor.said, "real");
}

TEST_F(RoutineTest, OutlastsDisablingButNotDeactivation) {
  actor.StartRoutine(actor.Say("a", 0.1f));
  actor.StartRoutine(actor.Say("b", 1));
  actor.CallAfter(1, [&] { actor.said += "call"; });
  actor.SetEnabled(false);
  app.Run(0.5f);
  // Switching the object off drops the routine that still waits, but not the delayed call, which
  // comes through after one second.
  actor.Object().SetActive(false).SetActive(true);
  app.Run(1);
  EXPECT_EQ(actor.said, "acall");
}

TEST_F(RoutineTest, CanStopItself) {
  actor.StartRoutine(actor.QuitInside());
  app.Step(3);
  EXPECT_EQ(actor.said, "last");
}

TEST_F(RoutineTest, ARepeatingCallKeepsItsRateUntilCancelled) {
  actor.CallEvery(0, 0.05f, [&] { actor.Count(); });
  app.Run(1);
  actor.CancelCalls();
  app.Run(1);
  // One call at time 0 and one every 0.05 seconds up to 1 make 1 + 20 = 21.
  EXPECT_EQ(actor.said.size(), 21U);
}

TEST_F(RoutineTest, EventsCallTheListAsItStoodAndSkipTheDead) {
  Event<int> event;
  auto& doomed = app.Add("Doomed").Add<Actor>();
  // During the first call this listener kills the next one, removes all of the actor's and adds a
  // new one. Count still runs, as the list is taken as it stood; the new listener waits for the
  // second call.
  event.Add(&actor, [&](int number) {
    actor.said += Concat(number);
    doomed.DestroyNow();
    event.Remove(&actor);
    event.Add(&actor, [&] { actor.said += "new"; });
  });
  event.Add(&doomed, [&] { actor.said += "dead"; });
  event.Add(&actor, &Actor::Count);
  event(1);
  event(2);
  EXPECT_EQ(actor.said, "1+new");
}

TEST_F(RoutineTest, SubscriptionsEndWithTheirScope) {
  Event<> event;
  Event<> end;
  event.Add(&actor, [&] { actor.said += "u"; }).Until(end);
  event.Add(&actor, [&] { actor.said += "w"; }).While(actor.ThisEnabling());
  event.Add(&actor, &Actor::Count);
  event();
  end();
  event();
  actor.SetEnabled(false);
  actor.SetEnabled(true);
  event();
  event.Remove(&actor, &Actor::Count);
  EXPECT_FALSE(event.HasListeners());
  // The three calls give "uw+", "w+" and "+": end takes away the first listener, and disabling the
  // second, which enabling does not bring back.
  EXPECT_EQ(actor.said, "uw+w++");
}

}  // namespace
}  // namespace aisle
