#pragma once

#include <string_view>
#include <vector>

#include "platform/event.h"
#include "platform/scene/component.h"

namespace aisle {

/// A component that implements this hears the events of the clips that are played on its object.
class AnimationListener {
 public:
  virtual ~AnimationListener() = default;
  virtual void OnAnimationEvent(std::string_view name) = 0;
};

/// What `ClipPlayer` and `Animator` share. Time stands still for it while it is disabled.
class Animated : public Component {
 public:
  void SetClock(Clock clock) { m_Clock = clock; }
  /// For figures, whose pose only matters to the eye: states and events run as ever, but the objects move only in
  /// frames that are drawn and on `PoseNow`.
  void SetPosedOnlyWhenDrawn(bool only) { m_OnlyWhenDrawn = only; }
  /// Moves the objects to where the clips have got to. This is also done before events are raised.
  void PoseNow();

  /// A clip that is fading out still raises the events that it reaches.
  Event<std::string_view> onEvent;

 protected:
  using Events = std::vector<std::string_view>;

  /// False when there will be nothing to do until the next `Wake`.
  virtual bool Advance(float seconds, Events& events) = 0;
  virtual void ApplyPose() = 0;

  void Wake();
  void MarkPoseStale() { m_PoseStale = true; }
  void OnEnable() override { Wake(); }

 private:
  struct Driver;

  void Run();
  void Raise(const Events& events);

  Clock m_Clock = Clock::Game;
  bool m_OnlyWhenDrawn = false;
  bool m_PoseStale = false;
  bool m_Listed = false;
  bool m_Busy = false;
};

}  // namespace aisle
