/*
 * Builds the contents of two desktop apps, one for bills and rent and one for the bank, from
 * shared pieces for lists of money owed. BuildList lays out a card with column heads, a scroll
 * area and an empty note, and BuildOwedRow lays out the rows meant for it, so the two must agree
 * on their widths. The tab components receive the containers, the notes and the row templates; no
 * rows are added here. In the bank, a TabManager switches between two pages, and its event
 * recolours the tab buttons.
 */
#include "content/screens/management/finance/finance_screens.h"
#include "content/screens/management/finance/finance_tuning.h"
#include "goods/computer/windows.h"
#include "management/finance/bank_manager.h"
#include "management/finance/bills_tab.h"
#include "management/finance/loan_payments_tab.h"
#include "management/finance/loans_tab.h"

namespace aisle {
namespace {

using namespace theme;

constexpr float kDateWidth = 9 * kGap;
/// A repayment's row has its fee too, and room for "(3 days past due)"; a bill's row shares half the window with the
/// rents, and keeps its columns tight so that the amount has room.
constexpr float kDueWidth = 18 * kGap;
constexpr float kBillDateWidth = 8 * kGap;
constexpr float kBillDueWidth = 13 * kGap;
// The pay widths are used twice: for the button in a row, and for the blank label that ends the
// column heads.
constexpr float kPayWidth = 12 * kGap;
constexpr float kBillPayWidth = 9 * kGap;
constexpr float kRowPad = 1.5f * kGap;
// Room at the right of the rows for the scroll bar. The heads lie outside the scroll area, so they
// add the same amount to their own right padding to stay in line with the rows.
constexpr float kBarRoom = kGap;

/// The heads of a list's columns, over its rows.
SceneObject& BuildColumnHeads(const ui::Node& parent, std::initializer_list<std::pair<const char*, float>> heads,
                              float payWidth) {
  const auto row = parent.Row(kGap).Padding({kRowPad, 0, kRowPad + kBarRoom, 0}).AlignSelf(Align::Stretch);
  for (const auto& [text, width] : heads) {
    const auto head = row.Label(kCaption, text);
    // A width of 0 marks the column that takes the remaining room. The bill lists pass 8, 13 and 0
    // gaps with a pay width of 9, so AMOUNT gets what those 30 gaps, the padding and the spacing
    // leave, and is aligned right like the figures below it.
    if (width > 0) {
      head.Width(width);
    } else {
      head.Grow().Aligned(Align::End);
    }
  }
  // Stands over the pay buttons. Without it the AMOUNT head would stretch to the row's edge and no
  // longer end where the amounts end.
  row.Label(kCaption, "").Width(payWidth);
  return row.Object();
}

/// Column heads over nothing read as a list that failed to load: they stand down while the list's empty note shows.
class HeadsOverRows final : public Component {
 public:
  Ref<SceneObject> m_Heads;
  Ref<SceneObject> m_EmptyNote;

