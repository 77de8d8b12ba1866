/*
 * Loads remote parameters over the built-in defaults and tells listeners when they can be read.
 * The manager passes its defaults and a callback to the adapter, which fetches once the
 * initializer reports the services ready. Worker-thread results return to the main thread through
 * the action runner, and the callback then has the manager read the values and raise its event. A
 * timer can deliver earlier if the fetch is slow. The instances and their events share one state
 * object per run, so a listener can subscribe before the component exists. Push readiness has its
 * own component, which repeats its check after a failure.
 */
#include "services/remote/remote_config_manager.h"

#include "platform/preferences.h"
#include "platform/strings.h"
#include "services/on_demand.h"
#include "services/quality/memory_advisor.h"
#include "services/quality/on0_time_scale_handler.h"

namespace aisle::Tarnwick::RemoteData {
namespace {

using Quality::MemoryAdvisor;
using Quality::On0TimeScaleHandler;

constexpr double kCacheExpirationSeconds = 60;
// Both waits are in unscaled seconds. They bound how long the listeners wait for a slow fetch once
// the services are ready.
constexpr float kFallBackSeconds = 35;
constexpr float kCriticalFallBackSeconds = 10;

struct RemoteState {
  Ref<RemoteConfigManager> manager;
  Event<> onRemoteConfigLoaded;
  Ref<AppServicesInitializer> initializer;
  Event<> onInitializerReady;
  Ref<AppServicesInitialize> pushReadiness;
  Event<> onPushReady;
};

RemoteState& State() { return App().State<RemoteState>(); }

// The key is what the service is asked for, and the enum name is what the game asks for. They are
// paired only here, so a key changed alone no longer finds its remote value.
std::vector<RemoteConfigParameter> DefaultParameters() {
  using enum RemoteConfigParameterName;
  const auto text = [](std::string key, std::string_view value, RemoteConfigParameterName name) {
    return RemoteConfigParameter{std::move(key), std::string(value), name, RemoteConfigParameterType::String};
  };
  return {
      text("MemAdvisorMB", MemoryAdvisor::MemAdvisorMB, MemAdvisorMB),
      text("AdvisorSDKs", MemoryAdvisor::ADVISOR_SDKs, AdvisorSDKs),
      text("RemoteSmallBannerLeft", "Yes", RemoteSmallBannerLeft),
      text("RemoteAdaptiveBaner", "Yes", RemoteAdaptiveBanner),
      text("RemoteRectBanner", "Yes", RemoteRectBanner),
      text("RemoteSmallBannerRight", "Yes", RemoteSmallBannerRight),
      text("RemoteInterstitial", "Yes", RemoteInterstitial),
      text("Remote_appopen", "Yes", Remote_appopen),
  };
}

// `std::from_chars` skips no leading blanks, and its callers insist that the whole text is
// consumed, so a blank at either end would make a valid number fail. The cast is needed because
// `std::isspace` is undefined for negative values.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

namespace Adapters {

AppServicesRemoteAdapter::AppServicesRemoteAdapter() = default;

// Queued actions hold their own share of the flag, so they can still read it after the adapter is
// gone, and then do nothing.
AppServicesRemoteAdapter::~AppServicesRemoteAdapter() { *m_Alive = false; }

void AppServicesRemoteAdapter::StartLoadRemoteConfig(DefaultValues defaults, std::function<void()> onLoaded) {
  defaultValues = std::move(defaults);
  onRemoteConfigLoaded = std::move(onLoaded);
  auto& readiness = AppServicesInitializer::Instance();
  if (readiness.isInitialized()) {
    // The stored copy is passed because `defaults` has been moved from.
    InitializeAppServices(defaultValues);
  } else {
    AppServicesInitializer::OnAppServicesInitialize().Add(&m_Owner, [this] { InitializeAppServices(); });
  }
  auto& advisor = MemoryAdvisor::Instance();
  advisor.calculateForAndroid();
  const bool critical = advisor.memoryState == MemoryAdvisor::MemoryState::Critical;
  auto alive = m_Alive;
  // The timer is not cancelled when a fetch completes first: by then the callback is empty and the
  // action does nothing. If the fetch takes 40 s and memory is not critical, listeners hear at
  // about 35 s and again at about 40 s.
  On0TimeScaleHandler::Instance().Run(critical ? kCriticalFallBackSeconds : kFallBackSeconds, [this, alive] {
    if (*alive) DeliverFallBack();
  });
}

void AppServicesRemoteAdapter::DeliverFallBack() {
  // The callback stays stored, so that a fetch that completes later delivers again.
  auto* readiness = AppServicesInitializer::Find();
  // Readiness is required because `ReadConfig` does nothing until `InitializeAppServices` has run.
  // `Find` is used so that the timer creates no initializer.
  if (onRemoteConfigLoaded && readiness && readiness->isInitialized()) onRemoteConfigLoaded();
}

void AppServicesRemoteAdapter::InitializeAppServices() { InitializeAppServices(defaultValues); }

void AppServicesRemoteAdapter::InitializeAppServices(const DefaultValues& defaults) {
  isInisialized = true;
  // The defaults go in before the fetch, so a key the server does not supply still has a value to
  // read.
  if (auto* remote = RemoteConfig::Get()) remote->SetDefaults(defaults);
  FetchData();
}

void AppServicesRemoteAdapter::FetchData() {
  auto* remote = RemoteConfig::Get();
  if (!remote) {
    // Without the service this takes the same path as a finished fetch, so the listeners are still
    // called.
    FetchComplete({});
    return;
  }
  // Both continuations run on a worker thread: they touch nothing of the game, and only post to the main thread.
  auto post = On0TimeScaleHandler::Poster();
  auto alive = m_Alive;
  // `this` is only carried through the worker callbacks, and is used on the main thread after the
  // flag has been tested. The outcome is copied because the posted action runs after the fetch
  // callback may have returned.
  remote->Fetch(kCacheExpirationSeconds, [this, remote, post, alive](const FetchOutcome& outcome) {
    remote->Activate([this, post, alive, outcome](bool) {
      post([this, alive, outcome] {
        if (*alive) FetchComplete(outcome);
      });
    });
  });
}

// A failed fetch is logged and then delivered like a successful one, so the listeners are not left
// waiting.
void AppServicesRemoteAdapter::FetchComplete(const FetchOutcome& task) {
  if (!task.problem.empty()) {
    // The server's garbage is an error; an unreachable server is only worth a warning, since the game goes on.
    if (task.badContent) {
      Log::Error(task.problem, "; the previous values stay");
    } else {
      Log::Warning(task.problem, "; the previous values stay");
    }
  }
  auto alive = m_Alive;
  // Delivery is queued rather than made here, so that on the path without a service the callback
  // does not run inside `StartLoadRemoteConfig`.
  On0TimeScaleHandler::Instance().Run([this, alive] {
    if (!*alive || !onRemoteConfigLoaded) return;
    // The callback is emptied before it is called, so one that starts a new load can store its
    // successor without having it wiped afterwards.
    auto delivery = std::exchange(onRemoteConfigLoaded, {});
    delivery();
  });
}

void AppServicesRemoteAdapter::ReadConfig(ParameterMap& parameters) {
  if (!isInisialized) return;
  auto* remote = RemoteConfig::Get();
  for (auto& [name, parameter] : parameters) {
    const auto value = remote ? remote->Value(parameter->Key) : std::nullopt;
    if (!value) continue;  // Neither fetched nor given a default: the built-in value stands.
    const std::string text = value->StringValue();
    // The alternative stored in `Value` must match `ParameterType`, since the typed getters look
    // for exactly that alternative. On a parse failure the previous value stays.
    switch (parameter->ParameterType) {
      case RemoteConfigParameterType::String: parameter->Value = text; break;
      case RemoteConfigParameterType::Long: {
        int64_t number = 0;
        const std::string trimmed = Trimmed(text);
        const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), number);
        // Parsing stops at the first character that does not fit, so the end must be checked too:
        // " 42 " gives 42, while "42ms" and "4.5" stop early and are rejected.
        if (error != std::errc() || end != trimmed.data() + trimmed.size()) {
          Log::Error("Remote config error while parsing ", ToString(name), ", with value: ", text, " to type ",
                     ToString(parameter->ParameterType), " exception:\nnot a whole number");
          break;
        }
        parameter->Value = number;
        break;
      }
      case RemoteConfigParameterType::Double: {
        double number = 0;
        if (!InvariantParseDouble(text, number)) {
          Log::Error("Fail parse ", parameter->Key);
          break;
        }
        parameter->Value = number;
        break;
      }
      case RemoteConfigParameterType::Boolean: parameter->Value = value->BoolValue(); break;
    }
  }
}

// " +1,5 " becomes "+1.5", then "1.5", since `std::from_chars` accepts no plus sign. "1,234.5"
// becomes "1.234.5", stops at the second point and returns false. In that case `result` has
// already been written, so callers pass a local and copy it only on success.
bool AppServicesRemoteAdapter::InvariantParseDouble(std::string s, double& result) {
  std::ranges::replace(s, ',', '.');
  std::string trimmed = Trimmed(s);
  if (!trimmed.empty() && trimmed.front() == '+') trimmed.erase(0, 1);
  if (trimmed.empty()) return false;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), result);
  return error == std::errc() && end == trimmed.data() + trimmed.size();
}

