/*
 * Runs coroutines as tasks, each holding a chain of routines of which only the last is resumed.
 * Start runs a routine at once up to its first wait, RunDue resumes the tasks whose time has come,
 * and Sweep frees those that ended. Awaiting a routine pushes it onto the waiter's chain; when it
 * is done it is popped, and the same loop carries on with the waiter.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

namespace aisle {
namespace {

/// Frame lengths that should add up to a wait may fall short of it by a rounding error.
constexpr double kTolerance = 1e-5;

}  // namespace

void Routine::await_suspend(Handle waiting) { waiting.promise().task->Push(std::move(*this)); }

void Seconds::await_suspend(Routine::Handle waiting) const {
  detail::Task& task = *waiting.promise().task;
  task.waiting = true;
  task.clock = m_Clock;
  task.dueTime = Time::Now(m_Clock) + m_Seconds;
  task.waitingSinceFrame = Time::Frame();
}

Routine Until(std::function<bool()> condition) {
  while (!condition()) co_await NextFrame();
}

bool TaskHandle::Running() const {
  const auto task = m_Task.lock();
  return task && task->Running();
}

void TaskHandle::Stop() const {
  if (const auto task = m_Task.lock()) task->stopped = true;
}

namespace detail {

void Task::Push(Routine routine) {
  routine.m_Handle.promise().task = this;
  chain.push_back(std::move(routine));
}

void Task::Resume() {
  waiting = false;
  while (!waiting && Running()) {
    // The handle is copied because resuming may push a child and reallocate the chain. A routine
    // that awaits a child is not done, so the pop can only remove the finished one at the back.
    const Routine::Handle innermost = chain.back().m_Handle;
    innermost.resume();
    if (innermost.done()) chain.pop_back();
  }
}

TaskHandle Scheduler::Start(Routine routine, Lease lease) {
  const auto task = std::make_shared<Task>();
  task->lease = std::move(lease);
  task->Push(std::move(routine));
  m_Tasks.push_back(task);
  task->Resume();
  return TaskHandle(task);
}

void Scheduler::RunDue() {
  const uint64_t frame = Time::Frame();
  for (size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
    Task& task = *m_Tasks[i];
    // The frame test makes even a wait of zero seconds last until a later frame.
    if (task.waitingSinceFrame < frame && Time::Now(task.clock) + kTolerance >= task.dueTime) task.Resume();
  }
}

void Scheduler::Sweep() {
  std::vector<std::shared_ptr<Task>> ended;
  for (auto& task : m_Tasks) {
    if (!task->Running()) ended.push_back(std::move(task));
  }
  std::erase(m_Tasks, nullptr);
  // Routines are freed from the innermost outwards, as an inner one may refer to locals of the one
  // awaiting it.
  for (const auto& task : ended) {
    while (!task->chain.empty()) task->chain.pop_back();
  }
}

}  // namespace detail
}  // namespace aisle
