// Kills the shipped program at random moments while it saves over and over, and starts it again each time: it must
// always come back with a whole game, the one it last saved or the one it was saving, and never set a file aside.
//
// Each launch continues the game from the main menu, opens the pause menu and clicks Save many times a second, and is
// killed with SIGKILL a random moment after its first save; every other kill then waits for a save to begin, and
// comes a random moment into it. The file that it leaves must parse and hold the game that was saved, and the next
// launch must load it without an error line and without keeping a damaged file. The last launch quits by the menu.
// Where the buttons are, and how they look, is rehearsed in this program first, as `playtest window` does.

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <ranges>
#include <thread>

#include "app/game.h"
#include "backend/sdl/window.h"
#include "backend/stb/png.h"
#include "platform/rendering/graphics.h"
#include "playtest/driver/playtest.h"
#include "playtest/shopper/shopper.h"
#include "playtest/window/desktop.h"
#include "playtest/window/sightings.h"

namespace aisle::playtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// The longest that a launch saves before it is killed.
constexpr int kMostMilliseconds = 1500;
/// How long after a save has begun an aimed kill comes.
constexpr int kMostMicrosecondsIntoAWrite = 3000;
/// Clicks on Save, some milliseconds apart: more than a launch lives through.
constexpr int kClicks = 400;
constexpr const char* kClickGap = "0.02";
/// A button still in sight so long after its click has missed it.
constexpr auto kClickAgain = std::chrono::seconds(3);

struct Rehearsal {
  std::vector<Sighting> wayIn;  ///< From Continue in the main menu.
  std::vector<Sighting> adCloses;
  Sighting pause, save, quit;
  std::map<fs::path, std::string> files;  ///< The player's files that the launches start from.
};

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

