/*
 * Builds the Licences app, a grid of cards from which licences are bought, and the two messages
 * that go with it: a popup for new products and a notice for a bought licence. The components
 * receive the widgets and templates and do the rest. Both messages keep their component on an
 * object that stays active and hide only a panel below it, so the component can still run and show
 * that panel.
 */
#include "content/screens/management/licences/licence_screens.h"

#include "content/screens/hud/hud.h"
#include "management/licences/license_item.h"
#include "management/licences/license_popups.h"

namespace aisle {
namespace {

using namespace theme;

// The width given to the grid for one licence card.
constexpr float kRowWidth = 40 * kGap;

Template ProductLine(const TextStyle& style) {
  // The style is copied into the builder, as the caller's one may be a temporary, such as the
  // result of kCaption.In(kInk). Holding a reference to it would leave the builder with a dead
  // object.
  return Template("Product line", [style](SceneObject& root) {
    // The Text goes straight on the template's root, so a line is a single object with no wrapper
    // around it.
    ui::On(root).Add<Text>().SetFace(style.face).SetFontSize(style.size).SetColor(style.color);
    ui::On(root).AlignSelf(Align::Stretch);
  });
}

Template LicenceRow() {
  return Template("Licence row", [](SceneObject& root) {
    const auto card = ui::AsCard(root).AsColumn(kGap);
    auto& item = card.Add<LicenseItem>();
    const auto head = card.Row(kPad).AlignSelf(Align::Stretch);
    head.Medallion("verified", 5 * kGap, kWhite, kBrand);
    const auto naming = head.Column(0).Grow();
    item.m_LicenseName = naming.Label(kHeading);
    item.m_RequiredLevelText = naming.Label(kCaption);
    item.m_CostText = head.Label(kAmount);
    card.Label(kCaption, "BRINGS");
    const auto products = card.Column(kGap / 2).Named("Products").AlignSelf(Align::Stretch);
    products.Padding({kPad, kGap}).Filled(kBackground, kRadius);
    // The first product's line is part of the card, and the template below serves for further
    // ones. Both use kBody and belong in the same column, so that they look alike; change their
    // styles together.
    item.m_ProductItem = products.Label(kBody).Fitted();
    item.m_ProductItemTemplate = ProductLine(kBody);
    item.m_ProductListContent = products.Object();
    item.m_ReachedRequiredStoreLevelColor = kGood;
    item.m_NotReachedRequiredStoreLevelColor = kBad;
    const auto button = card.Button("Buy licence", "shopping_bag", kCallToAction).Named("Buy licence");
    button.AlignSelf(Align::Stretch).OnClick(item, [&item] { item.Purchase(); });
    item.m_PurchaseButton = button;
    // The item holds the button's caption apart from the button, so it can change the words as
    // well as the button's state.
    item.m_PurchaseButtonText = ui::CaptionOf(*button);
  });
}

}  // namespace

void BuildLicencesApp(DesktopParts& desktop) {
  const auto body = AddApp(desktop, {"Licences", "verified", Color::Hex(0x2D6CB5), "Product licences"});
  auto& tab = body.Add<LicensesTab>();
  body.Paragraph(kBody.In(kMutedInk),
                 "A licence lets you order new products from the market. Customers ask for more as the store grows.");
  const auto scroll = body.Scroll();
  scroll.view.AlignSelf(Align::Stretch).Grow();
  // The cards go into the grid and not straight into the scroll area, so the reference must be to
  // the grid's object.
  tab.m_LicensesContent = scroll.content.Grid(kRowWidth, kPad).AlignSelf(Align::Stretch).Object();
  tab.m_LicenseItemTemplate = LicenceRow();
  // Unlike the notice in the growth lists, this one stands beside the scroll area and not in it,
  // so clearing the cards cannot remove it.
  const auto all = body.Column(kGap).Named("All bought").Centred().Grow().Hidden();
  all.Medallion("workspace_premium", 10 * kGap, kWhite, kBrand);
  all.Label(kStrong, "Every licence is yours. The whole market is open to you.");
  tab.m_PurchasedAllText = all.Object();
}

void BuildLicencePopups(SceneObject& parent, SceneObject& centreColumn) {
  // The new products, under the clock.
  const auto holder = ui::Node(centreColumn).Column(0).Named("New products popup").IgnoreTouches();
  auto& popup = holder.Add<NewProductLicenseCanvas>();  // Stays active: only its panel is hidden.
  const auto card = holder.Card().Named("New products").AsColumn(kGap).Width(46 * kGap);
  card.IgnoreTouches();
  // The group is on the card, so a fade covers the heading and the product names together.
  popup.m_NewProductsMenu = card.Add<CanvasGroup>();
  const auto head = card.Row(kPad);
  head.Medallion("new_releases", 5 * kGap, kWhite, kAccent);
  const auto words = head.Column(0).Grow();
  words.Label(kStrong, "New in the market");
  words.Label(kCaption, "Order them on the computer.");
  const auto list = card.Column(kGap / 2).AlignSelf(Align::Stretch);
  // The first name has a label of its own and later ones can come from the template, which repeats
  // its style.
  popup.m_FirstProductName = list.Label(kCaption.In(kInk)).Fitted();
  popup.m_NewProductsContent = list.Object();
  popup.m_ProductNameTemplate = ProductLine(kCaption.In(kInk));
  popup.m_ProductTypeTextSize = 1.25f;
  popup.m_ProductTypeColor = kBrandDark;
  card.Hidden();

  // The notice, low in the room between the stick and the action buttons.
  const auto canvas = ui::Screen(parent, "Licence notice", Depth::Notices);
  // On the canvas and not on the pill, because the pill is hidden below and would take the
  // component out of action with it.
  auto& notice = canvas.Add<PurchasedLicenseIndicator>();
  const auto pill = canvas.Plate().Named("Licence bought").Pin(anchor::kBottom, {kBottomMiddle, 22 * kGap});
  pill.IgnoreTouches().Padding({kPad, kGap, kWidePad, kGap});
  notice.m_CanvasGroup = pill.Add<CanvasGroup>();
  pill.Icon("verified", 4 * kGap, kGoodOnGlass);
  const auto lines = pill.Column(0);
  const auto title = lines.Row(kGap * 0.75f);
  title.Label(kStrong.In(kWhite), "New");
  // Only the name varies in length, so it alone has a greatest width. That stops a long licence
  // name from stretching the pill across the screen.
  notice.m_Text = title.Label(kStrong.In(kGoodOnGlass)).MaxWidth(28 * kGap).Fitted();
  lines.Label(kCaption.In(kWhite), "Its goods are in the market now");
  pill.Hidden();
}

}  // namespace aisle