 private:
  void LateUpdate() override {
    if (!m_Heads || !m_EmptyNote) return;
    // The note's own flag is read, so what counts is whether the list was marked empty, not
    // whether its page or window is on show.
    const bool rows = !m_EmptyNote->ActiveSelf();
    // This check runs again and again, so the heads are only switched when their state differs
    // from the one wanted.
    if (m_Heads->ActiveSelf() != rows) m_Heads->SetActive(rows);
  }
};

/// A row of a list of money owed: its day, its due day and how far off that is, the amount and the pay button.
template <class Row>
Row& BuildOwedRow(SceneObject& root, bool withFee) {
  // The row is built on the template's root itself, with no object in between. Its padding and gap
  // match those of BuildColumnHeads, which keeps the columns under their heads.
  const auto row = ui::On(root).Filled(kBackground, kRadius).AsRow(kGap).Padding({kRowPad, kGap});
  row.AlignSelf(Align::Stretch);
  auto& item = row.Add<Row>();
  item.m_BillDateText = row.Label(kStrong).Width(withFee ? kDateWidth : kBillDateWidth);
  const auto due = row.Column(0).Width(withFee ? kDueWidth : kBillDueWidth);
  item.m_DueDateText = due.Label(kBody);
  item.m_DaysLeftToDueDateText = due.Label(kCaption).Fitted();
  // A Row type without a late fee field still compiles, because this block is then dropped. For a
  // type that has the field, withFee decides at run time whether the column is built.
  if constexpr (requires { item.m_LatePaymentFeeText; }) {
    if (withFee) {
      // The fee carries its own caption, as the heads have no column for it. They still line up:
      // the growing AMOUNT head also spans these 12 gaps and ends at the same right edge as the
      // amounts.
      const auto fee = row.Column(0).Width(12 * kGap);
      fee.Label(kCaption, "LATE FEE");
      item.m_LatePaymentFeeText = fee.Label(kBody);
    }
  }
  item.m_BillAmountText = row.Label(kStrong.In(kBrand)).Grow().Aligned(Align::End).Fitted();
  // The row type must provide Pay(). The handler refers to the item on this same row, so each
  // button pays for its own row.
  item.m_PayButton = row.Button("Pay", {}, kCallToAction)
                         .Named("Pay")
                         .Width(withFee ? kPayWidth : kBillPayWidth)
                         .OnClick(item, [&item] { item.Pay(); });
  // Both kinds of row get these two colours. The colour for an overdue date is added by
  // RepaymentRow alone.
  item.m_DefaultDueDateColor = kMutedInk;
  item.m_CloseDueDateColor = kAccent;
  return item;
}

// Serves the electricity list and the rent list alike, since their rows have the same columns.
Template BillRow() {
  return Template("Bill row", [](SceneObject& root) { BuildOwedRow<BillItem>(root, false); });
}

Template RepaymentRow() {
  return Template("Repayment row",
                  [](SceneObject& root) { BuildOwedRow<LoanRepaymentItem>(root, true).m_OverDueDateColor = kBad; });
}

/// A titled list in a card, with the words that stand in it while it is empty.
struct ListParts {
  // The parent for the rows, inside the scroll area. The empty note is kept outside it, so
  // clearing the rows does not touch the note.
  Ref<SceneObject> content;
  Ref<SceneObject> empty;
};

// The flag withFee must match the row template used for the same list, because it picks the widths
// of the heads: false goes with BillRow, true with RepaymentRow.
ListParts BuildList(const ui::Node& parent, std::string_view icon, std::string title, std::string note,
                    std::string emptyText, bool withFee) {
  const auto card = parent.Card().Grow().AlignSelf(Align::Stretch).AsColumn(kGap);
  const auto head = card.Row(kPad);
  head.Medallion(icon, 5 * kGap, kWhite, kBrand);
  const auto words = head.Column(0).Grow();
  words.Label(kHeading, std::move(title));
  words.Label(kCaption, std::move(note)).Fitted();
  SceneObject& heads = BuildColumnHeads(card,
                                        {{"DAY", withFee ? kDateWidth : kBillDateWidth},
                                         {"DUE", withFee ? kDueWidth : kBillDueWidth},
                                         {"AMOUNT", 0}},
                                        withFee ? kPayWidth : kBillPayWidth);
  // The rows have no shadow to leave room for: only the scroll bar keeps some.
  const auto scroll = card.Scroll();
  scroll.view.AlignSelf(Align::Stretch).Grow();
  scroll.content.AlignSelf(Align::Stretch).Padding({0, kGap, kBarRoom, kGap});
  // Hidden at first, which HeadsOverRows takes to mean that there are rows. Whoever fills the list
  // has to show this note when nothing is owed.
  const auto empty = card.Column(kGap).Named("Nothing owed").Centred().Grow().Hidden();
  empty.Medallion("check_circle", 8 * kGap, kGood, kBrandTint);
  empty.Label(kStrong.In(kMutedInk), std::move(emptyText));
  // Placed on the card and not on the heads: a component on the heads would stop running once it
  // had hidden them, and could never bring them back.
  auto& heading = card.Add<HeadsOverRows>();
  heading.m_Heads = heads;
  heading.m_EmptyNote = empty.Object();
  return {scroll.content.Object(), empty.Object()};
}

WindowTab& BuildTab(const ui::Node& parent, std::string name) {
  // The object's name is made from the tab's name here, before the next line moves that string
  // away.
  auto& tab = parent.Column(kPad).Named(name + " page").Grow().AlignSelf(Align::Stretch).Add<WindowTab>();
  // The key that a tab is opened by. It must equal the string that the tab's button passes to
  // OpenTab, or the button would not find its page.
  tab.TabName = std::move(name);
  return tab;
}

/// The loan offer's row: locked, available with its term slider, or taken.
Template LoanRow() {
  return Template("Loan row", [](SceneObject& root) {
    const auto card = ui::AsCard(root).AsColumn(kGap).AlignSelf(Align::Stretch);
    // The item gets a reference to each of three sibling layouts in this card. Only the locked one
    // starts visible, so a change of state means showing one layout and hiding the others.
    auto& item = card.Add<LoanItem>();

    const auto locked = card.Row(kPad).Named("Locked").AlignSelf(Align::Stretch);
    locked.Medallion("lock", 6 * kGap, kMutedInk, kBackground);
    const auto lockedWords = locked.Column(0).Grow();
    lockedWords.Label(kHeading.In(kMutedInk), "Bank loan");
    lockedWords.Label(kCaption, "Grow your store to borrow more.");
    item.m_RequiredLevelText = locked.Label(kStrong.In(kMutedInk)).Named("Required level");
    item.m_LockedLayout = locked.Object();

    const auto available = card.Column(kGap).Named("Available").AlignSelf(Align::Stretch).Hidden();
    item.m_AvailableLayout = available.Object();
    const auto top = available.Row(kPad);
    top.Medallion("account_balance", 6 * kGap, kWhite, kBrand);
    const auto naming = top.Column(0).Grow();
    item.m_CreditName = naming.Label(kHeading);
    const auto interest = naming.Row(kGap);
    interest.Label(kCaption, "DAILY INTEREST");
    item.m_DailyInterestText = interest.Label(kCaption.In(kInk));
    item.m_LoanAmountText = top.Label(kTitle.In(kBrand));
    const auto term = available.Row(kPad).AlignSelf(Align::Stretch);
    term.Label(kCaption, "TERM");
    const auto slider = term.Slider().Grow().Named("Term");
    // The tuning keeps the first term between the shortest and the longest, so the value set below
    // lies inside the slider's range.
    const FinanceTuning& tuning = Tuning<FinanceTuning>();
    // The range goes in before the value, so that the first term is set against the real limits
    // and not the slider's earlier ones.
    slider->SetRange(static_cast<float>(tuning.shortestTerm), static_cast<float>(tuning.longestTerm));
    // Terms are counted in days, so the slider must not stop at fractions.
    slider->SetWholeNumbers(true);
    // Set without notice because the row is only half built: a listener would meet text fields,
    // such as the term's length, that are not assigned yet.
    slider->SetValueWithoutNotify(static_cast<float>(tuning.firstTerm));
    item.m_LoanTermLengthSlider = slider;
    item.m_LoanTermLengthText = term.Label(kStrong).Width(10 * kGap).Aligned(Align::End);
    const auto sums = available.Row(kPad).AlignSelf(Align::Stretch);
    const auto daily = sums.Well().Grow();
    daily.Label(kCaption, "EACH DAY").Grow();
    item.m_DailyPaymentText = daily.Label(kStrong);
    const auto back = sums.Well().Grow();
    back.Label(kCaption, "PAY BACK").Grow();
    item.m_ReturnPaymentText = back.Label(kStrong);
    item.m_LoanButton = sums.Button("Take loan", "savings", kCallToAction).Named("Take loan").OnClick(item, [&item] {
      item.TakeLoan();
    });

    const auto taken = card.Column(kGap).Named("Taken").AlignSelf(Align::Stretch).Hidden();
    const auto takenTop = taken.Row(kPad);
    takenTop.Medallion("account_balance", 6 * kGap, kWhite, kAccent);
    const auto takenWords = takenTop.Column(0).Grow();
    takenWords.Label(kHeading, "Loan running");
    const auto left = takenWords.Row(kGap);
    left.Label(kCaption, "PAYMENTS LEFT");
    item.m_NumberOfPaymentsLeftText = left.Label(kCaption.In(kInk));
    item.m_TakenLoanAmountText = takenTop.Label(kTitle.In(kBrand));
    const auto owed = taken.Row(kPad).AlignSelf(Align::Stretch);
    const auto remaining = owed.Well().Grow();
    remaining.Label(kCaption, "STILL TO PAY").Grow();
    item.m_RemainingPaymentText = remaining.Label(kStrong);
    const auto early = owed.Well().Grow();
    early.Label(kCaption, "PAY OFF NOW").Grow();
    item.m_EarlyPayOffAmountText = early.Label(kStrong);
    // Wired to PayOffEarly on the same item, which also holds the early sum shown beside the
    // button.
    item.m_PayOffEarlyButton =
        owed.Button("Pay off", "task_alt", kPrimary).Named("Pay off").OnClick(item, [&item] { item.PayOffEarly(); });
    item.m_TakenLayout = taken.Object();
  });
}

}  // namespace

// BillsTab gets the same three things for each list: a row template, the parent for the rows and
// the empty note. The lists are independent, so one can show its note while the other has rows.
void BuildBillsApp(DesktopParts& desktop) {
  const auto body = AddApp(desktop, {"Bills", "receipt_long", kAccent, "Bills and rent"});
  auto& tab = body.Add<BillsTab>();
  body.Paragraph(kBody.In(kMutedInk),
                 "Electricity and rent are billed at the end of each day. Pay them before they are due, or they are "
                 "taken from the till automatically.");
  const auto lists = body.Row(kPad).Grow().AlignSelf(Align::Stretch).Aligned(Align::Start, Align::Start);
  const ListParts bills = BuildList(lists, "bolt", "Electricity", "Lights, fridges and freezers",
                                    "No electricity bills to pay", false);
  const ListParts rents =
      BuildList(lists, "home_work", "Rent", "Grows with each section you buy", "No rent to pay", false);
  tab.m_BillItemTemplate = BillRow();
  tab.m_BillsContent = bills.content;
  tab.m_NoBills = bills.empty;
  tab.m_RentItemTemplate = BillRow();
  tab.m_RentsContent = rents.content;
  tab.m_NoRents = rents.empty;
}

void BuildBankApp(DesktopParts& desktop) {
  const auto body = AddApp(desktop, {"Bank", "account_balance", kBrand, "Bank loans"});
  // The manager and the row of tab buttons sit outside the pages, so they stay in place and active
  // whichever page is open.
  auto& manager = body.Add<TabManager>();
  const auto tabs = body.Row(kGap);
  const auto pages = body.Column(0).Grow().AlignSelf(Align::Stretch);

  WindowTab& loansPage = BuildTab(pages, "Loans");
  manager.m_Tabs.emplace_back(loansPage);
  const ui::Node loans(loansPage.Object());
  // The loans logic shares an object with its WindowTab, so it is switched on and off together
  // with the page.
  auto& loansTab = loans.Add<LoansTab>();
  loans.Paragraph(kBody.In(kMutedInk),
                  "Borrow now and pay back a little at the end of each day. Slide to choose how many days.");
  const auto offers = loans.Scroll();
  offers.view.AlignSelf(Align::Stretch).Grow();
  offers.content.AlignSelf(Align::Stretch).Padding({kGap, kGap});
  loansTab.m_LoanItemsContent = offers.content.Object();
  loansTab.m_LoanItemTemplate = LoanRow();

  WindowTab& paymentsPage = BuildTab(pages, "Payments");
  // Loans is left as the only active page, which agrees with the button styles chosen below. No
  // tab is opened through the manager here, so the two first states must be kept in step by hand.
  paymentsPage.Object().SetActive(false);
  manager.m_Tabs.emplace_back(paymentsPage);
  const ui::Node payments(paymentsPage.Object());
  auto& paymentsTab = payments.Add<LoanPaymentsTab>();
  const auto totals = payments.Row(kPad).AlignSelf(Align::Stretch);
  // Capturing by reference works because this helper is only called while the function runs. The
  // tab handlers below outlive the function, so they copy the locals that they need.
  const auto total = [&](std::string_view icon, std::string caption, const TextStyle& style) {
    const auto well = totals.Well().Grow();
    well.Icon(icon, 3 * kGap, kBrand);
    const auto words = well.Column(0).Grow();
    words.Label(kCaption, std::move(caption));
    return words.Label(style);
  };
  paymentsTab.m_LoansTakenText = total("account_balance", "LOANS TAKEN", kStrong);
  paymentsTab.m_PaymentsRemainingText = total("event_repeat", "PAYMENTS LEFT", kStrong);
  paymentsTab.m_LatePaymentFeeText = total("warning", "LATE FEES", kStrong.In(kBad));
  paymentsTab.m_TotalDebtText = total("request_quote", "TOTAL DEBT", kAmount);
  const ListParts list = BuildList(payments, "event", "Repayments", "A late payment costs a fee for each day past due",
                                   "No repayments to make", true);
  paymentsTab.m_RepaymentsContent = list.content;
  paymentsTab.m_NoRepayments = list.empty;
  paymentsTab.m_RepaymentItemTemplate = RepaymentRow();

  std::vector<std::pair<std::string, Ref<Button>>> buttons;
  // Each entry holds the key, the caption and the icon. The key and the caption can differ: the
  // button that reads "Loan payments" opens the tab "Payments".
  for (const auto& [name, caption, icon] :
       {std::tuple{"Loans", "Loans", "savings"}, std::tuple{"Payments", "Loan payments", "event"}}) {
    // The click handler takes a copy of this string, so the key lives as long as the handler does.
    const std::string tab = name;
    const auto button = tabs.Button(caption, icon, tab == "Loans" ? kPrimary : kSecondary).Named(tab + " tab");
    button.OnClick(manager, [&manager, tab] { manager.OpenTab(tab); });
    buttons.emplace_back(tab, button);
  }
  // The button list is copied into the handler, since the local one ends with this function. The
  // colours follow the event and not the click, so they also keep up with a tab that is opened in
  // another way.
  manager.onTabOpened.Add(&manager, [buttons](std::string_view opened) {
    for (const auto& [name, button] : buttons) {
      // When "Payments" opens, its button gets kPrimary and the Loans button kSecondary. An empty
      // reference is skipped.
      if (button) ui::Restyle(*button, name == opened ? kPrimary : kSecondary);
    }
  });
}

}  // namespace aisle
