#pragma once

// The small records inside a saved game. The objects of the game hold these very records as their live state.

#include <memory>
#include <vector>

#include "core/enums.h"
#include "platform/math.h"
#include "platform/ordered_map.h"

namespace aisle {

struct FurnitureSO;
struct ProductSO;

/// No element is null. `std::erase(list, record)` removes by identity.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

struct TransformData {
  Vec3 Position{};
  Quat Rotation{};

  TransformData() = default;
  TransformData(Vec3 position, Quat rotation) : Position(position), Rotation(rotation) {}

  void Mend();
  void Fields(auto& field) {
    field("Position", Position);
    field("Rotation", Rotation);
  }
};

/// A product box, loose or in a rack slot.
struct BoxData {
  BoxSize Size = BoxSize::_8x8x8;
  TransformData Transform{};
  bool IsOpen = false;
  int ProductID = -1;  ///< -1: empty.
  int ProductCount = 0;

  const ProductSO* Product() const;

  void Mend();
  void Fields(auto& field) {
    field("Size", Size);
    field("Transform", Transform);
    field("IsOpen", IsOpen);
    field("ProductID", ProductID);
    field("ProductCount", ProductCount);
  }
};

struct FurnitureBoxData {
  BoxSize Size = BoxSize::_8x8x8;
  TransformData Transform{};
  int FurnitureID = -1;

  const FurnitureSO* Furniture() const;

  void Fields(auto& field) {
    field("Size", Size);
    field("Transform", Transform);
    field("FurnitureID", FurnitureID);
  }
};

/// A display slot's content, a line of the cart, a shopping list or a basket.
struct ItemQuantity {
  OrderedMap<int, int> Products;        ///< Counts, by product or furniture ID.
  OrderedMap<int, float> ProductPrice;  ///< Unit prices, of what a customer has taken.

  ItemQuantity() = default;
  ItemQuantity(int itemID, float price) : Products{{itemID, 1}}, ProductPrice{{itemID, price}} {}

  int FirstItemID() const { return Products.empty() ? 0 : Products.front().first; }
  int FirstItemCount() const { return Products.empty() ? 0 : Products.front().second; }
  void SetFirstItemCount(int count) { Products[FirstItemID()] = count; }
  bool HasLabel() const { return FirstItemID() > 0; }
  bool HasProduct() const { return HasLabel() && FirstItemCount() > 0; }

  void Mend();
  void Fields(auto& field) {
    field("Products", Products);
    field("ProductPrice", ProductPrice);
  }
};

struct DisplayData {
  TransformData Transform{};
  RecordList<ItemQuantity> DisplaySlots{};
  int FurnitureID = -1;

  void Fields(auto& field) {
    field("Transform", Transform);
    field("DisplaySlots", DisplaySlots);
    field("FurnitureID", FurnitureID);
  }
};

struct RackSlotData {
  RecordList<BoxData> RackedBoxDatas{};
  int ProductID = -1;  ///< Of the label, which stays when the slot empties.
  int BoxID = -1;

  int BoxCount() const { return static_cast<int>(RackedBoxDatas.size()); }
  int TotalProductCount() const;
  void Clear();
  void Setup(int productID, int boxID);

  void Fields(auto& field) {
    field("RackedBoxDatas", RackedBoxDatas);
    field("ProductID", ProductID);
    field("BoxID", BoxID);
  }
};

struct RackData {
  TransformData Transform{};
  RecordList<RackSlotData> RackSlots{};
  int FurnitureID = -1;

  void Fields(auto& field) {
    field("Transform", Transform);
    field("RackSlots", RackSlots);
    field("FurnitureID", FurnitureID);
  }
};

struct RackedBoxData {
  int ID = -1;
  aisle::BoxData BoxData{};

  void Fields(auto& field) {
    field("ID", ID);
    field("BoxData", BoxData);
  }
};

struct CheckoutData {
  TransformData Transform{};
  int FurnitureID = -1;

  void Fields(auto& field) {
    field("Transform", Transform);
    field("FurnitureID", FurnitureID);
  }
};

struct FurnitureData {
  int FurnitureID = -1;
  TransformData Transform{};

  void Fields(auto& field) {
    field("FurnitureID", FurnitureID);
    field("Transform", Transform);
  }
};

struct LoanData {
  int LoanID = -1;
  int TermLength = -1;  ///< In daily payments.
  int RemainingPayments = -1;
  bool Taken = false;

  void Reset() { *this = {.LoanID = LoanID}; }

  void Mend();
  void Fields(auto& field) {
    field("LoanID", LoanID);
    field("TermLength", TermLength);
    field("RemainingPayments", RemainingPayments);
    field("Taken", Taken);
  }
};

/// A bill, a rent, a loan repayment or a wage that is owed.
struct PlayerPaymentData {
  int Date = 0;  ///< The day at whose end it was made.
  float Amount = 0;
  PlayerPaymentType PaymentType = PlayerPaymentType::RENT;
  float LatePaymentFee = 0;

  float TotalAmount() const { return Amount + LatePaymentFee; }

  void Mend();
  void Fields(auto& field) {
    field("Date", Date);
    field("Amount", Amount);
    field("PaymentType", PaymentType);
    field("LatePaymentFee", LatePaymentFee);
  }
};

struct Pricing {
  int ProductID = 0;
  float Price = 0;

  Pricing() = default;
  Pricing(int productID, float price) : ProductID(productID), Price(price) {}

  void Fields(auto& field) {
    field("ProductID", ProductID);
    field("Price", Price);
  }
};

/// The market's order cart.
struct CartData {
  RecordList<ItemQuantity> ProductInCarts;
  RecordList<ItemQuantity> FurnituresInCarts;

  void Fields(auto& field) {
    field("ProductInCarts", ProductInCarts);
    field("FurnituresInCarts", FurnituresInCarts);
  }
};

/// The running day's report. Costs are negative sums.
struct DailyStatisticsData {
  int SatisfiedCustomerCount = 0;
  int CouldntFindProduct = 0;
  int ExpensiveProducts = 0;
  int ShortChangeAmount = 0;
  int TotalCustomerCount = 0;
  int StorePoint = 0;
  float CheckoutIncome = 0;
  float SupplyCosts = 0;
  float UpgradeCosts = 0;
  float BillCosts = 0;
  float RentCosts = 0;

  void Clear() { *this = {}; }

  void Fields(auto& field) {
    field("SatisfiedCustomerCount", SatisfiedCustomerCount);
    field("CouldntFindProduct", CouldntFindProduct);
    field("ExpensiveProducts", ExpensiveProducts);
    field("ShortChangeAmount", ShortChangeAmount);
    field("TotalCustomerCount", TotalCustomerCount);
    field("StorePoint", StorePoint);
    field("CheckoutIncome", CheckoutIncome);
    field("SupplyCosts", SupplyCosts);
    field("UpgradeCosts", UpgradeCosts);
    field("BillCosts", BillCosts);
    field("RentCosts", RentCosts);
  }
};

}  // namespace aisle
