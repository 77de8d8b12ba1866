/*
 * Runs queued actions after a delay measured on the real clock. Run and the function from Poster
 * only put entries in a locked inbox; Update moves them to its own list, sets their due times and
 * runs those that have passed. Actions therefore run inside Update, never in the call that queued
 * them.
 */
#include "services/quality/on0_time_scale_handler.h"

#include "platform/application.h"
#include "services/on_demand.h"

namespace aisle::Tarnwick::Quality {
namespace {

struct RunnerState {
  Ref<On0TimeScaleHandler> sInstance;
  std::weak_ptr<ActionInbox> inbox;
  std::mutex mutex;  ///< Guards `inbox`, which worker threads read.
};

// Both delays are negative, which puts the due time in the past, so the entry runs in the pass
// that first sees it.
constexpr float kNoDelay = -1;
constexpr float kNextPass = -10;

}  // namespace

void ActionInbox::Put(TimeScaleHandlerData data) {
  const std::lock_guard lock(m_Mutex);
  m_Added.push_back(std::move(data));
}

// Empties the inbox under the lock and hands the entries over, so no action runs while the lock is
// held.
std::vector<TimeScaleHandlerData> ActionInbox::TakeAll() {
  const std::lock_guard lock(m_Mutex);
  return std::exchange(m_Added, {});
}

On0TimeScaleHandler::~On0TimeScaleHandler() = default;

On0TimeScaleHandler& On0TimeScaleHandler::Instance() {
  auto& state = App().State<RunnerState>();
  if (!state.sInstance) {
    auto& runner = FindOrCreate<On0TimeScaleHandler>("On0TimeScaleHandler");
    state.sInstance = runner;
    const std::lock_guard lock(state.mutex);
    state.inbox = runner.m_Inbox;
  }
  return *state.sInstance;
}

std::function<void(std::function<void()>)> On0TimeScaleHandler::Poster() {
  auto& state = App().State<RunnerState>();
  // Comes first because it creates the runner if needed and publishes the inbox copied below.
  Instance();
  std::weak_ptr<ActionInbox> inbox;
  {
    const std::lock_guard lock(state.mutex);
    inbox = state.inbox;
  }
  return [inbox](std::function<void()> action) {
    // The weak pointer does not keep the inbox alive; once it is gone, the action is dropped
    // silently.
    if (auto target = inbox.lock()) target->Put({.remainingTime = kNextPass, .action = std::move(action)});
  };
}

void On0TimeScaleHandler::Run(float delay, std::function<void()> action) {
  // A plain 0 would fail the strict `now > due` test in its first pass and wait for another, so it
  // becomes -1.
  Run({.remainingTime = delay == 0 ? kNoDelay : delay, .action = std::move(action)});
}

void On0TimeScaleHandler::Run(std::function<void()> action) {
  Run({.remainingTime = kNextPass, .action = std::move(action)});
}

void On0TimeScaleHandler::Run(TimeScaleHandlerData data) { m_Inbox->Put(std::move(data)); }

void On0TimeScaleHandler::Awake() {
  auto& state = App().State<RunnerState>();
  if (state.sInstance && state.sInstance != this) {
    Object().Destroy();
    return;
  }
  state.sInstance = this;
  {
    const std::lock_guard lock(state.mutex);
    state.inbox = m_Inbox;
  }
  Object().KeepAcrossScenes();
}

void On0TimeScaleHandler::Update() {
  for (auto& added : m_Inbox->TakeAll()) runnables.push_back(std::move(added));
  runableSize = static_cast<int>(runnables.size());
  if (runableSize == 0) return;
  const auto now = static_cast<float>(Time::Now(Clock::Real));
  // An action may queue another: it lands in the inbox and waits for the next pass, so nothing is lost or run twice.
  std::vector<std::function<void()>> due;
  for (updI = 0; updI < static_cast<int>(runnables.size());) {
    auto& objUpd = runnables[updI];
    // -1 marks an entry with no due time yet. The delay counts from the first pass that sees it: 2
    // seconds first seen at 10 is due at 12.
    if (objUpd.inisialTime == -1) objUpd.inisialTime = now + objUpd.remainingTime;
    if (now > objUpd.inisialTime) {
      if (objUpd.action) due.push_back(std::exchange(objUpd.action, {}));
      // Erasing moves the next entry into this index, so `updI` advances only when an entry stays.
      runnables.erase(runnables.begin() + updI);
    } else {
      ++updI;
    }
  }
  for (auto& action : due) action();
}

}  // namespace aisle::Tarnwick::Quality
