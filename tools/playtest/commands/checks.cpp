#include <array>
#include <iostream>

#include "playtest/driver/playtest.h"

namespace aisle::playtest {
namespace {

/// The play-throughs that tap the HUD and the computer's apps play once more on a 4:3 screen, where the HUD has less
/// room and a window covers the desktop's icons.
constexpr std::array kOnA4To3Screen{"counter", "management", "stocking-computer", "tutorial"};

/// CTest makes a test of each line.
void ListChecks(Playtest&) {
  for (const Scenario& scenario : Register<Scenario>::All()) {
    for (int seed = 1; seed <= scenario.seeds; ++seed) {
      std::cout << "playtest scenario " << scenario.name << " --seed " << seed << '\n';
    }
    if (std::ranges::count(kOnA4To3Screen, scenario.name) > 0) {
      std::cout << "playtest scenario " << scenario.name << " --seed 1 --size 1024x768\n";
    }
  }
  for (const GalleryChapter& chapter : Register<GalleryChapter>::All()) {
    std::cout << "playtest gallery gallery " << chapter.name << '\n';
  }
  for (const Command& command : Register<Command>::All()) {
    for (const auto& arguments : command.checks) std::cout << "playtest " << command.name << ' ' << arguments << '\n';
  }
}

const Register<Command> kChecks({.name = "checks", .summary = "lists the calls that ./check makes", .run = ListChecks});

}  // namespace
}  // namespace aisle::playtest
