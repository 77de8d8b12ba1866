/*
 * Photographs prices as the player meets them: on tags along a posed rail, in the price menu, and
 * in the popup about changed costs. The rail is built in front of the camera and destroyed before
 * the menu opens. The menu is then worked by number pad and by slider, with PriceManager supplying
 * the cost and confirming that a typed price arrives.
 */
#include "content/art/kit/materials.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shape.h"
#include "content/templates/goods/pricing/price_tag_template.h"
#include "goods/pricing/price_change_notification.h"
#include "goods/pricing/price_manager.h"
#include "goods/pricing/price_tag.h"
#include "goods/pricing/setting_price_canvas.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "playtest/driver/registry.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

/// Posed: a strip of price rail with tags on it, a metre in front of the player, at the heights of a shelf's rails.
SceneObject& PoseTags() {
  const SceneObject& eyes = Camera::Main()->Object();
  // The height is dropped from the view direction and the rest normalized again, so the rail
  // stands upright and 0.9 m away however far the player looks down. A straight vertical gaze
  // would leave nothing to normalize.
  const Vec3 ahead = Normalized(Vec3(eyes.Forward().x, 0, eyes.Forward().z));
  const Quat facing = glm::quatLookAtLH(ahead, kUp);
  SceneObject& rails = Scenes::Root().AddChild("Posed rails", eyes.Position() + ahead * 0.9f);
  // The parent goes down to height 0, so the heights below, such as 1.15, count from there and not
  // from the eyes.
  rails.SetPosition({rails.Position().x, 0, rails.Position().z}).SetLocalRotation(facing);

  art::Shape shape;
  for (const float height : {0.75f, 1.15f, 1.55f}) {
    shape.Box({0.9f, 0.045f, 0.02f}, palette::kDeepGreen).Move({0, height, 0.012f});
  }
  rails.Add<Renderer>(shape.Finish(), art::Matte());
  const struct {
    Vec2 at;
    float price;  ///< Below 0, none set yet.
  } tags[] = {{{-0.3f, 1.15f}, 3.49f},
              {{0, 1.15f}, 12.9f},
              {{0.3f, 1.15f}, -1},
              {{-0.15f, 1.55f}, 0.99f},
              {{0.2f, 0.75f}, 1234.5f}};
  for (const auto& tag : tags) {
    Ref<PriceTag> built = BuildPriceTag(rails, {tag.at.x, tag.at.y - 0.012f, -0.004f});
    built->Object().SetActive(true);
    // The tag with -1 skips this and stays as it was built; a price of 0 would be set.
    if (tag.price >= 0) built->SetPrice(tag.price);
  }
  return rails;
}

void PhotographPricing(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  me.WalkTo({4.2f, 0, 3.5f});
  me.Face(0, 22);
  SceneObject& posed = PoseTags();
  play.Wait(0.5f);
  play.Photograph("price-tags-close");
  me.PushStick({0, -1}, 0.5f);
  // Keeps the yaw and changes only the pitch, so the tags stay ahead after the step back.
  me.Face(me.Yaw(), 6);
  play.Wait(0.5f);
  play.Photograph("price-tags-from-the-aisle");
  posed.Destroy();

  // Posed: the menu as a tag opens it, on the first product of the assortment.
  auto& menu = play.Find<SettingPriceCanvas>();
  auto& prices = play.Find<PriceManager>();
  // Gives product 1 a cost of 1.95 to measure prices against: the 3.95 typed below lies above it,
  // and the later 1.5 under it.
  prices.UpdateAverageCost(1, 12, 1.95f);
  menu.OpenMenu(1);
  play.Wait(0.5f);
  play.Photograph("price-menu");
  play.Tap(*menu.m_PriceInput);
  // The search is limited to the object that holds KeepsEditing, the number pad. This matters most
  // for "Done", which the menu has as well.
  for (const char* key : {"3", ".", "9", "5"}) play.TapText(key, &Scenes::FindFirst<KeepsEditing>()->Object());
  play.Photograph("price-menu-number-pad");
  play.TapText("Done", &Scenes::FindFirst<KeepsEditing>()->Object());
  // An exact comparison: the typed text must come out as the very float 3.95f. It runs before the
  // menu's own "Done", so the pad's "Done" alone has to store the price.
  play.Expect(prices.SellingPrice(1) == 3.95f, "the typed price is stored");
  play.Slide(*menu.PriceSlider, 3.2f);
  play.Photograph("price-menu-by-slider");
  play.Tap(*menu.m_PriceInput);
  for (const char* key : {"1", ".", "5"}) play.TapText(key, &Scenes::FindFirst<KeepsEditing>()->Object());
  play.TapText("Done", &Scenes::FindFirst<KeepsEditing>()->Object());
  play.Photograph("price-menu-at-a-loss");
  play.TapText("Done", menu.m_Menu.Get());
  me.WaitUntilFree();

  // Posed: the morning's popup, for three products whose cost moved.
  for (const int id : {1, 5, 3}) prices.ChangeCurrentCost(id);
  // The search includes inactive objects, since the popup may be switched off until it is shown.
  // The costs of the same three products are changed first.
  Scenes::FindFirst<PriceChangeNotification>(Include::Inactive)->ShowNotification({1, 5, 3});
  play.Wait(1);
  play.Photograph("market-changes");
}

const Register<GalleryChapter> kPricing({.name = "pricing", .play = PhotographPricing});

}  // namespace
}  // namespace aisle::playtest
