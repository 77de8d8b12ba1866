/*
 * Builds the computer's app for buying and switching wallpapers, floors and ceilings. Each kind of
 * surface gets a page with a scrolling grid, a card template and a viewer that holds both. A tab
 * manager on the app's body knows the pages by name; the header's buttons ask it to open one, and
 * its event then recolours the buttons. The names given to the pages and to the buttons must
 * therefore be the same.
 */
#include "content/screens/management/growth/growth_apps.h"

#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"
#include "management/decor/decor_shops.h"
#include "platform/ui/image.h"

namespace aisle {
namespace {

using namespace theme;

constexpr float kCardWidth = 26 * kGap;
constexpr float kSwatchHeight = 16 * kGap;

/// A sample of the surface, its name and cost, and the one button that fits: buy, use, or the chip of the one in use.
template <class Card, void (Card::*select)()>
Template DecorCard(std::string name) {
  // The method that applies the surface is a template argument, so the lambda captures nothing and
  // one builder serves all three card types.
  return Template(std::move(name), [](SceneObject& root) {
    const auto card = ui::AsCard(root).AsColumn(kGap);
    auto& item = card.Add<Card>();
    const auto ground = card.Swatch(kBackground, kRadius).Named("Sample").AsStack().Centred();
    ground.Height(kSwatchHeight).AlignSelf(Align::Stretch);
    // The sample is 208 - 48 = 160 by 128 - 8 = 120 units. Inside the card's padding the ground is
    // 176 wide, which leaves a rim of 8 at the sides and 4 above and below.
    item.m_ProductIcon = ground.Picture({kCardWidth - 3 * kPad, kSwatchHeight - kGap});
    item.m_ProductNameText = card.Label(kStrong).Fitted(kCaption.size);
    item.m_UnitPriceText = card.Label(kStrong.In(kBrand));

    // The two buttons and the chip are stretched over the same place, so just one of them may be
    // active at a time. A new card starts with Buy; the item keeps the three objects in order to
    // switch them.
    const auto buttons = card.Group("Buttons").AsStack().AlignSelf(Align::Stretch).Height(kButtonHeight);
    item.buyButton = buttons.Button("Buy", "shopping_bag", kCallToAction)
                         .Named("Buy")
                         .Stretch()
                         .OnClick(item, [&item] { item.Buy(); })
                         .Object();
    item.selectButton = buttons.Button("Use", "format_paint", kPrimary)
                            .Named("Use")
                            .Stretch()
                            .Hidden()
                            .OnClick(item, [&item] { (item.*select)(); })
                            .Object();
    const auto inUse = buttons.Well(kBrandTint).Named("In use").Stretch().Centred().Hidden();
    inUse.Icon("check_circle", 3 * kGap, kBrand);
    inUse.Label(kStrong.In(kBrand), "In use");
    item.m_InUseMarker = inUse.Object();
  });
}

template <class Viewer>
WindowTab& BuildShop(const DesktopParts& desktop, const ui::Node& pages, TabManager& tabs, std::string name,
                     Template cards) {
  auto& tab = pages.Column(kPad).Named(name + " page").Grow().AlignSelf(Align::Stretch).Add<WindowTab>();
  tab.TabName = name;
  tabs.m_Tabs.emplace_back(tab);
  const ui::Node page(tab.Object());
  const auto scroll = page.Scroll();
  scroll.view.AlignSelf(Align::Stretch).Grow();
  // The viewer stands outside the window, so that it builds its cards, and puts up the saved choice, as the store
  // loads, whether or not the app is ever opened.
  auto& viewer = desktop.os->Object().AddChild(name + " shop").Add<Viewer>();
  // The grid is stretched to the page's width, from which its number of columns follows: three
  // cards need 3 * 208 + 2 * 16 = 656 units.
  viewer.m_Content = scroll.content.Grid(kCardWidth, kPad).AlignSelf(Align::Stretch).Object();
  viewer.m_CardTemplate = std::move(cards);
  // Returned so that the caller can hide the pages that aren't open at first.
  return tab;
}

}  // namespace

void BuildDecorApp(DesktopParts& desktop) {
  const auto body = AddApp(desktop, {"Decor", "format_paint", Color::Hex(0x7A5AF0), "Decor"});
  auto& tabs = body.Add<TabManager>();
  const auto header = body.Row(kPad).Named("Header");
  const auto pages = body.Column(kPad).Named("Pages").Grow().AlignSelf(Align::Stretch);

  struct Shop {
    const char* name;
    const char* icon;
  };
  // The names must match those passed to BuildShop below, since OpenTab is given the name from
  // here. The first entry must be the page that is left active, because its button starts as the
  // chosen one.
  const Shop shops[] = {{"Walls", "wallpaper"}, {"Floors", "grid_on"}, {"Ceilings", "light"}};
  // The one page that isn't hidden, so the app has something to show before any tab is pressed.
  BuildShop<WallViewer>(desktop, pages, tabs, "Walls",
                        DecorCard<WallpaperSaleItem, &WallpaperSaleItem::SetWallpaper>("Wall card"));
  BuildShop<FloorViewer>(desktop, pages, tabs, "Floors",
                         DecorCard<FloorSaleItem, &FloorSaleItem::SetFloor>("Floor card"))
      .Object()
      .SetActive(false);
  BuildShop<CeilingViewer>(desktop, pages, tabs, "Ceilings",
                           DecorCard<CeilingSaleItem, &CeilingSaleItem::SetCeiling>("Ceiling card"))
      .Object()
      .SetActive(false);

  std::vector<std::pair<std::string, Ref<Button>>> buttons;
  for (const Shop& shop : shops) {
    const std::string name = shop.name;
    // The list is empty only for the first shop, so Walls alone starts in the primary style.
    const auto button = header.Button(name, shop.icon, buttons.empty() ? kPrimary : kSecondary).Named(name + " tab");
    // The name is captured by value, as the string ends with this turn of the loop.
    button.OnClick(tabs, [&tabs, name] { tabs.OpenTab(name); });
    buttons.emplace_back(name, button);
  }
  header.Label(kCaption, "Buy a look once, then switch to it any time.").Grow().Fitted();
  // The lambda takes a copy of the list, so it must be added after the loop has filled it; added
  // earlier, it would restyle nothing. Every button is restyled each time, so the previous choice
  // needn't be remembered.
  tabs.onTabOpened.Add(&tabs, [buttons](std::string_view opened) {
    for (const auto& [name, button] : buttons) {
      if (button) ui::Restyle(*button, name == opened ? kPrimary : kSecondary);
    }
  });
}

}  // namespace aisle
