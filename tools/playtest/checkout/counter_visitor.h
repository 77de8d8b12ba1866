#pragma once

#include "customers/checkout/checkout_customer.h"

namespace aisle::playtest {

/// A stand-in for a customer at a counter: a plain figure that is put at its queue place, lays its cart on the belt,
/// and pays as the counter asks. It walks nowhere; the shoppers' own customers do the rest of the road.
class CounterVisitor : public CheckoutCustomer {
 public:
  ItemQuantity cart;
  float cashOffered = 0;  ///< 0: the next note above the total.

  /// Put at the counter's queue; the counter does the rest.
  static CounterVisitor& Send(Checkout& counter, ItemQuantity cart);

  bool Served() const { return m_Finished; }
  bool Shortchanged() const { return m_Shortchanged; }
  bool PaysByCard() const { return m_ByCard; }

  ItemQuantity& ShoppingCart() override { return cart; }
  void SetIsSatisfied(bool satisfied) override { m_Satisfied = satisfied; }
  void MoveCheckoutPosition(Checkout& checkout, const TransformData& place, bool first) override;
  void DoPayment(bool viaCreditCard) override;
  void HandMoney(bool hand) override;
  SceneObject* HandCard(bool hand) override;
  SceneObject* OfferedPayment() const override { return m_Offered; }
  void WithdrawPayment() override;
  void FinishShopping(bool shortchange) override;

 private:
  Ref<Checkout> m_Checkout;
  Ref<SceneObject> m_Hand;
  Ref<SceneObject> m_Offered;
  bool m_Started = false;
  bool m_Finished = false;
  bool m_Shortchanged = false;
  bool m_Satisfied = true;
  bool m_ByCard = false;
};

}  // namespace aisle::playtest
