#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/clock.h"

namespace aisle {

namespace detail {
struct Task;
}

/// A story told over several frames. `Component::StartRoutine` runs one; `co_await` inside one waits for time, for a
/// condition or for another routine. Take parameters by value: references do not outlive the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }

    detail::Task* task = nullptr;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (m_Handle) m_Handle.destroy();
  }

  bool await_ready() const { return false; }
  void await_suspend(Handle waiting);
  void await_resume() const {}

 private:
  friend struct detail::Task;

  explicit Routine(Handle handle) : m_Handle(handle) {}

  Handle m_Handle;
};

/// Waits at least until the next frame.
class [[nodiscard]] Seconds {
 public:
  explicit Seconds(float seconds, Clock clock = Clock::Game) : m_Seconds(seconds), m_Clock(clock) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle waiting) const;
  void await_resume() const {}

 private:
  float m_Seconds;
  Clock m_Clock;
};

/// Goes on also while game time is stopped.
inline Seconds NextFrame() { return Seconds(0, Clock::Real); }

/// Tests the condition at once, and then every frame. A lambda that captures an object by value must be named on a
/// line of its own: g++ 12 would destroy it twice.
Routine Until(std::function<bool()> condition);

/// A running routine or a pending call. Dropping the handle does not stop it.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<detail::Task> task) : m_Task(std::move(task)) {}

  bool Running() const;
  /// A routine that stops itself runs on to its next wait, or to the end of the routine that it is in.
  void Stop() const;

 private:
  std::weak_ptr<detail::Task> m_Task;
};

}  // namespace aisle
