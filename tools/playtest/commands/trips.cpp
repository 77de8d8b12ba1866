// `playtest trips N`: N times from the store to the main menu and back. Whatever a trip leaves behind adds up, so the
// memory and the number of live objects must level off: the last trips may not hold more than the early ones.

#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "playtest/driver/playtest.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

/// The first trips fill caches and pools; from then on, nothing may grow.
constexpr int kSettlingTrips = 5;
/// Allocators keep some slack: more than this past the settled figure is a leak.
constexpr double kRssSlackMb = 12;
constexpr int kObjectSlack = 0;

double ResidentMb() {
  std::ifstream in("/proc/self/statm");
  long size = 0;
  long resident = 0;
  in >> size >> resident;
  constexpr double kMebibyte = 1024.0 * 1024.0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMebibyte;
}

struct Figures {
  std::vector<double> rss;
  std::vector<int> menuObjects;
  std::vector<int> storeObjects;
};

void MakeTrips(Driver& play, int trips, Figures& figures) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  me.SetStoreOpen(true);
  for (int trip = 1; trip <= trips; ++trip) {
    play.Wait(3);  // Customers come in, the street moves.
    me.LeaveToMainMenu();
    play.Wait(0.5f);
    figures.menuObjects.push_back(Scenes::ObjectCount());
    me.ContinueGame();
    me.WaitUntilFree();
    me.SetStoreOpen(true);
    play.Wait(0.5f);
    figures.storeObjects.push_back(Scenes::ObjectCount());
    figures.rss.push_back(ResidentMb());
    if (trip % 10 == 0) {
      play.Say("trip ", trip, ": ", figures.rss.back(), " MB, ", figures.menuObjects.back(), " objects in the menu");
    }
  }
  play.Expect(trips > kSettlingTrips, "there are more than ", kSettlingTrips, " trips");
  const auto settled = static_cast<size_t>(kSettlingTrips - 1);
  const double rssGrowth = figures.rss.back() - figures.rss[settled];
  play.Expect(rssGrowth <= kRssSlackMb, "the memory levels off, but it grew by ", rssGrowth, " MB after trip ",
              kSettlingTrips);
  // The menu holds no customers or street, so its count shows what a trip leaves behind.
  const int menuGrowth = figures.menuObjects.back() - figures.menuObjects[settled];
  play.Expect(menuGrowth <= kObjectSlack, "the live objects level off, but the menu holds ", menuGrowth,
              " more than after trip ", kSettlingTrips);
}

void RunTrips(Playtest& playtest) {
  const auto trips = playtest.CountArgument();
  if (!trips) return;
  Figures figures;
  playtest.Play("trips", [&](Driver& play) { MakeTrips(play, *trips, figures); });
  if (figures.rss.empty()) return;
  playtest.Record("first_rss_mb", figures.rss.front());
  playtest.Record("last_rss_mb", figures.rss.back());
  playtest.Record("peak_rss_mb", *std::ranges::max_element(figures.rss));
  playtest.Result()["menu_objects"] = figures.menuObjects;
  playtest.Result()["store_objects"] = figures.storeObjects;
}

const Register<Command> kTrips({.name = "trips",
                                .arguments = "N",
                                .summary = "goes from the store to the main menu and back N times; memory and live "
                                           "objects must level off",
                                .run = RunTrips,
                                .checks = {"50"}});

}  // namespace
}  // namespace aisle::playtest
