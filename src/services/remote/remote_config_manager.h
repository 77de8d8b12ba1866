#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/enum_names.h"
#include "platform/event.h"
#include "platform/scene.h"
#include "platform/services/remote_config.h"

namespace aisle::Tarnwick::RemoteData {

enum class RemoteConfigParameterType { String, Long, Double, Boolean };
constexpr auto NamesOf(RemoteConfigParameterType) { return std::array{"String", "Long", "Double", "Boolean"}; }

/// The game's handles on remote parameters. 0 to 15 have none, and read as the fall-backs.
enum class RemoteConfigParameterName {
  sdkAppOpen, SmallBannerHf, SmallBannerMf, SmallBannerLf, AdaptiveBannerHf, AdaptiveBannerMf, AdaptiveBannerLf,
  RectBannerHf, RectBannerMf, RectBannerLf, InterstitialHf, InterstitialMf, InterstitialLf, RewardedHf, RewardedMf,
  RewardedLf, RemoteSmallBannerLeft, RemoteRectBanner, RemoteAdaptiveBanner, RemoteSmallBannerRight,
  RemoteInterstitial, Remote_appopen, MemAdvisorMB, AdvisorSDKs,
};
constexpr auto NamesOf(RemoteConfigParameterName) {
  return std::array{"sdkAppOpen", "SmallBannerHf", "SmallBannerMf", "SmallBannerLf", "AdaptiveBannerHf",
                    "AdaptiveBannerMf", "AdaptiveBannerLf", "RectBannerHf", "RectBannerMf", "RectBannerLf",
                    "InterstitialHf", "InterstitialMf", "InterstitialLf", "RewardedHf", "RewardedMf", "RewardedLf",
                    "RemoteSmallBannerLeft", "RemoteRectBanner", "RemoteAdaptiveBanner", "RemoteSmallBannerRight",
                    "RemoteInterstitial", "Remote_appopen", "MemAdvisorMB", "AdvisorSDKs"};
}

using BoxedValue = std::variant<std::string, int64_t, double, bool>;

struct RemoteConfigParameter {
  std::string Key;
  BoxedValue Value;  ///< The default until fetched values are read.
  RemoteConfigParameterName ParameterName;
  RemoteConfigParameterType ParameterType;
};

using ParameterMap = std::map<RemoteConfigParameterName, RemoteConfigParameter*>;
using DefaultValues = std::map<std::string, std::string>;

namespace Adapters {

/// Talks to the remote configuration service: waits for the services to be ready, fetches, activates, and hands the
/// delivery to the main thread.
class AppServicesRemoteAdapter {
 public:
  AppServicesRemoteAdapter();
  ~AppServicesRemoteAdapter();

  bool isInisialized = false;
  std::function<void()> onRemoteConfigLoaded;  ///< Cleared once a completed fetch has delivered.
  DefaultValues defaultValues;

  void StartLoadRemoteConfig(DefaultValues defaults, std::function<void()> onLoaded);
  /// The readiness handler.
  void InitializeAppServices();
  void InitializeAppServices(const DefaultValues& defaults);
  void FetchData();
  /// On the main thread, with how the fetch ended.
  void FetchComplete(const FetchOutcome& task);
  void ReadConfig(ParameterMap& parameters);
  /// "," counts as the decimal point; surrounding blanks are allowed.
  static bool InvariantParseDouble(std::string s, double& result);

 private:
  void DeliverFallBack();

  std::shared_ptr<std::atomic<bool>> m_Alive = std::make_shared<std::atomic<bool>>(true);
  Referable m_Owner;  ///< For subscriptions that end with the adapter.
};

/// An offline stand-in with the same operations: it delivers at once and reads the parameters as they stand.
class EmptyRemoteAdapter {
 public:
  std::function<void()> onRemoteConfigLoaded;

  void StartLoadRemoteConfig(const DefaultValues& defaults, std::function<void()> onLoaded);
  void OnRemoteDataLoaded(bool isCached);
  void ReadConfig(ParameterMap& parameters);
};

}  // namespace Adapters

/// The remote parameters of the run, with their defaults, read by type.
class RemoteConfigManager : public Component {
 public:
  static constexpr int64_t DefaultLongParameter = 1;
  static constexpr double DefaultDoubleParameter = 1.0;
  static constexpr std::string_view DefaultStringParameter{};

  RemoteConfigManager();
  ~RemoteConfigManager() override;

  /// The run's manager, made on demand.
  static RemoteConfigManager& Instance();

  bool IsLoaded() const { return m_IsLoaded; }
  std::string GetStringValue(RemoteConfigParameterName name) const;
  int64_t GetLongValue(RemoteConfigParameterName name) const;
  double GetDoubleValue(RemoteConfigParameterName name) const;
  bool GetBoolValue(RemoteConfigParameterName name) const;
  const RemoteConfigParameter* GetParameter(RemoteConfigParameterName name) const;

  /// Called at once as well when the values have been read already.
  template <class Owner, class Handler>
  void AddListener(Owner* owner, Handler handler) {
    onRemoteConfigLoaded().Add(owner, handler);
    if (!m_IsLoaded) return;
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      (owner->*handler)();
    } else {
      handler();
    }
  }
  void RemoveListener(const Referable* owner) { onRemoteConfigLoaded().Remove(owner); }
  /// Raised each time fetched values have been read.
  static Event<>& onRemoteConfigLoaded();

  /// The adapter's delivery.
  void OnRemoteConfigLoaded();

 private:
  void Awake() override;

  std::vector<RemoteConfigParameter> defaultParameters;
  ParameterMap remoteConfigParameters;
  DefaultValues defaultValues;
  std::unique_ptr<Adapters::AppServicesRemoteAdapter> configLoader;
  bool m_IsLoaded = false;
  bool isAwakeDone = false;
};

/// Waits for the services' dependency check, for remote configuration.
class AppServicesInitializer : public Component {
 public:
  /// The run's one, made on demand.
  static AppServicesInitializer& Instance();
  static AppServicesInitializer* Find();
  /// Raised once, on the main thread, when the services are ready; then cleared.
  static Event<>& OnAppServicesInitialize();

  bool isInitialized() const { return dependencyStatus == DependencyStatus::Available; }
  Routine Inisialize();

  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  int memoryState = 0;  ///< A `MemoryAdvisor::MemoryState`: critical skips the check. Nothing sets it.
  float lastCheckTime = 0;

 private:
  void Awake() override;
  void Start() override;

  bool isAwakeDone = false;
};

/// Waits for the services' dependency check, for push messages, and tries again every 10 s until it succeeds.
class AppServicesInitialize : public Component {
 public:
  static constexpr float kRetrySeconds = 10;

  /// Never made on demand.
  static AppServicesInitialize* inistance();
  /// Raised on the main thread each time a check succeeds.
  static Event<>& OnAppServicesInitialize();

  bool isInitialized() const { return dependencyStatus->load() == DependencyStatus::Available; }
  void Inisialize();

  /// Written by the worker thread that completes a check, read on the main thread.
  std::shared_ptr<std::atomic<DependencyStatus>> dependencyStatus =
      std::make_shared<std::atomic<DependencyStatus>>(DependencyStatus::UnavailableOther);
  float lastCheckTime = 0;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  std::shared_ptr<std::atomic<bool>> m_Alive = std::make_shared<std::atomic<bool>>(true);
  bool m_Checking = false;
};

/// Counts the launches of the app.
class UseOfRemoteConfig : public Component {
 public:
  int32_t appLaunchCount = 0;

  void showRateUs() {}

 private:
  void Start() override;
};

}  // namespace aisle::Tarnwick::RemoteData
