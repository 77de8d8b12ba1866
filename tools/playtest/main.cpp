/*
 * Turns the command line into one run of a registered command. The first word picks the command,
 * the parsed options build the playtest it runs on, and the result text goes to standard output,
 * while the usage goes to standard error.
 */
#include <algorithm>
#include <iomanip>
#include <iostream>

#include "playtest/driver/playtest.h"

namespace aisle::playtest {
namespace {

constexpr int kBadUsage = 2;

void PrintUsage() {
  std::cerr << "usage: playtest COMMAND [--seed N] [--size WxH] [--data DIR] [--photos DIR] [--trace FILE]\n";
  size_t column = 0;
  for (const Command& command : Register<Command>::All()) {
    // A name, a space, its arguments and a gap of two: "run" with "NAME" needs 3 + 1 + 4 + 2 = 10.
    column = std::max(column, command.name.size() + 1 + command.arguments.size() + 2);
  }
  for (const Command& command : Register<Command>::All()) {
    std::cerr << "  " << std::left << std::setw(static_cast<int>(column)) << command.name + " " + command.arguments
              << command.summary << '\n';
  }
}

int Run(const std::vector<std::string>& arguments) {
  const auto options = ParseOptions(arguments);
  // Options that fail to parse, no words and an unknown name all end as null here, so past the
  // check below the options hold a value.
  const Command* command = options && !options->words.empty() ? Register<Command>::Find(options->words[0]) : nullptr;
  if (!command) {
    PrintUsage();
    return kBadUsage;
  }
  Playtest playtest(*options);
  command->run(playtest);
  std::cout << playtest.ResultText() << std::endl;
  return playtest.Failed() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace aisle::playtest

int main(int count, char** arguments) { return aisle::playtest::Run({arguments + 1, arguments + count}); }
