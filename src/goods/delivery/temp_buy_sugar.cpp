/*
 * Sends a ready-made order to the delivery manager on each press of X. Start fills in the line for
 * a display or a product once, while the lines for a licence are built at each delivery.
 */
#include "goods/delivery/temp_buy_sugar.h"

#include "goods/delivery/delivery_manager.h"
#include "platform/input.h"

namespace aisle {
namespace {

// An order holds its lines by shared pointer; the copy keeps salesItem out of the order's hands.
std::shared_ptr<ItemQuantity> Line(const ItemQuantity& item) { return std::make_shared<ItemQuantity>(item); }

}  // namespace

void Temp_BuySugar::Start() {
  // The tests must come in the same order as in Deliver, or Deliver would send a line that was
  // filled in for something else.
  if (display) {
    salesItem.Products[display->ID] = count;
  } else if (product) {
    salesItem.Products[product->ID] = count;
  }
}

void Temp_BuySugar::Update() {
  if (Input::Pressed(Key::X)) Deliver();
}

void Temp_BuySugar::Deliver() {
  auto* delivery = DeliveryManager::Instance();
  if (!delivery) return;
  if (display) {
    delivery->Delivery({.FurnituresInCarts = {Line(salesItem)}});
  } else if (product) {
    delivery->Delivery({.ProductInCarts = {Line(salesItem)}});
  } else if (productLicense) {
    for (const ProductSO* licensed : productLicense->Products) {
      ItemQuantity boxes;
      boxes.Products[licensed->ID] = count;
      delivery->Delivery({.ProductInCarts = {Line(boxes)}});
    }
  }
}

}  // namespace aisle
