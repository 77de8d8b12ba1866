#pragma once

#include <vector>

#include "core/save/element_records.h"
#include "core/singleton.h"
#include "platform/curve.h"
#include "platform/event.h"

namespace aisle {

struct PriceContainer;

enum class PricingState { LOSS, CHEAP, EXPENSIVE, MAXED };

/// When, and how far, the market's costs drift.
struct CostDrift {
  int m_MinDayToChangeBasePrice = 2;          ///< Days since the last change below which nothing changes.
  int m_MaxDayToChangeBasePrice = 5;          ///< Above this many, a change is certain.
  float m_DailyChanceToChangeBasePrice = 50;  ///< Percent.
  int m_MaxNumberOfProductsPerDayToChangeBasePrice = 3;
  float m_NewPriceClampPercentage = 10;  ///< The largest step, in percent of the old cost.
};

/// What each product costs and sells for, in dollars a unit. The figures live in the saved price lists.
class PriceManager : public Singleton<PriceManager>, public CostDrift {
 public:
  explicit PriceManager(CostDrift drift = {}) : CostDrift(drift) {}

  Event<int> onPriceSet;
  Event<const std::vector<int>&> onCostsChanged;  ///< Each changed product once.
  Event<> onDisabled;

  /// What the market asks today.
  float CurrentCost(int productID);
  /// What customers pay: the current cost until the player sets a price.
  float SellingPrice(int productID);
  float PreviousCost(int productID);
  float AverageCost(int productID);
  /// Where `CHEAP` ends, rounded to cents.
  float OptimumPrice(int productID);
  /// Percent over the current cost.
  float GetProfitRate(int productID);
  aisle::PricingState PricingState(int productID);

  Pricing* GetAverageCost(int productID) const;
  Pricing* GetPriceSetByPlayer(int productID) const;
  bool HasPriceSetByPlayer(int productID) const { return GetPriceSetByPlayer(productID) != nullptr; }
  bool DidPriceIncreased(int productID) { return CurrentCost(productID) > PreviousCost(productID); }
  bool ChangedToday(int productID) const;

  void PriceSet(const Pricing& pricing);
  void AddPricing(const Pricing& pricing);
  /// Folds a purchase into the average, weighed against the units that the inventory counts.
  void UpdateAverageCost(int productID, int unitAmount, float costPerUnit);

  void TryChangingBasePrices();
  void ChangeCurrentCost(int productID);
  void LoadCurrentCosts();

 private:
  void Awake() override;
  void Start() override;
  void OnDisable() override { onDisabled(); }

  bool CostsChangeToday() const;
  float PriceAtRate(int productID, float profitRate);

  PriceContainer* m_Lists = nullptr;
};

/// How likely a customer is to take a product at its selling price.
class PriceEvaluationManager : public Singleton<PriceEvaluationManager> {
 public:
  static constexpr float PurchaseChanceForLoss = 200;

  // Set by the scene. Both give percents, from 0 at the start of their price band to 1 at its end.
  Curve m_PurchaseChanceCurveForExpensivePrice;
  Curve m_PurchaseChanceCurveForCheapPrice;

  /// Percent.
  float PurchaseChance(int productID) const;
};

}  // namespace aisle
