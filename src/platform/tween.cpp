/*
 * Animates values over time as tweens made of timed steps. `Sequence` registers a state with the
 * app's `Tweener`, the builder methods edit that state through `Change`, and `Tweener` advances it
 * on the `Tweens` phase. `Advance` runs the steps that are due, restarts the timeline for loops
 * and calls the end callbacks through `Finish`. Leases decide whether a tween or a single step may
 * still touch its object, and killing only sets a flag, so states leave the list just at the end
 * of `AdvanceAll`.
 */
#include "platform/tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/application.h"
#include "platform/scene/scene_object.h"

namespace aisle {

namespace detail {

// One entry on a tween's timeline: a motion that runs from `start` for `seconds`, or a call made
// once per play.
struct TweenStep {
  /// Shared by a step and its way back.
  struct Action {
    // Run when the step first comes due, so start values are read then and not when the tween is
    // built. The motion it gives is kept for loops and the way back, which therefore use the same
    // start values.
    std::function<Tween::Motion()> begin;
    Tween::Motion motion;
  };

  float start = 0;
  float seconds = 0;
  const Referable* target = nullptr;  ///< Only compared.
  // `RunStep` skips the step once this has ended, even while the rest of the tween goes on.
  Lease targetLife;
  std::shared_ptr<Action> action;
  std::function<void()> call;  ///< In place of an action.
  Ease ease = Ease::OutQuad;
  bool backwards = false;
  bool done = false;
};

struct TweenState {
  bool Alive() const { return !ended && std::ranges::all_of(leases, &Lease::Valid); }
  // A step's address counts only while its lease is valid, because another object may later live
  // at the same address.
  bool Concerns(const Referable& target) const {
    return owner == &target || std::ranges::any_of(steps, [&](const TweenStep& step) {
             return step.target == &target && step.targetLife.Valid();
           });
  }

  const Referable* owner = nullptr;  ///< Only compared.
  std::vector<Lease> leases;         ///< The owner's life comes first.
  std::vector<TweenStep> steps;      ///< In the order of their starts.
  std::vector<std::function<void()>> atEnd;
  double time = 0;  ///< Negative during the delay.
  // Includes waits, so it can reach past the last step.
  float length = 0;
  // Where `Join` places its part; `Wait` and `Append` move it to the current end.
  float lastStart = 0;
  int playsLeft = 1;
  Clock clock = Clock::Game;
  bool ended = false;
};

}  // namespace detail

namespace {

using detail::TweenState;
using detail::TweenStep;

/// Frame times are rounded; without this, a tween could end a whole frame late.
constexpr double kTimeTolerance = 1e-5;

void AddStep(TweenState& tween, TweenStep step) {
  tween.length = std::max(tween.length, step.start + step.seconds);
  // Steps with equal starts keep the order in which they were added. The insertion can move the
  // other steps, so references into `steps` do not survive it.
  const auto place = std::ranges::upper_bound(tween.steps, step.start, {}, &TweenStep::start);
  tween.steps.insert(place, std::move(step));
}

void AddCall(TweenState& tween, float time, Lease life, std::function<void()> call) {
  AddStep(tween, {.start = time, .targetLife = std::move(life), .call = std::move(call)});
}

void TakeOver(TweenState& sequence, TweenState& part, float start) {
  // The part stops running by itself; from here its steps run as copies on the sequence's clock
  // and loop count.
  part.ended = true;
  // A delayed part has negative time. With a delay of 0.5 and a length of 1, joined at 2, its
  // steps start from 2.5 and its end falls at 3.5.
  start -= static_cast<float>(part.time);
  for (TweenStep step : part.steps) {
    step.start += start;
    AddStep(sequence, std::move(step));
  }
  const float end = start + part.length;
  // The part's end callbacks become timed calls, so they come at the part's end and not at the
  // sequence's, and again in each loop.
  for (const auto& call : part.atEnd) AddCall(sequence, end, part.leases.front(), call);
  sequence.length = std::max(sequence.length, end);
}

/// What the step runs may add steps to its tween, so nothing of the step is used afterwards.
void RunStep(TweenStep& step, double time) {
  step.done = time + kTimeTolerance >= step.start + step.seconds;
  if (!step.targetLife.Valid()) return;
  // Calls a copy, as the callback may add steps and so move or free the one in `step`.
  if (const auto call = step.call) return call();

  // A step of zero seconds is done as soon as it is due, so the division is not reached with 0.
  float fraction = step.done ? 1 : Clamp01(static_cast<float>(time - step.start) / step.seconds);
  // The way back runs the same curve in reverse: a quarter of the way back, `OutQuad` gets 0.75
  // and gives 0.9375.
  fraction = ApplyEase(step.ease, step.backwards ? 1 - fraction : fraction);
  const auto action = step.action;
  if (!action->motion) action->motion = action->begin();
  action->motion(fraction);
}

void RunSteps(TweenState& tween) {
  // Size and life are checked anew each round, since a step may add steps or kill the tween.
  for (size_t i = 0; i < tween.steps.size() && tween.Alive(); ++i) {
    TweenStep& step = tween.steps[i];
    // Steps are sorted by start, so no later one is due either.
    if (tween.time + kTimeTolerance < step.start) return;
    if (!step.done) RunStep(step, tween.time);
  }
}

void Finish(TweenState& tween) {
  // Set before the callbacks, so that `Change` ignores this tween and `atEnd` cannot grow while it
  // is walked.
  tween.ended = true;
  for (const auto& call : tween.atEnd) {
    if (std::ranges::all_of(tween.leases, &Lease::Valid)) call();
  }
}

void Advance(TweenState& tween, float seconds) {
  tween.time += seconds;
  RunSteps(tween);
  // One long frame may cover several plays: with length 0.5 and time 1.2, an endless tween wraps
  // twice and goes on from 0.2. `RunSteps` comes before each wrap, so every play reaches its end
  // values.
  while (tween.Alive() && tween.time + kTimeTolerance >= tween.length) {
    // A tween without length ends here even when looped, as subtracting 0 would never leave the
    // loop.
    if (tween.playsLeft == 1 || tween.length <= 0) return Finish(tween);
    if (tween.playsLeft != Tween::kForever) --tween.playsLeft;
    tween.time -= tween.length;
    for (TweenStep& step : tween.steps) step.done = false;
    RunSteps(tween);
  }
}

struct Tweener : Referable {
  Tweener() { App().On(Phase::Tweens).Add(this, &Tweener::AdvanceAll); }

