/*
 * Runs whatever was woken once in each animation phase: Run advances it by its own clock, poses it
 * and passes the events it reached to Raise. A pose that is still stale is applied in the pose
 * phase. Wake puts an object on the driver's list, and RunAll drops it once it is not live, or is
 * neither busy nor waiting for a pose.
 */
#include "platform/animation/animated.h"

#include "platform/application.h"
#include "platform/scene/scene_object.h"

namespace aisle {

/// Runs those that have something to do.
struct Animated::Driver : Referable {
  Driver() {
    App().On(Phase::Animation).Add(this, &Driver::RunAll);
    App().On(Phase::Pose).Add(this, &Driver::PoseAll);
  }

  void RunAll() {
    // A listener may wake others meanwhile and so reallocate the list. It is walked by index, and
    // newcomers wait for the next pass.
    for (size_t i = 0, count = listed.size(); i < count; ++i) {
      Animated* animated = listed[i];
      if (animated && animated->Live()) animated->Run();
    }
    std::erase_if(listed, [](const Ref<Animated>& animated) {
      if (animated) animated->m_Listed = animated->Live() && (animated->m_Busy || animated->m_PoseStale);
      return !animated || !animated->m_Listed;
    });
  }

  void PoseAll() const {
    for (Animated* animated : listed) {
      if (animated && animated->Live()) animated->PoseNow();
    }
  }

  std::vector<Ref<Animated>> listed;
};

void Animated::PoseNow() {
  if (std::exchange(m_PoseStale, false)) ApplyPose();
}

void Animated::Wake() {
  m_Busy = true;
  if (!std::exchange(m_Listed, true)) App().State<Driver>().listed.emplace_back(this);
}

void Animated::Run() {
  Events events;
  const float seconds = Time::Delta(m_Clock);
  // While the clock stands still m_Busy keeps its value, so a busy object stays listed and goes on
  // when time does.
  if (seconds > 0) m_Busy = Advance(seconds, events);
  if (!m_OnlyWhenDrawn || !events.empty()) PoseNow();
  if (!events.empty()) Raise(events);
}

void Animated::Raise(const Events& events) {
  // A listener may send this back to its pool, or replace the clips that the names belong to.
  const Lease life = ThisLife();
  for (const std::string& name : std::vector<std::string>(events.begin(), events.end())) {
    if (!life.Valid()) return;
    for (const auto& listener : Object().Components<AnimationListener>()) {
      if (listener && life.Valid()) listener->OnAnimationEvent(name);
    }
    if (life.Valid()) onEvent(name);
  }
}

}  // namespace aisle
