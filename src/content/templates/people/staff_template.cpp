#include "content/templates/people/staff_template.h"

#include "content/templates/people/figure.h"
#include "core/layers.h"
#include "customers/checkout/cashier/cashier.h"
#include "customers/staff/restocker.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/strings.h"

namespace aisle {
namespace {

constexpr float kBodyRadius = 0.24f;
constexpr float kBodyHeight = 1.7f;
constexpr float kRestockerWalk = 1.5f;  ///< Metres a second: a little brisker than the shoppers.
/// Metres. Below the 1 m within which a box can be racked, and loose enough that a crowded aisle still counts.
constexpr float kRestockerArrival = 0.35f;
/// A slot at or below this share of its room is worth a trip.
constexpr float kRestockAtFill = 0.5f;

}  // namespace

Template CashierTemplate(int lookIndex) {
  return Template(Concat("Cashier ", lookIndex), [lookIndex](SceneObject& object) {
    object.SetLayer(layers::kCharacter);
    const Figure figure = BuildFigure(object, art::CashierLook(lookIndex), Role::Cashier);
    object.Add<Cashier>().m_Animator = figure.animator;
  });
}

Template RestockerTemplate(int lookIndex) {
  return Template(Concat("Restocker ", lookIndex), [lookIndex](SceneObject& object) {
    object.SetLayer(layers::kCharacter);
    auto& agent = object.Add<NavAgent>();
    agent.m_Speed = kRestockerWalk;
    agent.m_Radius = 0.28f;
    agent.m_StoppingDistance = kRestockerArrival;
    object.Add<CapsuleCollider>(kBodyRadius, kBodyHeight, Vec3(0, kBodyHeight / 2, 0));

    const Figure figure = BuildFigure(object, art::RestockerLook(lookIndex), Role::Restocker);
    auto& animation = object.Add<RestockerAnimationController>();
    animation.m_Agent = &agent;
    animation.m_Animator = figure.animator;

    auto& restocker = object.Add<Restocker>();
    restocker.m_Agent = &agent;
    restocker.m_BoxHolder = figure.boxHolder;
    restocker.m_Animation = &animation;
    restocker.m_MinFillRateForDisplaySlotsToRestock = kRestockAtFill;
  });
}

}  // namespace aisle
