#include "core/notices/warning_screen.h"
#include "platform/scene/scenes.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/sightings.h"

namespace aisle::playtest {
namespace {

/// A player reads a screen that holds the game (the welcome, the first bills, too much change) and closes it.
void CloseNotices(Driver& play) {
  for (const auto& screen : Sightings<WarningScreen>::All()) {
    if (!screen || !screen->Show() || !screen->eventSelected || !CanTap(*screen->eventSelected)) continue;
    play.Note("close the screen ", screen->Object().Name());
    play.Tap(*screen->eventSelected);
  }
}

const Register<Reflex> kCloseNotices({.name = "close notices", .react = CloseNotices});

}  // namespace
}  // namespace aisle::playtest
