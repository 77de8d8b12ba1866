// Plays the shipped program in a real window. That program tells nothing about itself, so the story is rehearsed in
// this one first, to learn where each button is and what it looks like; the real one is then judged by its pixels.

#include <fstream>
#include <iostream>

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

/// A share of the pixels above which the view has moved.
constexpr float kMoved = 0.12f;

struct Rehearsal {
  // In the order they were reached, which is the order in which the real program is clicked
  // through.
  std::vector<Sighting> wayIn;
  Sighting pause, save, quit;
};

Rehearsal Rehearse(Driver& play) {
  play.Expect(play.GetGame().StartDrawing(), "frames can be drawn");
  const auto seen = RecordSightings(play);
  const auto sight = [&](std::string_view caption) { return TapAndSight(play, *seen, caption); };

  Rehearsal rehearsal;
  Shopper me(play);
  // A new player's way in: the opening shot, then the welcome.
  me.StartTutorial();
  me.WaitUntilFree();
  play.Wait(1);
  // Copied before the pause, as the vector goes on growing and the later buttons must not become
  // part of the way in.
  rehearsal.wayIn = *seen;
  me.Pause();
  rehearsal.pause = seen->back();
  rehearsal.save = sight("Save");
  rehearsal.quit = sight("Quit");
  return rehearsal;
}

// The game starts with the construction and is ended by the destruction at the latest. The desktop
// is held by reference and must outlive this object.
class Performance {
 public:
  Performance(const Desktop& desktop, const fs::path& folder)
      : m_Desktop(desktop),
        m_Folder(folder),
        m_Game(desktop.OnDisplay({"XDG_DATA_HOME=" + folder.string(), ProgramFolder() / "aisle-one"}),
               folder / "game.txt") {}

  void Play(const Rehearsal& rehearsal) {
    // The search fails until a window of that name is there, so it is repeated; the focus lets the
    // keys below reach the game.
    Await("the window opens", [&] { return m_Desktop.Do("search --onlyvisible --name ^Aisle.One$ windowfocus"); });
    for (const Sighting& button : rehearsal.wayIn) AwaitAndClick(button);
    // Only awaited, not clicked: the pause button in sight means that the way in is over and the
    // view can be tried.
    AwaitSight(rehearsal.pause);

    ExpectViewMoves("a key walks", "keydown s sleep 1 keyup s");
    ExpectViewMoves("the left button swipes", "mousemove 800 300 mousedown 1" + Sweep(30) + " mouseup 1");
    ExpectViewMoves("the right button looks", "mousemove 500 300 mousedown 3" + Sweep(-30) + " mouseup 3 sleep 1");
    AwaitRest("the view rests once the right button is let go");

    Click(rehearsal.pause);
    AwaitSight(rehearsal.save);
    // Taken before the click, so that a quick save cannot slip in ahead of it and leave the wait
    // below without a change to see.
    const auto before = SaveTime();
    Click(rehearsal.save);
    Await("the save is written", [&] { return SaveTime() > before; });
    AwaitAndClick(rehearsal.quit);
    ExpectCleanEnd();
  }

 private:
  // Ten small steps with pauses make a drag instead of a jump: 30 a step moves 300 pixels to the
  // right, from 800 to 1100, in about 1.5 seconds. The `--` keeps xdotool from reading a negative
  // step as an option.
  static std::string Sweep(int pixelsPerStep) {
    constexpr int kSteps = 10;
    std::string words = " sleep 0.5";
    for (int i = 0; i < kSteps; ++i) words += Concat(" mousemove_relative -- ", pixelsPerStep, " 0 sleep 0.05");
    return words + " sleep 0.5";
  }

  void Await(const std::string& what, const std::function<bool()>& done) {
    // An ended game stops the wait at once, and is then a failure even with status 0, so the step
    // that quits cannot wait through here.
    const bool inTime = Eventually([&] { return m_Game.Status() || done(); });
    if (m_Game.Status()) throw Failure{Concat("the game ended with status ", *m_Game.Status(), " before ", what)};
    if (!inTime) throw Failure{"waited in vain until " + what};
    std::cout << what << std::endl;
  }

