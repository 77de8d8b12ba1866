#include "content/catalogue/game_data.h"
#include "content/catalogue/pricing_tuning.h"
#include "content/scenes/store/store_parts.h"
#include "content/screens/pricing/price_menu.h"
#include "core/tutorial/onboarding_manager.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/licences/product_license_manager.h"
#include "goods/pricing/price_tag.h"
#include "goods/pricing/setting_price_canvas.h"

namespace aisle {
namespace {

/// The tag that the first day's set-price step points at: that of the display manager's filled slot, or, while that
/// slot is labelled but empty, that of any slot that holds units.
SceneObject* FilledPriceTag() {
  const DisplayManager* displays = DisplayManager::Find();
  const DisplaySlot* slot = displays ? displays->GetRandomFilledDisplay() : nullptr;
  SceneObject* tag = slot && slot->HasProduct() ? slot->PriceTagTransform() : nullptr;
  if (tag && tag->IsActive()) return tag;
  PriceTag* shown = PriceTag::AnyOnFilledSlot();
  return shown ? &shown->Object() : nullptr;
}

}  // namespace

/// The licences and the prices: their managers, the player's pricing mode, the price menu and the morning's popup
/// of changed market costs.
void BuildStorePricing(SceneObject& root, StoreParts& parts) {
  root.Build("Pricing", [](SceneObject& object) {
    const GameData& data = GameData::Get();
    const PricingTuning& tuning = Tuning<PricingTuning>();
    auto& licences = object.Add<ProductLicenseManager>();
    licences.m_Licenses = data.m_ProductLicenses;
    licences.m_DefaultUnlockedLicenses = {data.m_ProductLicenses.front()};
    object.Add<PriceManager>(tuning.drift);
    auto& judge = object.Add<PriceEvaluationManager>();
    judge.m_PurchaseChanceCurveForCheapPrice = tuning.cheap;
    judge.m_PurchaseChanceCurveForExpensivePrice = tuning.expensive;
  });
  auto& mode = parts.player.body->Add<PricingInteraction>();
  BuildPriceMenu(root, mode);
  BuildCostChangePopup(*parts.hud.centreColumn);
  parts.managers.tutorial->m_PickFilledPriceTag = FilledPriceTag;
}

}  // namespace aisle