/// Zero when there is no such file.
ino_t FileNumber(const fs::path& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

Rehearsal Rehearse(Driver& play) {
  // The new game is continued in a second launch, which draws too.
  const auto seen = RecordSightings(play);
  const auto sight = [&](std::string_view caption) { return TapAndSight(play, *seen, caption); };

  Rehearsal rehearsal;
  Shopper me(play);
  me.StartNewGame();  // Ends with Continue in the main menu, and whatever had to be closed after it.
  me.WaitUntilFree();
  play.Wait(1);
  const auto continued = std::ranges::find(*seen | std::views::reverse, "\"Continue\"", &Sighting::name);
  play.Expect(continued != seen->rend(), "the game was continued from the main menu");
  rehearsal.wayIn.assign(continued.base() - 1, seen->end());
  std::ranges::copy_if(*seen, std::back_inserter(rehearsal.adCloses), [](const Sighting& sighting) {
    return sighting.name.find("ad/Card/Row/Close") != std::string::npos;
  });
  me.Pause();
  rehearsal.pause = seen->back();
  const fs::path folder = play.Settings().dataFolder;
  const std::string before = ReadAll(folder / "save.json");
  rehearsal.save = sight("Save");
  play.Expect(ReadAll(folder / "save.json") != before, "Save in the pause menu writes the file");
  for (const char* name : {"save.json", "preferences.json"}) rehearsal.files[name] = ReadAll(folder / name);
  // The game asks for a rating on its second visit to the main menu; the launches start past that.
  auto game = nlohmann::ordered_json::parse(rehearsal.files["save.json"]);
  game["Entries"] = std::max(game.value("Entries", 1), 3);
  rehearsal.files["save.json"] = game.dump();
  rehearsal.quit = sight("Quit");
  return rehearsal;
}

/// What holds a game: a JSON object that says so, with the store's progress in it.
std::string FaultOfGame(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return "there is no save";
  const auto game = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (game.is_discarded()) return "the save does not parse";
  if (!game.is_object() || game.value("HasSave", false) != true) return "the save holds no game";
  const auto progression = game.find("Progression");
  if (progression == game.end() || !progression->is_object() || !progression->contains("Money") ||
      !progression->contains("CurrentDay")) {
    return "the save holds no progress";
  }
  return "";
}

class Killer {
 public:
  Killer(const Desktop& desktop, fs::path folder, const Rehearsal& rehearsal)
      : m_Desktop(desktop), m_Folder(std::move(folder)), m_Rehearsal(rehearsal) {}

  /// Starts the game and continues it; the pause menu is open when it returns.
  void Launch(int number) {
    // The launch is counted in the preferences, and some counts bring up a question first.
    const fs::path preferences = SaveFile().parent_path() / "preferences.json";
    std::ofstream(preferences, std::ios::binary) << m_Rehearsal.files.at("preferences.json");
    m_Output = m_Folder / Concat("game.", number, ".txt");
    m_Game = std::make_unique<Process>(
        m_Desktop.OnDisplay({"XDG_DATA_HOME=" + m_Folder.string(), ProgramFolder() / "aisle-one"}), m_Output);
    Await("the window opens", [&] { return m_Desktop.Do("search --onlyvisible --name ^Aisle.One$ windowfocus"); });
    std::vector<const Sighting*> buttons;
    for (const Sighting& step : m_Rehearsal.wayIn) {
      if (!IsAdClose(step)) buttons.push_back(&step);
    }
    buttons.push_back(&m_Rehearsal.pause);
    ClickThrough(buttons, m_Rehearsal.save);
    ExpectNoErrorLine(Concat("launch ", number));
  }

  /// Saves again and again, and kills the game at a random moment after its first save. When `inAWrite` is given, the
  /// kill waits from then on for a save to begin, and comes that long after.
  void SaveAndKill(std::chrono::milliseconds delay, std::optional<std::chrono::microseconds> inAWrite) {
    const fs::path file = SaveFile();
    const ino_t before = FileNumber(file);
    std::vector<std::string> clicks{"xdotool", "mousemove", std::to_string(m_Rehearsal.save.point.x),
                                    std::to_string(m_Rehearsal.save.point.y)};
    for (int i = 0; i < kClicks; ++i) clicks.insert(clicks.end(), {"click", "1", "sleep", kClickGap});
    const Process clicker(m_Desktop.OnDisplay(clicks), m_Folder / "clicks.txt");
    // Each save puts a new file in place of the old one.
    Await("the game saves", [&] { return FileNumber(file) != before; });
    const std::string first = ReadAll(file);
    const auto end = std::chrono::steady_clock::now() + delay;
    for (ino_t last = 0; std::chrono::steady_clock::now() < end; std::this_thread::sleep_for(1ms)) {
      const ino_t number = FileNumber(file);
      m_Saves += number != last;
      last = number;
    }
    if (inAWrite) {
      // A save begins with its temporary file, which is gone once it is done.
      const fs::path temporary = file.string() + ".tmp";
      const auto giveUp = std::chrono::steady_clock::now() + 10s;
      while (access(temporary.c_str(), F_OK) != 0 && std::chrono::steady_clock::now() < giveUp) {
      }
      std::this_thread::sleep_for(*inAWrite);
    }
    if (m_Game->Status()) {
      throw Failure{Concat("the game ended with status ", *m_Game->Status(), " before it was killed")};
    }
    m_Game->Kill(SIGKILL);
    m_Game.reset();
    // In the pause every save holds the same game, so whatever the kill cut short, the file holds that one.
    if (ReadAll(file) != first) throw Failure{"the save is not the game that was saved"};
  }

  /// Quits by the menu.
  void Quit() {
    ClickThrough({&m_Rehearsal.quit});
    auto clickedAt = std::chrono::steady_clock::now();
    const bool quits = Eventually([&] {
      if (m_Game->Status()) return true;
      if (std::chrono::steady_clock::now() - clickedAt > kClickAgain && Shows(m_Desktop.Picture(), m_Rehearsal.quit)) {
        Click(m_Rehearsal.quit);
        clickedAt = std::chrono::steady_clock::now();
      }
      return false;
    });
    if (!quits) throw Failure{"the game does not quit"};
    if (m_Game->Status() != 0) throw Failure{Concat("the game ended with status ", *m_Game->Status())};
    m_Game.reset();
    ExpectNoErrorLine("the last launch");
  }

  fs::path SaveFile() const { return m_Folder / "aisle-one/save.json"; }

  /// What the kill left: empty when it is a whole game beside whole preferences, and no file has been set aside.
  std::string FaultAfterKill() const {
    for (const auto& entry : fs::directory_iterator(SaveFile().parent_path())) {
      if (entry.path().filename().string().find(".damaged") != std::string::npos) {
        return entry.path().filename().string() + " was set aside";
      }
    }
    std::ifstream preferences(SaveFile().parent_path() / "preferences.json");
    if (!nlohmann::json::accept(preferences)) return "the preferences do not parse";
    return FaultOfGame(SaveFile());
  }

  /// At least so many, while the launches waited to be killed.
  int Saves() const { return m_Saves; }

  /// True when the kill came while a save was being written.
  bool CaughtMidWrite() const { return fs::exists(SaveFile().string() + ".tmp"); }

 private:
  void Await(const std::string& what, const std::function<bool()>& done) {
    const bool inTime = Eventually([&] { return (m_Game && m_Game->Status()) || done(); });
    if (m_Game && m_Game->Status()) {
      throw Failure{Concat("the game ended with status ", *m_Game->Status(), " before ", what)};
    }
    if (!inTime) throw Failure{"waited in vain until " + what};
  }

  bool IsAdClose(const Sighting& step) const {
    return std::ranges::any_of(m_Rehearsal.adCloses, [&](const Sighting& close) { return close.name == step.name; });
  }

  /// Clicks the buttons in turn, and waits for the last sight. A click that the game missed, as one that came before a
  /// button took input, is made again while the button stays; an advertisement that comes up on the way is closed.
  void ClickThrough(const std::vector<const Sighting*>& buttons, const std::optional<Sighting>& then = {}) {
    const Sighting* clicked = nullptr;
    auto clickedAt = std::chrono::steady_clock::now();
    const auto click = [&](const Sighting& button) {
      Click(button);
      clicked = &button;
      clickedAt = std::chrono::steady_clock::now();
    };
    const auto await = [&](const Sighting& button) {
      Await("the window shows " + button.name, [&] {
        const Bitmap picture = m_Desktop.Picture();
        if (Shows(picture, button)) return true;
        for (const Sighting& close : m_Rehearsal.adCloses) {
          if (Shows(picture, close)) Click(close);
        }
        const bool missed = std::chrono::steady_clock::now() - clickedAt > kClickAgain;
        if (clicked && missed && Shows(picture, *clicked)) click(*clicked);
        return false;
      });
    };
    for (const Sighting* button : buttons) {
      await(*button);
      click(*button);
    }
    if (then) await(*then);
  }

  void Click(const Sighting& button) const { playtest::Click(m_Desktop, button); }

  /// Such as from the load of what the last kill left, which is over once the store is up.
  void ExpectNoErrorLine(const std::string& launch) const {
    if (const std::string line = FirstErrorLine(m_Output); !line.empty()) throw Failure{launch + " logged " + line};
  }

  const Desktop& m_Desktop;
  fs::path m_Folder;
  const Rehearsal& m_Rehearsal;
  fs::path m_Output;
  int m_Saves = 0;
  std::unique_ptr<Process> m_Game;  ///< Lives on after a failure, for its picture.
};

void Perform(Playtest& playtest, const Rehearsal& rehearsal, const fs::path& folder, int kills) {
  fs::create_directories(folder / "aisle-one");
  for (const auto& [name, text] : rehearsal.files) std::ofstream(folder / "aisle-one" / name, std::ios::binary) << text;
  const Desktop desktop(folder, kWindowSize);
  Killer killer(desktop, folder, rehearsal);
  std::mt19937 random(static_cast<uint32_t>(playtest.Settings().seed));
  std::uniform_int_distribution<int> delay(0, kMostMilliseconds);
  std::uniform_int_distribution<int> intoTheWrite(0, kMostMicrosecondsIntoAWrite);
  int midWrite = 0;
  const auto started = std::chrono::steady_clock::now();
  try {
    for (int i = 0; i < kills; ++i) {
      killer.Launch(i);
      // Every other kill is aimed at a save under way, which a moment at random rarely meets.
      const auto aimed = i % 2 ? std::optional(std::chrono::microseconds(intoTheWrite(random))) : std::nullopt;
      killer.SaveAndKill(std::chrono::milliseconds(delay(random)), aimed);
      midWrite += killer.CaughtMidWrite();
      if (const std::string fault = killer.FaultAfterKill(); !fault.empty()) {
        throw Failure{Concat("after kill ", i + 1, ", ", fault)};
      }
    }
    killer.Launch(kills);
    killer.Quit();
    if (const std::string fault = killer.FaultAfterKill(); !fault.empty()) throw Failure{"after the quit, " + fault};
  } catch (const Failure&) {
    WritePng(folder / "failure.png", desktop.Picture());
    throw;
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::cout << kills << " kills among " << killer.Saves() << " saves or more, " << midWrite
            << " of them while a save was being written, in " << std::lround(took.count()) << " s" << std::endl;
  playtest.Record("saves", killer.Saves());
  playtest.Record("kills", kills);
  playtest.Record("kills_while_writing", midWrite);
  playtest.Record("kill_seconds", std::round(took.count()));
}

void RunKills(Playtest& playtest) {
  const auto kills = playtest.CountArgument();
  if (!kills) return;
  playtest.Settings().size = kWindowSize;
  Rehearsal rehearsal;
  if (!playtest.Play("rehearsal", [&](Driver& play) { rehearsal = Rehearse(play); })) return;

  const fs::path folder = MakeTemporaryFolder();
  if (folder.empty()) return playtest.Fail("no temporary folder could be made");
  try {
    Perform(playtest, rehearsal, folder, *kills);
    fs::remove_all(folder);
  } catch (const Failure& failure) {
    playtest.Fail(Concat(failure.message, "; see ", folder.string()));
  }
}

const Register<Command> kKills({.name = "kills",
                                .arguments = "N",
                                .summary = "kills the shipped program N times while it saves, under Xvfb, and "
                                           "requires a whole game after each kill",
                                .run = RunKills,
                                .checks = {"10"}});

}  // namespace
}  // namespace aisle::playtest
