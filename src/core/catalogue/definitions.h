#pragma once

// What the game's things are. Definitions never change while the game runs, and last as long as the run, so everyone
// holds plain pointers to them. Money is in dollars.

#include <string>

#include "core/catalogue/grid_layout.h"
#include "platform/rendering/texture.h"
#include "platform/scene/template.h"

namespace aisle {

inline constexpr int kNoID = -1;

template <class T>
using Definitions = std::vector<const T*>;

namespace detail {
void KeepForTheRun(std::shared_ptr<const void> definition);
}

/// Gives a definition a place for the rest of the run.
template <class T>
const T* Define(T definition) {
  const auto kept = std::make_shared<const T>(std::move(definition));
  detail::KeepForTheRun(kept);
  return kept.get();
}

/// The first with that ID, or null. Logs nothing.
template <class T>
const T* WithID(const Definitions<T>& list, int id) {
  for (const T* definition : list) {
    if (definition->ID == id) return definition;
  }
  return nullptr;
}

struct ProductSO {
  using ProductCategory = aisle::ProductCategory;

  int ID = kNoID;  ///< Positive.
  std::string ProductName{};
  std::string ProductBrand{};
  Sprite ProductIcon{};
  DisplayType ProductDisplayType = DisplayType::SHELF;
  ProductCategory Category = ProductCategory::EDIBLE;
  Template ProductPrefab{};         ///< One unit.
  int ProductAmountOnPurchase = 0;  ///< Units in a delivered box.
  float BasePrice = 0;              ///< The market's cost of a unit, before any daily change.
  float MinDynamicPrice = 0;
  float MaxDynamicPrice = 0;
  float OptimumProfitRate = 0;  ///< Percent over the current cost.
  float MaxProfitRate = 0;
  ProductGridLayout GridLayoutInBox{};
  ProductGridLayout GridLayoutInStorage{};  ///< On a display slot.
  Vec2i ItemGridSize{};                     ///< The cells that a unit takes on a belt.
  Color ProductNameColor{};
  float ProductNameSizeRatio = 1;

  const std::string& TempProductName() const { return ProductName; }
  /// Brand and name as rich text, for a label of that font size. Its size tag stays open.
  std::string ComplexName(float fontSize) const;
};

struct FurnitureSO {
  int ID = kNoID;
  std::string ItemName;
  aisle::BoxSize BoxSize = aisle::BoxSize::_8x8x8;
  Sprite FurnitureIcon;
  Template FurniturePrefab;
  float Cost = 0;

  virtual ~FurnitureSO() = default;

  const std::string& FurnitureName() const { return ItemName; }
};

struct DisplaySO : FurnitureSO {
  aisle::DisplayType DisplayType = aisle::DisplayType::FREEZER;
};

struct RackSO : FurnitureSO {};

struct CheckoutSO : FurnitureSO {
  aisle::CheckoutType CheckoutType = aisle::CheckoutType::MANUAL;
};

struct BoxSO {
  int ID = kNoID;
  Template BoxPrefab{};
  aisle::BoxSize BoxSize = aisle::BoxSize::_8x8x8;
  Vec3 PositionOffset{};  ///< From the hold point, while the player carries it.
  BoxGridLayout GridLayout{};
};

/// What cashiers and restockers have in common.
struct EmployeeDefinition {
  int ID = kNoID;
  float DailyWage = 0;
  float HiringCost = 0;
  int RequiredStoreLevel = 0;
};

struct CashierSO : EmployeeDefinition {
  std::string CashierName;
  int CheckoutGoalToUnlock = 0;
  Template CashierPrefab;
};

struct RestockerSO : EmployeeDefinition {
  std::string RestockerName;
  int RackGoalToUnlock = 0;
  Template RestockerPrefab;
};

/// A loan offer. Nothing here is rounded.
struct BankCreditSO {
  int ID = kNoID;
  float Amount = 0;
  float DailyInterestPercent = 0;  ///< A fraction of `Amount`: 0.01 is one percent.
  int RequiredPlayerLevel = 0;

  std::string CreditName() const { return "Loan"; }
  float DailyInterest() const { return Amount * DailyInterestPercent; }
  float ReturnPayment(int termLength) const;
  float DailyPayment(int termLength) const;
  float RemainingPayment(int termLength, int remainingPaymentNumber) const;
  float EarlyPayOffAmount(int termLength, int remainingPaymentNumber) const;
};

struct ProductLicenseSO {
  int ID = kNoID;
  int RequiredPlayerLevel = 0;
  float PurchasingCost = 0;
  Definitions<ProductSO> Products{};

  std::string LicenseName() const { return "Licence"; }
};

/// What store sections and storage sections have in common. Both are numbered 1, 2, 3 ... in buying order.
struct SectionDefinition {
  int ID = kNoID;
  float Cost = 0;
  int RequiredStoreLevel = 0;
  int RequiredSectionID = kNoID;
  float DailyRentAddition = 0;  ///< Charged for store sections only.
};

struct SectionSO : SectionDefinition {
  std::string SectionName() const { return "Section"; }
};

struct StorageSO : SectionDefinition {
  std::string SectionName() const;
};

/// What wallpapers, floors and ceilings have in common.
struct DecorDefinition {
  int ID = kNoID;
  float Cost = 0;
  int RequiredStoreLevel = 0;
  std::string WallpaperName;  ///< The name in the shop, of all three kinds.
  TexturePtr BaseMap;
  TexturePtr NormalMap;
  TexturePtr AmbientOclussionMap;
  TexturePtr HeightMap;
};

struct Wallpaper : DecorDefinition {
  Sprite WallpaperIcon;
};

struct Floor : DecorDefinition {
  Sprite FloorIcon;
};

struct Ceiling : DecorDefinition {
  Sprite CeilingIcon;
};

}  // namespace aisle
