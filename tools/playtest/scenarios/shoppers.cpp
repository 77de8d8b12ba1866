// Customers on a day after the tutorial, in a store whose shelves are bare: they walk from the street to the door,
// look for what they want, say that there is nothing, lose the store a point and go home; once the store is closed,
// they turn back at the door.

#include <fstream>

#include <nlohmann/json.hpp>

#include "core/catalogue/id_manager.h"
#include "core/day/daily_statistics_manager.h"
#include "core/notices/customer_speech.h"
#include "core/store/store_status.h"
#include "core/tutorial/onboarding_manager.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/shoppers/customer.h"
#include "customers/shoppers/customer_manager.h"
#include "goods/displays/display_manager.h"
#include "goods/furniture/furniture_box.h"
#include "goods/inventory/inventory_manager.h"
#include "platform/navigation.h"
#include "platform/pool.h"
#include "playtest/scenarios/stock_save.h"
#include "playtest/shopper/ground.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

// Besides bounding one visit, this limits the other long waits on customers, and half of it is how
// long the closed store is watched.
constexpr float kLongestVisit = 240;  ///< Seconds from the street to the door and back, with a look round.

// Looks the manager up at each call, so a check reads the figures as they stand at that moment.
DailyStatisticsData& Today() { return DailyStatisticsManager::Find()->DailyStatisticsData(); }

// What Follow gathers over one visit. Both fields only tighten as frames pass: the distance can
// only shrink, and spoke stays true once it is set.
struct Visit {
  float nearestToDoor = 1e9f;
  bool spoke = false;
};

// A speech component somewhere below the customer's object is the sign that it is talking. Follow
// makes the same test on each look and keeps the answer.
bool Speaks(const Customer& customer) { return customer.Object().ComponentBelow<CustomerSpeech>() != nullptr; }

// Searches from the back of the list, taking later entries to be later arrivals, and passes over
// empty references and customers that lie waiting in the pool. Gives null if nobody is left.
Customer* Newest(const CustomerManager& customers) {
  for (auto it = customers.ActiveCustomers().rbegin(); it != customers.ActiveCustomers().rend(); ++it) {
    if (*it && !Pool::IsWaiting((*it)->Object())) return it->Get();
  }
  return nullptr;
}

/// The tutorial is over, and the first shelf holds a few units of the first two products.
void StockTheFirstShelf(const Driver& play, int first, int second, int units) {
  const auto file = play.Settings().dataFolder / "save.json";
  std::ifstream in(file);
  nlohmann::json save = nlohmann::json::parse(in);
  // The same path is written at the end of the function, so the reading stream lets go of it
  // first.
  in.close();
  save["Onboarding"]["Step"] = 18;
  auto& progress = save["Progression"];
  auto& slots = progress["DisplayDatas"][0]["DisplaySlots"];
  // The save holds these units twice, per slot here and as a total per product below, so both
  // places get the same number.
  slots[0] = SavedSlot(first, units);
  slots[1] = SavedSlot(second, units);
  progress["DisplayedProductData"] = {{std::to_string(first), units}, {std::to_string(second), units}};
  // The temporary stream empties the old file, and closes at the end of the statement, so the
  // whole save is on disk before the function returns.
  std::ofstream(file) << save.dump();
}

/// A new game stands a counter in the shop: boxed and sold, it leaves none to pay at.
void SellTheCounter(Driver& play, Shopper& me) {
  me.HoldUse(play.Find<Checkout>());
  // The held use has picked the counter up for placing; closing it in that state turns it into a
  // box in the player's hands.
  me.Press(InputActionID::CLOSE);
  // Inactive objects are searched too, because the wait for the sale asks the interaction whether
  // it is still enabled, and must find it once it is switched off.
  const auto carrying = [] { return Scenes::FindFirst<FurnitureBoxInteraction>(Include::Inactive); };
  play.WaitUntil(
      "the player carries the counter's box", [&] { return carrying() && carrying()->Box(); }, 3);
  me.HoldUntil(
      InputActionID::SELL, "the counter's box is sold", [&] { return !carrying()->Enabled(); }, 3);
  me.WaitUntilFree();
  play.Expect(CheckoutManager::Find()->Pieces().empty(), "no counter stands in the shop");
}

