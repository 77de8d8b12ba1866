/*
 * Checks when remote values and push messages become available if the dependency check fails,
 * passes late or is never scripted at all. ScriptedRemoteConfig plays back a list of check results
 * and counts how often it was asked, so a test can run the app's time forward and compare the
 * count with the retry schedule. Further tests cover listeners, a second manager and typed reads.
 * The last one leaves the app out and calls FetchAddress directly against a slow server.
 */
#include <atomic>

#include "backend/curl/web_worker.h"
#include "services/extras/app_extras.h"
#include "services/remote/remote_config_manager.h"
#include "services/loopback_server.h"
#include "support/test_app.h"

namespace aisle {
namespace {

using namespace Tarnwick::RemoteData;

/// Remote configuration whose dependency checks report the given results in turn, and that knows no server.
class ScriptedRemoteConfig final : public RemoteConfig {
 public:
  explicit ScriptedRemoteConfig(std::vector<DependencyStatus> checks) : m_Checks(std::move(checks)) {}

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override {
    // The last result repeats once the list is used up: with three results, the fourth check gets
    // index 2 again. The list must hold at least one, since size() - 1 would wrap around on an
    // empty one.
    const size_t at = std::min(m_Asked++, m_Checks.size() - 1);
    onChecked(m_Checks[at]);
  }
  void SetDefaults(const std::map<std::string, std::string>& defaults) override { m_Defaults = defaults; }
  void Fetch(double, std::function<void(const FetchOutcome&)> onFetched) override { onFetched({}); }
  // Reports that nothing was activated, so the defaults are all that Value can ever return.
  void Activate(std::function<void(bool)> onActivated) override { onActivated(false); }
  std::optional<RemoteValue> Value(const std::string& key) const override {
    const auto found = m_Defaults.find(key);
    return found == m_Defaults.end() ? std::nullopt : std::optional(RemoteValue{found->second});
  }

  size_t Asked() const { return m_Asked; }

