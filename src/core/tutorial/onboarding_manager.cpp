#include "core/tutorial/onboarding_manager.h"

#include "core/day/day_cycle_manager.h"
#include "core/notices/warning_screen.h"
#include "core/save/save_manager.h"
#include "core/sound/pro_musicmanager.h"
#include "core/store/store_status.h"
#include "platform/ui/canvas.h"
#include "player/controller/player_controller.h"

namespace aisle {
namespace {

constexpr float kWaitAfterLoad = 2;
constexpr float kCustomerCheckInterval = 2;
constexpr int kExpensesDay = 2;

void Show(const OnboardingManager::Indicators& indicators, bool show) {
  for (const auto& indicator : indicators) indicator->SetActive(show);
}

void Show(WarningScreen* screen) {
  if (screen) screen->SetShow(true);
}

OnboardingContaioner& Record() { return *SaveManager::Instance()->Onboarding; }
bool StoreIsOpen() { return StoreStatus::Instance()->IsOpen(); }

}  // namespace

bool OnboardingManager::Running() {
  const auto* tutorial = Find();
  return tutorial && !tutorial->Completed() && !tutorial->SkipOnboarding;
}

void OnboardingManager::Complete(int step, float waitForNextStep) {
  if (auto* tutorial = Find(); tutorial && tutorial->Step() == step) tutorial->NextStep(waitForNextStep);
}

int OnboardingManager::Step() const { return Record().Step; }
void OnboardingManager::SetStep(int step) { Record().Step = step; }
bool OnboardingManager::Lights() const { return Record().LightsTutorial; }
void OnboardingManager::SetLights(bool dismissed) { Record().LightsTutorial = dismissed; }
bool OnboardingManager::OverChange() const { return Record().OverChange; }
void OnboardingManager::SetOverChange(bool shown) { Record().OverChange = shown; }

OnboardingManager::Indicators& OnboardingManager::IndicatorsOf(int step) {
  const std::array<Indicators*, StepCount> steps{&m_OrderGoodsStep,
                                                 &m_PickUpBoxesStep,
                                                 &m_PlaceProductsStep,
                                                 &m_TrashBinStep,
                                                 &m_SetPriceStep,
                                                 &m_OpenStoreStep,
                                                 &m_WaitForCustomerStep,
                                                 &m_InteractCheckoutStep,
                                                 &m_ScanStep,
                                                 &m_TakePaymentStep,
                                                 &m_CollectChangeStep,
                                                 &m_ApproveChecoputStep,
                                                 &m_WaitForSecondCustomerStep,
                                                 &m_CompleteScanningStep,
                                                 &m_TakeCreditCardStep,
                                                 &m_InteractWithCardReaderStep,
                                                 &m_EnterExactTotalStep,
                                                 &m_ApproveCardReaderStep};
  return *steps[step];
}

void OnboardingManager::Start() {
  if (auto* music = ProMusicmanager::Instance()) music->PlayStoreMusic();
  auto& clock = *DayCycleManager::Instance();
  clock.OnStartedNewDay.Add(this, &OnboardingManager::NewDayStarted).While(ThisEnabling());
  clock.OnFullHour.Add(this, &OnboardingManager::CheckLightsTime).While(ThisEnabling());

  if (Running()) {
    if (Step() <= OrderGoods) ShowStartCam();
    Resume();
  } else if (StoreIsOpen()) {
    if (m_Customers) m_Customers->SetCanSpawnCustomer(true);
    clock.StartDayCycle();
  }
}

/// No sale outlasts a load or a night, so the lessons at the counter begin again with the first customer. A load and a
/// new morning both find the store closed, and nobody would come: then the lessons go back to opening it.
void OnboardingManager::Resume() {
  Show(IndicatorsOf(Step()), false);
  SetStep(std::min<int>(Step(), WaitForCustomer));
  if (Step() == WaitForCustomer && !StoreIsOpen()) SetStep(OpenStore);
  NextStep(kWaitAfterLoad, /*calledFromLoad=*/true);
}

void OnboardingManager::NextStep(float waitForNextStep, bool calledFromLoad) {
  if (SkipOnboarding) return;
  if (!calledFromLoad) {
    const int finished = Step();
    SetStep(finished + 1);
    FinishStep(finished);
  }
  if (Step() == SetPrice && m_SetPriceIndicator) StartRoutine(FollowPriceTag());
  // An earlier wait would show this step a second time, and send its customer twice.
  m_PendingStep.Stop();
  m_ScriptedCustomer.Stop();
  m_PendingStep = CallAfter(waitForNextStep, [this] { ShowCurrentStep(); });
}

void OnboardingManager::ShowCurrentStep() {
  const int step = Step();
  if (Completed()) return;
  if (step == OpenStore && StoreIsOpen()) return NextStep(0);
  if (m_Customers && (step == WaitForCustomer || step == WaitForSecondCustomer)) {
    m_ScriptedCustomer = StartRoutine(SendScriptedCustomer(step));
  }
  Show(IndicatorsOf(step), true);
}

void OnboardingManager::FinishStep(int step) {
  if (step < StepCount) Show(IndicatorsOf(step), false);
  if (step == ApproveCheckout) DayCycleManager::Instance()->StartDayCycle();
  if (step == ApproveCardReader) onOnboardingCompleted();
}

Routine OnboardingManager::OpeningShot() {
  if (!StartCutCamera) co_return;
  const auto showGame = [this](bool show) {
    for (const auto& canvas : Hides) canvas->SetEnabled(show);
    PlayerController::Instance()->EnableController(show, show);
    StartCutCamera->SetActive(!show);
  };
  Time::SetScale(1);
  showGame(false);
  co_await Seconds(kOpeningShotSeconds);
  showGame(true);
  Show(m_WelcomeScreen);
}

/// The tag may be carried off with its display, or lose its product, before its price is set.
Routine OnboardingManager::FollowPriceTag() {
  Ref<SceneObject> tag;
  while (Step() == SetPrice) {
    if (!tag || !tag->IsActive()) tag = m_PickFilledPriceTag();
    m_SetPriceIndicator->SetActive(tag != nullptr);
    if (tag) m_SetPriceIndicator->SetPosition(tag->Position() + tag->Rotation() * m_SetPriceIndicatorOffset);
    co_await NextFrame();
  }
  m_SetPriceIndicator->SetActive(false);
}

/// One who met a closed door or bought nothing is replaced: late in the day nobody else would come.
Routine OnboardingManager::SendScriptedCustomer(int step) {
  m_Customers->SpawnCustomer(m_FirstCustomerPosition->Position());
  if (step == WaitForCustomer) m_Customers->SetCanSpawnCustomer(true);
  while (true) {
    co_await Seconds(kCustomerCheckInterval);
    if (StoreIsOpen() && !m_Customers->AnyCustomers()) m_Customers->SpawnCustomer(m_FirstCustomerPosition->Position());
  }
}

void OnboardingManager::NewDayStarted() {
  if (Running() && Step() >= WaitForCustomer) Resume();
  if (DayCycleManager::Instance()->CurrentDay() == kExpensesDay) Show(m_ExpensesScreen);
}

/// The hint belongs to the evening: one left up overnight goes with the next morning's first hour, and comes back in
/// the evening, until it is dismissed.
void OnboardingManager::CheckLightsTime() {
  if (Lights()) return;
  const bool evening = DayCycleManager::Instance()->HasReached(m_TimeToShowLightsTutorial, m_AM);
  if (evening != m_ShowingLightsTutorial) ShowLightsHint(evening);
}

void OnboardingManager::ShowLightsTutorial(bool show) {
  ShowLightsHint(show);
  if (!show) SetLights(true);
}

void OnboardingManager::ShowLightsHint(bool show) {
  // The hint is its first two objects: the card and the pointer at the switch.
  for (size_t i = 0; i < std::min<size_t>(m_LightsTutorial.size(), 2); ++i) m_LightsTutorial[i]->SetActive(show);
  m_ShowingLightsTutorial = show;
}

void OnboardingManager::ShowOverChangeWarning() {
  SetOverChange(true);
  CallAfter(
      m_DelayToShowOverChangeScreen, [this] { Show(m_OverChangeScreen); }, Clock::Real);
}

}  // namespace aisle
