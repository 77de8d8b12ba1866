/*
 * Registers a command that plays its named scenarios in argument order, or lists them all when
 * given none. An unknown name is reported through `Fail`.
 */
#include <iomanip>
#include <iostream>

#include "playtest/driver/playtest.h"

namespace aisle::playtest {
namespace {

void ListScenarios() {
  constexpr int kColumn = 16;
  for (const Scenario& scenario : Register<Scenario>::All()) {
    // The space belongs to the padded text, so a name of 16 letters or more still stands apart
    // from its summary.
    std::cout << std::left << std::setw(kColumn) << scenario.name + " " << scenario.summary << '\n';
  }
}

void RunScenarios(Playtest& playtest) {
  if (playtest.Arguments().empty()) ListScenarios();
  for (const std::string& name : playtest.Arguments()) {
    if (const Scenario* scenario = Register<Scenario>::Find(name)) {
      playtest.Play(name, scenario->play);
    } else {
      playtest.Fail("there is no scenario named " + name);
    }
  }
}

const Register<Command> kScenario({.name = "scenario",
                                   .arguments = "[NAME...]",
                                   .summary = "plays the named play-throughs; with no name, lists them",
                                   .run = RunScenarios});

}  // namespace
}  // namespace aisle::playtest
