// The tutorial's moments outside its steps: the opening shot of a new game and the evening's hint about the lights, and
// step 16, which passes in the tap that ends step 15. The other steps are the `tutorial` play-through's pictures; the
// welcome, bills and over-change screens are the menus'.

#include "content/art/checkout/counter_art.h"
#include "content/art/store_plan.h"
#include "core/day/day_cycle_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "customers/checkout/checkout.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

void PhotographTutorialMoments(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  auto& tutorial = play.Find<OnboardingManager>();

  play.Say("play the opening shot again, and photograph it halfway");
  tutorial.ShowStartCam();
  play.WaitUntil(
      "the opening shot runs", [&] { return tutorial.StartCutCamera->IsActive(); }, 2);
  play.Wait(OnboardingManager::kOpeningShotSeconds / 2);
  play.Photograph("tutorial-opening-shot");
  me.WaitUntilFree();

  // Taking the card opens the reader in the same tap, so step 16 passes before its card can show; here it is staged.
  play.Say("show step 16 as it would stand, at the counter, with its pointer at the card reader");
  tutorial.SetStep(OnboardingManager::InteractWithCardReader);
  tutorial.NextStep(0, /*calledFromLoad=*/true);
  play.Step();
  const SceneObject& counter = play.Find<Checkout>().Object();
  me.WalkTo(counter.ToWorld({0.2f, 0, 1.6f}));
  me.AimAt(counter.ToWorld(art::counter::kReader));
  play.Wait(0.5f);
  play.Photograph("tutorial-step-16");
  for (const auto& indicator : tutorial.IndicatorsOf(OnboardingManager::InteractWithCardReader)) {
    indicator->SetActive(false);
  }
  tutorial.SetStep(OnboardingManager::StepCount);

  play.Say("open the store and wait for the evening's hint about the lights");
  me.SetStoreOpen(true);
  const auto& clock = play.Find<DayCycleManager>();
  play.WaitUntil(
      "the lights hint shows", [&] { return tutorial.ShowingLights(); }, clock.m_DayDurationInRealtime * 60);
  me.WalkTo({plan::kLightSwitch.position.x + 0.6f, 0, 2.2f});  // Inside, facing the front wall.
  me.AimAt(plan::kLightSwitch.position);
  play.Wait(0.5f);
  play.Photograph("tutorial-lights-hint");
}

const Register<GalleryChapter> kTutorialMoments({.name = "tutorial-moments", .play = PhotographTutorialMoments});

}  // namespace
}  // namespace aisle::playtest