void EmptyRemoteAdapter::StartLoadRemoteConfig(const DefaultValues&, std::function<void()> onLoaded) {
  onRemoteConfigLoaded = std::move(onLoaded);
  // Called before this method returns. The callback is kept, so `OnRemoteDataLoaded` can deliver
  // again.
  if (onRemoteConfigLoaded) onRemoteConfigLoaded();
}

void EmptyRemoteAdapter::OnRemoteDataLoaded(bool) {
  if (onRemoteConfigLoaded) onRemoteConfigLoaded();
}

// Each value is turned into text, whatever alternative it holds, and parsed back as its declared
// type. A Long parameter that holds the text "12" therefore ends up holding the number 12. Text
// that does not parse is left as it is.
void EmptyRemoteAdapter::ReadConfig(ParameterMap& parameters) {
  for (auto& [name, parameter] : parameters) {
    const std::string text = std::visit(
        [](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::string>) {
            return value;
          } else if constexpr (std::is_same_v<T, bool>) {
            return std::string(value ? "true" : "false");
          } else {
            return Concat(value);
          }
        },
        parameter->Value);
    switch (parameter->ParameterType) {
      case RemoteConfigParameterType::String: parameter->Value = text; break;
      case RemoteConfigParameterType::Long: {
        int64_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc() && end == text.data() + text.size()) parameter->Value = number;
        break;
      }
      case RemoteConfigParameterType::Double: {
        double number = 0;
        if (AppServicesRemoteAdapter::InvariantParseDouble(text, number)) parameter->Value = number;
        break;
      }
      case RemoteConfigParameterType::Boolean:
        // Only these exact spellings convert; "Yes" stays a string.
        if (text == "true" || text == "false") parameter->Value = text == "true";
        break;
    }
  }
}

}  // namespace Adapters

