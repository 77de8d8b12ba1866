/*
 * Exercises the licence shop, the new-product popup and the mission chain on scenes built in code.
 * The Licences fixture supplies the definitions, the core managers and the licence manager, and
 * has to exist before a tab, popup or mission system is built. Tests then change money, level or
 * saved progress, buy through a row or straight through the manager, and read the outcome from
 * labels, buttons and panels. The mission tests use the same fixture, so a licence bought there
 * also moves the mission counter.
 */
#include "goods/licences/product_license_manager.h"
#include "management/licences/license_item.h"
#include "management/licences/license_popups.h"
#include "management/missions/mission_system.h"
#include "platform/ui.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

constexpr Color kDone = Color::Hex(0x1F8A4C);

Template LabelTemplate() {
  return Template("Label", [](SceneObject& root) { root.Add<Text>(); });
}

Ref<Text> Label(SceneObject& parent, const std::string& name) { return parent.AddChild(name).Add<Text>(); }

/// Three licences of levels 0, 1 and 2, the first owned from the start; each brings two products.
struct Licences {
  // Members are initialised in the order they are declared, so the three licences exist by the
  // time Definitions() runs to build core. Declaring core above them would pass on pointers that
  // are not set yet.
  explicit Licences(TestApp& app) : core(app, Definitions()) {
    app.Build([&](SceneObject& object) {
      manager = object.Add<ProductLicenseManager>();
      // Both lists are filled inside the Build callback, ahead of the first Step. They hold the
      // same pointers as the catalogue, so manager and core agree on each licence.
      manager->m_Licenses = {first, second, third};
      manager->m_DefaultUnlockedLicenses = {first};
    });
    app.Step();
  }
  static const ProductLicenseSO* Licence(int id, int level, float cost) {
    ProductLicenseSO licence{.ID = id, .RequiredPlayerLevel = level, .PurchasingCost = cost};
    // Doubling the id keeps product ids apart: licence 1 brings 2 and 3, licence 2 brings 4 and 5,
    // licence 3 brings 6 and 7.
    for (int product : {2 * id, 2 * id + 1}) {
      licence.Products.push_back(Define(
          ProductSO{.ID = product, .ProductName = Concat("Thing ", product), .ProductBrand = "Brand", .BasePrice = 1}));
    }
    return Define(std::move(licence));
  }
  Catalogue Definitions() const { return {.m_ProductLicenses = {first, second, third}}; }

  const ProductLicenseSO* first = Licence(1, 0, 0);
  const ProductLicenseSO* second = Licence(2, 1, 100);
  const ProductLicenseSO* third = Licence(3, 2, 300);
  CoreManagers core;
  Ref<ProductLicenseManager> manager;
};

// The tab lives in the app's scene, so the returned reference must not be used after the app is
// gone. A Licences fixture must have been built on the same app first.
LicensesTab& BuildTab(TestApp& app) {
  LicensesTab* tab = nullptr;
  app.Build([&](SceneObject& root) {
    tab = &root.Add<LicensesTab>();
    tab->m_LicensesContent = root;
    tab->m_PurchasedAllText = root.AddChild("All bought");
    tab->m_PurchasedAllText->SetActive(false);
    tab->m_LicenseItemTemplate = Template("Row", [](SceneObject& row) {
      auto& item = row.Add<LicenseItem>();
      item.m_LicenseName = Label(row, "Name");
      item.m_ProductItem = Label(row, "Product");
      item.m_ProductItemTemplate = LabelTemplate();
      item.m_ProductListContent = row;
      item.m_CostText = Label(row, "Cost");
      item.m_RequiredLevelText = Label(row, "Level");
      // The two colours differ so that a row's level label alone tells whether its level is
      // reached.
      item.m_ReachedRequiredStoreLevelColor = kWhite;
      item.m_NotReachedRequiredStoreLevelColor = kBlack;
      item.m_PurchaseButton = row.AddChild("Buy").Add<Button>();
      item.m_PurchaseButtonText = Label(row, "Caption");
    });
  });
  app.Step();
  return *tab;
}

