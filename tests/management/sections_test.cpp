/*
 * Tests the sale of shop sections and of the storage room with its own sections. Shared builders
 * make a ladder of definitions, a row template and three areas, and each fixture's Open puts them
 * in a scene with a given balance and level. A purchase books the money and raises the saved level
 * at once, while the area itself opens only when PlayAnimations is called. Saved progress has to
 * be written before Open, which is how the reload tests start with areas already open.
 */
#include "management/sections/section_manager.h"
#include "management/sections/section_rows.h"
#include "management/sections/storage_doors.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

// A lamp starts this far from its resting height, so one that rests at 3 begins its rise at 0.
constexpr float kSunk = -3;
constexpr float kSeconds = 0.5f;
constexpr float kInterval = 1;

// Ids count from 1 and each section requires the one before it, so {100, 1}, {200, 2} gives id 1
// requiring 0 and id 2 requiring 1. A required id of 0 means none. Rows show the id plus one, so
// id 1 reads "Section 2".
template <class Definition>
std::vector<const Definition*> Ladder(std::vector<std::pair<float, int>> costAndLevel) {
  std::vector<const Definition*> list;
  for (int id = 1; const auto& [cost, level] : costAndLevel) {
    list.push_back(
        Define(Definition{{.ID = id, .Cost = cost, .RequiredStoreLevel = level, .RequiredSectionID = id - 1}}));
    ++id;
  }
  return list;
}

/// A row with every label, as the apps build it.
template <class Row>
Template RowTemplate() {
  return Template("Row", [](SceneObject& root) {
    auto& row = root.Add<Row>();
    const auto label = [&root](const char* name) { return Ref<Text>(root.AddChild(name).Add<Text>()); };
    row.m_SectionName = label("Name");
    row.m_CostText = label("Cost");
    row.m_RequiredLevelText = label("Level");
    row.m_RequiredSectionText = label("Section");
    // The branch is dropped at compile time for other row types, so they need not have these two
    // members.
    if constexpr (std::is_same_v<Row, GrowthSectionItem>) {
      row.m_RequiredLevelLocalizedText = label("Level text");
      row.m_RequiredSectionLocalizedText = label("Section text");
    }
    row.m_PurchaseButton = root.AddChild("Buy").Add<Button>();
  });
}

struct Area {
  Ref<SceneObject> wall;
  Ref<SceneObject> lamp;
};

/// Three areas under a manager, each with a wall that closes it and a lamp 3 m up that comes with it.
template <class Manager, class AreaType>
std::pair<Manager*, std::vector<Area>> BuildAreas(SceneObject& parent) {
  auto& manager = parent.AddChild("Areas").Add<Manager>();
  std::vector<Area> areas;
  for (int i = 0; i < 3; ++i) {
    // The `template` keyword is needed because the manager's type depends on a template parameter;
    // without it the `<` would be read as less-than.
    auto& area = manager.Object().AddChild("Area").template Add<AreaType>();
    // The wall starts active and the lamp inactive, which is the closed state that IsOpen tells
    // apart.
    Area made{parent.AddChild("Wall", {float(i), 1, 0}), parent.AddChild("Lamp", {float(i), 3, 0}).SetActive(false)};
    area.m_ToBeDisabled = {made.wall};
    area.m_ToBeEnabled = {made.lamp};
    area.m_AnimationHeightDifference = kSunk;
    area.m_Speed = kSeconds;
    areas.push_back(made);
  }
  return {&manager, areas};
}

// The height is part of the test, so a lamp that is lit but still rising does not count as open.
bool IsOpen(const Area& area) {
  return !area.wall->ActiveSelf() && area.lamp->ActiveSelf() && std::abs(area.lamp->Position().y - 3.f) < 1e-3f;
}

class StoreSections : public testing::Test {
 protected:
  // Money and level are set before the scene is built, so the rows come up with the right buttons
  // from the start.
  void Open(int money, int level) {
    core.Progress().Money = money;
    core.level->SetCurrentLevel(level);
    app.Build([&](SceneObject& root) {
      std::tie(sections, areas) = BuildAreas<SectionManager, Section>(root);
      sections->m_SectionAnimationInterval = kInterval;
      tab = root.AddChild("Tab").Add<GrowthTab>();
      tab->m_GrowthSectionItems.m_RowTemplate = RowTemplate<GrowthSectionItem>();
      tab->m_GrowthSectionItems.m_Content = root.AddChild("Rows");
      tab->m_GrowthSectionItems.m_PurchasedAllText = root.AddChild("All bought").SetActive(false);
    });
    app.Step();
  }
  // Purchases change the list, so tests call this again instead of keeping old row pointers. The
  // cast holds because the template in Open puts a GrowthSectionItem on each row.
  std::vector<GrowthSectionItem*> Rows() const {
    std::vector<GrowthSectionItem*> rows;
    for (const auto& row : tab->m_GrowthSectionItems.m_Rows) rows.push_back(static_cast<GrowthSectionItem*>(row.Get()));
    return rows;
  }
  static bool Buyable(const GrowthSectionItem& row) { return row.m_PurchaseButton->Interactable(); }