RemoteConfigManager::RemoteConfigManager() : defaultParameters(DefaultParameters()) {}

RemoteConfigManager::~RemoteConfigManager() = default;

RemoteConfigManager& RemoteConfigManager::Instance() {
  auto& state = State();
  if (!state.manager) state.manager = FindOrCreate<RemoteConfigManager>("RemoteConfigManager");
  // A manager created on demand may be needed before the scene has woken it. Repeated calls are
  // harmless, because `isAwakeDone` lets the setup run once.
  state.manager->Awake();
  return *state.manager;
}

Event<>& RemoteConfigManager::onRemoteConfigLoaded() { return State().onRemoteConfigLoaded; }

void RemoteConfigManager::Awake() {
  auto& state = State();
  // A second manager destroys its own object, before it has started a load.
  if (state.manager && state.manager != this) {
    Object().Destroy();
    return;
  }
  if (std::exchange(isAwakeDone, true)) return;
  state.manager = this;
  Object().KeepAcrossScenes();
  for (auto& parameter : defaultParameters) {
    // The map points into `defaultParameters`, so that vector must not grow or be replaced after
    // this loop.
    remoteConfigParameters[parameter.ParameterName] = &parameter;
    // `std::get` throws for any other alternative, so each default must be entered as a string.
    defaultValues[parameter.Key] = std::get<std::string>(parameter.Value);
  }
  configLoader = std::make_unique<Adapters::AppServicesRemoteAdapter>();
  // `configLoader` is assigned before the load starts because the callback uses it. Capturing
  // `this` holds because the manager owns the adapter, whose flag silences later actions.
  configLoader->StartLoadRemoteConfig(defaultValues, [this] { OnRemoteConfigLoaded(); });
}

