#pragma once

#include "core/singleton.h"

namespace aisle {

/// Counts the steps of the first day's tutorial, in the saved onboarding record.
class OnboardingManager : public Singleton<OnboardingManager> {
 public:
  enum : int {
    OrderGoods, PickUpBoxes, PlaceProducts, TrashBin, SetPrice, OpenStore, WaitForCustomer, InteractCheckout, Scan,
    TakePayment, CollectChange, ApproveCheckout, WaitForSecondCustomer, CompleteScanning, TakeCreditCard,
    InteractWithCardReader, EnterExactTotal, ApproveCardReader, StepCount
  };

  /// Set by the scene: turns the whole tutorial off.
  bool SkipOnboarding = false;

  Event<> onOnboardingCompleted;

  /// The scene has a tutorial that is neither completed nor skipped.
  static bool Running();
  /// Tells the tutorial, if there is one, that a step's action has happened. It moves on only when it is at that step.
  static void Complete(int step, float waitForNextStep = 0);

  int Step() const;
  void SetStep(int step);
  bool Completed() const { return Step() >= StepCount; }
  void NextStep(float waitForNextStep, bool calledFromLoad = false);

 private:
  void Start() override;
  void FinishStep(int step);
};

}  // namespace aisle
