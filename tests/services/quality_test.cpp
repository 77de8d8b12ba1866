/*
 * Tests a runner that goes on while the game's time stands still, and an advisor that turns memory
 * figures into a state. FakeDevice supplies the figures and the system level, and FakeRemote the
 * texts that thresholds are read from; both are installed through App().Provide, and the app owns
 * them from then on. A change of figures shows only once a test asks the advisor to calculate
 * again, which then drives the change event and the dialog's panel.
 */
#include <clocale>
#include <thread>

#include "platform/services/device.h"
#include "services/quality/memory_advisor.h"
#include "services/quality/on0_time_scale_handler.h"
#include "services/remote/remote_config_manager.h"
#include "support/test_app.h"

namespace aisle {
namespace {

using namespace Tarnwick::Quality;
constexpr int64_t kMiB = 1048576;

TEST(PausedTimeRunner, RunsOnRealTimeWhileTheGameIsStoppedAndTakesActionsFromOtherThreads) {
  TestApp app;
  auto& runner = On0TimeScaleHandler::Instance();
  std::vector<std::string> ran;
  runner.Run([&] { ran.push_back("next pass"); });
  runner.Run(0, [&] { ran.push_back("no delay"); });
  app.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"next pass", "no delay"}));

  // With game time stopped, only a runner on real time can reach the ten seconds. 9.9 seconds
  // leave the action waiting, and 0.2 more bring it to 10.1.
  Time::SetScale(0);
  runner.Run(10, [&] { ran.push_back("ten seconds"); });
  app.Run(9.9f);
  EXPECT_EQ(ran.size(), 2u);
  app.Run(0.2f);
  EXPECT_EQ(ran.back(), "ten seconds");

  // Many threads at once: each action runs once, on the main thread.
  const auto post = On0TimeScaleHandler::Poster();
  const auto main = std::this_thread::get_id();
  int count = 0;
  bool elsewhere = false;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        // The counters are plain variables, which is sound only because the posted actions run on
        // the main thread and not on the one that posts them.
        post([&] {
          ++count;
          elsewhere |= std::this_thread::get_id() != main;
        });
      }
    });
  }
  // Joined before the step, so that all 4 x 100 actions are queued when the single pass runs.
  for (auto& thread : threads) thread.join();
  app.Step();
  EXPECT_EQ(count, 400);
  EXPECT_FALSE(elsewhere);
}

/// A device whose figures a test sets.
class FakeDevice final : public Device {
 public:
  // A level that the advisor watches. With an unwatched one, such as 21, it reports OK whatever
  // the figures are.
  int level = 33;
  MemoryFigures figures;

  int SystemLevel() const override { return level; }
  MemoryFigures Memory() const override { return figures; }
  Reachability NetworkReachability() const override { return Reachability::ViaLocalAreaNetwork; }
};

TEST(MemoryAdvisor, ClassifiesByHeapShareAndFreeMemory) {
  // From the first row to the second only the free memory drops, 450 to 350 MiB, and the state
  // worsens. The last two rows share 4000 MiB, so there the heap share alone decides between
  // Critical and OK.
  const struct {
    int64_t availMB;
    double heapFree;
    MemoryAdvisor::MemoryState state;
  } cases[] = {
      {450, 0.5, MemoryAdvisor::MemoryState::ApproachingLimit}, {350, 0.5, MemoryAdvisor::MemoryState::Critical},
      {600, 0.25, MemoryAdvisor::MemoryState::ApproachingLimit}, {4000, 0.15, MemoryAdvisor::MemoryState::Critical},
      {4000, 0.9, MemoryAdvisor::MemoryState::OK},
  };
  TestApp app;
  auto& device = App().Provide<Device>(std::make_unique<FakeDevice>());
  auto& fake = static_cast<FakeDevice&>(device);
  auto& advisor = MemoryAdvisor::Instance();
  // For a heapFree of 0.25 the heap has grown to 75 of its 100 MiB with nothing free inside, which
  // leaves room for 25 MiB, a share of 0.25.
  for (const auto& c : cases) {
    // A heap of 100 MiB, so that its room stays below the free memory.
    fake.figures = {.maxHeap = 100 * kMiB, .totalHeap = static_cast<int64_t>((1 - c.heapFree) * 100 * kMiB),
                    .freeHeap = 0, .availMem = c.availMB * kMiB};
    EXPECT_EQ(advisor.GetMemoryState(true), c.state) << c.availMB << " MiB, heap free " << c.heapFree;
  }
}

