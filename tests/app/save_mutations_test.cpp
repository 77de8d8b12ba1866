// A late game's save, damaged in a few thousand ways, loaded as the game loads it when the player continues: nothing
// crashes or hangs, the game comes up playable, and a file that could not be read is kept as it was.
//
// AISLE_SAVE_MUTATIONS=N sets how many (the default is a short run); AISLE_SAVE_MUTATIONS_SEED picks another set.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "app/game.h"
#include "core/day/day_cycle_manager.h"
#include "core/flow/game_keys.h"
#include "core/save/save_manager.h"
#include "support/test_app.h"

namespace aisle {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kShortRun = 150;
/// Far above the slowest load under the sanitizers: a mutation that takes longer has hung the game.
constexpr auto kHang = std::chrono::seconds(60);

const fs::path kLateGame = fs::path(AISLE_APP_FIXTURES) / "late_game_save.json";

// A file that cannot be opened gives an empty string and no error, so a missing save.json later
// counts as not whole.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A variable that is set wins even when it holds no number: atoi then gives 0, not the fallback.
int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

/// Damages the text of a save the way disks, editors and cheats do.
class Mutator {
 public:
  // Members are built in the order of their declaration, so m_Text is filled before m_Tree parses
  // it. Moving m_Tree above it would parse a string that does not exist yet.
  Mutator(uint32_t seed, std::string text) : m_Random(seed), m_Text(std::move(text)), m_Tree(json::parse(m_Text)) {
    Collect(m_Tree, json::json_pointer());
  }

  struct Mutation {
    std::string what;
    std::string text;
  };

  // The seven kinds are equally likely. The first two damage the raw text and can leave it
  // unparsable; the others edit a copy of the tree and write it out again, so their result is
  // still valid JSON.
  Mutation Next() {
    switch (Below(7)) {
      case 0: return CutOff();
      case 1: return FlipBytes();
      case 2: return SwapType();
      case 3: return AbsurdNumber();
      case 4: return AbsurdCount();
      case 5: return DropKey();
      default: return MixUpIDs();
    }
  }

 private:
  // The end is excluded and must be above 0, since 0 - 1 would wrap round to the largest size_t.
  // Any therefore needs a list with something in it.
  size_t Below(size_t end) { return std::uniform_int_distribution<size_t>(0, end - 1)(m_Random); }
  template <class T>
  const T& Any(const std::vector<T>& items) {
    return items[Below(items.size())];
  }
  Mutation Changed(std::string what, const json& tree) { return {std::move(what), tree.dump()}; }

  // Walks the whole tree and files the path of each node under the kinds of damage it can take.
  // Paths, unlike references, also lead to the same place in the copies that the mutations edit.
  void Collect(const json& node, const json::json_pointer& at) {
    m_Nodes.push_back(at);
    if (node.is_number()) m_Numbers.push_back(at);
    if (node.is_array()) m_Arrays.push_back(at);
    // Empty objects are left out because DropKey has to find a key to remove.
    if (node.is_object() && !node.empty()) m_Objects.push_back(at);
    if (node.is_object()) {
      for (const auto& [key, value] : node.items()) {
        if (key.ends_with("ID") && value.is_number()) m_IDs.push_back(at / key);
        Collect(value, at / key);
      }
    } else if (node.is_array()) {
      for (size_t i = 0; i < node.size(); ++i) Collect(node[i], at / i);
    }
  }

  // Holds numbers as well as strings, empty containers, null and true, so the callers draw again
  // until the value suits them.
  json Absurd() {
    static const std::vector<json> kValues = {-1,          0,       -2147483648LL,      2147483647,  4294967296LL,
                                              1e300,       -1e300,  1e-300,             -0.0,        9007199254740993LL,
                                              "",          "12",    json::array(),      json::object(), nullptr,
                                              true,        1e38,    -3.4028235e38,      65535,       -65536};
    return Any(kValues);
  }

  Mutation CutOff() {
    // The cut falls between 0 and size - 1, so at least one byte is lost.
    const size_t at = Below(m_Text.size());
    return {Concat("cut off after ", at, " bytes"), m_Text.substr(0, at)};
  }

  Mutation FlipBytes() {
    std::string text = m_Text;
    const size_t flips = 1 + Below(8);
    // XOR with 1 to 255 changes the byte it hits, as 0x41 with 0x01 becomes 0x40. The same
    // position may be drawn twice.
    for (size_t i = 0; i < flips; ++i) text[Below(text.size())] ^= static_cast<char>(1 + Below(255));
    return {Concat(flips, " bytes flipped"), text};
  }

