#include "content/art/store_plan.h"
#include "content/catalogue/game_data.h"
#include "content/scenes/store/store_parts.h"
#include "content/templates/checkout/counter_template.h"
#include "core/layers.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout_interaction.h"
#include "customers/checkout/checkout_manager.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/furniture/movable_piece.h"
#include "platform/pool.h"

namespace aisle {
namespace {

/// The counter that stands in a new game.
constexpr int kCheckoutCounter = 21;

}  // namespace

/// The counters, the money that crosses them, and the player's mode at a counter.
void BuildStoreCheckout(SceneObject& root, StoreParts& parts) {
  // The furniture's own step may have made these already; a scene holds one of each.
  if (!root.ComponentBelow<FurnitureGenerator>(Include::Inactive)) root.AddChild("Furniture").Add<FurnitureGenerator>();
  if (!root.ComponentBelow<FurniturePlacer>(Include::Inactive)) {
    auto& placer = root.AddChild("Furniture placer").Add<FurniturePlacer>();
    placer.m_HologramMaterial = parts.player.hologram;
    placer.m_FurniturePlacingLayer = LayerMask{layers::kGround, layers::kWall, layers::kFurniture};
  }

  SetUpMoneyGenerator(root.AddChild("Money").Add<MoneyGenerator>());

  SceneObject& counters = root.AddChild("Checkouts");
  counters.Add<CheckoutManager>();
  if (const FurnitureSO* counter = WithID(GameData::Get().m_Furnitures, kCheckoutCounter)) {
    Pool::Spawn(counter->FurniturePrefab, plan::kCounter.position, plan::kCounter.Rotation(), &counters);
  }

  parts.player.body->Add<CheckoutInteraction>().AD_Loading_Screen = parts.hud.adCover;
}

}  // namespace aisle
