/*
 * Saves, restarts and loads on a temporary folder, with the save either written by the game or
 * planted as text. Restart ends the application and starts another on the same folder, so what a
 * test finds afterwards has been through the file. Managers obtained before a Restart belong to
 * the application that has ended, which is why the tests take the new ones that it returns. The
 * write hook counts finished saves through m_Writes and refuses them while m_DiskFull is set.
 */
#include <fstream>

#include "backend/json/json_files.h"
#include "backend/json/json_text.h"
#include "core/menus/main_menu_manager.h"
#include "core/save/save_bridge.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

class SavedGame : public testing::Test {
 protected:
  /// Ends the running application, if any, and starts another on the same folder.
  CoreManagers Restart() {
    // emplace destroys the running application before it builds the next. The stores and the
    // bridge follow, and the managers come last, when the saved data can be read.
    m_App.emplace(m_Folder.Path());
    InstallJsonStores({.waitForDisk = false, .allow = [this](WriteStep step) {
                         // Counts the Replace step alone, so a save counts once however many steps
                         // it takes. Returning false refuses the step.
                         m_Writes += step == WriteStep::Replace;
                         return !m_DiskFull;
                       }});
    SaveBridge::Initialise();
    return CoreManagers(*m_App);
  }
  // The stream is a temporary, so the text is in the file when the statement ends. Plant before
  // Restart, which is what reads it.
  void Plant(const std::string& text, const char* name = "save.json") { std::ofstream(m_Folder.Path() / name) << text; }
  // Gives the top-level keys in file order, each followed by a space. The file must hold an
  // object, as its member list is dereferenced unchecked.
  std::string KeysInFile() const {
    const ParsedFile file = json::ParseFile(m_Folder.Path() / "save.json");
    std::string keys;
    for (const auto& member : *file.root.As<Value::Members>()) keys += member.name + ' ';
    return keys;
  }

  // Declared before m_App and so destroyed after it: the folder is still there while the
  // application ends.
  TempFolder m_Folder;
  std::optional<TestApp> m_App;
  int m_Writes = 0;
  bool m_DiskFull = false;
};

TEST_F(SavedGame, NestedRecordsSurviveARestart) {
  auto core = Restart();
  const auto box = std::make_shared<BoxData>(BoxData{BoxSize::_15x15x15, {{1, 2, 3}, Euler(0, 90, 0)}, true, 7, 12});
  const auto slot = std::make_shared<RackSlotData>(RackSlotData{{box}, 7, 2});
  core.Progress().RackDatas = {std::make_shared<RackData>(RackData{.RackSlots = {slot}, .FurnitureID = 4})};
  core.Progress().CartData.ProductInCarts = {std::make_shared<ItemQuantity>(5, 1.1f)};
  core.save->Expenses->Rents = {std::make_shared<PlayerPaymentData>(PlayerPaymentData{3, 30, PlayerPaymentType::LOAN})};
  // The rack holds this same box through a shared pointer, so the late change must reach the file.
  box->ProductCount = 11;
  ASSERT_TRUE(core.save->Save());

  core = Restart();
  const RackSlotData& loaded = *core.Progress().RackDatas.at(0)->RackSlots.at(0);
  EXPECT_EQ(loaded.TotalProductCount(), 11);
  EXPECT_EQ(loaded.RackedBoxDatas[0]->Size, BoxSize::_15x15x15);
  EXPECT_EQ(loaded.RackedBoxDatas[0]->Transform.Rotation, box->Transform.Rotation);
  // Compared exactly: a price has to come back from text as the same float.
  EXPECT_EQ(core.Progress().CartData.ProductInCarts.at(0)->ProductPrice[5], 1.1f);
  EXPECT_EQ(core.save->Expenses->Rents.at(0)->PaymentType, PlayerPaymentType::LOAN);
}

TEST_F(SavedGame, MissingPropertiesKeepTheirDefaultsAndUnknownOnesAreSkipped) {
  // Pets is an unknown property and is skipped with its contents. The null box is dropped, which
  // leaves one, and the absent Money stays at its default of 500.
  Plant(R"({"Progression":{"CurrentDay":4,"Pets":[{"x":1}],"BoxDatas":[{"IsOpen":true},null]}})");
  const auto core = Restart();
  EXPECT_EQ(core.clock->CurrentDay(), 4);
  EXPECT_EQ(core.money->Money(), 500);
  ASSERT_EQ(core.Progress().BoxDatas.size(), 1U);
  EXPECT_EQ(core.Progress().BoxDatas[0]->Product(), nullptr);
}

