/*
 * Fills the staff app with one section for cashiers and one for restockers, each a grid of cards
 * made from the catalogue's definitions. For each definition a card object gets its item component
 * and its setup, then the shared card builder lays out the portrait, costs and buttons and fills
 * the item's common fields. The loop then adds the requirement lines, which differ between the two
 * kinds of staff, to the list that the builder hands back.
 */
#include "content/screens/management/staff/staff_app.h"

#include "content/art/people/look.h"
#include "content/catalogue/game_data.h"
#include "content/templates/people/figure.h"
#include "management/staff/staff_items.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

using namespace theme;

constexpr float kCardWidth = 34 * kGap;
constexpr float kPortraitSize = 10 * kGap;

/// What every card of the app has; the requirements go into `requirements`, in the order of the row's rules.
struct StaffCard {
  ui::Widget requirements;
};

// The name comes in as a reference to fill, because cashiers and restockers each keep that text in
// a field of their own, while the costs and buttons belong to the common StaffItem.
StaffCard BuildCard(const ui::Node& card, StaffItem& item, Ref<Text>& name, const art::Look& look, std::string role) {
  item.m_CompletedRequirementColor = kGood;
  item.m_IncompletedRequirementColor = kBad;

  const auto top = card.Row(kPad).AlignSelf(Align::Stretch);
  // The corner radius is half the side, which turns the square swatch into a round ground for the
  // portrait.
  const auto ground = top.Swatch(kBrandTint, kPortraitSize / 2).AsStack().Centred().Size(kPortraitSize, kPortraitSize);
  ground.Picture({kPortraitSize, kPortraitSize}, FigurePortrait(look));
  const auto who = top.Column(kGap / 2).Grow();
  name = who.Label(kHeading).Fitted();
  who.Chip(std::move(role), kBrandDark, kBrandTint);

  const auto costs = card.Well().AsColumn(kGap / 2).AlignSelf(Align::Stretch);
  item.m_DailyWageText = costs.Label(kBody).Fitted();
  item.m_HiringCostText = costs.Label(kBody).Fitted();

  card.Label(kCaption, "TO HIRE");
  const auto requirements = card.Column(kGap / 2).AlignSelf(Align::Stretch);

  const auto buttons = card.Row(kPad).AlignSelf(Align::Stretch).Aligned(Align::End);
  // The handler holds the item by reference. The item sits on the card that also holds the button,
  // so the two live and go together.
  item.m_HireButton =
      buttons.Button("Hire", "person_add", kCallToAction).Named("Hire").OnClick(item, [&item] { item.Hire(); });
  item.m_FireButton =
      buttons.Button("Fire", "person_remove", kDanger).Named("Fire").OnClick(item, [&item] { item.Fire(); });
  // A fresh card offers only Hire; Fire is built and bound all the same, so that it only has to be
  // made active.
  item.m_FireButton->Object().SetActive(false);
  return {requirements};
}

// Adds one line to the end of the list, so the order of the calls is the order on the card.
Ref<Text> Requirement(const ui::Widget& list) { return list.Label(kStrong).Fitted(); }

ui::Widget BuildSection(const ui::Node& column, std::string title, std::string blurb) {
  const auto heading = column.Row(kPad).AlignSelf(Align::Stretch);
  heading.Label(kHeading, std::move(title));
  heading.Label(kCaption, std::move(blurb)).Grow().Fitted();
  // The heading row is already in the column, so the grid lands under it. The caller gets the grid
  // and puts the cards straight in.
  return column.Grid(kCardWidth, kPad).AlignSelf(Align::Stretch);
}

}  // namespace

void BuildStaffApp(DesktopParts& desktop) {
  const auto body = AddApp(desktop, {"Staff", "badge", kBrand, "Staff agency"});
  const auto scroll = body.Scroll();
  scroll.view.AlignSelf(Align::Stretch).Grow();
  const auto column = scroll.content.Column(3 * kGap).AlignSelf(Align::Stretch);

  const auto cashiers =
      BuildSection(column, "Cashiers", "Each one runs a counter: scans, takes the payment, packs the bag.");
  // Counts along with the definitions, so the first cashier gets look 0, the second look 1, and so
  // on. Reordering the catalogue therefore changes who has which face.
  int look = 0;
  for (const CashierSO* definition : GameData::Get().m_Cashiers) {
    const auto node = cashiers.Card().Named("Cashier").AsColumn(kGap);
    auto& item = node.Add<CashierItem>();
    item.m_CashierSetup = definition;
    const StaffCard card = BuildCard(node, item, item.m_CashierName, art::CashierLook(look++), "Cashier");
    item.m_CheckoutObjectiveText = Requirement(card.requirements);
    item.m_RequiredStoreLevelText = Requirement(card.requirements);
  }

  const auto restockers =
      BuildSection(column, "Restockers", "They carry boxes from your racks to the emptiest shelves.");
  // Starts again from 0, as restockers have their own series of looks.
  look = 0;
  for (const RestockerSO* definition : GameData::Get().m_Restockers) {
    const auto node = restockers.Card().Named("Restocker").AsColumn(kGap);
    auto& item = node.Add<RestockerItem>();
    item.m_RestockerSetup = definition;
    const StaffCard card = BuildCard(node, item, item.m_RestockerName, art::RestockerLook(look++), "Restocker");
    item.m_StorageObjectiveText = Requirement(card.requirements);
    item.m_RackObjectiveText = Requirement(card.requirements);
    item.m_RequiredStoreLevelText = Requirement(card.requirements);
  }
}

}  // namespace aisle
