/*
 * Builds the window in which the player orders goods: a page of product cards and a page of
 * furniture cards that share one place, beside a panel with the order. One MarketShoppingCart sits
 * on the window's body and is handed to both viewers, so the two pages fill the same order. The
 * functions lay out widgets and store them in the fields of the components that drive them; cards
 * and cart rows are handed over as templates. Clicks on a card or row go to its own component, the
 * others to the cart or the tab manager.
 */
#include "content/screens/computer/desktop.h"
#include "content/screens/computer/market_tuning.h"
#include "core/money/money_format.h"
#include "goods/cart/cart_item.h"
#include "goods/cart/cart_maxed_indicator.h"
#include "goods/cart/market_shopping_cart.h"
#include "goods/computer/windows.h"
#include "goods/market/furnitures_viewer.h"
#include "goods/market/product_viewer.h"

namespace aisle {
namespace {

using namespace theme;

// The cell width of both pages' grids, so products and furniture stand in the same columns.
constexpr float kCardWidth = 24 * kGap;
constexpr float kCartWidth = 40 * kGap;
constexpr float kPictureHeight = 12 * kGap;
/// A product card says more than a piece of furniture's, in the same height.
constexpr float kProductPictureHeight = 8 * kGap;
constexpr float kCountWidth = 6 * kGap;

/// Minus, the count, plus. The count takes what is typed when its edit ends.
void BuildStepper(const ui::Node& parent, SalesUIElement& row) {
  // The base type is enough here, so product cards, furniture cards and cart rows share these
  // controls. The buttons send a step of -1 or +1; the field passes on its text unparsed.
  const auto stepper = parent.Row(kGap).Named("Count");
  stepper.RoundButton("remove").Named("Fewer").OnClick(row, [&row] { row.OnItemCountChangedByButtons(-1); });
  const auto field = stepper.NumberField().Width(kCountWidth);
  field->onEndEdit.Add(&row, [&row](const std::string& text) { row.OnItemCountChangedByInput(text); });
  row.m_ItemCountInput = field;
  stepper.RoundButton("add").Named("More").OnClick(row, [&row] { row.OnItemCountChangedByButtons(1); });
}

/// The foot of a card: how many, what they come to, and the button that puts them in the cart.
template <class Item>
void BuildOrdering(const ui::Node& card, Item& item) {
  // An item type fits here if it has m_TotalPriceText and AddToCart and can be passed to the
  // stepper as a SalesUIElement.
  BuildStepper(card, item);
  const auto total = card.Row(kGap);
  total.Label(kCaption, "TOTAL").Grow();
  item.m_TotalPriceText = total.Label(kAmount);
  card.Button("Add", "add_shopping_cart", kCallToAction)
      .Named("Add to cart")
      .AlignSelf(Align::Stretch)
      .OnClick(item, &Item::AddToCart);
}

/// The picture of a card, on a pale ground.
ui::Handle<Image> BuildCardPicture(const ui::Node& card, float height = kPictureHeight) {
  const auto ground = card.Swatch(kBackground, kRadius).Named("Picture ground").AsStack().Centred();
  ground.Height(height).AlignSelf(Align::Stretch);
  // The picture is a square one gap smaller than the ground's height: a product card's ground of 8
  // gaps holds a picture of 7 by 7.
  return ground.Picture({height - kGap, height - kGap});
}

Template ProductCard() {
  // The builder captures nothing, so a card can be made from it long after this function has
  // returned.
  return Template("Product card", [](SceneObject& root) {
    const auto card = ui::AsCard(root).AsColumn(kGap);
    auto& item = card.Add<SalesItem>();
    item.m_ProductIcon = BuildCardPicture(card, kProductPictureHeight);

    // BuildCardPicture returns the picture, so the ground is reached as its parent. A layer put
    // between the two would get the marker instead of the ground.
    const auto ground = ui::Widget(*item.m_ProductIcon->Object().Parent()->Get<UiRect>());
    const auto marker = ground.Swatch(kBad, Image::kRound).Named("Cost change").Size(5 * kGap, 5 * kGap).Hidden();
    marker.Pin(anchor::kTopRight, {-kGap, -kGap});
    item.m_PriceChangeIndicator = marker;
    item.m_PriceChangeArrow = marker.Icon("trending_up", 3 * kGap, kWhite);
    // This is the cost that the player pays, so a rise takes the bad colour and a fall the good
    // one.
    item.m_IncreasedPriceColor = kBad;
    item.m_DecreasedPriceColor = kGood;

    item.m_ProductBrandText = card.Label(kCaption).Fitted();
    item.m_ProductNameText = card.Label(kStrong).Fitted(kCaption.size);
    // The units in a box share the price's row: the first row of cards shows its Add buttons on a small screen.
    const auto price = card.Row(kGap);
    item.m_UnitPriceText = price.Label(kStrong.In(kBrand));
    price.Label(kCaption, "a unit").Grow();
    price.Icon("inventory_2", 2.5f * kGap, kMutedInk);
    item.m_ProductAmountText = price.Label(kCaption.In(kInk));

    BuildOrdering(card, item);
  });
}

// Does without the brand, the box size and the cost marker of a product card, and gives that room
// to a picture ground half as tall again: 12 gaps against 8.
Template FurnitureCard() {
  return Template("Furniture card", [](SceneObject& root) {
    const auto card = ui::AsCard(root).AsColumn(kGap);
    auto& item = card.Add<FurnitureSalesItem>();
    item.m_ProductIcon = BuildCardPicture(card);
    item.m_ProductNameText = card.Label(kStrong).Fitted(kCaption.size);
    const auto price = card.Row(kGap);
    item.m_UnitPriceText = price.Label(kStrong.In(kBrand));
    price.Label(kCaption, "a piece");
    BuildOrdering(card, item);
  });
}

// The stepper is the same as on the cards, but its row here is a CartItem, so it changes a count
// already in the order and not one still being chosen.
Template CartRow() {
  return Template("Cart row", [](SceneObject& root) {
    const auto row = ui::On(root).Filled(kBackground, kRadius).AsColumn(kGap).Padding({kPad, kGap});
    auto& item = row.Add<CartItem>();
    const auto top = row.Row(kGap);
    const auto naming = top.Column(0).Grow();
    item.m_ProductNameText = naming.Label(kStrong).Fitted(kCaption.size);
    const auto each = naming.Row(kGap / 2);
    item.m_UnitPriceText = each.Label(kCaption);
    each.Label(kCaption, "each");
    top.RoundButton("delete", kBare, kTouchSize).Named("Remove").OnClick(item, &CartItem::RemoveProductFromCart);
    const auto bottom = row.Row(kGap);
    BuildStepper(bottom, item);
    item.m_TotalPriceText = bottom.Label(kStrong).Grow().Aligned(Align::End).Fitted(kCaption.size);
  });
}

/// A choice of filter: option 0 is every kind, the others are the names of the values, worded for the player.
ui::Handle<DropDown> BuildFilter(const ui::Node& parent, std::vector<std::string> options,
                             std::vector<std::pair<std::string, std::string>> words) {
  const auto dropDown = parent.DropDown(std::move(options)).Width(20 * kGap);
  // The function owns the word pairs, as it can be called after BuildFilter has returned. An
  // option without a pair shows its raw name: EDIBLE reads Food, but an option added without a
  // pair would show in capitals as it is written.
  dropDown->SetWording([words = std::move(words)](const std::string& option) {
    for (const auto& [name, word] : words) {
      if (name == option) return word;
    }
    return option;
  });
  return dropDown;
}

// TabName is what the tab buttons ask for, so it must match the name in BuildTabButtons letter for
// letter. The object's name is put together first, because the move on the next line leaves the
// parameter without a dependable value.
WindowTab& BuildTab(const ui::Node& parent, std::string name) {
  auto& tab = parent.Column(kPad).Named(name + " page").Grow().AlignSelf(Align::Stretch).Add<WindowTab>();
  tab.TabName = std::move(name);
  return tab;
}

// Returns the message and not the notice. The hidden column that holds both the medallion and the
// message is the Text's parent, and that is the object a caller has to show.
ui::Handle<Text> BuildNothingFound(const ui::Node& page, std::string text) {
  const auto notice = page.Column(kGap).Named("Nothing found").Centred().Grow().Hidden();
  notice.Medallion("search_off", 10 * kGap, kMutedInk, kBackground);
  return notice.Label(kStrong.In(kMutedInk), std::move(text));
}

void BuildProductsPage(const ui::Node& tabs, TabManager& manager, MarketShoppingCart& cart) {
  WindowTab& tab = BuildTab(tabs, "Products");
  manager.m_Tabs.emplace_back(tab);
  const ui::Node page(tab.Object());
  auto& viewer = page.Add<ProductViewer>();
  viewer.m_ShoppingCart = cart;
  viewer.m_SalesItemTemplate = ProductCard();

  const auto tools = page.Row(kGap);
  viewer.m_SearchBar = tools.TextField("Search", "search").Grow();
  viewer.m_StorageTypeDropdown = BuildFilter(tools, {"ALL", "SHELF", "FRIDGE", "FREEZER", "CRATE"},
                                             {{"ALL", "Any display"},
                                              {"SHELF", "Shelf"},
                                              {"FRIDGE", "Fridge"},
                                              {"FREEZER", "Freezer"},
                                              {"CRATE", "Crate"}});
  viewer.m_ProductTypeDropdown = BuildFilter(
      tools, {"ALL", "EDIBLE", "DRINK", "CLEANING", "BOOK"},
      {{"ALL", "Any kind"}, {"EDIBLE", "Food"}, {"DRINK", "Drinks"}, {"CLEANING", "Cleaning"}, {"BOOK", "Books"}});

  const auto scroll = page.Scroll();
  scroll.view.AlignSelf(Align::Stretch);
  viewer.m_ProductsContent = scroll.content.Grid(kCardWidth, kPad).AlignSelf(Align::Stretch).Object();
  viewer.m_NoProductIndicator = BuildNothingFound(page, "No product matches. Try another word or filter.")
                                    .Object()
                                    .Parent();
}

void BuildFurniturePage(const ui::Node& tabs, TabManager& manager, MarketShoppingCart& cart) {
  WindowTab& tab = BuildTab(tabs, "Furniture");
  manager.m_Tabs.emplace_back(tab);
  // Products is the page that shows first, and BuildTabButtons gives its button the chosen look to
  // match. To start on another page, change both.
  tab.Object().SetActive(false);
  const ui::Node page(tab.Object());
  auto& viewer = page.Add<FurnituresViewer>();
  viewer.m_ShoppingCart = cart;
  viewer.m_SalesItemTemplate = FurnitureCard();
  const auto scroll = page.Scroll();
  scroll.view.AlignSelf(Align::Stretch);
  viewer.m_ProductsContent = scroll.content.Grid(kCardWidth, kPad).AlignSelf(Align::Stretch).Object();
}

/// Each tab's button looks chosen while its page shows.
void BuildTabButtons(const ui::Node& row, TabManager& manager) {
  std::vector<std::pair<std::string, Ref<Button>>> buttons;
  for (const auto& [name, icon] : {std::pair{"Products", "inventory_2"}, std::pair{"Furniture", "chair"}}) {
    // As a std::string it compares with "Products" by its letters; name is a char pointer, on
    // which == would compare addresses. The click handler keeps a copy of it too.
    const std::string tab = name;
    const auto button = row.Button(name, icon, tab == "Products" ? kPrimary : kSecondary).Named(tab + " tab");
    button.OnClick(manager, [&manager, tab] { manager.OpenTab(tab); });
    buttons.emplace_back(tab, button);
  }
  // The handler holds its own copy of the list, since the local vector ends with this function. It
  // restyles both buttons each time: when Furniture opens, its button turns primary and the
  // Products button secondary. An empty Ref is skipped.
  manager.onTabOpened.Add(&manager, [buttons](std::string_view opened) {
    for (const auto& [name, button] : buttons) {
      if (button) ui::Restyle(*button, name == opened ? kPrimary : kSecondary);
    }
  });
}

// Fills the cart's fields with the widgets of the panel. The cart component sits on the window's
// body and not on this panel, so hiding the panel does not switch the cart off with it.
ui::Handle<Image> BuildCartPanel(const ui::Node& parent, MarketShoppingCart& cart) {
  const MarketTuning& tuning = Tuning<MarketTuning>();
  const auto panel = parent.Card().Named("Cart").Width(kCartWidth).AlignSelf(Align::Stretch).AsColumn(kGap);
  panel->SetColor(kSurface);
  cart.m_CartWindow = panel.Object();

  const auto title = panel.Row(kGap);
  title.Icon("shopping_cart", 3 * kGap, kBrand);
  title.Label(kHeading, "Your order").Grow();
  const auto count = title.Chip({}, kWhite, kBrand);
  cart.m_CartItemCountText = count;
  // The limit shown comes from the same tuning value that TuneCart gives the cart, so the two
  // agree. It is written once, when the panel is built.
  title.Label(kCaption, "/ " + std::to_string(tuning.maxItems));

  const auto list = panel.Scroll();
  list.view.AlignSelf(Align::Stretch);
  list.content.Padding({0, kGap});
  // Rows go into the scroll's content, so a long order scrolls while the title above and the sums
  // below stay in place.
  cart.m_ContentParent = list.content.Object();
  cart.m_CartItemTemplate = CartRow();

  panel.Divider();
  cart.m_OrderTotalTexts = {panel.Fact("Goods", kStrong)};
  cart.CurrentShippingCostText = panel.Fact("Shipping", kStrong);
  cart.m_TotalPriceTexts = {panel.Fact("Total", kAmount)};
  const auto money = panel.Row(kGap);
  money.Label(kCaption, "TILL");
  cart.m_BalanceText = money.Label(kCaption.In(kInk)).Grow();
  money.Label(kCaption, "AFTER");
  cart.m_RemainingMoneyText = money.Label(kStrong);
  cart.m_EnoughMoneyTextColor = kGood;
  cart.m_NotEnoughMoneyTextColor = kBad;

  const auto closed = panel.Well(kAccentTint).Named("Closed").Hidden();
  closed.Icon("schedule", 3 * kGap, kAccent);
  // With a closing hour of 9 and closingAM false this reads "Orders are taken until 9 PM".
  closed.Paragraph(kCaption.In(kInk), "Orders are taken until " + std::to_string(tuning.closingHour) +
                                          (tuning.closingAM ? " AM" : " PM") + ". Come back tomorrow.")
      .Grow();
  cart.m_ClosedMarketText = closed.Object();
  cart.m_PurchaseButton = panel.Button("Order now", "local_shipping", kCallToAction)
                              .Named("Order now")
                              .AlignSelf(Align::Stretch)
                              .OnClick(cart, &MarketShoppingCart::Purchase);

  // Over the list's top, where the new row would have come.
  const auto popup = panel.Swatch(kInk, Image::kRound).Named("Cart full").AsRow(kGap).Padding({kPad, kGap}).Hidden();
  // The y axis points up, so the negative offset puts the popup 9 gaps below the panel's top edge.
  popup.Pin(anchor::kTop, {0, -9 * kGap});
  popup.Icon("block", 3 * kGap, kBadOnGlass);
  popup.Label(kCaption.In(kWhite), "The cart holds " + std::to_string(tuning.maxItems) + " items at most");
  auto& indicator = popup.Add<CartMaxedIndicator>();
  // The fade works on the group, so the ground, the icon and the words dim together.
  indicator.m_CanvasGroup = popup.Add<CanvasGroup>();
  indicator.m_RectTransform = popup.GetRect();
  indicator.m_FadingTime = tuning.popupSeconds;
  indicator.m_FadingDuration = tuning.popupFade;
  indicator.m_TargetY = tuning.popupRise;
  indicator.m_RisingDuration = tuning.popupRiseSeconds;
  cart.m_CartMaxedIndicator = indicator;
  return panel;
}

void TuneCart(MarketShoppingCart& cart) {
  const MarketTuning& tuning = Tuning<MarketTuning>();
  cart.m_ShippingCosts = tuning.shipping;
  cart.m_MaxItemCount = tuning.maxItems;
  cart.m_StorePointPerEachItemPurchased = tuning.pointsPerItem;
  // The hour is on the 12-hour clock and needs the flag below it: a change of one without the
  // other can move closing time by half a day.
  cart.m_LatestTimeForOrdering = tuning.closingHour;
  cart.m_AM = tuning.closingAM;
}

}  // namespace

void BuildMarketApp(DesktopParts& desktop) {
  const auto body = AddApp(desktop, {"Market", "shopping_cart", kAccent, "Crateway Wholesale"});
  // Made before the pages and the panel, because each of them takes a reference to it.
  auto& cart = body.Add<MarketShoppingCart>();
  TuneCart(cart);

  const auto header = body.Row(kPad).Named("Header");
  auto& tabs = body.Add<TabManager>();
  // The buttons may come before their pages: they hold names, and the manager is asked for a page
  // at the click, when both have joined m_Tabs.
  BuildTabButtons(header, tabs);
  header.Label(kCaption, "Orders arrive at your delivery bay at once.").Grow().Fitted();
  // BuildCartPanel sets m_CartWindow further down, so the field must be read at the click and not
  // captured here. The button flips the panel's own active flag: a shown panel hides, a hidden one
  // shows.
  header.Button("Cart", "shopping_cart", kSecondary).Named("Cart button").OnClick(cart, [&cart] {
    cart.SetEnableCartWindow(!cart.m_CartWindow->ActiveSelf());
  });

  // The pages are added before the cart and so stand to its left, growing into the width that its
  // 40 gaps leave.
  const auto shop = body.Row(kPad).Named("Shop").Grow().AlignSelf(Align::Stretch).Aligned(Align::Start, Align::Start);
  const auto pages = shop.Column(kPad).Named("Pages").Grow().AlignSelf(Align::Stretch);
  BuildProductsPage(pages, tabs, cart);
  BuildFurniturePage(pages, tabs, cart);
  BuildCartPanel(shop, cart);
}

}  // namespace aisle