  // The order of these members matters: core is built from app and ladder, so both have to be
  // declared above it.
  TestApp app;
  const std::vector<const SectionSO*> ladder = Ladder<SectionSO>({{100, 1}, {200, 2}, {300, 3}});
  CoreManagers core{app, {.m_Sections = ladder}};
  SectionManager* sections = nullptr;
  std::vector<Area> areas;
  Ref<GrowthTab> tab;
};

TEST_F(StoreSections, ANewGameListsEverySectionFromTheSecondAndOnlyTheNextIsBuyable) {
  Open(1000, 3);
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->m_SectionName->GetText(), "Section 2");
  EXPECT_EQ(rows[0]->m_RequiredLevelLocalizedText->GetText(), "Required store level: 1");
  EXPECT_FALSE(rows[0]->m_RequiredSectionLocalizedText->Object().ActiveSelf()) << "the first needs no section";
  EXPECT_EQ(rows[1]->m_RequiredSectionLocalizedText->GetText(), "Required section: 2");
  EXPECT_TRUE(Buyable(*rows[0]));
  EXPECT_FALSE(Buyable(*rows[1]));
  for (const Area& area : areas) EXPECT_FALSE(IsOpen(area));
}

TEST_F(StoreSections, ButtonsFollowTheMoneyAndTheLevel) {
  Open(150, 1);
  const auto rows = Rows();
  EXPECT_TRUE(Buyable(*rows[0]));
  // 150 - 100 leaves 50, below the 100 that the first section costs.
  core.money->MoneyTransition(-100, MoneyManager::TransitionType::SUPPLY_COSTS);
  EXPECT_FALSE(Buyable(*rows[0])) << "$50 is short of $100";
  EXPECT_EQ(rows[0]->m_CostText->GetColor(), rows[0]->m_NotReachedRequiredStoreLevelColor) << "the cost says why";
  rows[0]->Purchase();
  EXPECT_EQ(core.Progress().StoreUpgradeLevel, 0) << "a press without the money changes nothing";
  EXPECT_FLOAT_EQ(core.Progress().Money, 50);
  // After the purchase 50 + 1000 - 100 = 950 is left. That covers the next section's 200, so only
  // its level can hold the button back.
  core.money->MoneyTransition(1000, MoneyManager::TransitionType::CHECKOUT_INCOME);
  rows[0]->Purchase();
  EXPECT_FALSE(Buyable(*Rows()[0])) << "section 3 needs level 2";
  core.level->SetCurrentLevel(2);
  core.level->onLevelChanged(true);
  EXPECT_TRUE(Buyable(*Rows()[0]));
}

TEST_F(StoreSections, ASectionWithoutAnAreaToOpenIsNotCharged) {
  Open(1000, 3);
  // Three sections stay on sale with two areas to open. The first two cost 100 + 200 and leave
  // 700, which would pay for the third at 300, so only the missing area can stop that sale.
  sections->m_Sections.pop_back();  // A list longer than the building.
  Rows()[0]->Purchase();
  Rows()[0]->Purchase();
  EXPECT_FLOAT_EQ(core.Progress().Money, 700);
  ASSERT_EQ(Rows().size(), 1u);
  Rows()[0]->Purchase();
  EXPECT_FLOAT_EQ(core.Progress().Money, 700) << "nothing is left to open, so nothing is paid";
  EXPECT_EQ(core.Progress().StoreUpgradeLevel, 2);
  EXPECT_EQ(app.TakeErrors().size(), 1u) << "the mismatch is logged";
}

