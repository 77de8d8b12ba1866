#include "content/catalogue/business.h"

#include "content/art/store_plan.h"
#include "content/catalogue/store_tuning.h"
#include "core/catalogue/id_manager.h"

namespace aisle {
namespace {

template <class Section>
Definitions<Section> ReadSectionList(const DataNode& list, size_t areasInBuilding) {
  int previousID = 0;
  auto sections = list.DefineEach<Section>([&](const DataNode& entry, Section& section) {
    entry["ID"].Require(section.ID == previousID + 1, Concat("must be ", previousID + 1, ", its place in the list"));
    section.RequiredSectionID = previousID++;
    section.Cost = entry["Cost"].Positive();
    section.RequiredStoreLevel = ReadStoreLevel(entry["RequiredStoreLevel"]);
    if constexpr (std::is_same_v<Section, SectionSO>) section.DailyRentAddition = entry["DailyRentAddition"].Float();
  });
  list.Require(sections.size() == areasInBuilding,
               Concat("must hold ", areasInBuilding, " entries, one for each area of the building"));
  return sections;
}

void ReadEmployee(const DataNode& entry, EmployeeDefinition& employee) {
  employee.DailyWage = entry["DailyWage"].Float();
  employee.HiringCost = entry["HiringCost"].Float();
  employee.RequiredStoreLevel = ReadStoreLevel(entry["RequiredStoreLevel"]);
}

void ReadCashier(const DataNode& entry, CashierSO& cashier) {
  ReadEmployee(entry, cashier);
  cashier.CashierName = entry["Name"].Text();
  cashier.CheckoutGoalToUnlock = entry["CheckoutGoalToUnlock"].Int();
}

void ReadRestocker(const DataNode& entry, RestockerSO& restocker) {
  ReadEmployee(entry, restocker);
  restocker.RestockerName = entry["Name"].Text();
  restocker.RackGoalToUnlock = entry["RackGoalToUnlock"].Int();
}

void ReadLoan(const DataNode& entry, BankCreditSO& loan) {
  loan.Amount = entry["Amount"].Positive();
  loan.DailyInterestPercent = entry["DailyInterestPercent"].Float(0, 1);
  loan.RequiredPlayerLevel = ReadStoreLevel(entry["RequiredPlayerLevel"]);
}

}  // namespace

void ReadLoans(Catalogue& catalogue) {
  catalogue.m_BankCredits = DataNode::Open("loans.json")["Loans"].DefineEach<BankCreditSO>(ReadLoan);
}

void ReadSections(Catalogue& catalogue) {
  const DataNode file = DataNode::Open("sections.json");
  catalogue.m_Sections = ReadSectionList<SectionSO>(file["Store"], plan::kShopSections.size());
  catalogue.m_StorageSections = ReadSectionList<StorageSO>(file["Storage"], plan::kStorageSections.size());
}

void ReadStaff(Catalogue& catalogue) {
  const DataNode file = DataNode::Open("staff.json");
  catalogue.m_Cashiers = file["Cashiers"].DefineEach<CashierSO>(ReadCashier);
  catalogue.m_Restockers = file["Restockers"].DefineEach<RestockerSO>(ReadRestocker);
}

}  // namespace aisle
