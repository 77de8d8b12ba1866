/*
 * Holds the state of a saved game in plain structs, one for each area of the game. SaveManager
 * owns one of each behind a shared pointer and renews a record by constructing it afresh, so the
 * initial values given here are what an erased game starts from. `Fields` hands a visitor the
 * members by reference, one after another, each with a name. `Mend`, where a record has one, pulls
 * its numbers back into a workable range.
 */
#pragma once

// The seven records of a saved game.

#include <string>

#include "core/save/element_records.h"

namespace aisle {

struct ProgressionContainer {
  std::vector<int> UnlockedLicenses;
  RecordList<LoanData> LoanDatas;
  float Money = 500;
  // The type is qualified because the member has the same name. Plain `CartData CartData` would
  // change the meaning of the name within the struct, which the language forbids.
  // DailyStatisticsData below needs the same.
  aisle::CartData CartData;
  RecordList<BoxData> BoxDatas;  ///< The loose ones.
  RecordList<FurnitureBoxData> FurnitureBoxDatas;
  OrderedMap<int, int> DisplayedProductData;  ///< Units on display, by product ID.
  RecordList<DisplayData> DisplayDatas;
  RecordList<RackData> RackDatas;
  RecordList<CheckoutData> CheckoutDatas;
  aisle::DailyStatisticsData DailyStatisticsData;
  RecordList<FurnitureData> FurnitureDatas;
  TransformData ComputerTransform;
  float CurrentTime = 0;  ///< Seconds on the store's clock since the day began.
  int CurrentDay = 1;
  // `Mend` limits this after CurrentDay, and to no later a day. A stored day 5 with prices changed
  // on day 9 gives 5 and 5.
  int LastDayPricesChanged = 1;
  bool MysteryBox = false;
  int CompletedCheckoutCount = 0;  ///< The player's own sales; a cashier's do not count.
  // Points within the current level, not a lifetime total: going up a level subtracts that level's
  // requirement. `Mend` lets values below 0 through.
  int CurrentStorePoint = 0;
  // Counts from 0. `Mend` only caps it at 1000; StoreLevelManager lowers it to the last level of
  // its own table on waking.
  int CurrentStoreLevel = 0;
  int StoreUpgradeLevel = 0;  ///< Store sections bought.
  bool IsStoreOpen = false;

  // Over-long lists lose their end: of 1200 loose boxes the first 1000 stay, of 600 racks the
  // first 500. Money is left as it is.
  void Mend();
  // The visitor knows a member by this text, not by its C++ name. A member without a line here
  // does not reach the visitor.
  void Fields(auto& field) {
    field("UnlockedLicenses", UnlockedLicenses);
    field("LoanDatas", LoanDatas);
    field("Money", Money);
    field("CartData", CartData);
    field("BoxDatas", BoxDatas);
    field("FurnitureBoxDatas", FurnitureBoxDatas);
    field("DisplayedProductData", DisplayedProductData);
    field("DisplayDatas", DisplayDatas);
    field("RackDatas", RackDatas);
    field("CheckoutDatas", CheckoutDatas);
    field("DailyStatisticsData", DailyStatisticsData);
    field("FurnitureDatas", FurnitureDatas);
    field("ComputerTransform", ComputerTransform);
    field("CurrentTime", CurrentTime);
    field("CurrentDay", CurrentDay);
    field("LastDayPricesChanged", LastDayPricesChanged);
    field("MysteryBox", MysteryBox);
    field("CompletedCheckoutCount", CompletedCheckoutCount);
    field("CurrentStorePoint", CurrentStorePoint);
    field("CurrentStoreLevel", CurrentStoreLevel);
    field("StoreUpgradeLevel", StoreUpgradeLevel);
    field("IsStoreOpen", IsStoreOpen);
  }
};

struct SettingsContainer {
  int QualitySetting = 1;
  int Volume = 0;  ///< 0: the sound is on. Anything else: it is off.
  int ResolutionSetting = 0;
  int LanguageSetting = 0;
  bool FullScreen = true;
  float MouseSensitivity = 8;
  int DrawDistance = 1;
  int ShadowSettings = 0;

  // Limits only QualitySetting, to 0 up to kQualityLevels - 1. Volume needs no range, since every
  // value but 0 means off.
  void Mend();
  void Fields(auto& field) {
    field("QualitySetting", QualitySetting);
    field("Volume", Volume);
    field("ResolutionSetting", ResolutionSetting);
    field("LanguageSetting", LanguageSetting);
    field("FullScreen", FullScreen);
    field("MouseSensitivity", MouseSensitivity);
    field("DrawDistance", DrawDistance);
    field("ShadowSettings", ShadowSettings);
  }
};

struct OnboardingContaioner {
  int Step = 0;
  bool LightsTutorial = false;  ///< The lights hint was dismissed.
  bool OverChange = false;      ///< The warning about too much change was shown.
  bool CompletedShelfObjective = false;
  std::string Version;

  void Mend();
  void Fields(auto& field) {
    field("Step", Step);
    field("LightsTutorial", LightsTutorial);
    field("OverChange", OverChange);
    field("CompletedShelfObjective", CompletedShelfObjective);
    field("Version", Version);
  }
};

struct PriceContainer {
  RecordList<Pricing> Prices;  ///< What the market asks today.
  RecordList<Pricing> PricesSetByPlayer;
  RecordList<Pricing> AverageCosts;
  RecordList<Pricing> DailyPriceChanges;
  RecordList<Pricing> PreviousPrices;

  void Fields(auto& field) {
    field("Prices", Prices);
    field("PricesSetByPlayer", PricesSetByPlayer);
    field("AverageCosts", AverageCosts);
    field("DailyPriceChanges", DailyPriceChanges);
    field("PreviousPrices", PreviousPrices);
  }
};

// There is no `Mend` for the whole; PlayerPaymentData limits its own Date.
struct ExpensesData {
  float CurrentDayBillAmount = 0;  ///< Electricity used and not yet billed.
  RecordList<PlayerPaymentData> Bills;
  RecordList<PlayerPaymentData> Rents;
  RecordList<PlayerPaymentData> LoanRepayments;

  void Fields(auto& field) {
    field("CurrentDayBillAmount", CurrentDayBillAmount);
    field("Bills", Bills);
    field("Rents", Rents);
    field("LoanRepayments", LoanRepayments);
  }
};

/// The IDs of the hired staff.
struct EmployeesData {
  std::vector<int> CashiersData;
  std::vector<int> RestockersData;

  void Fields(auto& field) {
    field("CashiersData", CashiersData);
    field("RestockersData", RestockersData);
  }
};

struct StorageData {
  bool Purchased = false;
  int StorageLevel = 0;  ///< Storage sections bought.

  // Keeps StorageLevel within 0 to 1000. SaveManager applies the tighter limit, the number of
  // sections in the catalogue, after loading.
  void Mend();
  void Fields(auto& field) {
    field("Purchased", Purchased);
    field("StorageLevel", StorageLevel);
  }
};

}  // namespace aisle
