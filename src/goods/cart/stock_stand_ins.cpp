// A plain body for the call that the cart makes into the delivery, which another folder finishes. It drops out as soon
// as that folder has its own source, since CMake then stops defining the flag. Until then the store scene holds no
// delivery manager, so this never runs in the game.

#include "goods/delivery/delivery_manager.h"

namespace aisle {

#ifdef STAND_IN_DELIVERY_MANAGER
void DeliveryManager::Delivery(const CartData& /*order*/) { Log::Error("Nothing delivers orders yet"); }
#endif

}  // namespace aisle