  void AwaitSight(const Sighting& button) {
    Await("the window shows " + button.name, [&] { return Shows(m_Desktop.Picture(), button); });
  }

  void Click(const Sighting& button) { playtest::Click(m_Desktop, button); }

  void AwaitAndClick(const Sighting& button) {
    AwaitSight(button);
    Click(button);
  }

  /// The picture then.
  Bitmap AwaitRest(const std::string& what) {
    Bitmap resting;
    Await(what, [&] {
      // Each try takes a fresh pair of pictures, a second apart, until the two agree; the first of
      // that pair is returned.
      resting = m_Desktop.Picture();
      m_Desktop.Do("sleep 1");
      return Difference(resting, m_Desktop.Picture()) < kSame;
    });
    return resting;
  }

  void ExpectViewMoves(const std::string& what, const std::string& action) {
    const Bitmap resting = AwaitRest("the view rests");
    // A busy machine may need a second try. With many, the drifting clouds alone would do.
    int triesLeft = 3;
    Await(what, [&] {
      // Three tries act, and the fourth call throws, which leaves the wait early. Each try is
      // compared with the same resting picture, so movement from earlier tries counts too.
      if (triesLeft-- == 0) throw Failure{"expected that " + what + ", but the view stays"};
      return m_Desktop.Do(action) && Difference(resting, m_Desktop.Picture()) > kMoved;
    });
  }

  fs::file_time_type SaveTime() const {
    std::error_code missing;
    // Without a file this gives the earliest possible time instead of throwing, so a first save
    // also counts as newer.
    return fs::last_write_time(m_Folder / "aisle-one/save.json", missing);
  }

  void ExpectCleanEnd() {
    // The output is searched only after the process has ended, so that errors logged while
    // quitting are found too.
    if (!Eventually([&] { return m_Game.Status().has_value(); })) throw Failure{"the game does not quit"};
    if (m_Game.Status() != 0) throw Failure{Concat("the game ended with status ", *m_Game.Status())};
    if (const std::string line = FirstErrorLine(m_Folder / "game.txt"); !line.empty()) {
      throw Failure{"unexpected " + line};
    }
    std::cout << "the game ends with status 0" << std::endl;
  }

  const Desktop& m_Desktop;
  fs::path m_Folder;
  Process m_Game;
};

void Perform(const Rehearsal& rehearsal, const fs::path& folder) {
  const Desktop desktop(folder, kWindowSize);
  // Declared after the desktop, so the game ends before its display does, and outside the `try`,
  // so the game has not yet been ended by its destructor when the failure's picture is taken.
  Performance performance(desktop, folder);
  try {
    performance.Play(rehearsal);
  } catch (const Failure&) {
    WritePng(folder / "failure.png", desktop.Picture());
    throw;
  }
}

void RunWindow(Playtest& playtest) {
  // The rehearsal must have the real window's size, or its points and pictures would not fit.
  playtest.Settings().size = kWindowSize;
  Rehearsal rehearsal;
  if (!playtest.Play("rehearsal", [&](Driver& play) { rehearsal = Rehearse(play); })) return;

  const fs::path folder = MakeTemporaryFolder();
  if (folder.empty()) return playtest.Fail("no temporary folder could be made");
  try {
    Perform(rehearsal, folder);
    // Reached only after success, when the game and the display are already gone; a failure keeps
    // the folder, with the log and any picture, and names it in the message.
    fs::remove_all(folder);
  } catch (const Failure& failure) {
    playtest.Fail(Concat(failure.message, "; see ", folder.string()));
  }
}

const Register<Command> kWindow({.name = "window",
                                 .summary = "plays the shipped program in a real window, under Xvfb",
                                 .run = RunWindow,
                                 .checks = {""}});

}  // namespace
}  // namespace aisle::playtest