// Values are read before the flag is set and the event raised, so listeners see the new ones. This
// can run twice in a load, after the timer and after a late fetch, so handlers must bear
// repetition.
void RemoteConfigManager::OnRemoteConfigLoaded() {
  configLoader->ReadConfig(remoteConfigParameters);
  m_IsLoaded = true;
  onRemoteConfigLoaded()();
}

const RemoteConfigParameter* RemoteConfigManager::GetParameter(RemoteConfigParameterName name) const {
  const auto found = remoteConfigParameters.find(name);
  return found == remoteConfigParameters.end() ? nullptr : found->second;
}

// A name without a parameter and a parameter of another type both give the fall-back.
std::string RemoteConfigManager::GetStringValue(RemoteConfigParameterName name) const {
  const auto* parameter = GetParameter(name);
  const auto* value = parameter ? std::get_if<std::string>(&parameter->Value) : nullptr;
  return value ? *value : std::string(DefaultStringParameter);
}

// No conversion is made: a String parameter holding "60" gives 1 here.
int64_t RemoteConfigManager::GetLongValue(RemoteConfigParameterName name) const {
  const auto* parameter = GetParameter(name);
  const auto* value = parameter ? std::get_if<int64_t>(&parameter->Value) : nullptr;
  return value ? *value : DefaultLongParameter;
}

double RemoteConfigManager::GetDoubleValue(RemoteConfigParameterName name) const {
  const auto* parameter = GetParameter(name);
  const auto* value = parameter ? std::get_if<double>(&parameter->Value) : nullptr;
  return value ? *value : DefaultDoubleParameter;
}

// False also stands for a missing parameter or another type, so a String "Yes" has to be read with
// `GetStringValue`.
bool RemoteConfigManager::GetBoolValue(RemoteConfigParameterName name) const {
  const auto* parameter = GetParameter(name);
  const auto* value = parameter ? std::get_if<bool>(&parameter->Value) : nullptr;
  return value && *value;
}

AppServicesInitializer& AppServicesInitializer::Instance() {
  auto& state = State();
  if (!state.initializer) {
    auto& made = FindOrCreate<AppServicesInitializer>("AppServicesInitializer");
    state.initializer = made;
    made.Awake();
  }
  return *state.initializer;
}

AppServicesInitializer* AppServicesInitializer::Find() { return State().initializer.Get(); }

Event<>& AppServicesInitializer::OnAppServicesInitialize() { return State().onInitializerReady; }

void AppServicesInitializer::Awake() {
  auto& state = State();
  if (state.initializer && state.initializer != this) {
    Object().Destroy();
    return;
  }
  if (std::exchange(isAwakeDone, true)) return;
  state.initializer = this;
  lastCheckTime = static_cast<float>(Time::Now(Clock::Real)) + 10;
  Object().KeepAcrossScenes();
}

void AppServicesInitializer::Start() {
  if (memoryState == static_cast<int>(MemoryAdvisor::MemoryState::Critical)) return;
  StartRoutine(Inisialize());
}

