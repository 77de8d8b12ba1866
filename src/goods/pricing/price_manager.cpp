/*
 * Works out what a product costs and sells for from lists of records that belong to the save.
 * Reads fall back in steps: the player's price, else the current cost, else the catalogue's base
 * price, which is then written down as the current cost. The clock's new-day event drives the
 * drift, which moves a few costs by a limited step and then announces them. PurchaseChance turns
 * the pricing state and the profit rate into a percentage. Awake has to run first, since the lists
 * are reached through the pointer it sets.
 */
#include "goods/pricing/price_manager.h"

#include <algorithm>
#include <unordered_set>

#include "core/catalogue/id_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/save/save_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/licences/product_license_manager.h"
#include "platform/random.h"

namespace aisle {
namespace {

/// The first record of the product, or null.
Pricing* FirstOf(const RecordList<Pricing>& list, int productID) {
  const auto found = std::find_if(list.begin(), list.end(),
                                  [productID](const auto& record) { return record->ProductID == productID; });
  // The list still owns the record, so the pointer is good for as long as the record stays in the
  // list. Writing through it changes the saved data.
  return found == list.end() ? nullptr : found->get();
}

const ProductSO* Definition(int productID) { return IDManager::Instance()->ProductSO(productID); }

float BasePrice(int productID) {
  const ProductSO* product = Definition(productID);
  return product ? product->BasePrice : 0;
}

}  // namespace

// Binding. The manager works on the saved lists themselves, so a save needs no gathering step.

void PriceManager::Awake() { m_Lists = SaveManager::Instance()->Price.get(); }

void PriceManager::Start() {
  DayCycleManager* clock = DayCycleManager::Find();
  if (clock) clock->OnStartedNewDay.Add(this, &PriceManager::TryChangingBasePrices).Until(clock->OnDisabled);
}

void PriceManager::LoadCurrentCosts() {
  RecordList<Pricing>& costs = m_Lists->Prices;
  // A list with even one record counts as loaded. CurrentCost adds a product that is missing from
  // it.
  if (!costs.empty()) return;
  // Without the licences, each product's record is made when it is first read.
  const ProductLicenseManager* licences = ProductLicenseManager::Find();
  if (!licences) return;
  for (const int id : licences->AllPoducts()) costs.push_back(std::make_shared<Pricing>(id, BasePrice(id)));
}

// The figures.

float PriceManager::CurrentCost(int productID) {
  // Loading comes before the append below: one appended record would make the list non-empty, and
  // the full fill would then be skipped.
  LoadCurrentCosts();
  if (const Pricing* cost = FirstOf(m_Lists->Prices, productID)) return cost->Price;
  const ProductSO* product = Definition(productID);
  // An ID that nothing has costs nothing, and is not written into the saved list.
  if (!product) return 0;
  m_Lists->Prices.push_back(std::make_shared<Pricing>(productID, product->BasePrice));
  return product->BasePrice;
}

float PriceManager::SellingPrice(int productID) {
  const Pricing* set = GetPriceSetByPlayer(productID);
  return set ? set->Price : CurrentCost(productID);
}

float PriceManager::PreviousCost(int productID) {
  const Pricing* previous = FirstOf(m_Lists->PreviousPrices, productID);
  return previous ? previous->Price : SellingPrice(productID);
}

float PriceManager::AverageCost(int productID) {
  const Pricing* average = GetAverageCost(productID);
  return average ? average->Price : CurrentCost(productID);
}

float PriceManager::PriceAtRate(int productID, float profitRate) {
  const float cost = CurrentCost(productID);
  // With a cost of 4 and a rate of 25 this gives 4 + 4 * 25 / 100 = 5.
  const float price = cost + cost * profitRate / 100;
  return RoundHalfEven(price, 2);
}

float PriceManager::OptimumPrice(int productID) {
  const ProductSO* product = Definition(productID);
  return product ? PriceAtRate(productID, product->OptimumProfitRate) : 0;
}

float PriceManager::GetProfitRate(int productID) {
  const float cost = CurrentCost(productID);
  // The base is today's cost, while PricingState looks for a loss against the average cost. A
  // price can thus have a negative rate without being a LOSS.
  return (SellingPrice(productID) - cost) * 100 / cost;
}

PricingState PriceManager::PricingState(int productID) {
  const float price = SellingPrice(productID);
  // The order of the tests decides, and a price on a border belongs to the upper band. With a cost
  // of 10, an average of 9 and rates of 20 and 50, the borders are 9, 12 and 15: 8.99 is LOSS, 9
  // is CHEAP, 12 is EXPENSIVE and 15 is MAXED.
  if (price < AverageCost(productID)) return PricingState::LOSS;
  const ProductSO* product = Definition(productID);
  if (!product) return PricingState::MAXED;
  if (price < PriceAtRate(productID, product->OptimumProfitRate)) return PricingState::CHEAP;
  if (price < PriceAtRate(productID, product->MaxProfitRate)) return PricingState::EXPENSIVE;
  return PricingState::MAXED;
}

Pricing* PriceManager::GetAverageCost(int productID) const { return FirstOf(m_Lists->AverageCosts, productID); }

Pricing* PriceManager::GetPriceSetByPlayer(int productID) const {
  return FirstOf(m_Lists->PricesSetByPlayer, productID);
}

bool PriceManager::ChangedToday(int productID) const {
  return FirstOf(m_Lists->DailyPriceChanges, productID) != nullptr;
}

// What the player and the cart write.

void PriceManager::PriceSet(const Pricing& pricing) {
  if (Pricing* set = GetPriceSetByPlayer(pricing.ProductID)) {
    set->Price = pricing.Price;
  } else {
    AddPricing(pricing);
  }
  // Sent after the record is written, so a listener that asks for the selling price gets the new
  // one.
  onPriceSet(pricing.ProductID);
  OnboardingManager::Complete(OnboardingManager::SetPrice);
}

// Appends without looking for an existing record. Lookups return the first match, so a second
// record for the same product would go unread; PriceSet checks before it calls this.
void PriceManager::AddPricing(const Pricing& pricing) {
  m_Lists->PricesSetByPlayer.push_back(std::make_shared<Pricing>(pricing));
}

void PriceManager::UpdateAverageCost(int productID, int unitAmount, float costPerUnit) {
  Pricing* average = GetAverageCost(productID);
  if (!average) {
    m_Lists->AverageCosts.push_back(std::make_shared<Pricing>(productID, costPerUnit));
    return;
  }
  const InventoryManager* inventory = InventoryManager::Find();
  const auto held = static_cast<float>(inventory ? inventory->ProductCount(productID) : 0);
  const auto bought = static_cast<float>(unitAmount);
  // Nothing bought and nothing held leaves no units to weigh; the average would become NaN, and stay so in the save.
  if (bought + held <= 0) return;
  // Holding 10 units at 2 and buying 5 at 3.50 gives (17.5 + 20) / 15 = 2.50. The held count must
  // leave out the units just bought, or they would weigh twice.
  average->Price = (bought * costPerUnit + average->Price * held) / (bought + held);
}

// The market's daily drift.

bool PriceManager::CostsChangeToday() const {
  const DayCycleManager* clock = DayCycleManager::Instance();
  if (!clock) return false;
  const int days = clock->NumberOfDaysSinceLastPriceChange();
  // With limits of 2 and 5, days 0 and 1 change nothing, days 2 to 5 are left to the roll below,
  // and from day 6 a change is certain.
  if (days < m_MinDayToChangeBasePrice) return false;
  if (days > m_MaxDayToChangeBasePrice) return true;
  return Random::Range(0.f, 100.f) <= m_DailyChanceToChangeBasePrice;
}

void PriceManager::TryChangingBasePrices() {
  // Cleared before the roll, so that on a day without changes ChangedToday is false for all
  // products.
  m_Lists->DailyPriceChanges.clear();
  if (!CostsChangeToday()) return;
  const ProductLicenseManager* licences = ProductLicenseManager::Find();
  // The starting licence always has products; a store without any has no market to follow.
  if (!licences || licences->UnlockedProducts().empty()) return;
  const std::vector<int>& assortment = licences->UnlockedProducts();

  const int picks = Random::Range(1, m_MaxNumberOfProductsPerDayToChangeBasePrice + 1);
  std::vector<int> changed;
  std::unordered_set<int> seen;
  for (int pick = 0; pick < picks; ++pick) {
    // The same product may be drawn again, and its steps then add up: at 10 percent, a cost of 10
    // can reach 11 and then 12.10. The set keeps it from being announced twice.
    const int id = Random::Pick(assortment);
    ChangeCurrentCost(id);
    if (seen.insert(id).second) changed.push_back(id);
  }
  onCostsChanged(changed);
}

void PriceManager::ChangeCurrentCost(int productID) {
  LoadCurrentCosts();
  const auto found = std::find_if(m_Lists->Prices.begin(), m_Lists->Prices.end(),
                                  [productID](const auto& record) { return record->ProductID == productID; });
  const ProductSO* product = Definition(productID);
  // Leaves before anything is written, so a product without a cost record or a definition keeps
  // its lists as they were.
  if (found == m_Lists->Prices.end() || !product) return;
  const std::shared_ptr<Pricing>& current = *found;

  if (Pricing* previous = FirstOf(m_Lists->PreviousPrices, productID)) {
    previous->Price = current->Price;
  } else {
    // A copy, because the current record is overwritten below and a shared one would lose the old
    // cost.
    m_Lists->PreviousPrices.push_back(std::make_shared<Pricing>(*current));
  }

  const float old = current->Price;
  float cost = RoundHalfEven(Random::Range(product->MinDynamicPrice, product->MaxDynamicPrice), 2);
  // The step limits the draw in both directions. From an old cost of 10 at 10 percent, a draw of
  // 13 becomes 11, one of 7 becomes 9, and one of 10.40 stays.
  const float step = old * m_NewPriceClampPercentage / 100;
  if (old <= cost) {
    if (old + step < cost) cost = old + step;
  } else if (old - step > cost) {
    cost = old - step;
  }
  current->Price = cost;
  // This shares the record instead of copying it, so the day's list shows the cost as it now
  // stands.
  m_Lists->DailyPriceChanges.push_back(current);
}

// Customers' judgement.

float PriceEvaluationManager::PurchaseChance(int productID) const {
  PriceManager& prices = *PriceManager::Instance();
  const ProductSO* product = IDManager::Instance()->ProductSO(productID);
  if (!product) return 0;
  const float rate = prices.GetProfitRate(productID);
  const float optimum = product->OptimumProfitRate;
  const float most = product->MaxProfitRate;
  switch (prices.PricingState(productID)) {
    case PricingState::LOSS:
      return PurchaseChanceForLoss;
    case PricingState::CHEAP:
      // The position within the band: a rate of 15 with an optimum of 20 reads the curve at 0.75.
      // The clamp turns a negative rate, from a price under today's cost but not under the
      // average, into 0.
      return m_PurchaseChanceCurveForCheapPrice.Evaluate(optimum == 0 ? 0 : std::clamp(rate / optimum, 0.f, 1.f));
    case PricingState::EXPENSIVE:
      // Rates of 20 and 50 put a rate of 35 at 0.5. The bands are split by rounded prices but the
      // rate is not rounded, so the clamp also catches small overshoots at the borders.
      return m_PurchaseChanceCurveForExpensivePrice.Evaluate(
          optimum == most ? 0 : std::clamp((rate - optimum) / (most - optimum), 0.f, 1.f));
    case PricingState::MAXED:
      return 0;
  }
  return 0;
}

}  // namespace aisle
