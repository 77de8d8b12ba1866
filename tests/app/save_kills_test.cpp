// The game killed at random moments while it saves a late game over and over: each time it comes back with a whole
// game, the one saved last or the one it was saving, and never sets a file aside.
//
// AISLE_SAVE_KILLS=N sets how many kills. `playtest kills N` does the same to the shipped program in a real window.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <random>

#include "app/game.h"
#include "core/flow/game_keys.h"
#include "core/save/save_manager.h"
#include "support/test_app.h"

namespace aisle {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 100;
const fs::path kLateGame = fs::path(AISLE_APP_FIXTURES) / "late_game_save.json";

/// What a launch tells its parent, a number at a time: the balance that it found, whether anything was set aside,
/// then each balance that it has saved.
void Tell(int pipe, int64_t number) {
  if (write(pipe, &number, sizeof number) != sizeof number) _exit(2);
}

/// Runs in the child: continues the game in the folder and saves it, a cent more each time, until it is killed.
[[noreturn]] void SaveUntilKilled(const fs::path& folder, int pipe, bool keepSaving) {
  bool setAside = false;
  {
    Game game({.dataFolder = folder, .logWatcher = [&](LogLevel level, std::string_view) {
                 setAside |= level == LogLevel::Error;
               }});
    Scenes::Load(GameKeys::Scene_GamePlay);
    for (float left = 0.2f; left > 0; left -= TestApp::kFrame) App().Step(TestApp::kFrame);
    auto& save = *SaveManager::Instance();
    Tell(pipe, std::lround(save.Progression->Money * 100));
    Tell(pipe, setAside);
    for (int64_t cents = std::lround(save.Progression->Money * 100) + 1; keepSaving; ++cents) {
      save.Progression->Money = static_cast<float>(cents) / 100;
      if (save.Save()) Tell(pipe, cents);
      App().Step(TestApp::kFrame);
    }
  }
  _exit(0);
}

struct Life {
  std::vector<int64_t> told;
  bool killed = false;
};

/// One launch, killed after `delay` of saving, or left to end by itself.
Life Launch(const fs::path& folder, std::chrono::microseconds delay, bool keepSaving = true) {
  int ends[2];
  if (pipe(ends) != 0) return {};
  const pid_t child = fork();
  if (child == 0) {
    close(ends[0]);
    SaveUntilKilled(folder, ends[1], keepSaving);
  }
  close(ends[1]);
  Life life;
  int64_t number = 0;
  while (read(ends[0], &number, sizeof number) == sizeof number) {
    life.told.push_back(number);
    if (life.told.size() == 3 && keepSaving) {
      std::this_thread::sleep_for(delay);
      kill(child, SIGKILL);
      life.killed = true;
    }
  }
  close(ends[0]);
  int status = 0;
  waitpid(child, &status, 0);
  life.killed = life.killed && WIFSIGNALED(status);
  return life;
}

TEST(KilledWhileSaving, AlwaysComesBackWithTheOldGameOrTheNew) {
  const char* asked = std::getenv("AISLE_SAVE_KILLS");
  const int kills = asked ? std::atoi(asked) : kKills;
  const TempFolder folder;
  fs::copy_file(kLateGame, folder.Path() / "save.json");
  std::mt19937 random(7);
  // Long enough for several saves, so that a kill falls anywhere in one.
  std::uniform_int_distribution<int> delay(0, 40'000);

  int64_t lastTold = -1;
  size_t saves = 0;
  int newer = 0;
  for (int i = 0; i <= kills; ++i) {
    const bool last = i == kills;  // Only looks at what the last kill left.
    const Life life = Launch(folder.Path(), std::chrono::microseconds(delay(random)), !last);
    ASSERT_GE(life.told.size(), 2u) << "launch " << i << " died before it loaded the game";
    const int64_t found = life.told[0];
    if (lastTold >= 0) {
      EXPECT_TRUE(found == lastTold || found == lastTold + 1)
          << "after kill " << i << " the game holds " << found << " cents, but it last saved " << lastTold;
    }
    EXPECT_FALSE(life.told[1]) << "launch " << i << " logged an error line, such as a file set aside";
    EXPECT_FALSE(fs::exists(folder.Path() / "save.json.damaged")) << "after kill " << i;
    EXPECT_TRUE(last || life.killed) << "launch " << i << " ended before it was killed";
    newer += lastTold >= 0 && found == lastTold + 1;
    saves += life.told.size() - 2;
    lastTold = life.told.size() > 2 ? life.told.back() : found;
    if (testing::Test::HasFailure()) break;
  }
  std::printf("%d kills over %zu saves; %d times the save under way had reached the disk\n", kills, saves, newer);
}

}  // namespace
}  // namespace aisle