Routine AppServicesInitializer::Inisialize() {
  auto* remote = RemoteConfig::Get();
  // -1 means that no answer has come yet. The atomic is shared so that the worker can still write
  // to it if the routine has ended. Polling once a frame keeps everything after the loop on the
  // main thread.
  auto result = std::make_shared<std::atomic<int>>(-1);
  if (remote) {
    remote->CheckAndFixDependencies([result](DependencyStatus status) { *result = static_cast<int>(status); });
  } else {
    *result = static_cast<int>(DependencyStatus::Available);
  }
  while (result->load() < 0) co_await NextFrame();
  const auto reported = static_cast<DependencyStatus>(result->load());
  if (reported != DependencyStatus::Available) {
    Log::Error("Could not resolve all app services dependencies: ", DependencyStatusName(reported),
               "; the remote defaults will be used");
  }
  // The services count as ready even after a failed check, so that the game goes on with the
  // defaults. The status is set before the event is raised, so handlers already find
  // `isInitialized` true.
  dependencyStatus = DependencyStatus::Available;
  auto& ready = OnAppServicesInitialize();
  if (ready.HasListeners()) ready();
  // Later callers find the status set and start at once, so the handlers are not needed again.
  ready.Clear();
}

AppServicesInitialize* AppServicesInitialize::inistance() {
  auto& state = State();
  if (!state.pushReadiness) state.pushReadiness = Scenes::FindFirst<AppServicesInitialize>();
  return state.pushReadiness.Get();
}

Event<>& AppServicesInitialize::OnAppServicesInitialize() { return State().onPushReady; }

void AppServicesInitialize::Awake() {
  State().pushReadiness = this;
  // Leaves the first check to `Start`, and holds `Update` back for 10 s.
  lastCheckTime = static_cast<float>(Time::Now(Clock::Real)) + kRetrySeconds;
  Object().KeepAcrossScenes();
}

void AppServicesInitialize::Start() {
  State().pushReadiness = this;
  Inisialize();
}

void AppServicesInitialize::OnDestroy() { *m_Alive = false; }

void AppServicesInitialize::Inisialize() {
  auto* remote = RemoteConfig::Get();
  if (!remote) {
    *dependencyStatus = DependencyStatus::Available;
    OnAppServicesInitialize()();
    return;
  }
  // One check at a time: `Update` or another caller may get here while the worker is still busy.
  if (m_Checking) return;
  m_Checking = true;
  // The worker writes the shared status; the event is raised on the main thread, where its listeners live.
  auto post = On0TimeScaleHandler::Poster();
  auto alive = m_Alive;
  remote->CheckAndFixDependencies([status = dependencyStatus, post, alive, self = this](DependencyStatus result) {
    // The status is stored through its own shared pointer, which stays valid after the component
    // is gone. `isInitialized` can turn true shortly before the event is raised.
    status->store(result);
    post([alive, self, result] {
      if (!*alive) return;
      // Cleared after a failure too, or `Update` would never try again.
      self->m_Checking = false;
      if (result != DependencyStatus::Available) {
        Log::Error("Could not resolve all app services dependencies: ", DependencyStatusName(result));
        return;
      }
      OnAppServicesInitialize()();
    });
  });
}

// `lastCheckTime` holds the time after which the next check is due. Awake at 100 s sets 110; the
// first frame past 110 checks again and moves it to about 120. If a slow check fails after the due
// time, the next frame retries at once.
void AppServicesInitialize::Update() {
  if (isInitialized() || m_Checking) return;
  const auto now = static_cast<float>(Time::Now(Clock::Real));
  if (now <= lastCheckTime) return;
  lastCheckTime = now + kRetrySeconds;
  Inisialize();
}

void UseOfRemoteConfig::Start() {
  auto& preferences = Preferences::Get();
  // A first launch loads 0 and saves 1. The flush writes the count out now rather than leaving it
  // to a later save.
  appLaunchCount = preferences.Load("appLaunchCount", 0) + 1;
  preferences.Save("appLaunchCount", appLaunchCount);
  preferences.Flush();
}

}  // namespace aisle::Tarnwick::RemoteData
