#pragma once

#include <memory>
#include <vector>

#include "platform/ref.h"
#include "platform/routine.h"

namespace aisle::detail {

/// One chain of routines, each waiting for the next.
struct Task {
  bool Running() const { return !stopped && !chain.empty() && lease.Valid(); }
  void Push(Routine routine);
  /// Runs up to the next wait.
  void Resume();

  std::vector<Routine> chain;
  Lease lease;
  bool stopped = false;
  bool waiting = false;
  Clock clock = Clock::Game;
  double dueTime = 0;
  uint64_t waitingSinceFrame = 0;
};

/// Resumes the routines and timed calls that are due, in the order in which they were started.
class Scheduler {
 public:
  TaskHandle Start(Routine routine, Lease lease);
  void RunDue();
  /// Frees what has ended. Runs before destroyed components are freed, whose routines' locals may refer to them.
  void Sweep();

 private:
  std::vector<std::shared_ptr<Task>> m_Tasks;
};

}  // namespace aisle::detail
