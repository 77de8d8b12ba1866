#pragma once

#include "core/singleton.h"

namespace aisle {

class Canvas;
class WarningScreen;

/// What the tutorial asks of whoever sends the customers.
class CustomerSource {
 public:
  virtual ~CustomerSource() = default;
  virtual void SpawnCustomer(Vec3 position) = 0;
  virtual void SetCanSpawnCustomer(bool can) = 0;
  virtual bool AnyCustomers() const = 0;
};

/// Leads through the first day step by step, and shows the few lessons that come later. The step is saved.
class OnboardingManager : public Singleton<OnboardingManager> {
 public:
  // clang-format off
  enum : int {
    OrderGoods, PickUpBoxes, PlaceProducts, TrashBin, SetPrice, OpenStore, WaitForCustomer, InteractCheckout, Scan,
    TakePayment, CollectChange, ApproveCheckout, WaitForSecondCustomer, CompleteScanning, TakeCreditCard,
    InteractWithCardReader, EnterExactTotal, ApproveCardReader, StepCount
  };
  // clang-format on
  using Indicators = std::vector<Ref<SceneObject>>;

  static constexpr float kOpeningShotSeconds = 4;

  // Set by the scene, which may leave any of them out.
  bool SkipOnboarding = false;  ///< Turns all the steps off.
  Indicators m_OrderGoodsStep, m_PickUpBoxesStep, m_PlaceProductsStep, m_TrashBinStep, m_SetPriceStep, m_OpenStoreStep,
      m_WaitForCustomerStep, m_InteractCheckoutStep, m_ScanStep, m_TakePaymentStep, m_CollectChangeStep,
      m_ApproveChecoputStep, m_WaitForSecondCustomerStep, m_CompleteScanningStep, m_TakeCreditCardStep,
      m_InteractWithCardReaderStep, m_EnterExactTotalStep, m_ApproveCardReaderStep;
  Ref<CustomerSource> m_Customers;
  Ref<SceneObject> m_FirstCustomerPosition;
  std::function<SceneObject*()> m_PickFilledPriceTag;  ///< Null while no slot is filled.
  Ref<SceneObject> m_SetPriceIndicator;                ///< Active only while it has a tag to stand at.
  Vec3 m_SetPriceIndicatorOffset{};                    ///< Along the tag's own axes.
  Indicators m_LightsTutorial;
  int m_TimeToShowLightsTutorial = 7;  ///< On the 12-hour clock; noon counts as 0.
  bool m_AM = false;
  Ref<WarningScreen> m_WelcomeScreen;
  Ref<WarningScreen> m_ExpensesScreen;
  Ref<WarningScreen> m_OverChangeScreen;
  Ref<SceneObject> StartCutCamera;
  std::vector<Ref<Canvas>> Hides;
  float m_DelayToShowOverChangeScreen = 0.5f;  ///< Real seconds.

  Event<> onOnboardingCompleted;

  /// The scene has a tutorial that is neither completed nor skipped.
  static bool Running();
  /// Tells the tutorial, if there is one, that a step's action has happened. It moves on only when it is at that step.
  static void Complete(int step, float waitForNextStep = 0);

  int Step() const;
  void SetStep(int step);
  bool Completed() const { return Step() >= StepCount; }
  Indicators& IndicatorsOf(int step);
  void NextStep(float waitForNextStep, bool calledFromLoad = false);
  void ShowStartCam() { StartRoutine(OpeningShot()); }

  /// The lights hint was dismissed.
  bool Lights() const;
  void SetLights(bool dismissed);
  bool ShowingLights() const { return m_ShowingLightsTutorial; }
  /// False dismisses the hint for good.
  void ShowLightsTutorial(bool show);

  /// The warning about too much change was shown.
  bool OverChange() const;
  void SetOverChange(bool shown);
  void ShowOverChangeWarning();

 private:
  void Start() override;

  void Resume();
  void ShowCurrentStep();
  void FinishStep(int step);
  Routine OpeningShot();
  Routine FollowPriceTag();
  Routine SendScriptedCustomer(int step);
  void NewDayStarted();
  void CheckLightsTime();
  void ShowLightsHint(bool show);

  TaskHandle m_PendingStep;
  TaskHandle m_ScriptedCustomer;
  bool m_ShowingLightsTutorial = false;
};

}  // namespace aisle
