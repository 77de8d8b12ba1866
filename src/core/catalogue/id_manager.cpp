/*
 * Finds definitions by ID in the lists of the catalogue, through one shared search that logs an
 * error for an unknown ID. The kinds are searched separately, so the same number can stand for a
 * store section in one list and a storage section in another.
 */
#include "core/catalogue/id_manager.h"

namespace aisle {
namespace {

template <class T>
const T* LookUp(const Definitions<T>& list, int id, const char* kind) {
  const T* found = WithID(list, id);
  // Saved data uses kNoID for "none", so that miss is expected and stays out of the log.
  if (!found && id != kNoID) Log::Error("Couldn't find any ", kind, " with id: ", id);
  return found;
}

}  // namespace

// Inside the class this name means the method, but a return type written before `IDManager::` is
// looked up in the namespace, so here it needs no `aisle::`.
const ProductSO* IDManager::ProductSO(int id) const { return LookUp(m_Products, id, "ProductSO"); }

const BankCreditSO* IDManager::BankCreditSO(int id) const { return LookUp(m_BankCredits, id, "Bank Credit"); }

const ProductLicenseSO* IDManager::ProductLicenseSO(int id) const { return LookUp(m_ProductLicenses, id, "ProductLicenseSO"); }

const FurnitureSO* IDManager::FurnitureSO(int id) const { return LookUp(m_Furnitures, id, "FurnitureSO"); }

const SectionSO* IDManager::SectionSO(int id) const { return LookUp(m_Sections, id, "SectionSO"); }

const StorageSO* IDManager::StorageSO(int id) const { return LookUp(m_StorageSections, id, "StorageSO"); }

const CashierSO* IDManager::CashierSO(int id) const { return LookUp(m_Cashiers, id, "CashierSO"); }

const RestockerSO* IDManager::RestockerSO(int id) const { return LookUp(m_Restockers, id, "RestockerSO"); }

const BoxSO* IDManager::BoxSO(int id) const { return LookUp(m_Boxes, id, "BoxSO"); }

const Wallpaper* IDManager::WallpaperSO(int id) const { return LookUp(m_Wallpapers, id, "WallpaperSO"); }

const Floor* IDManager::FloorSO(int id) const { return LookUp(m_Floors, id, "FloorSO"); }

const Ceiling* IDManager::CeilingSO(int id) const { return LookUp(m_Ceiling, id, "CeilingSO"); }

// Several displays may share a type; the order of m_Displays decides which one answers.
int IDManager::DisplayIDByType(DisplayType displayType) const {
  for (const DisplaySO* display : m_Displays) {
    if (display->DisplayType == displayType) return display->ID;
  }
  Log::Error("A display reference with type of ", ToString(displayType), " is missing from IDManager");
  return kNoID;
}

}  // namespace aisle