TEST_F(SavedGame, AWronglyTypedValueBringsBackTheBackup) {
  // Among these, 1e60 is too large for a float and 4000000000 is above the int limit of
  // 2147483647. Both count as wrong, not as values to be clamped.
  for (const char* progression : {"7", R"({"Money":"lots"})", R"({"Money":1e60})", R"({"CurrentDay":4000000000})",
                                  R"({"BoxDatas":[{"Size":7}]})", R"({"DisplayedProductData":{"x":1}})"}) {
    Plant(R"({"Progression":{"Money":77}})", "save.json.bak");
    // Step 9 is readable in itself, but one bad value rejects the whole file, so it must not
    // appear beside the backup's money.
    Plant(Concat(R"({"Onboarding":{"Step":9},"Progression":)", progression, '}'));
    const auto core = Restart();
    EXPECT_EQ(core.money->Money(), 77) << progression;
    EXPECT_EQ(core.tutorial->Step(), 0) << "a mixture of both files";
    EXPECT_EQ(m_App->TakeErrors().size(), 1U);
  }
}

TEST_F(SavedGame, WithoutABackupWhatCanBeReadIsUsed) {
  Plant(R"({"Progression":{"Money":"lots","CurrentDay":9,"BoxDatas":[3,{"ProductID":2}]}})");
  Restart();
  EXPECT_EQ(m_App->TakeErrors().size(), 1U);
  EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / "save.json.damaged"));
  // A second start must find the same as the first: day 9, and one box, since the bare 3 in the
  // list is no record.
  const auto core = Restart();
  EXPECT_EQ(core.clock->CurrentDay(), 9);
  EXPECT_EQ(core.Progress().BoxDatas.size(), 1U);
}

TEST_F(SavedGame, ImpossibleValuesStillGiveAPlayableDay) {
  // The two ends of int, where adding or taking away 1 carelessly would overflow.
  for (const std::string extreme : {"2147483647", "-2147483648"}) {
    std::string fields;
    for (const char* name :
         {"CurrentDay", "CurrentTime", "CurrentStoreLevel", "CurrentStorePoint", "StoreUpgradeLevel"}) {
      // The trailing comma is right, because ComputerTransform always follows.
      fields += Concat('"', name, "\":", extreme, ',');
    }
    // A w of 0 without other parts is no valid rotation and is loaded as the identity.
    Plant(Concat(R"({"Progression":{)", fields, R"("ComputerTransform":{"Rotation":{"w":0}}}})"));
    const auto core = Restart();
    // Sends the loaded points through the arithmetic in both directions.
    core.level->RemovePoint(1);
    core.level->AddPoint(1);
    core.status->SetIsOpen(true);
    EXPECT_TRUE(m_App->RunUntil([&] { return core.clock->EndOfDay(); }));
    EXPECT_EQ(core.clock->CurrentHour(), 9);
    core.clock->FinishTheDay();
    EXPECT_GT(core.clock->CurrentDay(), 1);
    EXPECT_TRUE(core.level->CurrentLevel() >= 0 && !core.level->MaxLevel() && core.level->CurrentPoint() >= 0);
    EXPECT_EQ(core.Progress().StoreUpgradeLevel, 0);
    EXPECT_EQ(core.Progress().ComputerTransform.Rotation, Quat{});
  }
}

TEST_F(SavedGame, ASaveIsOneWriteAndTellsWhetherItWorked) {
  const auto core = Restart();
  // Leaves out any writes made while starting.
  m_Writes = 0;
  EXPECT_TRUE(core.save->Save());
  EXPECT_EQ(m_Writes, 1);
  EXPECT_EQ(KeysInFile(), "Progression Quality Onboarding Price Expenses Employees Storage Volume ");
  m_DiskFull = true;
  EXPECT_FALSE(core.save->Save());
  EXPECT_EQ(m_App->TakeErrors().size(), 1U);
}

TEST_F(SavedGame, ANewGameIsOneWriteThatLeavesTheOldGameOrTheNewOneWhole) {
  // The refused write comes first, then one that succeeds, both starting from a saved game with 7
  // in money.
  for (const bool diskFull : {true, false}) {
    auto core = Restart();
    core.money->SetMoney(7);
    core.save->Settings->Volume = 1;
    core.save->Save();
    SaveBridge::Save(save_keys::kStoreName, std::string("Old"));
    SaveBridge::Save(save_keys::kHasSave, true);

    m_Writes = 0;
    m_DiskFull = diskFull;
    m_App->Add("Menu").Add<MainMenuManager>().NewGame();
    // Switched off before the restart, so that the new game's write is the one refused.
    m_DiskFull = false;
    EXPECT_EQ(m_Writes, diskFull ? 0 : 1);
    m_App->TakeErrors();

    core = Restart();
    EXPECT_EQ(core.money->Money(), diskFull ? 7 : 500);
    EXPECT_EQ(SaveBridge::KeyExists(save_keys::kStoreName), diskFull);
    // The volume and the mark that a save exists outlive the old game, while the store name goes
    // with it.
    EXPECT_EQ(core.save->Settings->Volume, 1);
    EXPECT_TRUE(core.save->HasSave());
  }
}

