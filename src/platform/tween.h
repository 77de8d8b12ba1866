#pragma once

#include <functional>
#include <memory>

#include "platform/clock.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace aisle {

class SceneObject;

namespace detail {
struct TweenState;
}

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack };

/// Takes 0 to 0 and 1 to 1. The back eases overshoot in between.
float ApplyEase(Ease ease, float fraction);

/// A change over time, which runs from the moment it is made:
/// `Tween::LocalMove(box, place, 0.3f).Eased(Ease::Linear).On(Clock::Real).Then([this] { Arrive(); })`.
///
/// It eases out on game time unless told otherwise, and reads its start value when it begins to move. Its owner is the
/// thing that it changes; it ends, without its callbacks, when the owner is destroyed or goes back to its pool.
/// This is a handle: dropping it stops nothing, and every call on an ended or empty one does nothing.
class Tween {
 public:
  /// Gets the eased fraction, which is exactly 1 at the end.
  using Motion = std::function<void(float)>;
  static constexpr int kForever = -1;

  Tween() = default;

  static Tween Move(SceneObject& object, Vec3 to, float seconds);
  static Tween LocalMove(SceneObject& object, Vec3 to, float seconds);
  /// Changes the world height only.
  static Tween MoveY(SceneObject& object, float to, float seconds);
  /// Moves along an arc that rises `height` above the straight line.
  static Tween Jump(SceneObject& object, Vec3 to, float height, float seconds);
  static Tween LocalJump(SceneObject& object, Vec3 to, float height, float seconds);
  /// The shorter way round.
  static Tween Rotate(SceneObject& object, Quat to, float seconds);
  static Tween LocalRotate(SceneObject& object, Quat to, float seconds);
  static Tween Scale(SceneObject& object, Vec3 to, float seconds);
  static Tween Scale(SceneObject& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
  /// Swells by `punch` and settles back.
  static Tween PunchScale(SceneObject& object, Vec3 punch, float seconds);
  /// Of anything with `Alpha()` and `SetAlpha()`.
  template <class Target>
  static Tween Fade(Target& target, float to, float seconds) {
    return Value(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, to, seconds);
  }
  /// Of any number, vector or colour, through `T get()` and `set(T)`.
  template <class Get, class Set>
  static Tween Value(const Referable& owner, Get get, Set set, std::invoke_result_t<Get> to, float seconds) {
    return Custom(owner, seconds, [=]() -> Motion {
      return [set, to, from = get()](float t) { set(t == 1 ? to : from + (to - from) * t); };
    });
  }
  /// `begin` runs once, when the tween begins to move.
  static Tween Custom(const Referable& owner, float seconds, std::function<Motion()> begin);
  /// A delayed call.
  static Tween After(const Referable& owner, float seconds, std::function<void()> call);
  /// An empty tween, to be filled by `Append`, `Join`, `Wait` and `Call`.
  static Tween Sequence(const Referable& owner);

  /// Ends, where they stand, the tweens of that owner and the sequences that change it.
  /// An object and each of its components are separate owners.
  static void KillAll(const Referable& owner);
  static bool AnyOn(const Referable& owner);

  /// For all the steps that it has so far.
  Tween Eased(Ease ease) const;
  Tween On(Clock clock) const;
  Tween Delayed(float seconds) const;
  /// Adds the way back.
  Tween AndBack() const;
  /// How often it plays in all, each time from the first start values.
  Tween Looped(int times = kForever) const;
  /// Runs when it has played to its end.
  Tween Then(std::function<void()> call) const;
  /// Ends it also when this lapses. For callbacks that use something other than the owner: `.While(ThisLife())`.
  Tween While(Lease lease) const;

  /// Takes over a new tween, with its ease, delay and `Then`, as the next step. A step whose own owner is gone is
  /// passed over.
  Tween Append(const Tween& step) const;
  /// The same, but starting together with the last appended step.
  Tween Join(const Tween& step) const;
  Tween Wait(float seconds) const;
  Tween Call(std::function<void()> call) const;

  bool Running() const;
  void Kill() const;

 private:
  explicit Tween(std::weak_ptr<detail::TweenState> state) : m_State(std::move(state)) {}

  Tween Change(const std::function<void(detail::TweenState&)>& change) const;

  std::weak_ptr<detail::TweenState> m_State;
};

}  // namespace aisle
