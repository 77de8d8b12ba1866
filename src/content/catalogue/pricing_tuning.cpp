/*
 * Reads how market costs drift and the two curves of purchase chance over a price's position.
 * Faulty values are reported but still give a usable curve.
 */
#include "content/catalogue/pricing_tuning.h"

namespace aisle {
namespace {

constexpr float kMostChance = 200;

/// [[position, percent], ...] with positions from 0 to 1, in order.
Curve ReadCurve(const DataNode& list) {
  std::vector<Curve::Key> keys;
  for (const DataNode& key : list.Items(2)) {
    const Vec2 point = key.Vector2();
    // The empty test comes first, because the first key has no earlier one to compare with.
    key.Require(point.x >= 0 && point.x <= 1 && (keys.empty() || point.x > keys.back().time),
                "must have positions that rise from 0 to 1");
    key.Require(point.y >= 0 && point.y <= kMostChance, "must be a percent from 0 to 200");
    keys.push_back({point.x, point.y});
  }
  // A missing list has no keys; its fault is already told.
  if (keys.empty()) return Curve({{0, 100}, {1, 100}}, Interpolation::Smooth);
  // Together with the rising positions, this makes the curve span the whole range. Items(2)
  // already asks for a key at each end.
  list.Require(keys.front().time == 0 && keys.back().time == 1, "must run from position 0 to position 1");
  return Curve(std::move(keys), Interpolation::Smooth);
}

}  // namespace

void PricingTuning::Read(const DataNode& file) {
  const DataNode market = file["MarketCosts"];
  drift.m_MinDayToChangeBasePrice = market["MinDaysBetweenChanges"].Int(0);
  // The minimum must be read first, as it is the lower limit here: 5 and 3 is a fault and gives 5
  // and 5.
  drift.m_MaxDayToChangeBasePrice = market["MaxDaysBetweenChanges"].Int(drift.m_MinDayToChangeBasePrice);
  drift.m_DailyChanceToChangeBasePrice = market["DailyChancePercent"].Float(0, 100);
  drift.m_MaxNumberOfProductsPerDayToChangeBasePrice = market["MostProductsPerDay"].Int(1);
  drift.m_NewPriceClampPercentage = market["LargestStepPercent"].Float(0, 100);
  cheap = ReadCurve(file["PurchaseChanceWhenCheap"]);
  expensive = ReadCurve(file["PurchaseChanceWhenExpensive"]);
}

}  // namespace aisle
