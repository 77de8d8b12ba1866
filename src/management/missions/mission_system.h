#pragma once

#include "platform/scene.h"

namespace aisle {

class Text;

/// A record of mission progress that nothing keeps: the missions read their progress from the counts that others keep.
struct MissionData {
  std::string Version;
  int32_t CheckoutsPerformed = 0;
  int32_t LicensePurchased = 0;
};

/// After the tutorial, four goals, one at a time: checkouts, licences, a display, store sections. Their progress is
/// read from the counts that others keep, so that nothing of it is lost or counted twice.
class MissionSystem : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> m_CheckoutObjectiveCanvas;
  Ref<Text> m_CheckoutObjectiveCounter;
  int m_CheckoutObjectiveGoal = 10;
  Ref<SceneObject> m_ShelfObjectiveCanvas;
  Ref<Text> m_ShelfObjectiveCounter;
  int m_ShelfObjectiveGoal = 1;
  Ref<SceneObject> m_LicenseObjectiveCanvas;
  Ref<Text> m_LicenseObjectiveCounter;
  int m_LicenseObjectiveGoal = 1;
  Ref<SceneObject> m_SecitonObjectiveCanvas;
  Ref<Text> m_SecitonObjectiveCounter;
  int m_SecitonObjectiveGoal = 1;
  Color m_CompletedObjectiveTextColor;
  float m_CompletedObjectiveLifetime = 2;  ///< Real seconds.

  bool CompletedCheckoutObjective() const;
  bool CompletedLicenseObjective() const;
  bool CompletedShelfObjective() const;
  bool CompletedSectionObjective() const;

  void LookForNewObjective();
  void OnCheckoutCompleted();
  void OnLicensePurchased(int);
  void OnShelfObjectiveCompleted();
  /// Called with the new number of store sections, by whoever sells them.
  void OnSectionPurchased(int);
  bool CheckIfObjectiveCompleted(int goal, int current, Text& counterText);
  void OnObjectiveCompleted();

 private:
  void Start() override;

  static int CompletedCheckouts();
  static int UnlockedLicenses();
  static int SectionsBought();

  Subscription m_Goal;
  Subscription m_WaitForTutorial;
};

}  // namespace aisle
