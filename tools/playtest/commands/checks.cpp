#include <iostream>

#include "playtest/driver/playtest.h"

namespace aisle::playtest {
namespace {

/// CTest makes a test of each line.
void ListChecks(Playtest&) {
  for (const Scenario& scenario : Register<Scenario>::All()) {
    for (int seed = 1; seed <= scenario.seeds; ++seed) {
      std::cout << "playtest scenario " << scenario.name << " --seed " << seed << '\n';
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