// With 250 in hand at level 1, licence 2 (cost 100, level 1) is within reach, while licence 3
// (cost 300, level 2) fails on both counts.
TEST(LicenceScreens, ListEveryLicenceButTheStartingOneAndSellWhatIsWithinReach) {
  TestApp app;
  Licences shop(app);
  shop.core.money->SetMoney(250);
  shop.core.level->SetCurrentLevel(1);
  LicensesTab& tab = BuildTab(app);
  ASSERT_EQ(tab.LicenseItems().size(), 2u);
  LicenseItem& second = *tab.LicenseItems()[0];
  LicenseItem& third = *tab.LicenseItems()[1];
  EXPECT_EQ(second.m_RequiredLevelText->GetText(), "Level: 1");
  EXPECT_EQ(second.m_RequiredLevelText->GetColor(), kWhite);
  EXPECT_EQ(third.m_RequiredLevelText->GetColor(), kBlack);
  EXPECT_TRUE(second.m_PurchaseButton->Interactable());
  EXPECT_FALSE(third.m_PurchaseButton->Interactable()) << "out of reach and too dear";

  // Calling Purchase directly goes past the disabled button, so the refusal has to come from the
  // row's own check.
  third.Purchase();
  EXPECT_FALSE(shop.manager->IsLicenseUnlocked(3));
  EXPECT_EQ(shop.core.money->Money(), 250);

  // 120 still covers the cost of 100, which leaves the level as the only reason for the button to
  // go dead below.
  shop.core.money->SetMoney(120);
  EXPECT_TRUE(second.m_PurchaseButton->Interactable());
  shop.core.level->SetCurrentLevel(0);
  // The test raises the event itself once the level is set, so a listener that reads the level
  // finds the new value. It passes false for the drop and true for the rise.
  shop.core.level->onLevelChanged(false);
  EXPECT_FALSE(second.m_PurchaseButton->Interactable()) << "a level drop takes it out of reach";
  shop.core.level->SetCurrentLevel(1);
  shop.core.level->onLevelChanged(true);
  second.Purchase();
  EXPECT_TRUE(shop.manager->IsLicenseUnlocked(2));
  // 120 - 100 leaves 20, and the statistics book the same sum as a negative upgrade cost.
  EXPECT_EQ(shop.core.money->Money(), 20);
  EXPECT_EQ(shop.core.statistics->DailyStatisticsData().UpgradeCosts, -100);
  // The list is read afresh because the row behind `second` has left it.
  ASSERT_EQ(tab.LicenseItems().size(), 1u);
  EXPECT_EQ(tab.LicenseItems()[0]->LicenseID(), 3);
  EXPECT_FALSE(tab.m_PurchasedAllText->ActiveSelf());

  // Only 20 is left and the level is 1, yet the manager unlocks licence 3 at 300 and level 2.
  // Price and level are therefore tested on the row's path, not in this call.
  shop.manager->PurchaseLicense(3);
  EXPECT_TRUE(tab.LicenseItems().empty());
  EXPECT_TRUE(tab.m_PurchasedAllText->ActiveSelf());
}

TEST(LicenceScreens, ShowTheNewProductsOfQuickPurchasesOneAfterAnother) {
  TestApp app;
  Licences shop(app);
  NewProductLicenseCanvas* popup = nullptr;
  app.Build([&](SceneObject& root) {
    popup = &root.Add<NewProductLicenseCanvas>();
    SceneObject& panel = root.AddChild("Panel");
    popup->m_NewProductsMenu = panel.Add<CanvasGroup>();
    popup->m_NewProductsContent = panel;
    popup->m_FirstProductName = Label(panel, "First");
    popup->m_ProductNameTemplate = LabelTemplate();
    popup->m_ProductTypeColor = Color::Hex(0x112233);
    popup->m_ProductTypeTextSize = 1.5f;
    // The size tag in the expected text comes from this size times the factor above: 20 * 1.5 =
    // 30.
    popup->m_FirstProductName->SetFontSize(20);
    // One showing takes about 0.2 + 1 + 0.2 = 1.4 s, well inside the 3 s allowed below. The 0.5 s
    // pause before the next licence fits the 1 s allowed after that.
    popup->m_FadeInDuration = popup->m_FadeOutDuration = 0.2f;
    popup->m_WindowLifetime = 1;
    popup->m_LicenseQueueInterval = 0.5f;
    panel.SetActive(false);
  });
  app.Step();
  // Both purchases fall between two steps: the first is shown at once and the second has to wait
  // in the queue.
  shop.manager->PurchaseLicense(2);
  shop.manager->PurchaseLicense(3);
  EXPECT_EQ(popup->ShownLicense(), 2);
  EXPECT_EQ(popup->Queued(), 1u);
  // Thing 4 is the first product of licence 2, since 2 * 2 = 4. The brand stands before the tags
  // and so keeps the label's own size and colour.
  EXPECT_EQ(popup->m_FirstProductName->GetText(), "Brand<size=30><color=#112233> Thing 4");
  EXPECT_TRUE(app.RunUntil([&] { return !popup->Showing(); }, 3));
  EXPECT_FALSE(popup->m_NewProductsMenu->Object().ActiveSelf());
  EXPECT_TRUE(app.RunUntil([&] { return popup->ShownLicense() == 3; }, 1));
  EXPECT_EQ(popup->Queued(), 0u);
}

