/*
 * Builds the end-of-day report, the bankruptcy menu and the popup of bills paid automatically, and
 * stores references to their widgets in the components that drive them. The value labels start
 * without text, as no figures are worked out here. BuildDayReport makes the report first, then the
 * bankruptcy menu, and joins the two through the Options button. Each of the three pieces is left
 * hidden, and callers reach them through the returned references.
 */
#include "content/screens/management/finance/finance_screens.h"
#include "management/finance/auto_payment.h"
#include "management/finance/bankruptcy.h"
#include "management/finance/daily_statistics_screen.h"

namespace aisle {
namespace {

using namespace theme;

// The customer and money cards both grow inside this width, so they share it, less the kPad
// between them.
constexpr float kReportWidth = 104 * kGap;

/// A line of figures: a pictogram, what it counts, and its value on the right.
ui::Handle<Text> BuildFigure(const ui::Node& parent, std::string_view icon, std::string caption,
                             const TextStyle& style = kStrong) {
  // Only the caption grows, so it takes the width that the icon and the value leave, and values of
  // different lengths end on the same right edge.
  const auto row = parent.Row(kPad).AlignSelf(Align::Stretch);
  row.Icon(icon, 3 * kGap, kMutedInk);
  row.Label(kBody, std::move(caption)).Grow().Fitted();
  return row.Label(style).Aligned(Align::End);
}

/// A part of the report that fades in on its own.
ui::Handle<Image> BuildPart(const ui::Node& parent, DailyStatisticsScreenAnimation& animation, std::string title) {
  const auto card = parent.Card().Grow().AlignSelf(Align::Stretch).AsColumn(kGap);
  // A CanvasGroup of its own lets the part's opacity change apart from the rest of the report.
  animation.m_UIElements.emplace_back(card.Add<CanvasGroup>());
  card.Label(kCaption, std::move(title));
  return card;
}

/// The bankruptcy menu: a fresh store, or the main menu.
BankruptcyCanvas& BuildBankruptcyMenu(SceneObject& parent) {
  const auto menuCanvas = ui::Screen(parent, "Bankruptcy", Depth::Dialogs);
  const auto dialog = menuCanvas.Dialog("Bankrupt", "money_off", 64 * kGap);
  auto& menu = dialog.root.Add<BankruptcyCanvas>();
  // The group goes on the dialog's root beside the menu component, so that it covers the card and
  // both buttons together.
  menu.m_BankruptcyMenu = dialog.root.Add<CanvasGroup>();
  dialog.card.Paragraph(kBody, "Your savings are gone. Start a fresh store on day one, or go back to the main menu.");
  const auto buttons = dialog.card.Row(kPad);
  // Both click handlers keep a plain reference to the menu component, so they must not run once
  // that component is gone.
  buttons.Button("Main menu", "home", kSecondary).Named("Main menu").OnClick(menu, [&menu] { menu.QuitToMenu(); });
  buttons.Button("New game", "restart_alt", kCallToAction).Named("Start again").OnClick(menu, [&menu] {
    menu.StartNewGame();
  });
  // Starts closed. The report's Options button opens it through SetOpenBankruptcyMenu.
  dialog.root.Hidden();
  return menu;
}

}  // namespace

DayReportParts BuildDayReport(SceneObject& parent, BankruptcyManager& bankruptcy) {
  const auto canvas = ui::Screen(parent, "Day report", Depth::Panels);
  // The veil covers the screen and blocks touches, so nothing behind an open report can be tapped.
  // It also holds the whole report, so hiding this one object hides everything in it.
  const auto veil = canvas.Swatch(kVeil).Named("Report").Stretch().BlockTouches().AsColumn(kPad).Centred();
  auto& animation = veil.Add<DailyStatisticsScreenAnimation>();
  // On the canvas, which stays active, so that it hears of the day's end.
  auto& report = canvas.Add<DailyStatisticsScreen>();
  // The report needs this reference because the animation is on another object: it sits on the
  // veil, while the report sits on the canvas.
  report.m_ScreenAnimation = animation;
  report.m_BankruptcyManager = bankruptcy;
  report.m_PositiveTextColor = kGood;
  report.m_NeutralTextColor = kMutedInk;
  report.m_NegativeTextColor = kBad;

  // Clear of the banner at the bottom of the screen.
  const auto column = veil.Column(kGap + kGap / 2).Width(kReportWidth).Padding({0, 0, 0, 6 * kGap});
  // The title.
  const auto head = column.Card().AsRow(kPad).AlignSelf(Align::Stretch);
  // The groups enter m_UIElements in the order in which the parts are built: title, customers,
  // money, balance. Moving a block of this function therefore changes the order of that list too.
  animation.m_UIElements.emplace_back(head.Add<CanvasGroup>());
  head.Medallion("nights_stay", 8 * kGap, kWhite, kBrandDark);
  const auto words = head.Column(0).Grow();
  report.m_DayText = words.Label(kTitle);
  words.Label(kBody.In(kMutedInk), "The shutters are down and the till is counted.");

  const auto parts = column.Row(kPad).AlignSelf(Align::Stretch).Aligned(Align::Start, Align::Start);
  const auto people = BuildPart(parts, animation, "CUSTOMERS");
  report.m_TotalCustomerText = BuildFigure(people, "groups", "Customers");
  report.m_SatisfiedCustomerText = BuildFigure(people, "sentiment_satisfied", "Happy customers");
  report.m_ProductsNotFoundText = BuildFigure(people, "search_off", "Products not found");
  report.m_ProductsFoundExpensiveText = BuildFigure(people, "sell", "Found too expensive");
  report.m_ShortChangeText = BuildFigure(people, "money_off", "Short change");
  report.m_StorePointText = BuildFigure(people, "star", "Store points");

  const auto money = BuildPart(parts, animation, "MONEY");
  report.m_CheckoutIncomeText = BuildFigure(money, "point_of_sale", "Sales");
  report.m_SupplyCostsText = BuildFigure(money, "local_shipping", "Goods ordered");
  report.m_UpgradeCostsText = BuildFigure(money, "upgrade", "Upgrades");
  money.Divider();
  report.m_TotalProfitText = BuildFigure(money, "trending_up", "Profit", kAmount);
  money.Divider();
  report.m_RentText = BuildFigure(money, "home_work", "Rent paid");
  report.m_BillsText = BuildFigure(money, "bolt", "Bills paid");

  // Hidden at first, and left out of m_UIElements, as it has no CanvasGroup of its own. It can
  // only be switched on or off as an object.
  const auto bankrupt = column.Well(Color::Hex(0xFDE3E0)).Named("Bankrupt").AlignSelf(Align::Stretch).Hidden();
  bankrupt->SetCornerRadius(kCardRadius);
  bankrupt.Icon("error", 4 * kGap, kBad);
  const auto bankruptWords = bankrupt.Column(0).Grow();
  bankruptWords.Label(kHeading.In(kBad), "Bankrupt");
  bankruptWords.Label(kBody.In(kInk), "The day ended in the red, and the bank has closed the store.");
  // Despite the field's name this is the whole red panel, with its icon and both lines of words,
  // so they appear and vanish together.
  report.m_BankruptedText = bankrupt.Object();

  // The balance and what comes next.
  const auto foot = column.Card().AsRow(kPad).AlignSelf(Align::Stretch);
  animation.m_UIElements.emplace_back(foot.Add<CanvasGroup>());
  foot.Icon("account_balance_wallet", 4 * kGap, kBrand);
  const auto balance = foot.Column(0).Grow();
  balance.Label(kCaption, "BALANCE");
  report.m_BalanceText = balance.Label(kTitle);

  const auto next = foot.Button("Next day", "wb_sunny", kCallToAction).Named("Next day");
  next.OnClick(report, [&report] { report.StartNextDay(); });
  report.m_StartNextDayButton = next.Object();
  // Dereferencing the handle gives the button, and its address is then held as a Selectable, the
  // base type that the field is given.
  animation.first_Selected = Ref<Selectable>(&*next);

  // After a bankruptcy: a new game, or the main menu through the bankruptcy menu.
  const auto over = foot.Row(kGap).Named("Game over").Hidden();
  // This is the row around Options and New game, not a single button, so one switch covers both.
  // Next day has its own reference and can be switched separately.
  report.m_StartNewGameButton = over.Object();
  // Its click handler is attached further down, because the menu that it opens has not been built
  // yet.
  const auto menuButton = over.Button("Options", {}, kSecondary).Named("Bankruptcy options");
  over.Button("New game", "restart_alt", kCallToAction).Named("New game").OnClick(report, [&report] {
    report.StartNewGame();
  });

  BankruptcyCanvas& menu = BuildBankruptcyMenu(parent);
  menuButton.OnClick(menu, [&menu] { menu.SetOpenBankruptcyMenu(true); });

  veil.Hidden();
  return {report, menu};
}

Ref<AutoPaidBillsCanvas> BuildAutoPaidBillsPopup(SceneObject& column) {
  const auto card = ui::Node(column).Card().Named("Paid automatically").AsColumn(kGap).Width(46 * kGap);
  // The popup has no buttons, so touches are left to whatever lies behind it.
  card.IgnoreTouches();
  auto& popup = card.Add<AutoPaidBillsCanvas>();
  popup.m_CanvasGroup = card.Add<CanvasGroup>();
  popup.m_Window = card.Object();
  const auto head = card.Row(kPad);
  head.Medallion("schedule", 5 * kGap, kWhite, kAccent);
  const auto words = head.Column(0).Grow();
  words.Label(kStrong, "Paid automatically");
  words.Label(kCaption, "Taken from the till this morning").Fitted();
  const auto lines = card.Column(kGap / 2).AlignSelf(Align::Stretch);
  const auto first = lines.Row(kPad).AlignSelf(Align::Stretch);
  // The first line is built in place, and further lines can be made from the template below. Both
  // use the same styles and belong in the same column, m_BillsContent, so they read as one list. A
  // change to one layout needs the same change in the other.
  popup.m_BillKindText = first.Label(kBody).Grow().Fitted();
  popup.m_BillInfoText = first.Label(kStrong.In(kInk)).Aligned(Align::End);
  popup.m_BillsContent = lines.Object();
  popup.m_BillLineTemplate = Template("Paid line", [](SceneObject& root) {
    const auto line = ui::On(root).AsRow(kPad).AlignSelf(Align::Stretch);
    auto& paid = line.Add<AutoPaidBillLine>();
    paid.m_KindText = line.Label(kBody).Grow().Fitted();
    paid.m_AmountText = line.Label(kStrong.In(kInk)).Aligned(Align::End);
  });
  popup.m_NegativeTextColor = kBad;
  popup.m_FadeInDuration = 0.3f;
  popup.m_FadeOutDuration = 0.5f;
  popup.m_LifetimeDuration = 6;
  card.Hidden();
  return popup;
}

}  // namespace aisle