TEST_F(StoreSections, TwoBoughtInOneVisitOpenInTurnOnceThePlayerLeaves) {
  Open(1000, 3);
  std::vector<std::pair<float, MoneyManager::TransitionType>> booked;
  std::vector<int> levels;
  // The listener notes the level at the moment of booking. It sees 0 and then 1, so each payment
  // comes before its own level rise.
  core.money->onMoneyTransition.Add(&app, [&](float amount, MoneyManager::TransitionType type) {
    booked.emplace_back(amount, type);
    levels.push_back(core.Progress().StoreUpgradeLevel);
  });
  Rows()[0]->Purchase();
  Rows()[0]->Purchase();
  EXPECT_EQ(core.Progress().StoreUpgradeLevel, 2);
  EXPECT_FLOAT_EQ(core.Progress().Money, 700);
  EXPECT_EQ(levels, (std::vector<int>{0, 1})) << "the money is booked before the level rises";
  EXPECT_EQ(booked[0].second, MoneyManager::TransitionType::UPGRADE_COSTS);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(Rows()[0]->m_SectionName->GetText(), "Section 4");
  app.Run(5);
  EXPECT_FALSE(IsOpen(areas[0])) << "nothing opens while the player is at the computer";

  // This call stands for the player leaving the computer, and the waiting openings start from
  // here.
  sections->PlayAnimations();
  // Counted from PlayAnimations, the checks fall at 0.9 s (still closed), 1.1 s (lamp rising), 1.6
  // s (first area open) and 3.1 s (second open). Each area takes 1 s of waiting and 0.5 s of
  // movement.
  app.Run(kInterval - 0.1f);
  EXPECT_TRUE(areas[0].wall->ActiveSelf());
  app.Run(0.2f);
  EXPECT_LT(areas[0].lamp->Position().y, 3) << "the lamp rises from below";
  EXPECT_TRUE(areas[0].lamp->ActiveSelf());
  app.Run(kSeconds);
  EXPECT_TRUE(IsOpen(areas[0]));
  EXPECT_FALSE(areas[1].lamp->ActiveSelf()) << "the second waits an interval after the first";
  app.Run(kInterval + kSeconds);
  EXPECT_TRUE(IsOpen(areas[1]));
  EXPECT_FALSE(IsOpen(areas[2]));
}

TEST_F(StoreSections, AReloadOpensTheBoughtAreasAtOnceAndListsTheRest) {
  // Level 3 is saved before Open, so all three areas have to be open after a single step, with no
  // animation played.
  core.Progress().StoreUpgradeLevel = 3;
  Open(1000, 3);
  for (const Area& area : areas) EXPECT_TRUE(IsOpen(area));
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(tab->m_GrowthSectionItems.m_PurchasedAllText->ActiveSelf());
  // A further upgrade at the top of the ladder must leave the level at 3.
  sections->UpgradeStore();
  EXPECT_EQ(core.Progress().StoreUpgradeLevel, 3) << "there is no fourth area";
}

class StorageRoom : public testing::Test {
 protected:
  // The level is 3 throughout, above the 1 that each storage section asks for, so money and order
  // alone decide what can be bought.
  void Open(float money) {
    core.Progress().Money = money;
    core.level->SetCurrentLevel(3);
    app.Build([&](SceneObject& root) {
      std::tie(sections, areas) = BuildAreas<StorageSectionManager, StorageSection>(root);
      door = root.AddChild("Street door");
      door->Add<StorageDoor>();
      shopDoor = root.AddChild("Shop door").Add<DoorToStore>();
      shopDoor->m_Door = root.AddChild("Leaf");
      shopDoor->m_LockedText = root.AddChild("Locked");
      shopDoor->m_OpenDoorAngle = -90;
      shopDoor->m_DoorAnimationDuration = kSeconds;
      // The shop door belongs to storage level 1, which the first section bought reaches.
      shopDoor->m_SectionIndexToOpenDoor = 1;
      tab = root.AddChild("Tab").Add<StorageTab>();
      tab->m_Cost = 250;
      tab->m_Door = door;
      tab->m_LockedUI = root.AddChild("Locked panel");
      tab->m_UnlockedUI = root.AddChild("Unlocked panel");
      tab->m_PurchaseButton = root.AddChild("Buy room").Add<Button>();
      tab->m_StorageSectionItems.m_RowTemplate = RowTemplate<StorageSectionItem>();
      tab->m_StorageSectionItems.m_Content = root.AddChild("Rows");
      tab->m_StorageSectionItems.m_PurchasedAllText = root.AddChild("All bought").SetActive(false);
    });
    app.Step();
  }
  // The checked access makes a row that does not exist throw instead of reading past the list.
  SectionRow& Row(size_t i) const { return *tab->m_StorageSectionItems.m_Rows.at(i); }
  float DoorYaw(const SceneObject& object) const { return DeltaAngle(0, ToEuler(object.LocalRotation()).y); }

  TestApp app;
  CoreManagers core{app, {.m_StorageSections = Ladder<StorageSO>({{100, 1}, {200, 1}, {300, 1}})}};
  StorageSectionManager* sections = nullptr;
  std::vector<Area> areas;
  Ref<SceneObject> door;
  Ref<DoorToStore> shopDoor;
  Ref<StorageTab> tab;
};

