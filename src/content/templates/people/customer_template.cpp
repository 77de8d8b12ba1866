/*
 * Builds one shopper: an agent and a capsule on the root, a dressed figure below it, then the
 * animator and the Customer that drive them. The figure comes before those two because they take
 * its animator, hand and bag.
 */
#include "content/templates/people/customer_template.h"

#include "content/templates/people/figure.h"
#include "core/layers.h"
#include "customers/shoppers/customer.h"
#include "customers/shoppers/customer_animator.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/strings.h"

namespace aisle {
namespace {

constexpr float kBodyRadius = 0.24f;
constexpr float kBodyHeight = 1.7f;
/// Metres a second; each look keeps its own, so that a crowd does not march.
constexpr float kSlowestWalk = 1.15f;
constexpr float kWalkSpread = 0.35f;

}  // namespace

Template CustomerTemplate(int lookIndex) {
  return Template(Concat("Customer ", lookIndex), [lookIndex](SceneObject& object) {
    object.SetLayer(layers::kCharacter);
    auto& agent = object.Add<NavAgent>();
    // The remainder runs from 0 to 6, so speeds go from 1.15 to 1.5. Look 1 gives 5 and walks at
    // about 1.44, look 2 gives 3 and walks at 1.325; look 7 is back at look 0's speed.
    agent.m_Speed = kSlowestWalk + kWalkSpread * static_cast<float>((lookIndex * 5) % 7) / 6;
    agent.m_Radius = 0.28f;
    agent.m_StoppingDistance = 0.12f;
    object.Add<CapsuleCollider>(kBodyRadius, kBodyHeight, Vec3(0, kBodyHeight / 2, 0));

    const Figure figure = BuildFigure(object, art::CrowdLook(lookIndex), Role::Customer);
    auto& animator = object.Add<CustomerAnimator>();
    animator.m_Animator = figure.animator;
    animator.m_Agent = &agent;
    animator.m_MinimumHeightForHighDisplay = kHighReachFrom;
    animator.m_MinimumHeightForMediumDisplay = kMiddleReachFrom;
    animator.m_MinimumHeightForMediumLowDisplay = kLowReachFrom;

    auto& customer = object.Add<Customer>();
    customer.m_Animator = &animator;
    customer.m_Agent = &agent;
    customer.m_RightHand = figure.rightHand;
    customer.m_ShoppingBag = figure.shoppingBag;
    // Sits on the model, beside the Animator that BuildFigure puts there, not on the root with the
    // Customer.
    figure.model->Add<CustomerAnimationEventListener>().m_Customer = &customer;
  });
}

}  // namespace aisle