  Mutation SwapType() {
    json tree = m_Tree;
    // The root is among the nodes, so the whole document can turn into a number or a list, which
    // the test counts as unreadable although it parses.
    const auto& at = Any(m_Nodes);
    json& node = tree[at];
    // Signed, unsigned and floating-point numbers are separate types to the library, so a number
    // may still be replaced by another number.
    json other = Absurd();
    while (other.type() == node.type()) other = Absurd();
    node = other;
    return Changed(Concat(at.to_string(), " becomes ", other.dump()), tree);
  }

  Mutation AbsurdNumber() {
    json tree = m_Tree;
    const auto& at = Any(m_Numbers);
    json value = Absurd();
    while (!value.is_number()) value = Absurd();
    tree[at] = value;
    return Changed(Concat(at.to_string(), " = ", value.dump()), tree);
  }

  /// A list emptied, or its first entry repeated until it is far longer than any game makes it.
  Mutation AbsurdCount() {
    json tree = m_Tree;
    const auto& at = Any(m_Arrays);
    json& list = tree[at];
    // An empty list has no first entry to repeat. The others are emptied one time in four.
    if (list.empty() || Below(4) == 0) {
      list = json::array();
      return Changed(Concat(at.to_string(), " emptied"), tree);
    }
    // The copies are added to what is there: a list of 3 with 50 copies ends up with 53 entries.
    const size_t copies = std::vector<size_t>{2, 50, 1000, 20000}[Below(4)];
    // Taken by value, because push_back may move the list's storage and would leave a reference
    // dangling.
    const json first = list[0];
    for (size_t i = 0; i < copies; ++i) list.push_back(first);
    return Changed(Concat(at.to_string(), " with its first entry ", copies, " more times"), tree);
  }

  Mutation DropKey() {
    json tree = m_Tree;
    const auto& at = Any(m_Objects);
    json& object = tree[at];
    // The key is copied, since the erase destroys the stored one and the description still needs
    // it.
    auto key = std::next(object.begin(), static_cast<ptrdiff_t>(Below(object.size()))).key();
    object.erase(key);
    return Changed(Concat(at.to_string(), " loses ", key), tree);
  }

  /// Every ID of one kind made the same, or one made absurd.
  Mutation MixUpIDs() {
    json tree = m_Tree;
    const auto& at = Any(m_IDs);
    if (Below(2) == 0) {
      const json value = std::vector<json>{-1, 0, 1, 999999, -2147483648LL, 2147483647}[Below(6)];
      tree[at] = value;
      return Changed(Concat(at.to_string(), " = ", value.dump()), tree);
    }
    // Copied before the loop, which also writes to the place it came from. If three fields of one
    // name hold 4, 7 and 9 and the first is drawn, all become 4 and the description counts 3.
    const json value = tree[at];
    const std::string key = at.back();
    int changed = 0;
    for (const auto& other : m_IDs) {
      if (other.back() == key) tree[other] = value, ++changed;
    }
    return Changed(Concat(changed, " of ", key, " all ", value.dump()), tree);
  }

  std::mt19937 m_Random;
  std::string m_Text;
  json m_Tree;
  std::vector<json::json_pointer> m_Nodes, m_Numbers, m_Arrays, m_Objects, m_IDs;
};

/// Aborts the test, naming the mutation, when one load takes far too long.
class Watchdog {
 public:
  // The thread notes the counter and sleeps until it changes, the test ends or the time limit
  // passes. A change starts the limit afresh; running out aborts the whole process, as a stuck
  // load on the main thread would never return to report anything. The mutex is released only
  // during the wait, so m_What is steady while it is printed.
  Watchdog()
      : m_Thread([this] {
          std::unique_lock lock(m_Mutex);
          while (!m_Over) {
            const auto started = m_Started;
            if (m_Woken.wait_for(lock, kHang, [&] { return m_Over || m_Started != started; })) continue;
            std::fprintf(stderr, "hung on mutation %s\n", m_What.c_str());
            std::abort();
          }
        }) {}
  ~Watchdog() {
    {
      // Set under the lock, so that the change cannot slip in between the thread's check and its
      // sleep and leave the join waiting for the time limit.
      const std::lock_guard lock(m_Mutex);
      m_Over = true;
    }
    m_Woken.notify_all();
    m_Thread.join();
  }
  void Begin(const std::string& what) {
    {
      const std::lock_guard lock(m_Mutex);
      m_What = what;
      // The counter marks the new load, not the text, so two mutations described alike still
      // restart the limit.
      ++m_Started;
    }
    m_Woken.notify_all();
  }

