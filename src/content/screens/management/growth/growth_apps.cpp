/*
 * Builds the Growth app and the Storage app, in which the player buys sections of the building.
 * Both use the same row frame and the same scrolling list, and differ in the row component and in
 * how a requirement is shown. The tab components own the behaviour: they receive row templates,
 * containers, colours and notices, and the buttons call their Purchase or that of a row. The
 * Storage app has two layouts, one for before the room is bought and one for after, and its list
 * belongs to the second.
 */
#include "content/screens/management/growth/growth_apps.h"

#include "content/screens/management/growth/growth_tuning.h"
#include "core/money/money_format.h"
#include "management/sections/section_rows.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

using namespace theme;

constexpr float kRowIcon = 8 * kGap;
constexpr float kBuyWidth = 20 * kGap;

/// A requirement: a marker that the row colours, and its text.
std::pair<Ref<Text>, Ref<Text>> BuildRequirement(const ui::Node& parent, std::string_view icon, std::string name) {
  const auto line = parent.Row(kGap).Named(std::move(name));
  const auto marker = line.Icon(icon, 2.5f * kGap, kMutedInk);
  const auto text = line.Label(kCaption.In(kInk));
  return {marker, text};
}

/// The parts that both kinds of row share: the picture, the name and the buy button with the cost on it.
template <class Row>
Row& BuildRowFrame(SceneObject& root, std::string_view icon, ui::Widget& details) {
  const auto card = ui::On(root).Filled(kBackground, kRadius).AsRow(kPad).Padding({kPad, kPad});
  card.GetRect().SetAlignSelf(Align::Stretch);
  auto& row = card.Add<Row>();
  card.Medallion(icon, kRowIcon, kBrand, kBrandTint);
  // Replaces whatever the caller put in details. The column grows, while the buy column keeps a
  // fixed width, so the buttons line up from row to row.
  details = card.Column(kGap / 2).Grow();
  row.m_SectionName = details.Label(kHeading);
  const auto buy = card.Column(kGap / 2).Width(kBuyWidth).Aligned(Align::Stretch);
  row.m_CostText = buy.Label(kAmount).Centred();
  row.m_PurchaseButton =
      buy.Button("Buy", "add_business", kCallToAction).Named("Buy").OnClick(row, [&row] { row.Purchase(); });
  row.m_AffordableCostColor = kBrand;
  row.m_ReachedRequiredStoreLevelColor = kGood;
  row.m_NotReachedRequiredStoreLevelColor = kBad;
  return row;
}

Template GrowthRow() {
  return Template("Growth row", [](SceneObject& root) {
    // Starts as the root only to have a value. BuildRowFrame swaps it for the column under the
    // section's name before anything is added to it.
    ui::Widget details = ui::On(root);
    auto& row = BuildRowFrame<GrowthSectionItem>(root, "storefront", details);
    details.Label(kCaption, "More floor for displays, and more customers a day");
    // The first field receives the marker icon and the second the words beside it, in the order
    // that BuildRequirement returns them.
    std::tie(row.m_RequiredLevelText, row.m_RequiredLevelLocalizedText) =
        BuildRequirement(details, "military_tech", "Level");
    std::tie(row.m_RequiredSectionText, row.m_RequiredSectionLocalizedText) =
        BuildRequirement(details, "lock_open", "Section");
  });
}

Template StorageRow() {
  return Template("Storage row", [](SceneObject& root) {
    ui::Widget details = ui::On(root);
    auto& row = BuildRowFrame<StorageSectionItem>(root, "inventory_2", details);
    details.Label(kCaption, "Room for more racks of reserve stock");
    // Storage rows show plain lines with no marker, so one field per requirement is enough.
    row.m_RequiredLevelText = details.Label(kCaption).Named("Level");
    row.m_RequiredSectionText = details.Label(kCaption).Named("Section");
  });
}

/// What shows at the head of the emptied list once everything is bought.
ui::Widget BuildAllBought(const ui::Node& list, std::string text) {
  // Hidden until the list's owner shows it.
  const auto notice = list.Column(kGap).Named("All bought").Centred().AlignSelf(Align::Stretch).Hidden();
  notice.Padding({6 * kGap, 6 * kGap});
  notice.Medallion("verified", 12 * kGap, kGood, kBrandTint);
  notice.Label(kHeading, "Everything is bought");
  notice.Label(kBody.In(kMutedInk), std::move(text));
  return notice;
}

