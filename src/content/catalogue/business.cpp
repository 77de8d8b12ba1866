/*
 * Fills the catalogue's loans, shop and storage sections, and staff from three data files.
 * `DefineEach` creates one definition per entry and hands it to a reader, which fills in the rest.
 * Where the plan of the building ties entries to places, the readers also check their order and
 * number, so data and building cannot drift apart unnoticed. The three public functions share no
 * state and can run in any order.
 */
#include "content/catalogue/business.h"

#include "content/art/store_plan.h"
#include "content/catalogue/store_tuning.h"
#include "content/templates/people/staff_template.h"
#include "core/catalogue/id_manager.h"

namespace aisle {
namespace {

// One reader for both kinds of section, which differ only in the rent.
template <class Section>
Definitions<Section> ReadSectionList(const DataNode& list, size_t areasInBuilding) {
  int previousID = 0;
  auto sections = list.DefineEach<Section>([&](const DataNode& entry, Section& section) {
    // Relies on `DefineEach` having set the ID already. Demanding 1, 2, 3 and so on rules out gaps
    // and duplicates, and lets each section name the one before it.
    entry["ID"].Require(section.ID == previousID + 1, Concat("must be ", previousID + 1, ", its place in the list"));
    // Takes the old value, then steps on: section 1 requires 0, which no section has, and section
    // 2 requires 1. The check above needs the value from before this step.
    section.RequiredSectionID = previousID++;
    section.Cost = entry["Cost"].Positive();
    section.RequiredStoreLevel = ReadStoreLevel(entry["RequiredStoreLevel"]);
    // Decided at compile time, so a `StorageSO` needs no such field and its entries no such key.
    if constexpr (std::is_same_v<Section, SectionSO>) section.DailyRentAddition = entry["DailyRentAddition"].Float();
  });
  // The entries can only be counted once all are read. With too few, an area of the building would
  // have no definition; with too many, a section would have no area.
  list.Require(sections.size() == areasInBuilding,
               Concat("must hold ", areasInBuilding, " entries, one for each area of the building"));
  return sections;
}

// The fields that cashiers and restockers have in common; the specific readers call it first and
// then add the name and the goal.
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
  // Counts the entries of a list to give each person a different look number. The order in the
  // file therefore decides who looks like whom.
  int look = 0;
  catalogue.m_Cashiers = file["Cashiers"].DefineEach<CashierSO>([&](const DataNode& entry, CashierSO& cashier) {
    ReadCashier(entry, cashier);
    cashier.CashierPrefab = CashierTemplate(look++);
  });
  // A restocker's ID picks its waiting spot, so they run 1, 2, 3 ... up to the number of spots.
  look = 0;
  // Here `look` also serves as the expected place, so it must start again from 0 and may only step
  // on after both checks.
  catalogue.m_Restockers = file["Restockers"].DefineEach<RestockerSO>([&](const DataNode& entry, RestockerSO& restocker) {
    entry["ID"].Require(restocker.ID == look + 1, Concat("must be ", look + 1, ", its place in the list"));
    // With 4 waiting places, the entry with ID 5 has `look` at 4 and fails, rather than standing
    // for a spot that does not exist.
    entry["ID"].Require(look < static_cast<int>(plan::kStaffIdle.size()),
                        Concat("must be at most ", plan::kStaffIdle.size(), ", the number of places where restockers wait"));
    ReadRestocker(entry, restocker);
    restocker.RestockerPrefab = RestockerTemplate(look++);
  });
}

}  // namespace aisle
