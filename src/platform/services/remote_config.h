#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/application.h"

namespace aisle {

/// Whether the online services can be used: their check can fix what is missing.
enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

/// One remote value, readable in four ways.
struct RemoteValue {
  std::string text;

  std::string StringValue() const { return text; }
  /// 0 when the text is not a whole number.
  int64_t LongValue() const;
  /// 0 when the text is not a number.
  double DoubleValue() const;
  /// "true", "1", "yes" or "on", in any case.
  bool BoolValue() const;
};

/// How a fetch ended. The problem is for the log, which the caller writes on the main thread.
struct FetchOutcome {
  bool ok = false;
  bool badContent = false;  ///< The server answered, with something that is not a valid set of parameters.
  std::string problem;
};

/// Parameters fetched from an address, with defaults. Fetching and activating run on worker threads, and their
/// callbacks come there too; reading is for the main thread.
class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;

  static RemoteConfig* Get() { return App().Find<RemoteConfig>(); }

  /// Also runs on a worker thread, and calls back there.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
  virtual void SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
  /// Asks the server, unless the last answer is younger than `cacheSeconds`.
  virtual void Fetch(double cacheSeconds, std::function<void(const FetchOutcome&)> onFetched) = 0;
  /// Makes the fetched values the current ones, and keeps them for the next run.
  virtual void Activate(std::function<void(bool changed)> onActivated) = 0;
  /// The active value, else the default; none when neither exists.
  virtual std::optional<RemoteValue> Value(const std::string& key) const = 0;
};

std::string_view DependencyStatusName(DependencyStatus status);

}  // namespace aisle