TEST_F(StorageRoom, BuyingTheRoomOpensItsDoorShowsTheRowsAndTellsTheStaffApp) {
  // 240 is 10 short of the room's price of 250, so the small income below is just enough and the
  // purchase leaves exactly 0.
  Open(240);
  EXPECT_TRUE(tab->m_LockedUI->ActiveSelf());
  EXPECT_FALSE(tab->m_UnlockedUI->ActiveSelf());
  EXPECT_FALSE(tab->m_PurchaseButton->Interactable());
  core.money->MoneyTransition(10, MoneyManager::TransitionType::CHECKOUT_INCOME);
  EXPECT_TRUE(tab->m_PurchaseButton->Interactable()) << "the button follows the balance";

  int announced = 0;
  sections->onStoragePurchased.Add(&app, [&] { ++announced; });
  tab->Purchase();
  EXPECT_FLOAT_EQ(core.Progress().Money, 0);
  EXPECT_TRUE(core.save->Storage->Purchased);
  EXPECT_EQ(announced, 1);
  EXPECT_NEAR(DoorYaw(*door), -94, 0.01f);
  // The yaw alone would also pass for a door tipped on its side, so the whole rotation is compared
  // as well.
  EXPECT_TRUE(Near(ToEuler(door->LocalRotation()), ToEuler(Euler(StorageTab::kOpenDoorEuler))))
      << "standing, not lying";
  EXPECT_FALSE(tab->m_LockedUI->ActiveSelf());
  EXPECT_TRUE(tab->m_UnlockedUI->ActiveSelf());
  ASSERT_EQ(tab->m_StorageSectionItems.m_Rows.size(), 3u);
  EXPECT_EQ(Row(0).m_SectionName->GetText(), "Section 2");
  EXPECT_FALSE(Row(0).m_RequiredSectionText->Object().ActiveSelf());
  EXPECT_EQ(Row(1).m_RequiredSectionText->GetText(), "Required section 2");
}

TEST_F(StorageRoom, TheShopDoorSwingsOpenWithTheFirstSectionOnly) {
  Open(1000);
  // The room has to be bought first, since the section rows are reached through it. 1000 - 250
  // leaves 750 for the two sections at 100 and 200.
  tab->Purchase();
  EXPECT_TRUE(shopDoor->m_LockedText->ActiveSelf());
  Row(0).Purchase();
  EXPECT_FALSE(shopDoor->m_LockedText->ActiveSelf());
  app.Run(kSeconds + 0.1f);
  EXPECT_NEAR(DoorYaw(*shopDoor->m_Door), -90, 0.5f);
  // The door is put back to closed by hand, so a second swing would show up as a yaw away from 0.
  shopDoor->m_Door->SetLocalRotation({});
  Row(0).Purchase();
  app.Run(kSeconds + 0.1f);
  EXPECT_NEAR(DoorYaw(*shopDoor->m_Door), 0, 0.01f) << "later purchases leave it alone";
  sections->PlayAnimations();
  // This allows 2 * (1 + 0.5) + 1 = 4 s. Open does not set this manager's interval, so kInterval
  // is only the test's allowance here.
  app.Run(2 * (kInterval + kSeconds) + kInterval);
  EXPECT_TRUE(IsOpen(areas[0]));
  EXPECT_TRUE(IsOpen(areas[1]));
  EXPECT_FALSE(IsOpen(areas[2]));
}

TEST_F(StorageRoom, ALoadedGameStandsBothDoorsAsTheyWereLeft) {
  // Both values are saved before Open. With no money at all, whatever stands open can only come
  // from the save.
  core.save->Storage->Purchased = true;
  core.save->Storage->StorageLevel = 1;
  Open(0);
  EXPECT_NEAR(DoorYaw(*door), -94, 0.01f);
  EXPECT_TRUE(Near(ToEuler(door->LocalRotation()), ToEuler(Euler(StorageTab::kOpenDoorEuler))));
  // No time has run since Open's step, so the door was placed at its angle and not swung there.
  EXPECT_NEAR(DoorYaw(*shopDoor->m_Door), -90, 0.01f) << "at once";
  EXPECT_FALSE(shopDoor->m_LockedText->ActiveSelf());
  EXPECT_TRUE(IsOpen(areas[0]));
  EXPECT_TRUE(tab->m_UnlockedUI->ActiveSelf());
  // One of the three sections is already bought, which leaves two rows.
  EXPECT_EQ(tab->m_StorageSectionItems.m_Rows.size(), 2u);
}

}  // namespace
}  // namespace aisle