  /// Tweens that callbacks start wait for the next frame.
  void AdvanceAll() {
    // Goes by index because callbacks may append to `tweens` and move its storage; the states
    // themselves stay put behind their pointers.
    for (size_t i = 0, count = tweens.size(); i < count; ++i) {
      TweenState& tween = *tweens[i];
      const float seconds = Time::Delta(tween.clock);
      if (seconds > 0) Advance(tween, seconds);
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->Alive(); });
  }

  std::vector<std::shared_ptr<TweenState>> tweens;
};

using VectorGetter = Vec3 (SceneObject::*)() const;
using VectorSetter = SceneObject& (SceneObject::*)(Vec3);
using RotationGetter = Quat (SceneObject::*)() const;
using RotationSetter = SceneObject& (SceneObject::*)(Quat);

Tween Travel(SceneObject& object, VectorGetter get, VectorSetter set, Vec3 to, float height, float seconds) {
  return Tween::Custom(object, seconds, [=, &object]() -> Tween::Motion {
    return [=, &object, from = (object.*get)()](float t) {
      // The arc is 0 at both ends and peaks at `height` halfway, where 4 * 0.5 * 0.5 = 1.
      const Vec3 arc = kUp * (height * 4 * t * (1 - t));
      (object.*set)(t == 1 ? to : from + (to - from) * t + arc);
    };
  });
}

Tween Turn(SceneObject& object, RotationGetter get, RotationSetter set, Quat to, float seconds) {
  return Tween::Custom(object, seconds, [=, &object]() -> Tween::Motion {
    return [=, &object, from = (object.*get)()](float t) { (object.*set)(t == 1 ? to : Slerp(from, to, t)); };
  });
}

float EaseInBack(float t) {
  constexpr float kOvershoot = 1.7f;
  // Dips below 0 early on: t = 0.25 gives 0.0625 * (0.675 - 1.7), about -0.064, so the value first
  // backs away from its target.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace

float ApplyEase(Ease ease, float fraction) {
  const float t = Clamp01(fraction);
  // The ends are returned exactly; motions compare with 1 to land on their target without
  // rounding.
  if (t == 0 || t == 1) return t;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * rest * rest;
    case Ease::OutCubic:
      return 1 - rest * rest * rest;
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InBack:
      return EaseInBack(t);
    case Ease::OutBack:
      // `InBack` turned round: at t = 0.75 it gives about 1.064, past the target, before settling.
      return 1 - EaseInBack(rest);
  }
  return t;
}

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
  return Travel(object, &SceneObject::Position, &SceneObject::SetPosition, to, 0, seconds);
}

Tween Tween::LocalMove(SceneObject& object, Vec3 to, float seconds) {
  return Travel(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, 0, seconds);
}

Tween Tween::MoveY(SceneObject& object, float to, float seconds) {
  const auto get = [&object] { return object.Position().y; };
  // x and z are read afresh each time, so something else can move the object along them meanwhile.
  const auto set = [&object](float y) { object.SetPosition({object.Position().x, y, object.Position().z}); };
  return Value(object, get, set, to, seconds);
}

Tween Tween::Jump(SceneObject& object, Vec3 to, float height, float seconds) {
  return Travel(object, &SceneObject::Position, &SceneObject::SetPosition, to, height, seconds);
}

Tween Tween::LocalJump(SceneObject& object, Vec3 to, float height, float seconds) {
  return Travel(object, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition, to, height, seconds);
}

Tween Tween::Rotate(SceneObject& object, Quat to, float seconds) {
  return Turn(object, &SceneObject::Rotation, &SceneObject::SetRotation, to, seconds);
}

Tween Tween::LocalRotate(SceneObject& object, Quat to, float seconds) {
  return Turn(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, to, seconds);
}

