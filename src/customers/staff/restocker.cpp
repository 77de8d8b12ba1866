/*
 * Drives a restocker through chained coroutines: choose a product, fetch its box from a rack, fill
 * display slots, then rack or discard the box and start over. Update only starts a chain, from
 * idle or while waiting with a box, and the check flag keeps it from starting another while one is
 * at work. World objects can change during a walk, so targets are held as references and tested
 * again on arrival. A product is reserved through the employee manager while it is being worked
 * on, and the reservation must be released before the target product ID is reset, since the
 * release reads that ID.
 */
#include "customers/staff/restocker.h"

#include <algorithm>

#include "core/catalogue/id_manager.h"
#include "core/notices/warning_system.h"
#include "core/people/give_way.h"
#include "customers/staff/employee_manager.h"
#include "goods/boxes/box.h"
#include "goods/displays/display_manager.h"
#include "goods/displays/display_slot.h"
#include "goods/furniture/furniture.h"
#include "goods/inventory/inventory_manager.h"
#include "goods/racks/rack_manager.h"
#include "goods/racks/rack_slot.h"
#include "platform/animation/animator.h"
#include "platform/log.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/random.h"
#include "platform/tween.h"

namespace aisle {
namespace {

constexpr float kOpeningBoxSeconds = 0.7f;
constexpr float kStandBackFromSlot = 0.3f;  ///< Metres in front of a display slot's spot.
// Compared with the real distance after the walk, so an agent that ended up elsewhere does not put
// its box into a rack across the room.
constexpr float kRackReach = 1.0f;          ///< Metres: from further away a box cannot be racked.
/// Searches that may fail in a row before it gives up on a target; each costs at least one walk.
constexpr int kRetries = 4;

float Now() { return static_cast<float>(Time::Now()); }

bool Usable(const Component* component) { return component && component->Object().IsActive(); }

// Includes inactive colliders, so that a part switched on later does not come back with the old
// setting.
void SetTriggers(SceneObject& object, bool triggers) {
  for (const auto& collider : object.ComponentsBelow<Collider>(Include::Inactive)) collider->SetTrigger(triggers);
}

}  // namespace

// Its animation.

void RestockerAnimationController::SetCarrying(bool carrying) {
  if (m_Animator) m_Animator->SetBool("Carrying Box", carrying);
}

void RestockerAnimationController::Update() {
  if (m_Animator && m_Agent) m_Animator->SetFloat("Speed", glm::length(m_Agent->Velocity()));
}

// The task check.

void Restocker::SetCarryingBox(bool carrying) {
  m_CarryingBox = carrying;
  if (m_Animation) m_Animation->SetCarrying(carrying);
}

void Restocker::Update() {
  // A failed test leaves the timer alone, so a restocker whose checks are switched back on after a
  // long job is examined at the next update instead of after another full interval.
  if (!m_CheckTasks || Now() - m_LastTaskCheckTime < m_TaskCheckInterval) return;
  m_LastTaskCheckTime = Now();
  switch (m_State) {
    case RestockerState::IDLE:
      StartRoutine(TryRestocking());
      break;
    case RestockerState::RESTOCKING:
      break;
    case RestockerState::WAITING_FOR_AVAILABLE_RACK_SLOT:
      // Filling a display comes before racking the box, as it may empty the box and remove the
      // need for a rack. The warning about full racks appears only when neither is possible.
      if (GetAvailableDisplaySlotToRestock()) {
        m_CheckTasks = false;
        StartRoutine(TryRestockingWhileWaitingForEmptyRack());
      } else if (CheckForAvailableRackSlotToPlaceBox()) {
        m_CheckTasks = false;
        StartRoutine(PlaceBoxToRack());
      } else if (Now() - m_LastFullRacksWarningTime >= m_FullRacksWarningInterval) {
        m_LastFullRacksWarningTime = Now();
        if (auto* warnings = WarningSystem::Find())
          warnings->SpawnCustomerSpeech(CustomerSpeechType::FULL_RACKS, Object());
      }
      break;
  }
}

// Choosing.

bool Restocker::IsDisplaySlotAvailableToRestock(const DisplaySlot& slot) const {
  if (!slot.Data() || slot.ProductID() <= 0) return false;
  // With a matching box in hand, any slot that is not full will do, so the box is used up as far
  // as possible. The stricter share below applies to starting a job.
  if (m_Box && m_Box->Product() && m_Box->Product()->ID == slot.ProductID()) return !slot.Full();
  const ProductSO* product = IDManager::Instance()->ProductSO(slot.ProductID());
  if (!product) return false;
  const auto units = static_cast<float>(slot.Data()->FirstItemCount());
  // With a share of 0.5 and a grid of 12 units, a slot with 6 units qualifies and one with 7 does
  // not.
  return units <= m_MinFillRateForDisplaySlotsToRestock * static_cast<float>(product->GridLayoutInStorage.productCount);
}

// Prefers slots that already show the product, in the order given, and falls back to a random
// empty slot with its label. On failure the previous target stays in place, so callers must go by
// the result.
bool Restocker::GetAvailableDisplaySlotToRestock() {
  DisplayManager* displays = DisplayManager::Find();
  if (!displays) return false;
  for (DisplaySlot* slot : displays->GetDisplaySlots(m_TargetProductID, false)) {
    if (slot && IsDisplaySlotAvailableToRestock(*slot)) {
      m_TargetDisplaySlot = slot;
      return true;
    }
  }
  const std::vector<DisplaySlot*> empty = displays->GetLabeledEmptyDisplaySlots(m_TargetProductID);
  if (empty.empty()) return false;
  m_TargetDisplaySlot = empty[static_cast<size_t>(Random::Range(0, static_cast<int>(empty.size())))];
  return true;
}

// Overwrites the rack target even on failure, leaving it null, unlike the display search.
bool Restocker::CheckForAvailableRackSlotToTakeBox() {
  RackManager* racks = RackManager::Find();
  m_TargetRackSlot = racks ? racks->GetRackSlotThatHas(m_TargetProductID) : nullptr;
  return m_TargetRackSlot;
}

bool Restocker::CheckForAvailableRackSlotToPlaceBox() {
  RackManager* racks = RackManager::Find();
  m_TargetRackSlot = racks && m_Box ? racks->GetRackSlotThatHasSpaceFor(m_TargetProductID, m_Box->BoxID()) : nullptr;
  return m_TargetRackSlot;
}

// The slot may have been emptied or given to another product during the walk, so both are tested
// on arrival.
bool Restocker::IsRackSlotStillAvailable(RackSlot& slot, int productID) {
  return slot.Data()->ProductID == productID && slot.HasProduct();
}

void Restocker::ResetTargets() {
  m_TargetProductID = -1;
  m_TargetDisplaySlot = nullptr;
  m_TargetRackSlot = nullptr;
}

void Restocker::Reserve() {
  if (auto* roster = EmployeeManager::Find()) roster->OccupyProductID(m_TargetProductID, true);
  m_Reserved = true;
}

void Restocker::Release() {
  // The flag is cleared as it is read, which makes repeated calls harmless and keeps this
  // restocker from freeing a product that another one has reserved.
  if (!std::exchange(m_Reserved, false)) return;
  if (auto* roster = EmployeeManager::Find()) roster->OccupyProductID(m_TargetProductID, false);
}

Vec3 Restocker::StandingPoint(const DisplaySlot& slot) const {
  return slot.InteractionPosition() - kStandBackFromSlot * slot.InteractionPositionForward();
}

// Finding work.

Routine Restocker::TryRestocking() {
  if (m_State != RestockerState::IDLE) co_return;
  // Leaving IDLE at once stops Update from starting a second search while this one is under way.
  m_State = RestockerState::RESTOCKING;
  ResetTargets();
  EmployeeManager* roster = EmployeeManager::Find();
  InventoryManager* inventory = InventoryManager::Find();
  std::vector<std::pair<int, int>> products;
  // Copies the stock into a list of its own: the loop below suspends during walks, and the
  // inventory may change in the meantime.
  if (inventory) {
    for (const auto& [product, units] : inventory->Products()) products.emplace_back(product, units);
  }
  // Fewest units first: stocks of 20, 3 and 8 are tried as 3, 8, 20. Equal stocks keep the
  // inventory's order.
  std::ranges::stable_sort(products, {}, &std::pair<int, int>::second);

  for (const auto& [product, units] : products) {
    m_TargetProductID = product;
    // Nothing suspends between this test and Reserve, so no other restocker can slip in and claim
    // the same product.
    if (roster && roster->IsProductOccupied(product)) continue;
    if (!GetAvailableDisplaySlotToRestock()) continue;
    m_CheckTasks = false;
    Reserve();
    Log::Info("Restocker ", m_RestockerID, " takes on product ", product);

    bool atRack = false;
    // Looks for a rack afresh before each walk, since the box may have been taken on the way.
    // After four wasted walks the product is given up and the next one is tried.
    for (int tries = 0; tries < kRetries && !atRack && CheckForAvailableRackSlotToTakeBox(); ++tries) {
      const Ref<RackSlot> rack = m_TargetRackSlot;
      co_await GoTo(rack->InteractionPosition(), rack->InteractionRotation());
      atRack = Usable(rack.Get()) && IsRackSlotStillAvailable(*rack, product);
    }
    if (!atRack) {
      Log::Info("Restocker ", m_RestockerID, " finds no box of product ", product);
      Release();
      continue;
    }
    // The display slot was chosen before the walk to the rack and may have been filled since.
    // Without a replacement there is no point in taking the box.
    if (!Usable(m_TargetDisplaySlot.Get()) || !IsDisplaySlotAvailableToRestock(*m_TargetDisplaySlot)) {
      if (!GetAvailableDisplaySlotToRestock()) {
        Release();
        continue;
      }
    }
    co_await PickUpBox();
    // PickUpBox reports failure by leaving the box null. The reservation is given back so that
    // others can try this product.
    if (!m_Box) {
      Release();
      continue;
    }
    co_await DisplayWalk();
    co_return;
  }
  // Reached only when no product led to a job. The failed attempts have released their
  // reservations, so the ID can be cleared here.
  m_TargetProductID = -1;
  co_await GoToWaiting(RestockerState::IDLE);
}

Routine Restocker::PickUpBox() {
  // Without hands to hold it, a box taken off the rack would be left nowhere.
  Box* box = Usable(m_TargetRackSlot.Get()) && m_BoxHolder ? m_TargetRackSlot->TakeBoxFromRack() : nullptr;
  if (!box) co_return;
  SceneObject& object = box->Object();
  // Triggers do not push against anything, so the box can pass through shelves and its carrier.
  // PlaceBox and Box::ResetBox turn this back.
  SetTriggers(object, true);
  if (auto* body = object.Get<RigidBody>()) {
    body->SetVelocity({});
    body->SetKinematic(true).SetInterpolated(false);
  }
  Tween::KillAll(object);
  // Keeping the world pose leaves the box where it is at first, and the two tweens then glide it
  // into the holder's origin. Older tweens are killed beforehand, as they would pull against
  // these.
  object.SetParent(m_BoxHolder.Get(), Keep::WorldPose);
  Tween::LocalMove(object, Vec3{}, m_BoxTransitionTime);
  Tween::LocalRotate(object, Quat{}, m_BoxTransitionTime);
  m_Box = box;
  box->SetRacked(false);
  // Remembered so that PlaceBox and DiscardBox can restore it; while carried, the box must not
  // catch raycasts.
  m_CurrentBoxLayer = object.GetLayer();
  object.SetLayer(Layer::IgnoreRaycast);
  SetCarryingBox(true);
  Log::Info("Restocker ", m_RestockerID, " picks up a box of product ", m_TargetProductID);
  co_await Seconds(m_BoxTransitionTime);
}

Routine Restocker::DisplayWalk() {
  for (int tries = 0; tries < kRetries; ++tries) {
    const Ref<DisplaySlot> slot = m_TargetDisplaySlot;
    co_await GoTo(StandingPoint(*slot), slot->InteractionRotation());
    // Tests the product as well as the room, since a slot can be relabelled during the walk.
    const bool good = Usable(slot.Get()) && !slot->Full() && IsDisplaySlotAvailableToRestock(*slot) &&
                      slot->ProductID() == m_TargetProductID;
    if (good) {
      co_await PerformRestocking();
      co_return;
    }
    if (!GetAvailableDisplaySlotToRestock()) break;
  }
  // No slot could be reached in a usable state, so the product is freed before the box is carried
  // off.
  Release();
  co_await DropBox();
}

// Filling.

Routine Restocker::PlaceProducts() {
  m_PlacedUnits = 0;
  if (!m_Box) co_return;
  // Waits for the lid before the first unit comes out. A box already open from an earlier slot
  // skips the delay.
  if (!m_Box->IsOpen()) {
    m_Box->OpenBox();
    co_await Seconds(kOpeningBoxSeconds);
  }
  // Each unit checks the slot afresh: it may have been moved, filled or relabelled meanwhile.
  while (m_Box && m_Box->HasProducts()) {
    DisplaySlot* slot = m_TargetDisplaySlot.Get();
    if (!Usable(slot) || slot->ProductID() != m_TargetProductID || slot->Full()) co_return;
    Product* unit = m_Box->GetProductFromBox();
    if (!unit) co_return;
    slot->AddProduct(m_TargetProductID, *unit);
    if (auto* inventory = InventoryManager::Find()) inventory->AddProductToDisplay(ItemQuantity(m_TargetProductID, 0));
    // Starts from zero in each run, which lets PerformRestocking see whether the visit achieved
    // anything.
    ++m_PlacedUnits;
    co_await Seconds(m_PlacingProductsInterval);
  }
}

Routine Restocker::PerformRestocking() {
  co_await PlaceProducts();
  int idle = 0;
  // One box can serve several slots: 10 units with room for 4 in the first leave 6 for the next.
  while (m_Box && m_Box->HasProducts() && idle < kRetries && GetAvailableDisplaySlotToRestock()) {
    const Ref<DisplaySlot> slot = m_TargetDisplaySlot;
    co_await GoTo(StandingPoint(*slot), slot->InteractionRotation());
    if (Usable(slot.Get()) && !slot->Full()) co_await PlaceProducts();
    idle = m_PlacedUnits > 0 ? 0 : idle + 1;
  }
  co_await DropBox();
}

// Getting rid of the box.

Routine Restocker::DropBox() {
  if (!m_Box) co_return;
  if (m_Box->HasProducts()) {
    co_await PlaceBoxToRack();
  } else {
    co_await ThrowBoxToTrashBin();
  }
}

Routine Restocker::PlaceBoxToRack() {
  for (int tries = 0; tries < kRetries; ++tries) {
    if (!m_Box || !CheckForAvailableRackSlotToPlaceBox()) break;
    const Ref<RackSlot> rack = m_TargetRackSlot;
    co_await GoTo(rack->InteractionPosition(), rack->InteractionRotation());
    // The reach is tested along with the room, because the rack may have been moved or filled
    // during the walk.
    if (Usable(rack.Get()) && glm::distance(Object().Position(), rack->InteractionPosition()) < kRackReach &&
        !rack->Full()) {
      PlaceBox();
      // PlaceBox has set the state to IDLE, without which this call would return at once.
      co_await TryRestocking();
      co_return;
    }
  }
  // The box stays in hand. Update takes over from here and looks for a display or a rack at
  // intervals.
  co_await GoToWaiting(RestockerState::WAITING_FOR_AVAILABLE_RACK_SLOT);
}

void Restocker::PlaceBox() {
  // Needs a held box and a valid rack target, both of which PlaceBoxToRack has just checked. The
  // reference keeps the box reachable after the member is cleared.
  Box& box = *m_Box;
  box.Object().SetLayer(m_CurrentBoxLayer);
  SetTriggers(box.Object(), false);
  Tween::KillAll(box.Object());
  m_TargetRackSlot->AddBox(box.BoxID(), box);
  box.SetRacked(true);
  m_Box = nullptr;
  SetCarryingBox(false);
  m_State = RestockerState::IDLE;
  Release();
  Log::Info("Restocker ", m_RestockerID, " puts a box back");
}

void Restocker::DiscardBox() {
  if (!m_Box) return;
  Box& box = *m_Box;
  // The inventory must get the record before the despawn, because Box::OnDespawn replaces it with
  // a fresh one that the stock does not know.
  if (auto* inventory = InventoryManager::Find()) inventory->RemoveBox(box.Data());
  Pool::Despawn(box);
  box.Object().SetLayer(m_CurrentBoxLayer);
  box.ResetBox();
  m_Box = nullptr;
  SetCarryingBox(false);
}

Routine Restocker::ThrowBoxToTrashBin() {
  FurnitureManager* furniture = FurnitureManager::Find();
  const Ref<SceneObject> bin = furniture ? furniture->TrashBin : Ref<SceneObject>();
  // Without a bin the box is discarded on the spot, so the restocker does not get stuck with it.
  if (bin) {
    co_await MoveTo(bin->Position());
    co_await RotateTo(bin->Rotation());
  }
  Log::Info("Restocker ", m_RestockerID, " throws an empty box away");
  DiscardBox();
  m_State = RestockerState::IDLE;
  Release();
  co_await TryRestocking();
}

// Waiting.

Routine Restocker::GoToWaiting(RestockerState state) {
  EmployeeManager* roster = EmployeeManager::Find();
  // A restocker without a spawn point waits where it stands.
  if (SceneObject* spot = roster ? roster->GetSpawnPosition(m_RestockerID) : nullptr) {
    co_await GoTo(spot->Position(), spot->Rotation());
  }
  // Set only after the walk, together with the check flag, so Update does not begin a new job
  // halfway. Only an idle restocker gives up its reservation here; a waiting one may still need
  // its product.
  m_State = state;
  if (state == RestockerState::IDLE) Release();
  m_CheckTasks = true;
}

Routine Restocker::TryRestockingWhileWaitingForEmptyRack() {
  for (int tries = 0; tries < kRetries && GetAvailableDisplaySlotToRestock(); ++tries) {
    m_CheckTasks = false;
    const Ref<DisplaySlot> slot = m_TargetDisplaySlot;
    co_await GoTo(StandingPoint(*slot), slot->InteractionRotation());
    if (Usable(slot.Get()) && !slot->Full()) {
      co_await PerformRestocking();
      co_return;
    }
  }
  // Tries the racks or the bin when no display could be filled, which leads back to waiting if the
  // racks are still full.
  co_await DropBox();
}

// Walking.

Routine Restocker::GoTo(Vec3 target, Quat rotation) {
  co_await MoveTo(target);
  co_await RotateTo(rotation);
}

Routine Restocker::MoveTo(Vec3 target) {
  if (!m_Agent) co_return;
  m_Agent->SetDestination(target);
  GiveWay manners(*m_Agent);
  // Arrival is measured to the agent's own destination, which can differ from the requested
  // target. Being detained keeps the loop alive even within the stopping distance.
  while (manners.Detained() ||
         glm::distance(Object().Position(), m_Agent->Destination()) > m_Agent->StoppingDistance()) {
    manners.Update(target);
    const Vec3 velocity = m_Agent->Velocity();
    // Height is ignored so the figure stays upright, and a near-zero velocity is skipped because
    // it gives no direction to look in.
    if (glm::length(Vec3(velocity.x, 0, velocity.z)) > 1e-4f) {
      const Quat look = LookRotation(Vec3(velocity.x, 0, velocity.z));
      // A frame of 0.02 s at smoothness 5 covers a tenth of the remaining turn. The limit of 1
      // prevents overshooting in frames longer than 0.2 s.
      Object().SetRotation(Slerp(Object().Rotation(), look, std::min(1.f, Time::Delta() * m_RotationSmoothness)));
    }
    co_await Seconds(0);
  }
}

Routine Restocker::RotateTo(Quat rotation) {
  Tween::Rotate(Object(), rotation, m_RotatingTime);
  co_await Seconds(m_RotatingTime);
}

// Its life.

void Restocker::DropTheBox() {
  // Routines stop first, or a suspended one could resume and use the box that is about to go.
  StopRoutines();
  Release();
  DiscardBox();
  if (m_Agent) m_Agent->Stop();
  m_State = RestockerState::IDLE;
  m_CheckTasks = true;
}

void Restocker::OnDespawn() {
  // Release needs the product ID that ResetTargets clears, so the order matters.
  Release();
  m_Box = nullptr;
  SetCarryingBox(false);
  ResetTargets();
  m_State = RestockerState::IDLE;
  m_CheckTasks = true;
}

}  // namespace aisle
