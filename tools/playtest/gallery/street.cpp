#include "core/day/day_cycle_manager.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

struct View {
  const char* name;
  Vec3 stand;
  Vec3 lookAt;
};

/// The same views in the morning and in the evening.
const View kViews[] = {
    {"street-west", {12, 0, -4.6f}, {-18, 1.6f, -9}},
    {"street-east", {2, 0, -4.6f}, {30, 1.6f, -10}},
    {"street-crossing", {8.5f, 0, -5.2f}, {12, 1, -15}},
    {"street-shop-window", {6.5f, 0, -5.5f}, {6.5f, 1.6f, 0}},
    {"street-alley-and-fan", {-10.4f, 0, -3.5f}, {-12, 2.6f, 2.5f}},
};

void PhotographViews(Driver& play, Shopper& me, const char* time) {
  for (const View& view : kViews) {
    me.WalkTo(view.stand);
    me.AimAt(view.lookAt);
    play.Wait(0.5f);
    play.Photograph(Concat(view.name, '-', time));
  }
}

void PhotographStreet(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  me.SetStoreOpen(true);
  const auto& clock = play.Find<DayCycleManager>();
  play.WaitUntil("people are out on the street", [&] { return clock.HasReached(9, true); }, 120);
  PhotographViews(play, me, "morning");
  play.WaitUntil("the evening comes", [&] { return clock.HasReached(8, false); }, 600);
  play.Wait(8);
  PhotographViews(play, me, "evening");
}

const Register<GalleryChapter> kStreet({.name = "street", .play = PhotographStreet});

}  // namespace
}  // namespace aisle::playtest
