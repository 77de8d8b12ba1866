/*
 * Builds a small scene with one cashier row and one restocker row and checks the labels, colours
 * and buttons they show as progress changes. The StaffRows constructor sets the checkout count,
 * builds the managers, the roster and both rows, and steps the app once. MeetEveryRequirement then
 * raises the shared progress, storage and money and tells the rows to read them again. Both rows
 * draw on the same money and the same roster, so a hire through one row can change what the other
 * allows.
 */
#include "management/staff/staff_items.h"
#include "customers/checkout/checkout_manager.h"
#include "customers/staff/employee_manager.h"
#include "goods/racks/rack_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

// Row hands both colours to each item, so a label's colour in a test tells a met goal from an
// unmet one.
constexpr Color kMet = Color::Hex(0x00AA00);
constexpr Color kUnmet = Color::Hex(0xAA0000);

/// The staff app's rows for one cashier (10 checkouts, level 2, $100) and one restocker (1 rack, level 2, $100), with a
/// roster that knows both.
struct StaffRows {
  explicit StaffRows(TestApp& testApp, int checkouts = 0) : app(testApp), core(testApp, Catalog()) {
    // Set before the scene is built, since the constructor asks for no update afterwards: with 12
    // the label must already read 12/10.
    core.Progress().CompletedCheckoutCount = checkouts;
    app.Build([&](SceneObject& root) {
      root.AddChild("Counters").Add<CheckoutManager>();
      root.AddChild("Racks").Add<RackManager>();
      SceneObject& staff = root.AddChild("Staff");
      staff.Add<EmployeeGenerator>();
      roster = staff.Add<EmployeeManager>();
      roster->m_RestockerSpawnPositions.emplace_back(&staff.AddChild("Spot"));
      cashier = Row<CashierItem>(root, "Cashier");
      cashier->m_CashierSetup = core.ids->CashierSO(1);
      cashier->m_CashierName = Label(cashier->Object(), "Name");
      cashier->m_CheckoutObjectiveText = Label(cashier->Object(), "Checkouts");
      restocker = Row<RestockerItem>(root, "Restocker");
      restocker->m_RestockerSetup = core.ids->RestockerSO(1);
      restocker->m_RestockerName = Label(restocker->Object(), "Name");
      restocker->m_StorageObjectiveText = Label(restocker->Object(), "Storage");
      restocker->m_RackObjectiveText = Label(restocker->Object(), "Racks");
    });
    // Components start during a step, so the rows are ready to be read only after this one.
    app.Step();
  }

  // Static because the constructor calls it while initialising core, before the roster and the
  // rows are set.
  static Catalogue Catalog() {
    const Template figure("Figure", [](SceneObject&) {});
    CashierSO cashier;
    cashier.ID = 1;
    cashier.CashierName = "Maya";
    // The fraction matters: the wage label must show 40.5, neither rounded nor padded with zeros.
    cashier.DailyWage = 40.5f;
    cashier.HiringCost = 100;
    cashier.CheckoutGoalToUnlock = 10;
    cashier.RequiredStoreLevel = 2;
    cashier.CashierPrefab = Template("Cashier", [](SceneObject& object) { object.Add<Cashier>(); });
    RestockerSO restocker;
    restocker.ID = 1;
    restocker.RestockerName = "Leo";
    restocker.HiringCost = 100;
    restocker.RackGoalToUnlock = 1;
    restocker.RequiredStoreLevel = 2;
    return {.m_Cashiers = {Define(std::move(cashier))}, .m_Restockers = {Define(std::move(restocker))}};
  }

  static Text* Label(SceneObject& row, std::string name) { return &row.AddChild(std::move(name)).Add<Text>(); }

  // Fills the fields that both kinds of row share; the constructor adds the setup, the name and
  // the goal labels that differ. This runs while the scene is still being assembled, so the fields
  // are in place before the item wakes.
  template <class Item>
  static Item* Row(SceneObject& root, std::string name) {
    SceneObject& object = root.AddChild(std::move(name));
    auto& item = object.Add<Item>();
    item.m_CompletedRequirementColor = kMet;
    item.m_IncompletedRequirementColor = kUnmet;
    item.m_DailyWageText = Label(object, "Wage");
    item.m_HiringCostText = Label(object, "Cost");
    item.m_RequiredStoreLevelText = Label(object, "Level");
    // Each button sits on an object of its own, so the row can hide one and show the other.
    item.m_HireButton = &object.AddChild("Hire").Add<Button>();
    item.m_FireButton = &object.AddChild("Fire").Add<Button>();
    return &item;
  }