TEST(MemoryAdvisor, AnnouncesOnlyChangesAndShowsTheDialogWhenCritical) {
  TestApp app;
  auto& fake = static_cast<FakeDevice&>(App().Provide<Device>(std::make_unique<FakeDevice>()));
  fake.figures = {.maxHeap = 100 * kMiB, .totalHeap = 10 * kMiB, .availMem = 4000 * kMiB};
  Ref<SceneObject> panel;
  app.Build([&](SceneObject& root) {
    // Starts hidden, so that finding it active later proves that the dialog showed it.
    panel = root.AddChild("Panel").SetActive(false);
    root.Add<MemoryAdvisorDialog>().panel = panel;
  });
  int changes = 0;
  struct Counter : Referable {
  } counter;
  MemoryAdvisor::OnMemoryStateChanged().Add(&counter, [&changes] { ++changes; });
  auto& advisor = MemoryAdvisor::Instance();
  advisor.CalculateMemoryState();
  EXPECT_FALSE(panel->ActiveSelf());
  // Falls from 4000 to 100 MiB. The first calculation announces the change; the second finds the
  // same state and must stay silent, so the count is 1.
  fake.figures.availMem = 100 * kMiB;
  advisor.CalculateMemoryState();
  advisor.CalculateMemoryState();
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(panel->ActiveSelf());

  // A level that is not watched is always fine, and never touches the figures.
  fake.level = 21;
  // Free memory is still at the 100 MiB that counted as critical above, so only the level explains
  // the OK.
  EXPECT_EQ(advisor.GetMemoryState(true), MemoryAdvisor::MemoryState::OK);
}

/// Remote values that a test sets, answered at once.
class FakeRemote final : public RemoteConfig {
 public:
  std::map<std::string, std::string> values;

  // Calls back before it returns, as Fetch and Activate do, so loading needs neither a network nor
  // another thread.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override {
    onChecked(DependencyStatus::Available);
  }
  void SetDefaults(const std::map<std::string, std::string>& defaults) override { m_Defaults = defaults; }
  void Fetch(double, std::function<void(const FetchOutcome&)> onFetched) override { onFetched({.ok = true}); }
  void Activate(std::function<void(bool)> onActivated) override { onActivated(true); }
  // A value set by the test wins over the default, and a key found in neither gives nullopt.
  std::optional<RemoteValue> Value(const std::string& key) const override {
    if (values.contains(key)) return RemoteValue{values.at(key)};
    if (m_Defaults.contains(key)) return RemoteValue{m_Defaults.at(key)};
    return std::nullopt;
  }

 private:
  std::map<std::string, std::string> m_Defaults;
};

TEST(MemoryAdvisor, ReadsItsThresholdsWithAPointWhateverTheLocaleAndKeepsThemWhenTheyDoNotRead) {
  // German writes a decimal comma, so a parser that followed the locale would stop at the point in
  // "0.25". Where that locale is not installed, setlocale returns null and the test runs in the
  // current one.
  const char* const locale = std::setlocale(LC_ALL, "de_DE.UTF-8");
  TestApp app;
  auto& remote = static_cast<FakeRemote&>(App().Provide<RemoteConfig>(std::make_unique<FakeRemote>()));
  remote.values = {{"MemAdvisorMB", " 0.25, 300 ,0.35,450"}, {"AdvisorSDKs", "34, 33"}};
  auto& manager = Tarnwick::RemoteData::RemoteConfigManager::Instance();
  ASSERT_TRUE(app.RunUntil([&] { return manager.IsLoaded(); }, 2));
  auto& advisor = MemoryAdvisor::Instance();
  advisor.assignValues();
  EXPECT_DOUBLE_EQ(advisor.criticalHeap, 0.25);
  EXPECT_EQ(advisor.criticalRamMB, 300);
  EXPECT_DOUBLE_EQ(advisor.nearCriticalHeap, 0.35);
  EXPECT_EQ(advisor.nearCriticalRamMB, 450);
  EXPECT_EQ(advisor.advisorSDKs, (std::vector<int32_t>{34, 33}));

  // Each text has one part that does not read, and each is refused as a whole with one error line:
  // criticalRamMB stays 300 although the 200 in front of "lots" would read.
  remote.values = {{"MemAdvisorMB", "0.1,200,lots"}, {"AdvisorSDKs", "34,thirty"}};
  manager.OnRemoteConfigLoaded();
  advisor.assignValues();
  EXPECT_EQ(app.TakeErrors().size(), 2u);
  EXPECT_EQ(advisor.criticalRamMB, 300);
  EXPECT_EQ(advisor.advisorSDKs, (std::vector<int32_t>{34, 33}));
  // The locale belongs to the whole process, so it is put back for the tests that follow; "C" is
  // what a program starts in.
  if (locale) std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace aisle
