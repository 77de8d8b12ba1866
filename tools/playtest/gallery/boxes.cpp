#include "content/art/goods/measures.h"
#include "core/catalogue/id_manager.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_generator.h"
#include "platform/enum_names.h"
#include "playtest/driver/registry.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

/// A product of every box size, the one with the most units in its box.
std::vector<const ProductSO*> OneProductOfEachSize() {
  std::vector<const ProductSO*> chosen(kEnumCount<BoxSize>, nullptr);
  for (const ProductSO* product : IDManager::Instance()->Products()) {
    const ProductSO*& best = chosen[static_cast<int>(product->GridLayoutInBox.boxSize)];
    if (!best || product->ProductAmountOnPurchase > best->ProductAmountOnPurchase) best = product;
  }
  return chosen;
}

/// Posed, not played: every box size in a row on the shop floor, first closed, then open on its units.
void PhotographBoxes(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();

  constexpr float kRowZ = 5.2f;
  constexpr float kGap = 0.25f;
  std::vector<Ref<Box>> boxes;
  float x = 0.9f;
  for (const ProductSO* product : OneProductOfEachSize()) {
    if (!product) continue;
    const float width = measures::BoxOutside(product->GridLayoutInBox.boxSize).x;
    Box* box = BoxGenerator::Instance()->SpawnBox(*product, {x + width / 2, 0.02f, kRowZ}, Euler(0, 20, 0));
    play.Expect(box != nullptr, "a box of ", product->ProductName, " can be made");
    box->Setup(product->ID, true);
    boxes.emplace_back(box);
    x += width + kGap;
  }
  play.Wait(1.5f);
  me.WalkTo({3.9f, 0, 2.6f});
  me.AimAt(Vec3{3.9f, 0.25f, kRowZ});
  play.Photograph("boxes-closed");

  for (const auto& box : boxes) box->OpenBox();
  play.Wait(1);
  play.Photograph("boxes-open");
  me.WalkTo({1.9f, 0, 4.1f});
  me.AimAt(Vec3{1.9f, 0.1f, kRowZ});
  play.Photograph("boxes-open-close");
  me.WalkTo({5.0f, 0, 4.0f});
  me.AimAt(Vec3{5.0f, 0.1f, kRowZ});
  play.Photograph("boxes-open-close-large");

  for (const auto& box : boxes) box->CloseBox(false);
  play.Wait(0.2f);
  play.Photograph("boxes-closing");

  // The largest box in the hands, walked up to the shop window: it comes in before the glass rather than show through.
  boxes.back()->PickUp();
  me.WalkTo({6, 0, 1.2f});
  me.Face(180, 5);
  me.PushStick({0, 1}, 1.5f);
  play.Wait(0.5f);
  play.Photograph("boxes-held-at-the-window");
  me.Face(150, 25);
  play.Wait(0.5f);
  play.Photograph("boxes-held-at-the-window-aside");
}

const Register<GalleryChapter> kBoxes({.name = "boxes", .play = PhotographBoxes});

}  // namespace
}  // namespace aisle::playtest
