#pragma once

#include "platform/scene.h"

namespace aisle {

class Animator;
class Box;
class DisplaySlot;
class NavAgent;
class RackSlot;

enum class RestockerState { IDLE, RESTOCKING, WAITING_FOR_AVAILABLE_RACK_SLOT };

/// Walks and carries: the animator's "Speed" follows the agent, and "Carrying Box" the hands.
class RestockerAnimationController : public Component {
 public:
  // Set by the template.
  Ref<NavAgent> m_Agent;
  Ref<Animator> m_Animator;

  void SetCarrying(bool carrying);

 private:
  void Update() override;
};

/// A hired worker who keeps the displays filled: it takes a box of the emptiest product from a rack, fills that
/// product's slots, and puts the box back or throws it away. Restockers share out the products through the roster.
class Restocker : public Component {
 public:
  // Seconds, unless said.
  static constexpr float m_RotationSmoothness = 5;  ///< How fast it turns to where it walks.
  static constexpr float m_RotatingTime = 0.3f;
  static constexpr float m_BoxTransitionTime = 0.3f;
  static constexpr float m_PlacingProductsInterval = 0.2f;
  static constexpr float m_TaskCheckInterval = 5;
  static constexpr float m_FullRacksWarningInterval = 20;

  // Set by the template.
  Ref<NavAgent> m_Agent;  ///< Its stopping distance decides arrival, and is below 1 m, or no rack would take a box.
  Ref<SceneObject> m_BoxHolder;
  Ref<RestockerAnimationController> m_Animation;
  float m_MinFillRateForDisplaySlotsToRestock = 0.5f;  ///< A slot at or below this share of its room wants units.

  int RestockerID() const { return m_RestockerID; }
  void SetRestockerID(int id) { m_RestockerID = id; }
  bool CarryingBox() const { return m_CarryingBox; }
  void SetCarryingBox(bool carrying);
  RestockerState State() const { return m_State; }
  int TargetProductID() const { return m_TargetProductID; }
  Box* CarriedBox() const { return m_Box; }

  /// When it is fired: it lets go of its product, its box leaves the stock, and it is as new for the next hire.
  void DropTheBox();

  bool IsDisplaySlotAvailableToRestock(const DisplaySlot& slot) const;

 private:
  void Update() override;
  void OnDespawn() override;

  Routine TryRestocking();
  Routine PickUpBox();
  Routine DisplayWalk();
  Routine PerformRestocking();
  Routine PlaceProducts();
  Routine DropBox();
  Routine PlaceBoxToRack();
  Routine ThrowBoxToTrashBin();
  Routine GoToWaiting(RestockerState state);
  Routine TryRestockingWhileWaitingForEmptyRack();
  Routine GoTo(Vec3 target, Quat rotation);
  Routine MoveTo(Vec3 target);
  Routine RotateTo(Quat rotation);

  bool GetAvailableDisplaySlotToRestock();
  bool CheckForAvailableRackSlotToTakeBox();
  bool CheckForAvailableRackSlotToPlaceBox();
  static bool IsRackSlotStillAvailable(RackSlot& slot, int productID);
  void PlaceBox();
  void ResetTargets();
  void Reserve();
  /// Only a reservation that it made itself.
  void Release();
  /// Out of the stock and back to its pool.
  void DiscardBox();
  Vec3 StandingPoint(const DisplaySlot& slot) const;

  int m_RestockerID = -1;
  int m_TargetProductID = -1;
  Ref<DisplaySlot> m_TargetDisplaySlot;
  Ref<RackSlot> m_TargetRackSlot;
  Ref<Box> m_Box;
  Layer m_CurrentBoxLayer = Layer::Default;
  bool m_CarryingBox = false;
  RestockerState m_State = RestockerState::IDLE;
  bool m_CheckTasks = true;
  bool m_Reserved = false;
  int m_PlacedUnits = 0;  ///< By the last `PlaceProducts`.
  float m_LastTaskCheckTime = 0;
  float m_LastFullRacksWarningTime = 0;
};

}  // namespace aisle
