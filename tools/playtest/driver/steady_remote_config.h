#pragma once

#include <condition_variable>
#include <deque>
#include <thread>

#include "platform/services/remote_config.h"

namespace aisle::playtest {

/// The remote configuration as the game has it without a server (services.json names none), whose worker the driver
/// waits for between frames. The game's own worker finishes a job when the machine lets it, so what it posts reaches
/// the game some frames later or sooner, and with it the ads' start and all that follows; here a job runs at the end of
/// the frame that asked for it, and what it posts reaches the next frame, on every run of a seed.
class SteadyRemoteConfig final : public RemoteConfig {
 public:
  /// Takes the place of the installed one, unless services.json names a server.
  static SteadyRemoteConfig* Install();

  SteadyRemoteConfig();
  SteadyRemoteConfig(const SteadyRemoteConfig&) = delete;
  SteadyRemoteConfig& operator=(const SteadyRemoteConfig&) = delete;
  ~SteadyRemoteConfig() override;

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
  void SetDefaults(const std::map<std::string, std::string>& defaults) override;
  void Fetch(double cacheSeconds, std::function<void(const FetchOutcome&)> onFetched) override;
  void Activate(std::function<void(bool changed)> onActivated) override;
  std::optional<RemoteValue> Value(const std::string& key) const override;

  /// Runs the jobs asked for since the last call, and those that they post, and returns once they are done. Jobs wait
  /// for it, so that none ends within the frame that asked for it on one run and after it on another.
  void Settle();

 private:
  void Post(std::function<void()> job);
  void Work();

  mutable std::mutex m_Mutex;
  std::condition_variable m_Changed;
  std::deque<std::function<void()>> m_Jobs;
  bool m_Busy = false;
  bool m_Released = false;  ///< Jobs start only while `Settle` waits.
  bool m_Stop = false;
  std::map<std::string, std::string> m_Defaults;
  std::thread m_Thread;  ///< Last, so that it starts when everything else is there.
};

}  // namespace aisle::playtest