 private:
  std::mutex m_Mutex;
  std::condition_variable m_Woken;
  std::string m_What;
  uint64_t m_Started = 0;
  bool m_Over = false;
  // Declared last, so that the mutex, the condition and the flags exist before the thread starts
  // to use them.
  std::thread m_Thread;
};

/// What one launch on the damaged file left behind.
struct Outcome {
  bool setAside = false;  ///< The game said that it could not read the file.
  int errorLines = 0;     ///< Others, such as a record left out: a damaged save may well cause them.
  std::string problem;    ///< What a player would find wrong.
};

// Runs one launch from start to end: loads the gameplay scene, steps it for half a second, then
// checks the day and tries a save. The outcome is declared before the game and outlives it,
// because the log watcher writes to it by reference.
Outcome Continue(const fs::path& folder) {
  Outcome outcome;
  Game game({.dataFolder = folder, .logWatcher = [&](LogLevel level, std::string_view line) {
               if (level != LogLevel::Error) return;
               // These words in an error line are the only sign of a file set aside, so they must
               // match the game's message.
               if (line.find("it is kept as") != line.npos) {
                 outcome.setAside = true;
               } else {
                 ++outcome.errorLines;
               }
             }});
  Scenes::Load(GameKeys::Scene_GamePlay);
  for (float left = 0.5f; left > 0; left -= TestApp::kFrame) App().Step(TestApp::kFrame);
  const auto* clock = DayCycleManager::Find();
  // The save is tried only when the store came up, and the test afterwards reads the save.json
  // that is left.
  if (Scenes::CurrentName() != GameKeys::Scene_GamePlay || !clock || clock->CurrentDay() < 1) {
    outcome.problem = "the store did not come up with a day";
  } else if (!SaveManager::Instance()->Save()) {
    outcome.problem = "the game could not save afterwards";
  }
  return outcome;
}

TEST(DamagedSaves, LoadWithoutCrashOrHangAndAreNeverLost) {
  const std::string original = ReadAll(kLateGame);
  ASSERT_FALSE(original.empty()) << kLateGame;
  const int count = FromEnvironment("AISLE_SAVE_MUTATIONS", kShortRun);
  // The seed fixes the sequence, so a failure can be met again with the same seed and a count
  // above its number.
  Mutator mutator(static_cast<uint32_t>(FromEnvironment("AISLE_SAVE_MUTATIONS_SEED", 1)), original);
  Watchdog watchdog;
  int setAside = 0;
  int errorLines = 0;
  int failures = 0;
  double slowest = 0;
  std::string slowestWhat;
  const auto started = std::chrono::steady_clock::now();

  for (int i = 0; i < count && failures < 10; ++i) {
    const auto mutation = mutator.Next();
    // Comes before the load, so that a hang is reported under this mutation's name.
    watchdog.Begin(mutation.what);
    const TempFolder folder;
    // Each stream is a temporary that closes at the end of its statement, so both files are fully
    // written before the game opens them.
    std::ofstream(folder.Path() / "save.json", std::ios::binary) << mutation.text;
    std::ofstream(folder.Path() / "save.json.bak", std::ios::binary) << original;

    const auto loadStarted = std::chrono::steady_clock::now();
    const Outcome outcome = Continue(folder.Path());
    const double loadSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - loadStarted).count();
    if (loadSeconds > slowest) slowest = loadSeconds, slowestWhat = mutation.what;
    // With exceptions off, broken text gives a discarded value, which is not an object.
    const json parsed = json::parse(mutation.text, nullptr, /*allow_exceptions=*/false);
    const std::string damaged = ReadAll(folder.Path() / "save.json.damaged");
    const bool whole = json::parse(ReadAll(folder.Path() / "save.json"), nullptr, false).is_object();
    // The first fault found wins. Text that is no JSON object must have been reported, and
    // whatever was reported must be kept byte for byte, even if it parses. Then save.json must
    // hold a whole object again, and only after that does the launch's own problem count.
    const std::string wrong = !parsed.is_object() && !outcome.setAside ? "an unreadable file was taken as read"
                              : outcome.setAside && damaged != mutation.text ? "the unreadable file was not kept as it was"
                              : !whole                                       ? "save.json is not whole afterwards"
                                                                             : outcome.problem;
    setAside += outcome.setAside;
    errorLines += outcome.errorLines;
    if (wrong.empty()) continue;
    ++failures;
    ADD_FAILURE() << "mutation " << i << " (" << mutation.what << "): " << wrong;
  }

  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("%d mutations in %.1f s: %d set aside as damaged, %d other error lines; the slowest, %.1f s: %s\n", count,
              seconds, setAside, errorLines, slowest, slowestWhat.c_str());
  EXPECT_GT(setAside, 0) << "some mutations must be unreadable, or the mutator does nothing";
}

}  // namespace
}  // namespace aisle