// Fills in the list that belongs to the caller's tab, so that the shop and the storage sections
// can share this code. The template is taken by value and moved into the list.
ui::Widget BuildList(const ui::Node& page, SectionRowList& list, Template rows, std::string allBought) {
  const auto scroll = page.Scroll();
  scroll.view.AlignSelf(Align::Stretch).Grow();
  scroll.content.AsColumn(kGap).AlignSelf(Align::Stretch);
  list.m_RowTemplate = std::move(rows);
  list.m_Content = scroll.content.Object();
  // The notice is a child of the same object as the rows. Code that empties the list must
  // therefore leave this child alone, or there is nothing to show once everything is bought.
  const auto notice = BuildAllBought(scroll.content, std::move(allBought));
  list.m_PurchasedAllText = notice.Object();
  return notice;
}

/// The app's note on how its purchases work, on a tinted well.
void Intro(const ui::Widget& parent, Color colour, Color tint, std::string text) {
  const auto intro = parent.Well(tint).AlignSelf(Align::Stretch);
  intro.Icon("info", 3 * kGap, colour);
  intro.Paragraph(kBody.In(kInk), std::move(text)).Grow();
}

void BuildGrowthApp(DesktopParts& desktop) {
  const auto body = AddApp(desktop, {"Growth", "add_business", kBrand, "Grow your store"});
  auto& tab = body.Add<GrowthTab>();
  Intro(body, kBrand, kBrandTint,
        "Each section opens more of the building, in this order. The walls come down as soon as you leave the "
        "computer. Every section adds to the daily rent.");
  BuildList(body, tab.m_GrowthSectionItems, GrowthRow(), "Your store has every section it can have.");
}

void BuildStorageApp(DesktopParts& desktop, const Ref<SceneObject>& storageDoor) {
  const auto body = AddApp(desktop, {"Storage", "warehouse", kAccent, "Storage room"});
  auto& tab = body.Add<StorageTab>();
  // Read once, while the app is being built.
  tab.m_Cost = Tuning<GrowthTuning>().storageRoomCost;
  tab.m_Door = storageDoor;

  // The locked layout starts visible and the unlocked one hidden. The tab has a reference to both
  // and must switch them together, or the two would share the window.
  const auto locked = body.Column(kPad).Named("Locked").Grow().AlignSelf(Align::Stretch).Centred();
  tab.m_LockedUI = locked.Object();
  locked.Medallion("warehouse", 16 * kGap, kAccent, kAccentTint);
  locked.Label(kTitle, "A storage room behind the shop");
  locked
      .Paragraph(kBody.In(kMutedInk),
                 "Keep reserve stock on racks, out of the customers' way. The room has its own door to the street, "
                 "and it lets you hire restockers.")
      .MaxWidth(70 * kGap)
      .Aligned(Align::Centre);
  tab.m_CostText = locked.Label(kAmount);
  tab.m_AffordableCostColor = kBrand;
  tab.m_UnaffordableCostColor = kBad;
  tab.m_PurchaseButton =
      locked.Button("Buy the storage room", "key", kCallToAction).Named("Buy room").OnClick(tab, [&tab] {
        tab.Purchase();
      });

  const auto unlocked = body.Column(kPad).Named("Unlocked").Grow().AlignSelf(Align::Stretch).Hidden();
  tab.m_UnlockedUI = unlocked.Object();
  Intro(unlocked, kAccent, kAccentTint,
        "Each section widens the storage room. With the first, the door to the shop opens too. Storage sections add "
        "nothing to the rent.");
  // The list lies inside the unlocked layout, so no storage section can be bought from here while
  // that layout is hidden.
  BuildList(unlocked, tab.m_StorageSectionItems, StorageRow(), "The storage room is as large as it gets.");
}

}  // namespace

void BuildGrowthApps(DesktopParts& desktop, const Ref<SceneObject>& storageDoor) {
  BuildGrowthApp(desktop);
  BuildStorageApp(desktop, storageDoor);
}

}  // namespace aisle