/// The mission's four panels, each with its counter; goals of 2 checkouts, 1 licence, 1 display and 1 section.
struct Missions {
  // Asking for the Licences fixture makes each caller build the managers before the mission
  // system.
  explicit Missions(TestApp& app, Licences& shop) {
    app.Build([&](SceneObject& root) {
      system = root.Add<MissionSystem>();
      const auto panel = [&](const char* name, Ref<SceneObject>& canvas, Ref<Text>& counter) {
        SceneObject& object = root.AddChild(name);
        canvas = object;
        counter = Label(object, "Counter");
      };
      panel("Checkouts", system->m_CheckoutObjectiveCanvas, system->m_CheckoutObjectiveCounter);
      panel("Licences", system->m_LicenseObjectiveCanvas, system->m_LicenseObjectiveCounter);
      panel("Display", system->m_ShelfObjectiveCanvas, system->m_ShelfObjectiveCounter);
      panel("Sections", system->m_SecitonObjectiveCanvas, system->m_SecitonObjectiveCounter);
      // Only the checkout goal is set here. The licence and display goals keep the system's own
      // value of 1, as the "0/1" counters show.
      system->m_CheckoutObjectiveGoal = 2;
      system->m_CompletedObjectiveTextColor = kDone;
      system->m_CompletedObjectiveLifetime = 0.5f;
    });
    app.Step();
    (void)shop;
  }
  bool Showing(const Ref<SceneObject>& panel) const { return panel->ActiveSelf(); }

  Ref<MissionSystem> system;
};

TEST(Missions, SetTheGoalsOneAtATimeAndSkipThoseMetEarly) {
  TestApp app;
  Licences shop(app);
  // Progress is written before Missions is built, so the first panel already opens at 1 of 2.
  shop.core.Progress().CompletedCheckoutCount = 1;
  shop.core.Progress().StoreUpgradeLevel = 1;  // A section bought before its turn.
  Missions missions(app, shop);
  MissionSystem& system = *missions.system;
  EXPECT_TRUE(missions.Showing(system.m_CheckoutObjectiveCanvas));
  EXPECT_EQ(system.m_CheckoutObjectiveCounter->GetText(), "1/2");

  shop.core.Progress().CompletedCheckoutCount = 2;
  // The count goes up first and the call follows, because the counter shows what progress holds at
  // that moment.
  system.OnCheckoutCompleted();
  EXPECT_EQ(system.m_CheckoutObjectiveCounter->GetText(), "2/2");
  EXPECT_EQ(system.m_CheckoutObjectiveCounter->GetColor(), kDone);
  Time::SetScale(0);  // The panel gives way in real time.
  // 0.6 s outlasts the 0.5 s lifetime of a completed panel. The time scale is put back afterwards
  // because it is global and would hold for the rest of the run.
  app.Run(0.6f);
  Time::SetScale(1);
  EXPECT_FALSE(missions.Showing(system.m_CheckoutObjectiveCanvas));
  EXPECT_TRUE(missions.Showing(system.m_LicenseObjectiveCanvas));
  EXPECT_EQ(system.m_LicenseObjectiveCounter->GetText(), "0/1");

  // Nothing is called on the mission system here: the purchase itself has to reach its counter.
  shop.manager->PurchaseLicense(2);
  EXPECT_EQ(system.m_LicenseObjectiveCounter->GetText(), "1/1");
  app.Run(0.6f);
  EXPECT_TRUE(missions.Showing(system.m_ShelfObjectiveCanvas));
  EXPECT_EQ(system.m_ShelfObjectiveCounter->GetText(), "0/1");
  system.OnShelfObjectiveCompleted();
  EXPECT_EQ(system.m_ShelfObjectiveCounter->GetText(), "1/1");
  EXPECT_TRUE(shop.core.save->Onboarding->CompletedShelfObjective);
  app.Run(0.6f);
  EXPECT_FALSE(missions.Showing(system.m_SecitonObjectiveCanvas)) << "the sections were bought already";
  EXPECT_FALSE(system.Object().ActiveSelf()) << "every goal is met";
}

TEST(Missions, WaitForTheTutorialAndResumeAtTheFirstUnmetGoal) {
  TestApp app;
  Licences shop(app);
  shop.core.tutorial->SkipOnboarding = false;
  // 5 checkouts against a goal of 2 show that a goal counts as met when it is exceeded, not just
  // when it is hit exactly.
  shop.core.Progress().CompletedCheckoutCount = 5;
  Missions missions(app, shop);
  MissionSystem& system = *missions.system;
  EXPECT_FALSE(missions.Showing(system.m_CheckoutObjectiveCanvas));
  EXPECT_FALSE(missions.Showing(system.m_LicenseObjectiveCanvas)) << "nothing shows during the tutorial";
  // The flag changes before the event is raised, so the mission system finds the tutorial over
  // when it reacts.
  shop.core.tutorial->SkipOnboarding = true;
  shop.core.tutorial->onOnboardingCompleted();
  EXPECT_TRUE(missions.Showing(system.m_LicenseObjectiveCanvas)) << "the checkouts are counted already";
}

}  // namespace
}  // namespace aisle
