/*
 * Photographs a new game's store from a table of fixed standpoints, then its sign before and after
 * the player uses it.
 */
#include "content/art/store_plan.h"
#include "core/store/store_sign.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

struct View {
  const char* name;
  // A spot on the ground at height 0, while lookAt has a height of its own, from 0.9 to 2.2.
  Vec3 stand;
  Vec3 lookAt;
};

const View kViews[] = {
    {"store-from-across-the-road", {9, 0, -13.5f}, {4, 2.2f, 0}},
    {"street", {10, 0, -3.3f}, {-20, 1.8f, -7}},
    {"delivery-bay-and-bin", {1.5f, 0, -4.4f}, {-1.6f, 0.9f, -0.8f}},
    {"shop-from-the-entrance", {3.2f, 0, 0.6f}, {4.8f, 1.2f, 8}},
    {"shop-from-the-back", {3.6f, 0, 6.4f}, {5, 1.3f, 0}},
};

void PhotographStore(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  play.Photograph("store-at-the-start");
  for (const View& view : kViews) {
    me.WalkTo(view.stand);
    me.AimAt(view.lookAt);
    play.Photograph(view.name);
  }
  me.Approach(play.Find<StoreStatusSign>());
  play.Photograph("sign-closed");
  // This press opens the store, so the closed sign must be photographed before it.
  me.Press(InputActionID::USE);
  play.Wait(1);
  play.Photograph("sign-open");
}

const Register<GalleryChapter> kStore({.name = "store", .play = PhotographStore});

}  // namespace
}  // namespace aisle::playtest
