/*
 * Builds the logo that the menus share and the loading screen that uses it. The screen stacks the
 * logo, a row of product pictures standing on the progress bar, the percentage and a tip, and
 * returns the parts that change while loading.
 */
#include "content/catalogue/game_data.h"
#include "content/screens/menus/menu_tuning.h"
#include "content/screens/menus/menus.h"
#include "platform/random.h"

namespace aisle {
namespace {

using namespace theme;

constexpr int kGoodsOnShelf = 7;
constexpr float kGoodsSize = 13 * kGap;

}  // namespace

// The logo's measures follow from the height: at 100 the mark is 100 square with corners of 25,
// the cart is 66 and the letters are 78.
ui::Widget BuildLogo(const ui::Node& parent, float height) {
  const auto logo = parent.Row(height / 5).Named("Logo");
  const auto mark = logo.Swatch(Lerp(kAccent, kWhite, 0.15f), height / 4).Size(height, height);
  mark->SetGradient(kCallToAction.face).SetShadow(kFloatingShadow);
  mark.Icon("shopping_cart", height * 0.66f, kWhite);
  const auto name = logo.Label(kTitle.In(palette::kCream).Sized(height * 0.78f), "Aisle <color=#FFB25E>One");
  name->SetShadow({kVeil, 4, {0, -3}});
  return logo;
}

LoadingParts BuildLoadingScreen(SceneObject& parent) {
  const auto screen = ui::Screen(parent, "Loading", Depth::Menus);
  // Covers the whole screen and takes the touches, so that nothing under it reacts while loading.
  screen.Swatch(kPrimary.face).Stretch().BlockTouches()->SetGradient(kBrandDark);
  const auto column = screen.Column(kPad).Centred().Pin(anchor::kCentre);
  BuildLogo(column, 14 * kGap);
  column.Label(kHeading.In(kBrandTint), "Run your own supermarket");
  column.Group().Height(4 * kGap);

  const auto shelf = column.Column(0);
  const auto goods = shelf.Row(0).Padding({kPad, 0});
  const auto& products = GameData::Get().m_Products;
  // A catalogue of four products shows four pictures, and an empty one leaves the shelf bare.
  for (int i = 0; i < kGoodsOnShelf && i < std::ssize(products); ++i) {
    goods.Picture(Vec2(kGoodsSize), products[i]->ProductIcon);
  }
  const auto bar = shelf.ProgressBar(kAccent, kBlack.WithAlpha(0.3f), 2.5f * kGap);
  const auto percentage = column.Label(kHeading.In(kWhite), "0%").Width(kGoodsSize).Centred();

  const auto tip = column.Plate();
  tip.Icon("lightbulb", kHeading.size, kAccent);
  // Picked once, as the screen is built, so the tip stays the same while it stands.
  tip.Label(kBody.In(kWhite), Random::Pick(Tuning<MenuTuning>().tips));
  return {screen, bar, percentage};
}

}  // namespace aisle
