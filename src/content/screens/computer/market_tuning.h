/*
 * Reads the order cart's settings from a data file, with a range for most numbers, into plain
 * fields that the market window copies into the cart and its texts. Read is meant for a fresh
 * object, since it appends the shipping tiers to the list.
 */
#pragma once

#include "content/catalogue/tuning.h"
#include "goods/cart/market_shopping_cart.h"

namespace aisle {

/// The order cart's limits, its shipping prices and its closing hour.
struct MarketTuning {
  static constexpr const char* kFile = "tuning/market.json";

  int maxItems = 0;
  int pointsPerItem = 0;
  int closingHour = 0;  ///< On the 12-hour clock.
  bool closingAM = false;
  std::vector<MarketShoppingCart::ShippingCost> shipping;
  float popupSeconds = 0;
  float popupFade = 0;
  float popupRise = 0;
  float popupRiseSeconds = 0;

  void Read(const DataNode& file) {
    maxItems = file["MaxItemsInCart"].Int(1, 1000);
    pointsPerItem = file["StorePointsPerItem"].Int(0, 100);
    closingHour = file["OrderingClosesAt"]["Hour"].Int(0, 12);
    closingAM = file["OrderingClosesAt"]["AM"].Bool();
    // The first item count after the tier before. Once a tier of 1 to 5 items is read, next is 6,
    // and the reading of the following tier is given that number.
    int next = 1;
    for (const DataNode& tier : file["Shipping"].Items()) {
      const Vec2i items = tier["Items"].Vector2i(next);
      tier["Items"].Require(items.y >= items.x, "a tier ends before it begins");
      shipping.push_back({items, tier["Price"].Float()});
      next = items.y + 1;
    }
    const DataNode popup = file["CartFullPopup"];
    popupSeconds = popup["SecondsShown"].Positive();
    popupFade = popup["FadeSeconds"].Positive();
    popupRise = popup["Rise"].Float();
    popupRiseSeconds = popup["RiseSeconds"].Positive();
  }
};

}  // namespace aisle