/// With no counter in the store, a customer who has taken goods waits for one among the shelves, and goes home at the
/// day's end.
void ShopAtAStockedShelf(Driver& play, Shopper& me) {
  play.Say("a customer takes goods from a stocked shelf, and finds no counter to pay at");
  me.StartNewGame();
  me.WaitUntilFree();
  // StockTheFirstShelf edits an existing save, so the new game has to write one first.
  me.Save();
  const int first = IDManager::Find()->Products()[0]->ID;
  const int second = IDManager::Find()->Products()[1]->ID;
  constexpr int kUnits = 6;
  play.Restart([&] { StockTheFirstShelf(play, first, second, kUnits); });
  me.ContinueGame();
  me.WaitUntilFree();
  // Looked up after the restart, so that these belong to the continued game.
  auto& customers = play.Find<CustomerManager>();
  const auto& inventory = play.Find<InventoryManager>();
  // A product without an entry in the inventory counts as 0 units. At the start the sum must be 6
  // + 6 = 12.
  const auto displayed = [&] {
    return inventory.Products().ValueOr(first, 0) + inventory.Products().ValueOr(second, 0);
  };
  play.Expect(displayed() == 2 * kUnits, "the shelf holds its units");
  SellTheCounter(play, me);

  me.SetStoreOpen(true);
  play.WaitUntil(
      "a customer comes", [&] { return customers.AnyCustomers(); }, 2);
  Ref<Customer> shopper(Newest(customers));
  play.WaitUntil(
      "the customer takes something", [&] { return shopper->IsShopping(); }, kLongestVisit);
  // The visit inside the shop has two ends: the customer has a counter to go to, or it speaks up.
  // One that speaks with an empty cart ends the wait as well, but fails the check on the units
  // taken.
  play.WaitUntil(
      "the customer has done its shopping", [&] { return shopper->CurrentCheckout() || Speaks(*shopper); },
      kLongestVisit);
  int taken = 0;
  for (const auto& [id, count] : shopper->ShoppingCart().Products) {
    play.Expect(id == first || id == second, "the cart holds only what was on display");
    play.Expect(shopper->ShoppingCart().ProductPrice.ValueOr(id, 0) > 0, "each product in the cart has its price");
    taken += count;
  }
  // Other customers may take units meanwhile, so the shelf may hold less than the difference, but
  // not more. With 3 units in the cart, at most 12 - 3 = 9 may be left; 7 would pass too.
  play.Expect(taken > 0 && displayed() <= 2 * kUnits - taken, "the units in the cart have left the shelf");

  const Vec3 at = shopper->Object().Position();
  // Stands 1.8 m behind the customer and 0.6 m to its right, about 1.9 m away, to have it in the
  // picture.
  me.WalkTo(at - shopper->Object().Forward() * 1.8f + shopper->Object().Right() * 0.6f);
  me.AimAt(at + kUp * 1.1f);
  play.Photograph("people-shopping");

  play.Say("with no counter, it wanders among the shelves");
  // Measured anew, because the customer may have moved while the player walked up and took the
  // picture.
  const Vec3 from = shopper->Object().Position();
  play.WaitUntil(
      "the waiting customer moves on", [&] { return FlatDistance(shopper->Object().Position(), from) > 0.5f; }, 30);

  me.WaitForClosingTime();
  me.WaitUntilFree();
  me.FinishDay();
  play.Expect(!customers.AnyCustomers(), "every customer has left when the day is finished");
}

/// Waits until the visit is over.
Visit Follow(Driver& play, Customer& customer, Vec3 door) {
  play.Note("follow a customer");
  // Customers are pooled, so the same object can return as another visitor. The lease stands for
  // this one life and turns invalid when it ends, which a pointer could not show.
  const Lease visit = customer.ThisLife();
  Ref<Customer> who(&customer);
  Visit seen;
  play.WaitUntil(
      "a customer's visit ends",
      [&] {
        // The condition doubles as the observer: each time it is asked, it takes a sample. Once
        // the lease has ended the object no longer stands for this visitor, so its position is
        // left out.
        if (visit.Valid()) {
          seen.nearestToDoor = std::min(seen.nearestToDoor, FlatDistance(who->Object().Position(), door));
          seen.spoke |= who->Object().ComponentBelow<CustomerSpeech>() != nullptr;
        }
        return !visit.Valid();
      },
      kLongestVisit);
  return seen;
}

/// From every spawn point, and from the tutorial's, the street leads to the door.
void ExpectWaysToTheDoor(Driver& play) {
  const auto& customers = play.Find<CustomerManager>();
  const Vec3 door = customers.m_StoreDoor->Position();
  std::vector<Vec3> starts;
  for (const auto& point : play.Find<CustomerGenerator>().SpawningTransforms) starts.push_back(point->Position());
  // The tutorial's starting point is optional: without the manager or the point, only the spawn
  // points are tried.
  if (const auto* tutorial = OnboardingManager::Find(); tutorial && tutorial->m_FirstCustomerPosition) {
    starts.push_back(tutorial->m_FirstCustomerPosition->Position());
  }
  for (const Vec3& start : starts) {
    const std::vector<Vec3> way = Navigation::FindPath(start, door);
    // A path may stop short of its goal, so its last point is measured as well: one that ends 0.2
    // m from the door passes, one that ends 0.5 m away fails. The test for an empty path must come
    // first, since back() needs an element.
    play.Expect(!way.empty() && FlatDistance(way.back(), door) < 0.3f, "a way leads from (", start.x, ", ", start.z,
                ") to the door");
  }
}

