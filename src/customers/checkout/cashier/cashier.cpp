/*
 * Sets the animator's triggers for a cashier's gestures, and does nothing without an animator.
 */
#include "customers/checkout/cashier/cashier.h"

#include "platform/animation/animator.h"

namespace aisle {

void Cashier::ScanAnimation() {
  if (m_Animator) m_Animator->SetTrigger("Scan");
}

void Cashier::TakePaymentAnimation() {
  if (m_Animator) m_Animator->SetTrigger("Take Payment");
}

}  // namespace aisle
