#pragma once

#include "content/catalogue/tuning.h"
#include "goods/pricing/price_manager.h"

namespace aisle {

/// How the market's costs drift from day to day, and how customers take to a price.
struct PricingTuning {
  static constexpr const char* kFile = "tuning/pricing.json";

  CostDrift drift;
  /// Percent, over where a price lies from the cost (0) to the fair price (1). Above 100, customers take more.
  Curve cheap;
  /// Percent, over where a price lies from the fair price (0) to the price at which nobody buys (1).
  Curve expensive;

  void Read(const DataNode& file);
};

}  // namespace aisle
