// Plain bodies for the calls that the cart and the market make into two folders that are finished elsewhere: the
// market's costs and the delivery. Each drops out as soon as its owning folder has its own source, since CMake then
// stops defining its flag. Until then the store scene holds neither manager, so none of these runs in the game.

#include "core/catalogue/id_manager.h"
#include "goods/delivery/delivery_manager.h"
#include "goods/pricing/price_manager.h"

namespace aisle {

#ifdef STAND_IN_DELIVERY_DELIVERY_MANAGER
void DeliveryManager::Delivery(const CartData& /*order*/) { Log::Error("Nothing delivers orders yet"); }
#endif

#ifdef STAND_IN_PRICING_PRICE_MANAGER
void PriceManager::Awake() {}
void PriceManager::Start() {}

float PriceManager::CurrentCost(int productID) {
  const ProductSO* product = IDManager::Instance()->ProductSO(productID);
  return product ? product->BasePrice : 0;
}

float PriceManager::PreviousCost(int productID) { return CurrentCost(productID); }

void PriceManager::UpdateAverageCost(int /*productID*/, int /*unitAmount*/, float /*costPerUnit*/) {}
#endif

}  // namespace aisle
