// The counter with the store's own customers: a queue that forms, a customer whose goods lie on the belt, and the bag
// that stands ready for them; and the counter at closing time. The counter's other states, with stand-ins, are the
// `counter` play-through's.

#include "content/art/checkout/counter_art.h"
#include "core/catalogue/id_manager.h"
#include "core/day/day_cycle_manager.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/checkout.h"
#include "customers/shoppers/customer.h"
#include "customers/shoppers/customer_manager.h"
#include "playtest/checkout/counter_hands.h"
#include "playtest/scenarios/stock_save.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

constexpr int kQueued = 3;
constexpr float kPatience = 240;  ///< Seconds for customers to come from the street, shop and queue.

Checkout& Counter(Driver& play) { return play.Find<Checkout>(); }
Vec3 OnCounter(Driver& play, Vec3 local) { return Counter(play).Object().ToWorld(local); }

/// As many as its slot holds.
int Full(int productID) { return IDManager::Find()->ProductSO(productID)->GridLayoutInStorage.productCount; }

/// The tutorial is over and the first shelf is full of the first two products.
void StockTheFirstShelf(const Driver& play, int first, int firstUnits, int second, int secondUnits) {
  const auto file = play.Settings().dataFolder / "save.json";
  std::ifstream in(file);
  nlohmann::json save = nlohmann::json::parse(in);
  in.close();
  save["Onboarding"]["Step"] = 18;
  auto& progress = save["Progression"];
  auto& slots = progress["DisplayDatas"][0]["DisplaySlots"];
  slots[0] = SavedSlot(first, firstUnits);
  slots[1] = SavedSlot(second, secondUnits);
  progress["DisplayedProductData"] = {{std::to_string(first), firstUnits}, {std::to_string(second), secondUnits}};
  std::ofstream(file) << save.dump();
}

/// A new game, past its lessons, continued a minute before closing time, so that the clock counts the whole day as it
/// would have; the player takes the counter and the hours run out.
void PhotographClosingTimeAtTheCounter(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  me.Save();
  const auto file = play.Settings().dataFolder / "save.json";
  const int lastMinute = play.Find<DayCycleManager>().m_DayDurationInGameTime * 3600 - 60;
  play.Restart([&] {
    std::ifstream in(file);
    nlohmann::json save = nlohmann::json::parse(in);
    in.close();
    save["Onboarding"]["Step"] = 18;
    save["Progression"]["CurrentTime"] = lastMinute;
    std::ofstream(file) << save.dump();
  });
  me.ContinueGame();
  me.WaitUntilFree();

  play.Say("the day's hours run out while the player is at the counter");
  me.SetStoreOpen(true);
  Checkout& checkout = Counter(play);
  me.WalkTo(OnCounter(play, {0.2f, 0, 1.6f}));
  me.Use(checkout);
  play.WaitUntil(
      "the counter's view shows", [&] { return checkout.InInteraction(); }, 3);
  const auto& clock = play.Find<DayCycleManager>();
  play.WaitUntil(
      "the day's hours are over", [&] { return clock.EndOfDay(); }, 10);
  play.Wait(0.5f);
  play.Expect(checkout.InInteraction(), "the player is still at the counter");
  play.Photograph("counter-closing-time");
}

void PhotographCounterWithCustomers(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  me.Save();
  const int first = IDManager::Find()->Products()[0]->ID;
  const int second = IDManager::Find()->Products()[1]->ID;
  const int firstUnits = Full(first);
  const int secondUnits = Full(second);
  play.Restart([&] { StockTheFirstShelf(play, first, firstUnits, second, secondUnits); });
  me.ContinueGame();
  me.WaitUntilFree();

  play.Say("open the store, and send a few customers more than the stream would");
  me.SetStoreOpen(true);
  auto& customers = play.Find<CustomerManager>();
  for (int i = 1; i < kQueued + 1; ++i) {
    play.Wait(2.5f);
    customers.SpawnCustomer();
  }
  Checkout& checkout = Counter(play);
  me.WalkTo(OnCounter(play, {2.3f, 0, -2.4f}));
  me.AimAt(OnCounter(play, {-0.7f, 1.0f, -0.9f}));
  play.WaitUntil(
      "customers queue at the counter", [&] { return static_cast<int>(checkout.Customers().size()) >= kQueued; },
      kPatience);
  play.Wait(2);
  play.Photograph("counter-queue");

  play.Say("the first customer's goods are on the belt, and the bag stands ready for them");
  play.WaitUntil(
      "the first customer's goods are on the belt", [&] { return !checkout.Belt().Products().empty(); }, 10);
  me.WalkTo(OnCounter(play, {1.7f, 0, 1.5f}));
  me.AimAt(OnCounter(play, art::counter::kBagPoint + Vec3(-0.3f, 0, 0)));
  play.Wait(0.5f);
  play.Photograph("counter-bag");

  play.Say("work the counter: the first customer's goods lie on the belt");
  me.WalkTo(OnCounter(play, {0.2f, 0, 1.6f}));
  me.Use(checkout);
  play.WaitUntil(
      "the counter's view shows", [&] { return checkout.InInteraction(); }, 3);
  play.Wait(0.8f);
  play.Photograph("counter-customer-at-belt");
  ScanTheBelt(play, checkout);
}

const Register<GalleryChapter> kCounterCustomers({.name = "counter-customers", .play = PhotographCounterWithCustomers});
const Register<GalleryChapter> kCounterClosing({.name = "counter-closing", .play = PhotographClosingTimeAtTheCounter});

}  // namespace
}  // namespace aisle::playtest
