// `playtest trips N`: N times from the store to the main menu and back. Whatever a trip leaves behind adds up, so the
// memory and the number of live objects must level off: the last trips may not hold more than the early ones.
//
// The memory judged is the heap in use, over the last trips. The resident size is reported too, but it also holds what
// the allocator keeps for later, and climbs for a hundred trips or so before it levels off.

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "playtest/driver/playtest.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

/// The first trips fill caches and pools; from then on, nothing may grow.
constexpr int kSettlingTrips = 5;
/// The heap may grow while the store meets new faces, as meshes and texts are made for them, but this levels off: the
/// last trips may add no more than this to it.
constexpr int kLastTrips = 10;
constexpr double kLastTripsHeapMb = 1.5;
constexpr int kObjectSlack = 0;

double ResidentMb() {
  std::ifstream in("/proc/self/statm");
  long size = 0;
  long resident = 0;
  in >> size >> resident;
  constexpr double kMebibyte = 1024.0 * 1024.0;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / kMebibyte;
}

double HeapInUseMb() {
  constexpr double kMebibyte = 1024.0 * 1024.0;
  return static_cast<double>(mallinfo2().uordblks) / kMebibyte;
}

struct Figures {
  std::vector<double> rss;
  std::vector<double> heap;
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
    figures.heap.push_back(HeapInUseMb());
    if (trip % 10 == 0) {
      play.Say("trip ", trip, ": ", figures.heap.back(), " MB in use, ", figures.rss.back(), " MB resident, ", figures.menuObjects.back(), " objects in the menu");
    }
  }
  play.Expect(trips > kSettlingTrips + kLastTrips, "there are more than ", kSettlingTrips + kLastTrips, " trips");
  const auto settled = static_cast<size_t>(kSettlingTrips - 1);
  // Under the sanitizers the allocator is their own, and tells nothing: then only the objects are judged.
  if (figures.heap.back() <= 0) play.Say("the heap in use cannot be measured here; only the objects are judged");
  const double lastGrowth = figures.heap.back() - figures.heap[figures.heap.size() - 1 - kLastTrips];
  play.Expect(lastGrowth <= kLastTripsHeapMb, "the memory levels off, but the last ", kLastTrips,
              " trips added ", lastGrowth, " MB to the heap in use");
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
  playtest.Result()["heap_measured"] = figures.heap.back() > 0;
  playtest.Record("settled_heap_mb", figures.heap[std::min<size_t>(kSettlingTrips - 1, figures.heap.size() - 1)]);
  playtest.Record("last_heap_mb", figures.heap.back());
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
