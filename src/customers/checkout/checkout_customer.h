#pragma once

#include "core/save/element_records.h"
#include "platform/scene/component.h"

namespace aisle {

class Checkout;

/// What a counter asks of whoever stands in its queue.
class CheckoutCustomer : public Component {
 public:
  virtual ItemQuantity& ShoppingCart() = 0;
  virtual void SetIsSatisfied(bool satisfied) = 0;

  /// Sends it to a place in the queue. On reaching the first one it calls `Checkout::StartCheckout`, once.
  virtual void MoveCheckoutPosition(Checkout& checkout, const TransformData& queuePosition, bool firstCustomer) = 0;

  /// The belt is empty: it holds out a payment from the `MoneyGenerator`.
  virtual void DoPayment(bool viaCreditCard) = 0;
  /// False sends the notes back to their pool.
  virtual void HandMoney(bool hand) = 0;
  /// False gives the card up to the caller. Null when it holds none.
  virtual SceneObject* HandCard(bool hand) = 0;
  /// The notes or the card that it holds out, or null.
  virtual SceneObject* OfferedPayment() const = 0;
  /// Sends whatever it holds out back to its pool.
  virtual void WithdrawPayment() = 0;

  /// The sale is booked.
  virtual void FinishShopping(bool shortchange) = 0;
};

}  // namespace aisle