// Runs the stocked store first and then replaces its save, so the bare shelves, the closed door
// and the last day are played in one continued game.
void PlayShoppers(Driver& play) {
  Shopper me(play);
  ShopAtAStockedShelf(play, me);
  ExpectWaysToTheDoor(play);
  play.Restart([&] {
    // Truncating drops everything that the first part saved, the stocked shelf included; just the
    // two entries written here remain.
    std::ofstream(play.Settings().dataFolder / "save.json", std::ios::trunc)
        << R"({"HasSave":true,"Onboarding":{"Step":18}})";
  });
  me.ContinueGame();
  me.WaitUntilFree();
  auto& customers = play.Find<CustomerManager>();
  const Vec3 door = customers.m_StoreDoor->Position();

  play.Say("open the store, and watch the first customer find its shelves bare");
  me.SetStoreOpen(true);
  play.WaitUntil(
      "a customer comes", [&] { return customers.AnyCustomers(); }, 2);
  const Visit first = Follow(play, *Newest(customers), door);
  play.Expect(first.nearestToDoor < 0.6f, "the customer reached the door, not just ", first.nearestToDoor,
              " m from it");
  play.Expect(first.spoke, "the customer said that it could find nothing");
  // Others may have come and gone during the first visit, so the counts are lower bounds.
  play.Expect(Today().TotalCustomerCount >= 1 && Today().CouldntFindProduct >= 1,
              "the customer is counted as one who found nothing");
  play.Expect(Today().SatisfiedCustomerCount == 0, "nobody is satisfied by bare shelves");

  play.Say("close the store: whoever comes now turns back at the door, and counts for nothing");
  me.SetStoreOpen(false);
  // Those who set out while the store was open may still be counted, so their leases are noted and
  // waited for before the count is taken as a baseline.
  std::vector<Lease> inside;
  for (const auto& customer : customers.ActiveCustomers()) {
    if (customer && !Pool::IsWaiting(customer->Object())) inside.push_back(customer->ThisLife());
  }
  play.WaitUntil(
      "those already on their way are done",
      [&] { return std::ranges::none_of(inside, [](const Lease& visit) { return visit.Valid(); }); }, kLongestVisit);
  const int counted = Today().TotalCustomerCount;
  // One visit, told by customer and lease together, since a pooled customer may come more than
  // once.
  struct Comer {
    const Customer* who;
    Lease visit;
  };
  std::vector<Comer> comers;
  int frames = 0;
  // Notes new arrivals on every call, and ends after kLongestVisit / 2 = 120 seconds of frames. It
  // takes one call to be one frame.
  const auto watch = [&] {
    for (const auto& customer : customers.ActiveCustomers()) {
      if (!customer || Pool::IsWaiting(customer->Object())) continue;
      const Customer* who = customer.Get();
      // A customer still on a noted visit is not added again. If it leaves and returns from the
      // pool, its old lease is invalid, so the new visit gets an entry of its own.
      if (std::ranges::none_of(comers, [&](const Comer& seen) { return seen.who == who && seen.visit.Valid(); })) {
        comers.push_back({who, customer->ThisLife()});
      }
    }
    return static_cast<float>(++frames) * Driver::kFrame >= kLongestVisit / 2;
  };
  play.WaitUntil("a while passes", watch, kLongestVisit);
  // A visit could be counted as late as its end, so the comparison waits until all the noted ones
  // are over.
  play.WaitUntil(
      "those who came meanwhile are gone",
      [&] { return std::ranges::none_of(comers, [](const Comer& comer) { return comer.visit.Valid(); }); },
      kLongestVisit);
  // Without a single arrival the next check would pass and prove nothing.
  play.Expect(!comers.empty(), "customers kept coming to the closed store");
  play.Expect(Today().TotalCustomerCount == counted, "no customer who found the door closed was counted, but ",
              Today().TotalCustomerCount - counted, " were");

  play.Say("open again until the day's end: whoever is still about then goes home");
  me.SetStoreOpen(true);
  me.WaitForClosingTime();
  me.WaitUntilFree();
  me.FinishDay();
  play.Expect(!customers.AnyCustomers(), "every customer has left when the day is finished");
  me.StartNextDay();
  play.Expect(!customers.CanSpawnCustomer(), "the stream waits for the store to open in the morning");
}

// Nothing here calls PlayShoppers directly; this object hands it over when it is constructed at
// program start.
const Register<Scenario> kShoppers({.name = "shoppers",
                                    .summary = "customers find bare shelves, then a closed door",
                                    .play = PlayShoppers,
                                    .seeds = 2,
                                    .inGallery = true});

}  // namespace
}  // namespace aisle::playtest
