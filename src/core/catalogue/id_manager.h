#pragma once

#include "core/catalogue/definitions.h"
#include "core/singleton.h"

namespace aisle {

/// Every definition that has an ID, in the order in which the apps list them.
struct Catalogue {
  Definitions<ProductSO> m_Products{};
  Definitions<BankCreditSO> m_BankCredits{};
  Definitions<ProductLicenseSO> m_ProductLicenses{};
  Definitions<FurnitureSO> m_Furnitures{};  ///< Displays, racks and counters too.
  Definitions<DisplaySO> m_Displays{};
  Definitions<SectionSO> m_Sections{};
  Definitions<StorageSO> m_StorageSections{};
  Definitions<CashierSO> m_Cashiers{};
  Definitions<RestockerSO> m_Restockers{};
  Definitions<BoxSO> m_Boxes{};
  Definitions<Wallpaper> m_Wallpapers{};
  Definitions<Floor> m_Floors{};
  Definitions<Ceiling> m_Ceiling{};
};

/// Turns saved IDs back into definitions. A lookup gives the first with that ID, or null and an error line;
/// -1 means none, and gives null silently.
class IDManager : public Singleton<IDManager>, public Catalogue {
 public:
  explicit IDManager(Catalogue catalogue = {}) : Catalogue(std::move(catalogue)) {}

  const Definitions<aisle::ProductSO>& Products() const { return m_Products; }
  const Definitions<aisle::BankCreditSO>& Loans() const { return m_BankCredits; }
  const Definitions<aisle::FurnitureSO>& Furnitures() const { return m_Furnitures; }
  const Definitions<aisle::SectionSO>& Sections() const { return m_Sections; }
  const Definitions<aisle::StorageSO>& StorageSections() const { return m_StorageSections; }
  const Definitions<aisle::BoxSO>& Boxes() const { return m_Boxes; }
  const Definitions<aisle::Wallpaper>& Wallpapers() const { return m_Wallpapers; }
  const Definitions<aisle::Floor>& Floors() const { return m_Floors; }
  const Definitions<aisle::Ceiling>& Ceilings() const { return m_Ceiling; }

  const aisle::ProductSO* ProductSO(int id) const;
  const aisle::BankCreditSO* BankCreditSO(int id) const;
  const aisle::ProductLicenseSO* ProductLicenseSO(int id) const;
  const aisle::FurnitureSO* FurnitureSO(int id) const;
  const aisle::SectionSO* SectionSO(int id) const;
  const aisle::StorageSO* StorageSO(int id) const;
  const aisle::CashierSO* CashierSO(int id) const;
  const aisle::RestockerSO* RestockerSO(int id) const;
  const aisle::BoxSO* BoxSO(int id) const;
  const aisle::Wallpaper* WallpaperSO(int id) const;
  const aisle::Floor* FloorSO(int id) const;
  const aisle::Ceiling* CeilingSO(int id) const;

  /// Of the first display of that type; -1 and an error line when there is none.
  int DisplayIDByType(DisplayType displayType) const;
};

}  // namespace aisle
