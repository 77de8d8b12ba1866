/*
 * Drives the figure's animator from two sides: Update() feeds it the walking speed each frame,
 * while the customer calls the other methods to set flags and fire triggers. In return, the
 * listener passes the clips' named events to the customer, so that goods change hands in step with
 * the motion. Without an animator the calls that set parameters do nothing.
 */
#include "customers/shoppers/customer_animator.h"

#include "customers/shoppers/customer.h"
#include "platform/animation/animator.h"
#include "platform/navigation.h"

namespace aisle {

void CustomerAnimator::Update() {
  if (m_Animator && m_Agent) m_Animator->SetFloat("Speed", glm::length(m_Agent->Velocity()));
}

void CustomerAnimator::Trigger(std::string_view name) {
  if (m_Animator) m_Animator->SetTrigger(name);
}

void CustomerAnimator::SetShopping(bool shopping) {
  if (m_Animator) m_Animator->SetBool("Shopping", shopping);
}

void CustomerAnimator::HandPayment(bool hand) {
  if (m_Animator) m_Animator->SetBool("Handing Money", hand);
}

void CustomerAnimator::ExpensiveProduct() { Trigger("Expensive Product"); }
void CustomerAnimator::LookForProduct() { Trigger("Looking For Product"); }

void CustomerAnimator::PickUpProductFromDisplay(float displayHeight) {
  if (displayHeight >= m_MinimumHeightForHighDisplay) {
    Trigger("PickUpProduct_High");
  } else if (displayHeight >= m_MinimumHeightForMediumDisplay) {
    Trigger("PickUpProduct_Medium");
  } else if (displayHeight >= m_MinimumHeightForMediumLowDisplay) {
    // With the default thresholds, a slot at 0.6 m fails 1.35 and 0.9 but passes 0.5, so it plays
    // the medium reach, with a bend first asked for unless one is already under way.
    Trigger("PickUpProduct_Medium");
    if (!m_Bending) Trigger("Bend Down");
  } else {
    Trigger("PickUpProduct_Low");
  }
  m_Bending = true;
}

void CustomerAnimator::FinishAnimation(bool standUp) {
  if (standUp) {
    if (m_Bending) Trigger("Stand Up");
    m_Bending = false;
    Trigger("Finish Animation");
  } else if (!m_Bending) {
    Trigger("Finish Animation");
  }
}

void CustomerAnimationEventListener::OnAnimationEvent(std::string_view name) {
  if (!m_Customer) return;
  if (name == "HoldItem") {
    m_Customer->HoldProduct();
  } else if (name == "ReleaseItem") {
    m_Customer->ReleaseProduct();
  } else if (name == "AnimationFinished") {
    m_Customer->SetIsPlayingAnimation(false);
  }
}

}  // namespace aisle