TEST_F(SavedGame, SavingOnQuitCannotBringBackOlderValues) {
  Plant(R"({"Progression":{"Money":1}})");
  const auto core = Restart();
  core.money->SetMoney(2);
  core.save->Save();
  // The file began with 1 and now holds 2; the save on quitting must not put the 1 back.
  EXPECT_TRUE(SaveBridge::SaveOnQuit());
  EXPECT_EQ(m_App->TakeErrors(), std::vector<std::string>{"!!! Data saved to Cache. !!!"});
  EXPECT_EQ(Restart().money->Money(), 2);
}

TEST_F(SavedGame, ClearingKeepsTheSettingsAndLeavesAdoptedListsUsable) {
  const auto core = Restart();
  // Points into the record as another object would that had taken over the list.
  auto* adopted = &core.save->Employees->CashiersData;
  core.save->Settings->Volume = 1;
  core.save->Save();
  SaveBridge::Save(save_keys::kHasSave, true);

  core.save->Clear();
  // The old list must still be alive after Clear, yet no longer be the one in the save, which
  // therefore stays empty.
  adopted->push_back(1);
  EXPECT_TRUE(core.save->Employees->CashiersData.empty());
  EXPECT_EQ(core.save->Settings->Volume, 1);
  EXPECT_EQ(KeysInFile(), "Quality Volume HasSave ");
}

TEST_F(SavedGame, WhatIsInSomeonesHandsCanJoinTheSave) {
  const auto core = Restart();
  auto& boxes = core.Progress().BoxDatas;
  // The box is in the list just while the file is written: memory ends with none and the file with
  // one.
  core.save->onBeforeSave.Add(&*m_App, [&] { boxes.push_back(std::make_shared<BoxData>()); });
  core.save->onAfterSave.Add(&*m_App, [&] { boxes.pop_back(); });
  core.save->Save();
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(Restart().Progress().BoxDatas.size(), 1U);
}

TEST_F(SavedGame, ASaveBetweenTwoDaysNeitherSkipsNorBillsOneTwice) {
  const auto finishTheDay = [&](const CoreManagers& core) {
    // Bills one rent for each finished day. It captures core by value because the listener
    // outlives this call.
    core.clock->OnDayFinished.Add(
        &*m_App, [core] { core.save->Expenses->Rents.push_back(std::make_shared<PlayerPaymentData>()); });
    core.status->SetIsOpen(true);
    m_App->RunUntil([&] { return core.clock->EndOfDay(); });
    m_App->Step(2);
    core.money->MoneyTransition(10, MoneyManager::TransitionType::CHECKOUT_INCOME);
    core.clock->FinishTheDay();
  };
  auto core = Restart();
  finishTheDay(core);
  core.save->Settings->Volume = 1;
  // Between FinishTheDay and StartNextDay a save keeps the day as it was before it was finished:
  // day 1, with the income of 10 but without the rent. The setting is written as it is now.
  core.save->Save();

  core = Restart();
  EXPECT_EQ(core.clock->CurrentDay(), 1);
  EXPECT_EQ(core.money->Money(), 510);
  EXPECT_EQ(core.save->Settings->Volume, 1);
  // The loaded day is finished again and billed again, and the total is still one rent because the
  // first was never saved.
  finishTheDay(core);
  core.clock->StartNextDay();
  core.save->Save();

  core = Restart();
  EXPECT_EQ(core.clock->CurrentDay(), 2);
  EXPECT_EQ(core.clock->CurrentTime(), 0);
  EXPECT_EQ(core.save->Expenses->Rents.size(), 1U);
}

TEST_F(SavedGame, ASaveAfterABankruptcyStillLeadsToAFreshGame) {
  const auto core = Restart();
  core.money->SetMoney(-5);
  // Clear runs inside FinishTheDay, so the Save after it must not write the debt of 5 back.
  core.clock->OnDayFinished.Add(core.save, &SaveManager::Clear);
  core.clock->FinishTheDay();
  core.save->Save();

  const auto fresh = Restart();
  EXPECT_EQ(fresh.clock->CurrentDay(), 1);
  EXPECT_EQ(fresh.money->Money(), 500);
}

TEST(Records, ALabelOutlastsItsProducts) {
  ItemQuantity slot;
  slot.SetFirstItemCount(3);
  EXPECT_FALSE(slot.HasLabel() || slot.HasProduct());
  // The first product has a count of 0 and keeps the label alive; the 9 of the second does not
  // make the slot count as stocked.
  slot.Products = {{5, 0}, {2, 9}};
  EXPECT_TRUE(slot.HasLabel() && !slot.HasProduct());

  RackSlotData rack{.RackedBoxDatas = {std::make_shared<BoxData>(BoxData{.ProductCount = 4})}};
  // Boxes count for nothing until the rack has a product, and Clear keeps that product while it
  // drops the boxes.
  EXPECT_EQ(rack.TotalProductCount(), 0);
  rack.Setup(7, 2);
  EXPECT_EQ(rack.TotalProductCount(), 4);
  rack.Clear();
  EXPECT_EQ(std::tuple(rack.ProductID, rack.BoxID, rack.BoxCount()), std::tuple(7, -1, 0));
}

}  // namespace
}  // namespace aisle
