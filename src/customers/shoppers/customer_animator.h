#pragma once

#include "platform/animation/animated.h"
#include "platform/scene.h"

namespace aisle {

class Animator;
class Customer;
class NavAgent;

/// Turns what a customer does into the parameters of its figure's animator.
class CustomerAnimator : public Component {
 public:
  // Set by the template. Heights of a slot above the customer's feet, in metres, from which it reaches that way.
  Ref<Animator> m_Animator;
  Ref<NavAgent> m_Agent;
  float m_MinimumHeightForHighDisplay = 1.35f;
  float m_MinimumHeightForMediumDisplay = 0.9f;
  float m_MinimumHeightForMediumLowDisplay = 0.5f;  ///< Below this it crouches right down.

  void SetShopping(bool shopping);
  void HandPayment(bool hand);
  void ExpensiveProduct();
  void LookForProduct();
  void PickUpProductFromDisplay(float displayHeight);
  /// With `standUp`, it ends a series of reaches; without, a single reach, unless it is bent down for the next.
  void FinishAnimation(bool standUp);
  bool Bending() const { return m_Bending; }

 private:
  void Update() override;
  void OnDespawn() override { m_Bending = false; }

  void Trigger(std::string_view name);

  bool m_Bending = false;
};

/// On the figure's animated model: the moments of the reaching clips, for its customer.
class CustomerAnimationEventListener : public Component, public AnimationListener {
 public:
  // Set by the template.
  Ref<Customer> m_Customer;

  void OnAnimationEvent(std::string_view name) override;
};

}  // namespace aisle