 private:
  std::vector<DependencyStatus> m_Checks;
  size_t m_Asked = 0;
  std::map<std::string, std::string> m_Defaults;
};

// Push messaging that reports token registration as switched on and ignores attempts to change it.
class SilentPush final : public PushMessaging {
 public:
  bool TokenRegistrationOnInitEnabled() const override { return true; }
  void SetTokenRegistrationOnInitEnabled(bool) override {}
};

TEST(RemoteReadiness, AFailedCheckIsLoggedAsAFailureAndTheDefaultsAreStillDelivered) {
  TestApp app;
  App().Provide<RemoteConfig>(std::make_unique<ScriptedRemoteConfig>(
      std::vector{DependencyStatus::UnavailableMissing}));
  auto& remote = RemoteConfigManager::Instance();
  // Loading must finish although the only scripted result is a failure, which repeats for every
  // further check.
  ASSERT_TRUE(app.RunUntil([&] { return remote.IsLoaded(); }, 2));
  EXPECT_EQ(remote.GetStringValue(RemoteConfigParameterName::RemoteInterstitial), "Yes");
  const auto errors = app.TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  // Compares the beginning only, so the line may go on after the status.
  EXPECT_TRUE(errors[0].starts_with("Could not resolve all app services dependencies: UnavailableMissing"))
      << errors[0];
}

TEST(RemoteReadiness, PushMessagesWaitForAPassedCheckThatIsRetriedEveryTenSeconds) {
  TestApp app;
  auto owned = std::make_unique<ScriptedRemoteConfig>(
      std::vector{DependencyStatus::UnavailableDisabled, DependencyStatus::UnavailableDisabled,
                  DependencyStatus::Available});
  // Taken before ownership moves to the app. Moving the pointer leaves the object where it is, so
  // the reference holds as long as the app keeps it.
  const auto& remote = *owned;
  App().Provide<RemoteConfig>(std::move(owned));
  App().Provide<PushMessaging>(std::make_unique<SilentPush>());
  Ref<AppServicesMessaging> messaging;
  app.Build([&](SceneObject& root) {
    root.Add<AppServicesInitialize>();
    messaging = root.Add<AppServicesMessaging>();
  });
  app.Step(2);
  EXPECT_EQ(remote.Asked(), 1u);
  EXPECT_FALSE(messaging->inited);
  // A retry falls due ten seconds after a failed check. 9.5 seconds are too few, 10.5 bring the
  // second check, and 21 the third, which passes.
  app.Run(9.5f);
  EXPECT_EQ(remote.Asked(), 1u) << "no retry before ten seconds";
  app.Run(1);
  EXPECT_EQ(remote.Asked(), 2u);
  EXPECT_FALSE(messaging->inited);
  app.Run(10.5f);
  EXPECT_EQ(remote.Asked(), 3u);
  EXPECT_TRUE(messaging->inited) << "registered on the first passed check";
  // Long enough for two more retries, if a passed check still led to any.
  app.Run(20);
  EXPECT_EQ(remote.Asked(), 3u) << "a passed check is not repeated";
  EXPECT_EQ(app.TakeErrors().size(), 2u) << "each failed check is one error line";
}

TEST(RemoteReadiness, ALateListenerIsCalledOnceAtOnceAndASecondManagerRemovesItself) {
  TestApp app;
  auto& remote = RemoteConfigManager::Instance();
  ASSERT_TRUE(app.RunUntil([&] { return remote.IsLoaded(); }, 2));
  Referable listener;
  int calls = 0;
  // The values are loaded already, so the callback runs inside this call. The steps after it show
  // that no frame repeats it.
  remote.AddListener(&listener, [&calls] { ++calls; });
  EXPECT_EQ(calls, 1);
  app.Step(3);
  EXPECT_EQ(calls, 1);
  // A later delivery reaches the same listener again, so the early call did not use up its
  // registration.
  remote.OnRemoteConfigLoaded();
  EXPECT_EQ(calls, 2) << "still listening for a later delivery";
  remote.RemoveListener(&listener);
  remote.OnRemoteConfigLoaded();
  EXPECT_EQ(calls, 2);

  const Ref<SceneObject> second = app.Add("Another manager");
  second->Add<RemoteConfigManager>();
  app.Step();
  // The Ref turns false once its object is destroyed, which shows that the whole object of the
  // second manager went.
  EXPECT_FALSE(second) << "the run keeps its first manager";
  EXPECT_EQ(&RemoteConfigManager::Instance(), &remote);
}

TEST(RemoteReadiness, TypedReadsFallBackAndADecimalCommaReadsAsAPoint) {
  TestApp app;
  const auto& remote = RemoteConfigManager::Instance();
  for (int name = 0; name <= 15; ++name) {
    EXPECT_EQ(remote.GetStringValue(static_cast<RemoteConfigParameterName>(name)), "") << name;
  }
  // Number reads that fail give 1 and not 0, while the bool read gives false.
  EXPECT_EQ(remote.GetLongValue(RemoteConfigParameterName::RemoteInterstitial), 1) << "a text is no whole number";
  EXPECT_EQ(remote.GetDoubleValue(RemoteConfigParameterName::MemAdvisorMB), 1.0);
  EXPECT_FALSE(remote.GetBoolValue(RemoteConfigParameterName::Remote_appopen));

  // A single comma counts as the point: "-1,5e2" reads as -1.5e2, which is -150. Two commas make
  // the text ambiguous, so "1,2,3" is refused. Spaces around the number and a leading plus are
  // accepted.
  const struct {
    const char* text;
    bool reads;
    double value;
  } cases[] = {{"0,25", true, 0.25}, {" 0.25 ", true, 0.25}, {"-1,5e2", true, -150}, {"+3", true, 3},
               {"", false, 0},       {"1,2,3", false, 0},    {"abc", false, 0}};
  for (const auto& c : cases) {
    double read = 0;
    EXPECT_EQ(Adapters::AppServicesRemoteAdapter::InvariantParseDouble(c.text, read), c.reads) << c.text;
    // The number is compared only after a successful read; what a failed one leaves behind is not
    // checked.
    if (c.reads) {
      EXPECT_DOUBLE_EQ(read, c.value) << c.text;
    }
  }
}

TEST(WebLimits, AServerSlowerThanTheWholeAnswersBoundIsCutOff) {
  LoopbackServer server;
  server.Answer(200, "{}", /*delaySeconds=*/5);
  // Stays false throughout, so the time limit is what has to end the fetch.
  const std::atomic<bool> stop{false};
  const auto start = std::chrono::steady_clock::now();
  // The connection itself comes about quickly on this machine, so it is the bound on the whole
  // answer that runs out, one second into the server's five.
  const WebAnswer answer = FetchAddress(server.Address(), {.connectSeconds = 1, .totalSeconds = 1}, stop);
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_FALSE(answer.error.empty());
  EXPECT_TRUE(answer.body.empty());
  // Leaves 1.5 seconds of slack over the limit and is still well short of the server's delay.
  EXPECT_LT(took, 2.5);
}

}  // namespace
}  // namespace aisle
