/*
 * Builds the checkout definitions from the data file and adds them to the catalogue's furniture.
 * It also works out the most units a customer can buy from the customer strategies, and compares
 * that with how many units of each product's footprint fit on the belt. A product too large or a
 * strategy too generous for the belt is therefore reported as a data fault.
 */
#include "content/catalogue/checkouts.h"

#include "content/art/checkout/counter_art.h"
#include "content/art/kit/portrait.h"
#include "content/catalogue/data_node.h"
#include "content/catalogue/store_tuning.h"
#include "content/templates/checkout/counter_template.h"

namespace aisle {
namespace {

/// A bargain can double what a customer wanted of a product.
constexpr int kMostExtraPurchaseFactor = 2;

int LargestBasket() {
  int most = 0;
  // The limits are multiplied per strategy before the largest is taken: 2 variants of 6 units and
  // 5 variants of 2 give 12, doubled to 24.
  for (const CustomerStrategySO& strategy : Tuning<CustomerLevelTuning>().strategies) {
    most = std::max(most, strategy.MaxProductVariantsCountToBuy * strategy.MaxProductCountToBuy);
  }
  return most * kMostExtraPurchaseFactor;
}

/// How many units of that footprint the belt holds, with none of another in the way.
int BeltRoomFor(Vec2i cells) {
  if (cells.x <= 0 || cells.y <= 0) return 0;
  // Only whole columns and lines count, and units are not turned: a belt of 9 by 4 cells would
  // hold 4 * 2 = 8 units of 2 by 2.
  return (art::counter::kBeltColumns / cells.x) * (art::counter::kBeltLines / cells.y);
}

Sprite CounterIcon() {
  return art::Portrait(256, [] {
    namespace counter = art::counter;
    return std::vector<art::Sitter>{{counter::BodyMesh()}, {counter::BeltMesh()}, {counter::ScannerMesh()},
                                    {counter::TillMesh()}, {counter::ReaderMesh()}};
  });
}

}  // namespace

void ReadCheckouts(Catalogue& catalogue) {
  const DataNode list = DataNode::Open("checkouts.json")["Checkouts"];
  const Definitions<CheckoutSO> checkouts = list.DefineEach<CheckoutSO>([&](const DataNode& entry, CheckoutSO& counter) {
    // DefineEach compares IDs only within this list; this extends the check to the furniture read
    // before it.
    entry["ID"].Require(!WithID(catalogue.m_Furnitures, counter.ID), "is the ID of other furniture too");
    counter.ItemName = entry["ItemName"].Text();
    counter.BoxSize = entry["BoxSize"].Enum<BoxSize>();
    counter.Cost = entry["Cost"].Positive();
    counter.FurnitureIcon = CounterIcon();
    counter.FurniturePrefab = CheckoutTemplate(counter.ItemName, counter.ID);
  });
  const int basket = LargestBasket();
  for (const ProductSO* product : catalogue.m_Products) {
    list.Require(BeltRoomFor(product->ItemGridSize) >= basket,
                 Concat("has a belt too short for ", basket, " units of ", product->ProductName,
                        ", the most that a customer can buy"));
  }
  for (const CheckoutSO* counter : checkouts) catalogue.m_Furnitures.push_back(counter);
}

}  // namespace aisle
