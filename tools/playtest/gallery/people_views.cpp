// The crowd, posed on the pavement in front of the player: every look, and each of the moves that the rules ask for.

#include "content/art/people/look.h"
#include "customers/shoppers/customer.h"
#include "customers/shoppers/customer_animator.h"
#include "customers/shoppers/customer_manager.h"
#include "platform/animation/animator.h"
#include "platform/navigation.h"
#include "platform/pool.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

/// Posed, not sent: a still figure keeps its place while the photograph is taken.
Customer& Stand(CustomerGenerator& generator, Vec3 at, float yaw) {
  Customer* customer = generator.Spawn(at);
  // The function returns a reference, so a null from the generator has to end the chapter here.
  if (!customer) throw Failure{"the generator gave no customer"};
  customer->Object().SetRotation(Euler(0, yaw, 0));
  // The agent is put on the same spot as the figure, so that the two agree on where it stands.
  customer->Object().Get<NavAgent>()->Warp(at);
  return *customer;
}

void Clear(CustomerGenerator& generator) {
  // Finds customers by their place below the generator's object, so it also clears those that were
  // spawned straight from the pool, provided they were given that parent.
  for (Customer* customer : generator.Object().ComponentsBelow<Customer>()) generator.DeSpawn(*customer);
}

void PhotographPeople(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  auto& generator = play.Find<CustomerGenerator>();
  const Vec3 eye{4, 0, -7.4f};
  me.WalkTo(eye);

  // The crowd, eight at a time, in a row across the pavement.
  for (int first = 0; first < art::kCrowdLooks; first += 8) {
    // Rows are always full: m_Customers must reach to the end of the last one. With 24 looks, for
    // instance, the last row takes indices 16 to 23. The figures stand from x 0.8 to 7.1, roughly
    // centred on the eye at x 4, and are turned to face it.
    for (int i = 0; i < 8; ++i) {
      const int look = first + i;
      // Spawned from the pool by index, because the generator's own Spawn takes only a position
      // and no look. The generator's object is passed as parent so that Clear can find the figure.
      Customer* customer = Pool::Spawn<Customer>(generator.m_Customers[static_cast<size_t>(look)],
                                                 Vec3(0.8f + 0.9f * static_cast<float>(i), 0, -4.6f), Euler(0, 180, 0),
                                                 &generator.Object());
      customer->Object().Get<NavAgent>()->Warp(customer->Object().Position());
    }
    me.Face(0, 8);
    play.Wait(0.4f);
    // Names count from 1: the row that starts at look 8 is "people-crowd-2".
    const std::string name = "people-crowd-" + std::to_string(first / 8 + 1);
    play.Photograph(name);
    Clear(generator);
  }

  // Close up, one move at a time.
  const struct {
    const char* name;
    std::function<void(Customer&, CustomerAnimator&)> pose;
    float wait;
  } moves[] = {
      {"idle", [](Customer&, CustomerAnimator&) {}, 1},
      {"carrying-bag", [](Customer& c, CustomerAnimator&) { c.SetIsShopping(true); }, 1},
      {"handing-over", [](Customer&, CustomerAnimator& a) { a.HandPayment(true); }, 1},
      {"reaching-high", [](Customer&, CustomerAnimator& a) { a.PickUpProductFromDisplay(1.5f); }, 0.5f},
      {"reaching-middle", [](Customer&, CustomerAnimator& a) { a.PickUpProductFromDisplay(1.0f); }, 0.5f},
      {"bending", [](Customer&, CustomerAnimator& a) { a.PickUpProductFromDisplay(0.6f); }, 0.75f},
      {"reaching-low", [](Customer&, CustomerAnimator& a) { a.PickUpProductFromDisplay(0.2f); }, 0.8f},
      {"looking-around", [](Customer&, CustomerAnimator& a) { a.LookForProduct(); }, 0.6f},
      {"refusing", [](Customer&, CustomerAnimator& a) { a.ExpensiveProduct(); }, 0.45f},
  };
  for (const auto& move : moves) {
    // Yaw 235 is some 45 degrees off the direction to the player, which gives a three-quarter
    // view. The aim below repeats this spot at chest height, so the two must be changed together.
    Customer& customer = Stand(generator, {4.3f, 0, -5.6f}, 235);
    move.pose(customer, *customer.Object().Get<CustomerAnimator>());
    me.AimAt(Vec3(4.3f, 1.1f, -5.6f));
    // Each move has its own delay between the pose and the photograph, which picks the instant of
    // the movement that is shown; a changed animation length may need a new delay.
    play.Wait(move.wait);
    const std::string name = std::string("people-") + move.name;
    play.Photograph(name);
    Clear(generator);
  }

  Customer& walker = Stand(generator, {1.5f, 0, -5.2f}, 90);
  walker.Object().Get<NavAgent>()->SetDestination({9, 0, -5.2f});
  play.Wait(1.6f);
  // Worked out after the wait, from where the walker has got to by then, not from its start or its
  // destination.
  me.AimAt(walker.Object().Position() + Vec3(0, 1, 0));
  play.Photograph("people-walking");
  Clear(generator);
}

const Register<GalleryChapter> kPeople({.name = "people", .play = PhotographPeople});

}  // namespace
}  // namespace aisle::playtest
