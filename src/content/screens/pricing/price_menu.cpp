/*
 * Builds the menu in which the player sets a product's price, and the popup that tells of changed
 * market costs. In both, a controller component sits on an object that stays active, while the
 * window it shows is a separate object that starts inactive. The helpers lay out one part of the
 * card each and store the texts, the input and the slider in the controller, which fills them in
 * later.
 */
#include "content/screens/pricing/price_menu.h"

#include "content/art/kit/painter.h"
#include "content/screens/kit/widget.h"
#include "goods/pricing/price_change_notification.h"
#include "goods/pricing/setting_price_canvas.h"

namespace aisle {
namespace {

using namespace theme;

constexpr float kMenuWidth = 64 * kGap;
constexpr float kIconSize = 12 * kGap;
constexpr float kPopupWidth = 46 * kGap;
constexpr TextStyle kPriceStyle{FontFace::Black, 40, kInk};

/// A white pictogram, for an image to tint.
Sprite Arrow(std::string_view name) {
  // The painter keeps its own copy of the name, so it doesn't depend on the caller's string still
  // being there when it runs.
  return art::Paint({64, 64}, kClear, [name = std::string(name)](art::Painter& painter) {
    painter.Pictogram(name, {32, 32}, 60, kWhite);
  });
}

// The colours are seen from the shop's side: a market cost that rises is bad news and one that
// falls is good.
CostArrows MarketArrows() { return {Arrow("trending_up"), Arrow("trending_down"), kBad, kGood}; }

/// A button that steps the price while it is held.
void BuildStepButton(const ui::Node& row, std::string name, std::string_view icon, SettingPriceCanvas& menu,
                     void (SettingPriceCanvas::*press)()) {
  // Pressing and letting go are bound apart, as a plain click couldn't tell how long the button is
  // held. Both step buttons share the same release handler, so a button without it would never
  // report the end of its press.
  const auto button = row.RoundButton(icon, kQuiet, kButtonHeight + kGap).Named(std::move(name));
  button->onDown.Add(&menu, press);
  button->onUp.Add(&menu, &SettingPriceCanvas::OnButtonUp);
}

void BuildHeader(const ui::Node& card, SettingPriceCanvas& menu) {
  const auto header = card.Row(kPad).AlignSelf(Align::Stretch);
  const auto icon = header.Well(kBackground).Size(kIconSize, kIconSize).Centred();
  icon.Object().Get<Image>()->SetCornerRadius(kRadius);
  // The picture is smaller than its well by one pad, which leaves half a pad free on each side.
  menu.m_ProductIcon = icon.Picture({kIconSize - kPad, kIconSize - kPad});
  const auto names = header.Column(kGap / 2).Grow();
  names.Label(kCaption, "SET THE PRICE");
  menu.m_ProductName = names.Label(kHeading).Fitted();
  menu.m_MarketPriceText = names.Label(kCaption.In(kBrand)).Fitted();
  // The cross and the Done button at the foot call the same method, so the menu closes in one way
  // only.
  header.RoundButton("close", kQuiet).AlignSelf(Align::Start).OnClick(menu, &SettingPriceCanvas::CloseMenu);
}

// Lays out two ways to set one price: the number field between its step buttons, and the slider
// below.
void BuildPriceEntry(const ui::Node& card, SettingPriceCanvas& menu) {
  const auto row = card.Row(kPad).AlignSelf(Align::Stretch).Centred();
  BuildStepButton(row, "Minus", "remove", menu, &SettingPriceCanvas::OnMinusButtonDown);
  const auto field = row.NumberField(kPriceStyle).Grow().MinSize(0, kButtonHeight + kGap);
  menu.m_PriceInput = field;
  menu.first_Selected = field.Object();
  BuildStepButton(row, "Plus", "add", menu, &SettingPriceCanvas::OnPlusButtonDown);

  // The captions under the slider name its two ends, cost on the left and fair price on the right.
  // Its range isn't set here, so whatever sets it must keep to that meaning.
  const auto slider = card.Slider().AlignSelf(Align::Stretch);
  slider->SetInteractable(true);
  menu.PriceSlider = slider;
  const auto ends = card.Row().AlignSelf(Align::Stretch);
  ends.Label(kCaption, "Your average cost");
  ends.Spacer();
  ends.Label(kCaption, "Fair price");
}

void BuildFigures(const ui::Node& card, SettingPriceCanvas& menu) {
  const auto figures = card.Row(kPad).AlignSelf(Align::Stretch);
  // This well and the next have no width of their own and grow alike, so they stay equally wide
  // whatever amounts they show.
  const auto cost = figures.Well().AsColumn(kGap / 2).Grow().Width(0);
  cost.Label(kCaption, "Average cost per unit");
  menu.m_AvgCostText = cost.Label(kAmount.In(kInk));
  // Dark, so that a profit of nothing, shown in white, still reads.
  const auto profit = figures.Well(kBrandDark).AsColumn(kGap / 2).Grow().Width(0);
  profit.Label(kCaption.In(kWhite.WithAlpha(0.75f)), "Profit per unit");
  menu.m_ProfitText = profit.Label(kAmount.In(kWhite));
  const auto verdict = card.Well(kBrandDark).AlignSelf(Align::Stretch).Padding({kPad, kGap});
  verdict.Icon("groups", 24, kWhite.WithAlpha(0.75f));
  menu.m_VerdictText = verdict.Label(kStrong.In(kWhite)).Grow().Fitted();
  // The lighter shades for glass are used here because the profit stands on a dark well.
  menu.m_ProfitColor = kGoodOnGlass;
  menu.m_LossColor = kBadOnGlass;
}

/// Makes the object a row of the popup.
DynamicPriceProduct& BuildCostRow(SceneObject& object) {
  // Works on an object that already exists, so the popup's first row and the template for further
  // rows are built by the same code and look alike.
  const auto row = ui::On(object).AsRow(kGap).AlignSelf(Align::Stretch);
  auto& product = row.Add<DynamicPriceProduct>();
  product.m_IndicatorIcon = row.Picture({3 * kGap, 3 * kGap});
  product.m_ProductName = row.Label(kBody).Grow().Fitted();
  product.m_Arrows = MarketArrows();
  return product;
}

}  // namespace

Ref<SettingPriceCanvas> BuildPriceMenu(SceneObject& parent, PricingInteraction& mode) {
  Ref<SettingPriceCanvas> built;
  parent.Build("Price menu", [&](SceneObject& root) {
    auto& menu = root.Add<SettingPriceCanvas>();
    // Only the address is kept, so the interaction must live at least as long as the menu.
    menu.m_PricingInteraction = &mode;
    const auto screen = ui::Screen(root, "Price menu", Depth::Panels);
    // A light veil sets the menu apart from the world and the status plates that it partly covers on narrow screens.
    screen.Swatch(kVeil.WithAlpha(0.35f)).Named("Veil").Stretch();
    // Left of the middle, where the number pad, which docks on the right, leaves it in view.
    const auto card = screen.Card().Named("Menu").Width(kMenuWidth).Pin(anchor::kCentre, {-18 * kGap, 0});
    card.AsColumn(kPad).Padding(kWidePad);
    card->SetShadow(kFloatingShadow);
    BuildHeader(card, menu);
    card.Divider().AlignSelf(Align::Stretch);
    BuildPriceEntry(card, menu);
    BuildFigures(card, menu);
    card.Button("Done", "check", kCallToAction).AlignSelf(Align::Stretch).OnClick(menu, &SettingPriceCanvas::CloseMenu);
    // The controller sits on the root and the window is the screen below it, so closing the window
    // leaves the controller active.
    menu.m_Menu = screen.Object();
    screen.Object().SetActive(false);
    // Carries the controller out of the build callback, since the caller needs it and not the
    // object.
    built = menu;
  });
  return built;
}

Ref<PriceChangeNotification> BuildCostChangePopup(SceneObject& column) {
  // The popup listens from an object that stays active; only its card comes and goes.
  const auto holder = ui::Node(column).Group("Market changes").AsStack();
  auto& popup = holder.Add<PriceChangeNotification>();
  const auto card = holder.Card().Width(kPopupWidth).IgnoreTouches();
  card.AsColumn(kGap).Padding(kPad);
  // The group goes on the card and not on the holder, so that what the popup does to its window
  // leaves the listening object alone.
  popup.m_NotificationWindow = card.Add<CanvasGroup>();
  const auto header = card.Row(1.5f * kGap);
  header.Medallion("storefront", kTouchSize, kWhite, kAccent);
  const auto titles = header.Column(kGap / 2);
  titles.Label(kStrong, "Market prices changed");
  titles.Label(kCaption, "Check your prices on the shelves");
  const auto rows = card.Column(kGap).AlignSelf(Align::Stretch);
  popup.m_Content = rows.Object();
  // One row exists from the start; more are made from the template beneath it when several costs
  // have changed.
  popup.m_FirstProduct = BuildCostRow(rows.Group("Changed cost").Object());
  popup.m_FurtherProduct = {"Changed cost", [](SceneObject& object) { BuildCostRow(object); }};
  // The card is switched off last, when its rows are in place, and stays so until the popup has
  // something to show.
  card.Object().SetActive(false);
  return popup;
}

}  // namespace aisle
