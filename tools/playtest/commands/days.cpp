// `playtest days N [greedy|idle]`: a shopkeeper plays a new game for N days, and the result tells how the store did on
// each of them, and what the game held at each day's end: memory and live objects, which must level off once the store
// stops growing.

#include <malloc.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/scene/scenes.h"
#include "playtest/driver/playtest.h"
#include "playtest/keeper/keeper.h"

namespace aisle::playtest {
namespace {

// Rounds to whole cents in double, so that a float balance of 12.1 is written as 12.1 and not as
// 12.100000381.
double Dollars(float dollars) { return std::round(static_cast<double>(dollars) * 100) / 100; }

/// What the game holds at the end of a day.
struct Held {
  // Both memory figures are in mebibytes, rounded to one decimal.
  double residentMb = 0;
  double heapMb = 0;  ///< 0 under the sanitizers, whose allocator tells nothing.
  int objects = 0;
};

// The first two numbers in statm are the total and the resident size, counted in pages, so the
// second has to be multiplied by the page size: 51200 pages of 4096 bytes come out as 200.0. If
// the file cannot be opened, resident keeps its 0.
Held HeldNow() {
  constexpr double kMebibyte = 1024.0 * 1024.0;
  std::ifstream in("/proc/self/statm");
  long size = 0;
  long resident = 0;
  in >> size >> resident;
  return {
      .residentMb =
          std::round(static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMebibyte * 10) / 10,
      .heapMb = std::round(static_cast<double>(mallinfo2().uordblks) / kMebibyte * 10) / 10,
      .objects = Scenes::ObjectCount()};
}

nlohmann::ordered_json Figures(const DayLog& log, const Held& held) {
  return {{"day", log.day},
          {"balance", Dollars(log.balance)},
          {"profit", Dollars(log.profit)},
          {"invested", Dollars(log.invested)},
          {"stock", Dollars(log.stock)},
          {"level", log.level},
          {"served", log.served},
          {"lost", log.lost},
          {"refused_as_dear", log.refusedAsDear},
          {"purchases", log.purchases},
          {"rss_mb", held.residentMb},
          {"heap_mb", held.heapMb},
          {"objects", held.objects}};
}

void PlayDays(Playtest& playtest) {
  // The manner is optional. Leaving it out and spelling out "sensible" come to the same, while an
  // unknown word or a third argument is refused before a game starts.
  const auto arguments = playtest.Arguments();
  const std::optional<int> count = arguments.empty() ? std::nullopt : ParseCount(arguments[0]);
  const std::string manner = arguments.size() > 1 ? arguments[1] : "sensible";
  if (!count || arguments.size() > 2 || (manner != "sensible" && manner != "greedy" && manner != "idle")) {
    return playtest.Fail("days takes a number of days above 0, and then greedy or idle if it is not to be sensible");
  }
  const Manner how = manner == "greedy" ? Manner::GREEDY : manner == "idle" ? Manner::IDLE : Manner::SENSIBLE;

  // These outlive the lambda, because the report below is built from them once the play is over.
  std::vector<DayLog> days;
  std::vector<Held> held;
  std::vector<std::string> wanted;
  playtest.Play(Concat(manner, " days"), [&](Driver& play) {
    Keeper keeper(play, how);
    // The first day has a call of its own, so one day is on record before the loop reads
    // days.back(). With N = 3 the loop then runs twice, at sizes 1 and 2.
    days.push_back(keeper.PlayTheFirstDay());
    held.push_back(HeldNow());
    // Bankruptcy ends the run early, so the result can hold fewer than N days.
    while (static_cast<int>(days.size()) < *count && !days.back().bankrupt) {
      days.push_back(keeper.PlayADay());
      // Measured straight after its day, which keeps held[i] paired with days[i].
      held.push_back(HeldNow());
    }
    wanted = keeper.StillWanted();
  });

  auto& result = playtest.Result();
  result["manner"] = manner;
  nlohmann::ordered_json perDay = nlohmann::ordered_json::array();
  int served = 0;
  int lost = 0;
  int purchases = 0;
  std::optional<int> firstCashier;
  std::optional<int> bankrupt;
  for (size_t i = 0; i < days.size(); ++i) {
    const DayLog& day = days[i];
    // A day without a measurement gets zeros instead of a read past the end of held.
    perDay.push_back(Figures(day, i < held.size() ? held[i] : Held{}));
    served += day.served;
    lost += day.lost;
    purchases += static_cast<int>(day.purchases.size());
    for (const auto& bought : day.purchases) {
      // Matches by prefix and keeps only the earliest day, since later cashiers find firstCashier
      // already set.
      if (!firstCashier && bought.starts_with("cashier")) firstCashier = day.day;
    }
    if (day.bankrupt) bankrupt = day.day;
  }
  result["days"] = perDay;
  // Here "days" counts the days played, not those asked for.
  nlohmann::ordered_json totals = {{"days", days.size()},
                                   {"served", served},
                                   {"lost", lost},
                                   {"purchases", purchases},
                                   {"balance", days.empty() ? 0.0 : Dollars(days.back().balance)}};
  // A default-constructed JSON value is null, so both keys are present even when no cashier was
  // hired and nobody went bankrupt.
  totals["first_cashier_day"] = firstCashier ? nlohmann::ordered_json(*firstCashier) : nlohmann::ordered_json();
  totals["bankrupt_day"] = bankrupt ? nlohmann::ordered_json(*bankrupt) : nlohmann::ordered_json();
  totals["still_wanted"] = wanted;
  result["totals"] = totals;
}

const Register<Command> kDays({.name = "days",
                               .arguments = "N [greedy|idle]",
                               .summary = "a shopkeeper plays a new game for N days: sensibly, greedily or idly",
                               .run = PlayDays,
                               .checks = {"2 --seed 1", "2 --seed 2"}});

}  // namespace
}  // namespace aisle::playtest
