#include <iomanip>
#include <iostream>

#include "playtest/driver/playtest.h"

namespace aisle::playtest {
namespace {

constexpr int kBadUsage = 2;

void PrintUsage() {
  constexpr int kColumn = 28;
  std::cerr << "usage: playtest COMMAND [--seed N] [--size WxH] [--data DIR] [--photos DIR] [--trace FILE]\n";
  for (const Command& command : Register<Command>::All()) {
    std::cerr << "  " << std::left << std::setw(kColumn) << command.name + " " + command.arguments << command.summary
              << '\n';
  }
}

int Run(const std::vector<std::string>& arguments) {
  const auto options = ParseOptions(arguments);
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
