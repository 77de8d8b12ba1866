/*
 * Stands in for the remote configuration with a worker thread that runs jobs only while `Settle`
 * waits for them. Requests put their callbacks in a queue, `Settle` opens the gate, and the worker
 * takes them one by one until none is left. One mutex guards the queue, the flags and the
 * defaults, and one condition variable carries the news both ways.
 */
#include "playtest/driver/steady_remote_config.h"

#include "platform/data_files.h"

namespace aisle::playtest {

SteadyRemoteConfig* SteadyRemoteConfig::Install() {
  if (auto* files = App().Find<DataFiles>()) {
    const ParsedFile file = files->Read("services.json");
    const aisle::Value* address = file.root.Find("RemoteConfigAddress");
    const auto* text = address ? address->As<std::string>() : nullptr;
    // Null tells the caller that the installed service stays. A missing or empty address, or one
    // that is not text, goes on to the replacement.
    if (text && !text->empty()) return nullptr;
  }
  return &static_cast<SteadyRemoteConfig&>(App().Provide<RemoteConfig>(std::make_unique<SteadyRemoteConfig>()));
}

SteadyRemoteConfig::SteadyRemoteConfig() : m_Thread([this] { Work(); }) {}

SteadyRemoteConfig::~SteadyRemoteConfig() {
  {
    const std::lock_guard lock(m_Mutex);
    m_Stop = true;
    // Jobs not yet started are dropped, while one that is running is waited for by `join`. The
    // lock is released before that, as the worker needs it to see `m_Stop`.
    m_Jobs.clear();
  }
  m_Changed.notify_all();
  m_Thread.join();
}

void SteadyRemoteConfig::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
  Post([onChecked = std::move(onChecked)] { onChecked(DependencyStatus::Available); });
}

void SteadyRemoteConfig::SetDefaults(const std::map<std::string, std::string>& defaults) {
  const std::lock_guard lock(m_Mutex);
  m_Defaults = defaults;
}

/// With no server there is nothing to fetch, and nothing new to activate.
void SteadyRemoteConfig::Fetch(double, std::function<void(const FetchOutcome&)> onFetched) {
  Post([onFetched = std::move(onFetched)] { onFetched({}); });
}

void SteadyRemoteConfig::Activate(std::function<void(bool changed)> onActivated) {
  Post([onActivated = std::move(onActivated)] { onActivated(false); });
}

std::optional<RemoteValue> SteadyRemoteConfig::Value(const std::string& key) const {
  const std::lock_guard lock(m_Mutex);
  const auto found = m_Defaults.find(key);
  if (found == m_Defaults.end()) return std::nullopt;
  return RemoteValue{found->second};
}

void SteadyRemoteConfig::Settle() {
  // A job that hangs holds up the story for a while only; the story's own patience then tells what is missing.
  constexpr auto kPatience = std::chrono::seconds(30);
  std::unique_lock lock(m_Mutex);
  if (m_Jobs.empty() && !m_Busy) return;
  m_Released = true;
  m_Changed.notify_all();
  // An empty queue is not enough: the job in progress has already left it and may still post
  // another.
  m_Changed.wait_for(lock, kPatience, [&] { return m_Jobs.empty() && !m_Busy; });
  // Closes the gate after a timeout too, so jobs still queued wait for the next call.
  m_Released = false;
}

void SteadyRemoteConfig::Post(std::function<void()> job) {
  {
    const std::lock_guard lock(m_Mutex);
    // A job that is still running during destruction may get here; what it posts is dropped.
    if (m_Stop) return;
    m_Jobs.push_back(std::move(job));
  }
  m_Changed.notify_all();
}

void SteadyRemoteConfig::Work() {
  std::unique_lock lock(m_Mutex);
  while (true) {
    m_Changed.wait(lock, [&] { return m_Stop || (m_Released && !m_Jobs.empty()); });
    if (m_Stop) return;
    auto job = std::move(m_Jobs.front());
    m_Jobs.pop_front();
    // Set under the same lock that took the job out, so `Settle` cannot find the queue empty and
    // the worker idle in between.
    m_Busy = true;
    // A job may call `Post`, which takes this mutex; holding it here would deadlock.
    lock.unlock();
    job();  // It may post the next one, which is queued before the job counts as done.
    lock.lock();
    m_Busy = false;
    m_Changed.notify_all();
  }
}

}  // namespace aisle::playtest