Tween Tween::Scale(SceneObject& object, Vec3 to, float seconds) {
  return Travel(object, &SceneObject::LocalScale, &SceneObject::SetLocalScale, to, 0, seconds);
}

Tween Tween::PunchScale(SceneObject& object, Vec3 punch, float seconds) {
  return Custom(object, seconds, [punch, &object]() -> Motion {
    return [punch, &object, rest = object.LocalScale()](float t) {
      // The added part is 0 again at t = 1, so the scale returns to `rest`.
      object.SetLocalScale(rest + punch * (4 * t * (1 - t)));
    };
  });
}

Tween Tween::Custom(const Referable& owner, float seconds, std::function<Motion()> begin) {
  // The owner is also the step's target, so the step keeps its own lease when another object's
  // sequence takes it over.
  return Sequence(owner).Change([&](TweenState& tween) {
    AddStep(tween, {.seconds = std::max(0.f, seconds),
                    .target = &owner,
                    .targetLife = owner.ThisLife(),
                    .action = std::make_shared<TweenStep::Action>(TweenStep::Action{std::move(begin)})});
  });
}

Tween Tween::After(const Referable& owner, float seconds, std::function<void()> call) {
  return Sequence(owner).Wait(seconds).Then(std::move(call));
}

Tween Tween::Sequence(const Referable& owner) {
  auto& tweens = App().State<Tweener>().tweens;
  // The list holds the state; a `Tween` has to lock `m_State` for each use, so a handle kept after
  // the end does nothing.
  tweens.push_back(std::make_shared<TweenState>(TweenState{.owner = &owner, .leases = {owner.ThisLife()}}));
  return Tween(tweens.back());
}

// Also ends another owner's whole sequence if one of its steps targets this object. End callbacks
// do not run.
void Tween::KillAll(const Referable& owner) {
  for (const auto& tween : App().State<Tweener>().tweens) {
    if (tween->Concerns(owner)) tween->ended = true;
  }
}

bool Tween::AnyOn(const Referable& owner) {
  return std::ranges::any_of(App().State<Tweener>().tweens,
                             [&](const auto& tween) { return tween->Alive() && tween->Concerns(owner); });
}

Tween Tween::Change(const std::function<void(TweenState&)>& change) const {
  if (Running()) change(*m_State.lock());
  return *this;
}

Tween Tween::Eased(Ease ease) const {
  return Change([&](TweenState& tween) {
    // Reaches only the steps present now, joined ones included; steps added later keep their own
    // ease.
    for (TweenStep& step : tween.steps) step.ease = ease;
  });
}

Tween Tween::On(Clock clock) const {
  return Change([&](TweenState& tween) { tween.clock = clock; });
}

Tween Tween::Delayed(float seconds) const {
  // Repeated delays add up. Loops do not wait again, since wrapping never takes the time back
  // below the start by a delay.
  return Change([&](TweenState& tween) { tween.time -= std::max(0.f, seconds); });
}

Tween Tween::AndBack() const {
  return Change([](TweenState& tween) {
    const float length = 2 * tween.length;
    for (TweenStep step : std::vector(tween.steps)) {
      if (step.call) continue;
      // Mirrors the step about the old end: with length 1, a step at 0.2 lasting 0.5 returns at 2
      // - 0.2 - 0.5 = 1.3.
      step.start = length - step.start - step.seconds;
      step.backwards = !step.backwards;
      AddStep(tween, std::move(step));
    }
    // Set explicitly so that a pause before the first step is mirrored as a pause at the end.
    tween.length = length;
  });
}

Tween Tween::Looped(int times) const {
  return Change([&](TweenState& tween) { tween.playsLeft = times < 0 ? kForever : std::max(1, times); });
}

Tween Tween::Then(std::function<void()> call) const {
  return Change([&](TweenState& tween) {
    if (call) tween.atEnd.push_back(std::move(call));
  });
}

Tween Tween::While(Lease lease) const {
  return Change([&](TweenState& tween) { tween.leases.push_back(std::move(lease)); });
}

// After appending 1 s and then 2 s, a `Join` starts at 1, beside the second part.
Tween Tween::Append(const Tween& step) const { return Wait(0).Join(step); }

Tween Tween::Join(const Tween& step) const {
  // A part that is already over adds nothing, because its own `Change` does not run.
  return Change(
      [&](TweenState& tween) { step.Change([&](TweenState& part) { TakeOver(tween, part, tween.lastStart); }); });
}

Tween Tween::Wait(float seconds) const {
  return Change([&](TweenState& tween) {
    tween.lastStart = tween.length;
    tween.length += std::max(0.f, seconds);
  });
}

Tween Tween::Call(std::function<void()> call) const {
  return Change([&](TweenState& tween) {
    // Placed at the current end, it runs in every loop, whereas `Then` calls once after the last.
    if (call) AddCall(tween, tween.length, tween.leases.front(), std::move(call));
  });
}

bool Tween::Running() const {
  const auto state = m_State.lock();
  return state && state->Alive();
}

void Tween::Kill() const {
  // Leaves values where they are and skips the end callbacks.
  Change([](TweenState& tween) { tween.ended = true; });
}

}  // namespace aisle