  // Changes the data first and refreshes the rows second; in the other order the labels would be
  // worked out from the old values.
  void MeetEveryRequirement() {
    core.Progress().CompletedCheckoutCount = 10;
    core.Progress().CurrentStoreLevel = 2;
    core.Progress().RackDatas.push_back(std::make_shared<RackData>());
    core.save->Storage->Purchased = true;
    // Enough for one hire only, as each costs 100. Both rows can offer a hire, but the first one
    // taken leaves nothing for the second.
    core.money->SetMoney(100);
    cashier->UpdateCheckoutObjective();
    restocker->UpdateStorageObjective();
    restocker->UpdateRackObjective();
    cashier->UpdateRequiredStoreLevel(true);
    restocker->UpdateRequiredStoreLevel(true);
  }

  // Held by reference, so the TestApp must outlive the rows; each test declares it first.
  TestApp& app;
  CoreManagers core;
  Ref<EmployeeManager> roster;
  Ref<CashierItem> cashier;
  Ref<RestockerItem> restocker;
};

TEST(StaffRows, ANewGameShowsEveryRequirementUnmetAndNoHiring) {
  TestApp app;
  StaffRows rows(app);
  EXPECT_EQ(rows.cashier->m_CashierName->GetText(), "Maya");
  EXPECT_EQ(rows.cashier->m_DailyWageText->GetText(), "Daily wage: 40.5") << "the plain text of the number";
  EXPECT_EQ(rows.cashier->m_HiringCostText->GetText(), "Hiring cost: 100");
  EXPECT_EQ(rows.cashier->m_CheckoutObjectiveText->GetText(), "Required checkouts: 0/10");
  EXPECT_EQ(rows.cashier->m_CheckoutObjectiveText->GetColor(), kUnmet);
  EXPECT_EQ(rows.cashier->m_RequiredStoreLevelText->GetText(), "Required store level: 2");
  EXPECT_EQ(rows.restocker->m_StorageObjectiveText->GetText(), "Required storage: 0/1");
  EXPECT_EQ(rows.restocker->m_RackObjectiveText->GetText(), "Required rack: 0/1");
  // The casts give both pointers the type of the common base, as a braced list needs a single
  // element type.
  for (const StaffItem* row :
       {static_cast<StaffItem*>(rows.cashier.Get()), static_cast<StaffItem*>(rows.restocker.Get())}) {
    // A hire that is not allowed greys the button out but leaves it visible; only a completed hire
    // hides it.
    EXPECT_FALSE(row->m_HireButton->Interactable());
    EXPECT_TRUE(row->m_HireButton->Object().ActiveSelf());
    EXPECT_FALSE(row->m_FireButton->Object().ActiveSelf());
  }
}

TEST(StaffRows, ACountAboveTheGoalIsShownAsItIs) {
  TestApp app;
  StaffRows rows(app, 12);
  EXPECT_EQ(rows.cashier->m_CheckoutObjectiveText->GetText(), "Required checkouts: 12/10");
  EXPECT_EQ(rows.cashier->m_CheckoutObjectiveText->GetColor(), kMet);
}

TEST(StaffRows, HiringNeedsEveryRuleAndTheRowShowsOnlyAHireThatHappened) {
  TestApp app;
  StaffRows rows(app);
  rows.MeetEveryRequirement();
  EXPECT_EQ(rows.restocker->m_StorageObjectiveText->GetText(), "Required storage: 1/1");
  EXPECT_EQ(rows.restocker->m_StorageObjectiveText->GetColor(), kMet);
  EXPECT_TRUE(rows.cashier->m_HireButton->Interactable());
  EXPECT_TRUE(rows.restocker->m_HireButton->Interactable());

  rows.cashier->Hire();
  EXPECT_TRUE(rows.cashier->Hired());
  EXPECT_FALSE(rows.cashier->m_HireButton->Object().ActiveSelf());
  EXPECT_TRUE(rows.cashier->m_FireButton->Object().ActiveSelf());
  EXPECT_FALSE(rows.restocker->m_HireButton->Interactable()) << "the money has gone to the cashier";

  // The roster is asked as well as the row, so a row that merely looked right could not pass.
  rows.restocker->Hire();  // refused by the rule, and by the roster
  EXPECT_FALSE(rows.restocker->Hired());
  EXPECT_FALSE(rows.roster->IsRestockerHired(1));

  rows.cashier->Fire();
  EXPECT_FALSE(rows.cashier->Hired());
  EXPECT_FALSE(rows.roster->IsCashierHired(1));
  EXPECT_TRUE(rows.cashier->m_HireButton->Object().ActiveSelf());
}

}  // namespace
}  // namespace aisle
