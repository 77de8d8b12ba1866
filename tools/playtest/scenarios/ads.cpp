/*
 * Plays through the moments at which the game shows ads, with the "close ads" reflex off so that
 * the scenario itself decides when each one closes. Most steps share a pattern: wait until an ad
 * has loaded, do what triggers it, wait for the stage to fill the screen, close it, then check the
 * balance, panel or cover it should have changed. The order matters, since some steps rely on an
 * ad that has just closed, on how often the menu has opened, or on the scene the step before ended
 * in.
 */
#include "content/screens/ads/ad_panels.h"
#include "content/screens/ads/house_ads.h"
#include "core/save/save_manager.h"
#include "customers/checkout/checkout.h"
#include "customers/checkout/checkout_interaction.h"
#include "goods/computer/computer.h"
#include "goods/computer/computer_interaction.h"
#include "goods/displays/display.h"
#include "goods/displays/display_interaction.h"
#include "goods/displays/display_manager.h"
#include "player/interaction/player_interaction.h"
#include "playtest/goods/shop_hands.h"
#include "playtest/shopper/shopper.h"
#include "services/ads/ad_placements.h"
#include "services/ads/ads_manager.h"
#include "services/extras/app_extras.h"
#include "services/quality/memory_advisor.h"

namespace aisle::playtest {
namespace {

constexpr float kAdLoadSeconds = 3;
// Half a second beyond the five seconds that earn the reward, so that the check does not fall
// right on the boundary.
constexpr float kRewardSeconds = 5.5f;

// Looks the stage up anew on each call, so the waits that use it keep no reference of their own
// from one poll to the next.
HouseAdStage& Stage(Driver& play) { return play.Find<HouseAdStage>(); }
float Balance() { return SaveManager::Find()->Progression->Money; }

void AwaitAd(Driver& play, std::string_view what) {
  play.WaitUntil(what, [&] { return Stage(play).FullScreenOpen(); }, kAdLoadSeconds);
}

void CloseAd(Driver& play) {
  play.Tap(Stage(play).closeButton);
  // Returns once the stage has given the screen back, so that a caller can go on to tap what the
  // ad covered.
  play.WaitUntil("the ad is closed", [&] { return !Stage(play).FullScreenOpen(); }, 1);
}

/// The loading scene asks for an interstitial on the way: close it if it came.
void CloseAnyAd(Driver& play) {
  // Unlike AwaitAd this demands nothing: when no ad comes within the second, the scenario simply
  // goes on.
  play.WaitAtMost(1, [&] { return Stage(play).FullScreenOpen(); });
  if (Stage(play).FullScreenOpen()) CloseAd(play);
}

/// Loaded again after the last one closed.
void AwaitLoaded(Driver& play, std::shared_ptr<FullScreenAd> AdsManager::*slot) {
  // The slot is a pointer to a member, so one helper serves both the rewarded ad and the
  // interstitial. It is read again at each poll, because the manager's pointer may be empty or
  // replaced between two ads.
  play.WaitUntil("the next ad has loaded", [&] {
    const auto& ad = AdsManager::Instance().*slot;
    return ad && ad->CanShow();
  }, kAdLoadSeconds);
}

void AnswerConsent(Driver& play) {
  play.Say("the consent form asks once, and remembers");
  play.WaitUntil("the consent form shows", [&] { return Stage(play).consent->IsActive(); }, 5);
  play.Photograph("ads-consent");
  play.TapText("Personalised ads", Stage(play).consent.Get());
}

void FreeCash(Driver& play) {
  play.Say("free cash on the menu: skipped, then watched to its end");
  AwaitLoaded(play, &AdsManager::rewardedAd);
  // Taken once for both halves. With 250 at the start, the skipped ad must leave 250 and the
  // watched one must then make it 1250.
  const float before = Balance();
  play.TapText("Free cash");
  AwaitAd(play, "the rewarded ad shows");
  CloseAd(play);
  // No tolerance here: an ad closed early must not change the balance at all.
  play.ExpectNear(Balance(), before, 0, "the balance after a rewarded ad closed early");

  AwaitLoaded(play, &AdsManager::rewardedAd);
  play.TapText("Free cash");
  AwaitAd(play, "the rewarded ad shows");
  play.Wait(2);
  play.Photograph("ads-rewarded");
  // The rest of the 5.5 seconds after the 2 before the photograph, which therefore shows the ad
  // with its reward still to come.
  play.Wait(kRewardSeconds - 2);
  play.Expect(Stage(play).RewardEarned(), "the reward is earned after five seconds");
  play.Photograph("ads-rewarded-earned");
  CloseAd(play);
  play.ExpectNear(Balance(), before + 1000, 0.001, "free cash adds its thousand to the balance");
}

/// Just after a full-screen ad has closed.
void AppOpen(Driver& play) {
  play.Say("the app-open ad waits three seconds after a full-screen ad, and then shows with its panel");
  // The window loses the focus and gets it back, as when the player switches to another app and returns.
  play.SetFocus(false);
  play.SetFocus(true);
  // Gives an ad that slips past the gate time to appear, since a check made at once could miss it.
  play.Wait(1);
  play.Expect(!Stage(play).FullScreenOpen(), "no app-open ad within three seconds of an interstitial");
  // With the second above, at least four seconds have passed since the last ad closed. That is
  // beyond the three-second gate, so the next return to the window has to bring the ad.
  play.Wait(3);
  play.SetFocus(false);
  play.SetFocus(true);
  AwaitAd(play, "the app-open ad shows on the return");
  play.Photograph("ads-app-open");
  CloseAd(play);
  const auto* holder = AppopenManager::Instance();
  play.Expect(holder->PausePanel && holder->PausePanel->IsActive(), "the welcome-back panel covers the game");
  play.Photograph("ads-app-open-panel");
  // Nothing is tapped here: the panel has to go by itself within four seconds.
  play.WaitUntil("the welcome-back panel goes", [&] { return !holder->PausePanel->IsActive(); }, 4);
}

void RewardButton(Driver& play, Shopper& me) {
  play.Say("the reward button comes after 100 s of play, and pays 200 for a watched ad");
  auto& reward = play.Find<RewardedAdButton>();
  SceneObject& button = reward.rewardAdButton->Object();
  // The limit comes from the button's own delay plus five seconds of slack, so a delay of 100
  // allows 105 and a changed delay needs no change here.
  play.WaitUntil("the reward button shows", [&] { return button.IsActive(); }, reward.timeToShowAd + 5);
  play.Photograph("ads-hud");
  AwaitLoaded(play, &AdsManager::rewardedAd);
  const float before = Balance();
  play.Tap(button);
  AwaitAd(play, "the rewarded ad shows");
  CloseAd(play);
  // The button must survive the skipped ad, because the second half taps the same one again.
  play.Expect(button.IsActive(), "the button stays after an ad closed early");
  AwaitLoaded(play, &AdsManager::rewardedAd);
  play.Tap(button);
  AwaitAd(play, "the rewarded ad shows");
  play.Wait(kRewardSeconds);
  CloseAd(play);
  play.ExpectNear(Balance(), before + RewardedAdButton::kReward, 0.001, "the balance after the reward");
  play.Expect(!button.IsActive(), "the button hides after a reward");
  me.WaitUntilFree();
}

void ComputerBreak(Driver& play, Shopper& me) {
  play.Say("an interstitial a second after the computer opens, behind its ad-break cover");
  AwaitLoaded(play, &AdsManager::interstitialAd);
  auto& computer = play.Find<Computer>();
  me.Use(computer);
  // Checked straight after the computer is used, before the wait for the ad: the cover has to be
  // up first.
  play.Expect(computer.AD_Loading_Screen && computer.AD_Loading_Screen->IsActive(), "the ad-break cover shows");
  AwaitAd(play, "the computer's interstitial shows");
  play.Photograph("ads-interstitial");
  CloseAd(play);
  play.WaitUntil("the ad-break cover goes", [&] { return !computer.AD_Loading_Screen->IsActive(); }, 2);
  // The computer is still open after its ad, so it is left here before the next step needs the
  // player free to walk.
  me.Press(InputActionID::CANCEL);
  me.WaitUntilFree();
}

/// Closes the interstitial that comes a second after the cover shows, and waits for the cover to go.
void AwaitBreak(Driver& play, const Ref<SceneObject>& cover, std::string_view what) {
  // There is no wait before this check, so call this when the cover is already up, soon after the
  // action that triggers it.
  play.Expect(cover && cover->IsActive(), "the ad-break cover shows");
  AwaitAd(play, what);
  CloseAd(play);
  play.WaitUntil("the ad-break cover goes", [&] { return !cover->IsActive(); }, 3);
}

void MoreBreaks(Driver& play, Shopper& me) {
  play.Say("an interstitial after a display is set down");
  AwaitLoaded(play, &AdsManager::interstitialAd);
  constexpr Vec3 kFreeFloor{3.2f, 0, 4.6f};    // Open floor in the starting shop.
  constexpr Vec3 kStandInShop{3.2f, 0, 2.2f};  // Looking at it.
  me.WalkTo(kStandInShop);
  me.HoldUse(*DisplayManager::Find()->Displays()[0]);
  me.WalkTo(kStandInShop);
  me.AimAt(kFreeFloor);
  play.Wait(0.6f);
  me.Press(InputActionID::USE);
  play.WaitUntil("the display is set down", [] { return !PlayerInteraction::Find()->InInteraction(); }, 3);
  // Half a second falls within the second between the cover and its ad, so the photograph shows
  // the cover alone.
  play.Wait(0.5f);
  play.Photograph("ads-break-cover");
  AwaitBreak(play, play.Find<DisplayInteraction>().AD_Loading_Screen, "the placed display's interstitial shows");

  play.Say("an interstitial after the computer is put down");
  AwaitLoaded(play, &AdsManager::interstitialAd);
  MoveTheComputer(play, me);
  AwaitBreak(play, play.Find<ComputerInteraction>().AD_Loading_Screen, "the placed computer's interstitial shows");
}

/// The tutorial keeps the counter shut until its step: this runs in a game whose tutorial is over.
void CounterBreak(Driver& play, Shopper& me) {
  play.Say("an interstitial on leaving the counter");
  AwaitLoaded(play, &AdsManager::interstitialAd);
  auto& counter = play.Find<Checkout>();
  // From the cashier's side, as a person works it.
  me.WalkTo(counter.Object().ToWorld({0.2f, 0, 1.6f}));
  // Both points are given in the counter's own space and turned into world space, so they hold
  // wherever the counter stands and whichever way it faces.
  me.AimAt(counter.Object().ToWorld({0.3f, 0.95f, 0}));
  me.Use(counter);
  // Cancel means leaving the counter only once its view is up, so the press below has to wait for
  // that.
  play.WaitUntil("the counter's view shows", [&] { return counter.InInteraction(); }, 3);
  me.Press(InputActionID::CANCEL);
  AwaitBreak(play, play.Find<CheckoutInteraction>().AD_Loading_Screen, "the counter's interstitial shows");
  me.WaitUntilFree();
}

void PauseBanner(Driver& play, Shopper& me) {
  play.Say("the pause menu shows the rectangle banner beside it, and hides the HUD's while open");
  me.Pause();
  play.Wait(0.5f);
  play.Expect(AdsManager::Instance().rectBannerView->Visible(), "the rectangle banner shows");
  play.Photograph("ads-pause-rectangle");
  me.Resume();
  // Opening the menu was given half a second, but closing it gets none: the banner must be hidden
  // by the time Resume returns.
  play.Expect(!AdsManager::Instance().rectBannerView->Visible(), "the rectangle banner hides with the menu");
}

void RateUsPanel(Driver& play, Shopper& me) {
  play.Say("the rate-us panel shows the second time the menu opens");
  // A new game erased the count: this is the first opening since. The way there goes through the loading scene.
  AwaitLoaded(play, &AdsManager::interstitialAd);
  me.LeaveToMainMenu();
  AwaitAd(play, "the loading scene's interstitial on the way to the menu");
  CloseAd(play);
  play.Expect(!play.Find<RateUs>().ratePanel->IsActive(), "the rate-us panel waits for the second opening");
  play.TapText("Continue");
  CloseAnyAd(play);
  play.WaitForScene("Main Scene");
  me.LeaveToMainMenu();
  CloseAnyAd(play);
  // Looked up again after the trip through the store, as the menu has been opened anew since the
  // first check.
  auto& rate = play.Find<RateUs>();
  play.Expect(rate.ratePanel->IsActive(), "the rate-us panel shows");
  // The list counts from zero, so index 3 is the fourth star and must give a mark of 4.
  play.Tap(rate.buttonsList[3]);
  play.Expect(rate.rateMark == 4, "four stars are chosen");
  play.Photograph("ads-rate-us");
  play.Tap(rate.rateButton);
  play.Expect(!rate.ratePanel->IsActive(), "the panel closes");
}

void LowMemory(Driver& play) {
  play.Say("the low-memory dialog stays away on this machine");
  auto& dialog = play.Find<Tarnwick::Quality::MemoryAdvisorDialog>();
  play.Expect(!dialog.panel->IsActive(), "no low-memory dialog on a healthy machine");
  play.Expect(Tarnwick::Quality::MemoryAdvisor::Instance().GetMemoryState(true) !=
                  Tarnwick::Quality::MemoryAdvisor::MemoryState::Critical,
              "this machine's memory is not critical");
  // Shown by hand for the photograph alone, and hidden again so that it does not cover the menu
  // for the steps that follow.
  dialog.panel->SetActive(true);
  play.Photograph("ads-low-memory");
  dialog.panel->SetActive(false);
}

/// Posed: no scene of the game starts with the splash, and nothing asks for the top-left banner.
void Splash(Driver& play) {
  play.Say("the splash fills its bar and opens the menu; the top-left banner has that corner to itself");
  auto& ads = AdsManager::Instance();
  // Clears the other banners first, so that the one shown below is alone on the screen.
  ads.HideAllBannerAds();
  BuildAdSplash(Scenes::Root());
  ads.ShowRemoteBanner();
  const auto& splash = play.Find<LoadingAdSplash>();
  // Catches the splash halfway, because a full bar opens the menu and the photograph has to be
  // taken before that.
  play.WaitUntil("the bar is half full", [&] { return splash.slider->Value() >= 50; }, 3);
  play.Expect(ads.RemotebannerView->Visible(), "the top-left banner shows");
  play.Photograph("ads-splash");
  ads.HideRemoteBannerTop();
  play.WaitForScene("Main Menu");
}

void PlayAds(Driver& play) {
  play.SetReflex("close ads", false);
  Shopper me(play);
  play.Boot();
  AnswerConsent(play);
  play.WaitForScene("Main Menu");
  play.Wait(2);
  play.Expect(AdsManager::Instance().adaptivebannerView->Visible(), "the menu shows its banner");
  play.Photograph("ads-menu-banner");

  play.Say("an interstitial while the store loads");
  AwaitLoaded(play, &AdsManager::interstitialAd);
  play.TapText("New game");
  if (FindCaptioned("Start over")) play.TapText("Start over");
  AwaitAd(play, "the loading scene's interstitial shows");
  CloseAd(play);
  play.WaitForScene("Main Scene");
  // Has to come right after the loading scene's ad, whose closing starts the three seconds that
  // this step measures.
  AppOpen(play);
  RewardButton(play, me);
  ComputerBreak(play, me);
  MoreBreaks(play, me);
  PauseBanner(play, me);
  RateUsPanel(play, me);
  // The free cash button is on the main menu, which is where the rate-us step leaves the game.
  FreeCash(play);
  LowMemory(play);

  play.Say("a restart asks for consent no more");
  play.Restart();
  play.WaitForScene("Main Menu");
  play.Wait(1);
  play.Expect(!Stage(play).consent->IsActive(), "the consent form stays away");

  // The reflex is back on while the second game starts, so that ads on the way are closed without
  // a script. It goes off again before the counter's ad, which that step closes itself.
  play.SetReflex("close ads", true);
  me.StartNewGame();
  play.SetReflex("close ads", false);
  CounterBreak(play, me);
  // Comes last because it builds the splash over the running store and ends in the main menu.
  Splash(play);
}

const Register<Scenario> kAds({.name = "ads",
                               .summary = "consent, free cash, the reward button, an early close, the interstitial at each of its "
                                          "moments, the app-open ad and its gate, banners, rate-us and the splash",
                               .play = PlayAds,
                               .inGallery = true});

}  // namespace
}  // namespace aisle::playtest
