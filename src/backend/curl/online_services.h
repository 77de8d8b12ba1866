#pragma once

#include <string>

namespace aisle {

/// Where the online services read from. An empty address contacts nobody: the remote values are then the defaults,
/// and no message comes.
struct OnlineAddresses {
  std::string remoteConfig;  ///< A JSON object of parameter names to texts, numbers or bools.
  std::string pushMessages;  ///< A JSON list of messages.
  double messagePollSeconds = 15 * 60;
};

/// Installs the remote configuration and the push messages, each on a worker thread of its own, keeping what they
/// must remember in the run's data folder.
void InstallOnlineServices(const OnlineAddresses& addresses);

}  // namespace aisle
