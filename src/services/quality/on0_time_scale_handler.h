#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/scene.h"

namespace aisle::Tarnwick::Quality {

/// One queued action.
struct TimeScaleHandlerData {
  float inisialTime = -1;    ///< Unscaled seconds: -1 until the runner first sees it, then the due time.
  float remainingTime = -1;  ///< The delay; -1 for none, -10 for the next pass.
  std::function<void()> action;
};

/// Where other threads leave actions for the runner. It outlives the runner for as long as a thread holds it.
class ActionInbox {
 public:
  void Put(TimeScaleHandlerData data);
  std::vector<TimeScaleHandlerData> TakeAll();

 private:
  std::mutex m_Mutex;
  std::vector<TimeScaleHandlerData> m_Added;
};

/// Runs queued actions on the main thread after a delay of unscaled time, so that they run while the game is
/// stopped. Actions may be queued from any thread.
class On0TimeScaleHandler : public Component {
 public:
  ~On0TimeScaleHandler() override;

  /// The run's runner, made on demand.
  static On0TimeScaleHandler& Instance();
  /// For a worker thread: queues into the run's runner while it exists, and drops the action otherwise.
  static std::function<void(std::function<void()>)> Poster();

  /// Runs once `delay` seconds of unscaled time have passed since the first pass that saw it; 0 runs on that pass.
  void Run(float delay, std::function<void()> action);
  /// On the first pass.
  void Run(std::function<void()> action);
  void Run(TimeScaleHandlerData data);
  void Deactivate() {}

  size_t Pending() const { return runnables.size(); }

 private:
  void Awake() override;
  void Update() override;

  std::shared_ptr<ActionInbox> m_Inbox = std::make_shared<ActionInbox>();
  std::vector<TimeScaleHandlerData> runnables;  ///< Main thread only; others come through the inbox.
  int updI = 0;
  int runableSize = 0;
};

}  // namespace aisle::Tarnwick::Quality
