// `playtest days N [greedy|idle]`: a shopkeeper plays a new game for N days, and the result tells how the store did on
// each of them.

#include <nlohmann/json.hpp>

#include <cmath>

#include "playtest/driver/playtest.h"
#include "playtest/keeper/keeper.h"

namespace aisle::playtest {
namespace {

double Dollars(float dollars) { return std::round(static_cast<double>(dollars) * 100) / 100; }

nlohmann::ordered_json Figures(const DayLog& log) {
  return {{"day", log.day},
          {"balance", Dollars(log.balance)},
          {"profit", Dollars(log.profit)},
          {"invested", Dollars(log.invested)},
          {"stock", Dollars(log.stock)},
          {"level", log.level},
          {"served", log.served},
          {"lost", log.lost},
          {"refused_as_dear", log.refusedAsDear},
          {"purchases", log.purchases}};
}

void PlayDays(Playtest& playtest) {
  const auto arguments = playtest.Arguments();
  const std::optional<int> count = arguments.empty() ? std::nullopt : ParseCount(arguments[0]);
  const std::string manner = arguments.size() > 1 ? arguments[1] : "sensible";
  if (!count || arguments.size() > 2 || (manner != "sensible" && manner != "greedy" && manner != "idle")) {
    return playtest.Fail("days takes a number of days above 0, and then greedy or idle if it is not to be sensible");
  }
  const Manner how = manner == "greedy" ? Manner::GREEDY : manner == "idle" ? Manner::IDLE : Manner::SENSIBLE;

  std::vector<DayLog> days;
  std::vector<std::string> wanted;
  playtest.Play(Concat(manner, " days"), [&](Driver& play) {
    Keeper keeper(play, how);
    days.push_back(keeper.PlayTheFirstDay());
    while (static_cast<int>(days.size()) < *count && !days.back().bankrupt) days.push_back(keeper.PlayADay());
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
  for (const DayLog& day : days) {
    perDay.push_back(Figures(day));
    served += day.served;
    lost += day.lost;
    purchases += static_cast<int>(day.purchases.size());
    for (const auto& bought : day.purchases) {
      if (!firstCashier && bought.starts_with("cashier")) firstCashier = day.day;
    }
    if (day.bankrupt) bankrupt = day.day;
  }
  result["days"] = perDay;
  nlohmann::ordered_json totals = {{"days", days.size()},
                                   {"served", served},
                                   {"lost", lost},
                                   {"purchases", purchases},
                                   {"balance", days.empty() ? 0.0 : Dollars(days.back().balance)}};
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
