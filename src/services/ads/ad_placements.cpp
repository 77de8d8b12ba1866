/*
 * Lets scene objects ask AdsManager for banners as they are switched on and off, and fills the
 * loading bar that leads to the next scene. The Showad methods test the connection first and
 * switch their own object off when offline, while each CloseAd goes straight to the matching hide
 * call. The splash runs as a routine in which the slider's value decides when the scene loads.
 */
#include "services/ads/ad_placements.h"

#include "platform/preferences.h"
#include "platform/services/device.h"
#include "services/ads/ads_manager.h"

namespace aisle {
namespace {

void NoInternet(Component& component) {
  Log::Info("No Internet");
  component.Object().SetActive(false);
}

}  // namespace

bool AdsReachable() {
  const auto* network = AdNetwork::Get();
  if (network && !network->NeedsNetwork()) return true;
  const auto* device = Device::Get();
  return device && device->NetworkReachability() != Reachability::NotReachable;
}

void ShowAdaptiveBanner::OnEnable() { AdsManager::Instance().ShowSdkAdaptiveBannerTop(); }
void ShowAdaptiveBanner::OnDisable() { AdsManager::Instance().HideAdaptiveBannerTop(); }
void ShowAdaptiveBanner::Showad() {
  if (!AdsReachable()) {
    AdsManager::Instance().HideAllBannerAds();
    return NoInternet(*this);
  }
  AdsManager::Instance().ShowSdkAdaptiveBannerTop();
}
void ShowAdaptiveBanner::CloseAd() { AdsManager::Instance().HideAdaptiveBannerTop(); }

void ShowRectBanner::OnEnable() {
  // Delayed out of OnEnable, on the real clock so that a paused game does not hold it back. Showad
  // tests Live() because the component's state may have changed by then.
  CallAfter(0, [this] { Showad(); }, Clock::Real);
}
void ShowRectBanner::OnDisable() { CloseAd(); }
void ShowRectBanner::Showad() {
  if (!Live()) return;
  if (!AdsReachable()) {
    AdsManager::Instance().HideAllBannerAds();
    return NoInternet(*this);
  }
  AdsManager::Instance().ShowBannerRectangle();
}
void ShowRectBanner::CloseAd() { AdsManager::Instance().HideSdkBannerRectangle(); }

void ShowSmallBannerGamePlay::OnEnable() {
  CallAfter(0, [this] { Showad(); }, Clock::Real);
}
void ShowSmallBannerGamePlay::OnDisable() { CloseAd(); }
void ShowSmallBannerGamePlay::Showad() {
  if (!Live()) return;
  if (!AdsReachable()) {
    AdsManager::Instance().HideSdkBannerTop();
    return NoInternet(*this);
  }
  AdsManager::Instance().ShowBannerTop();
}
void ShowSmallBannerGamePlay::CloseAd() { AdsManager::Instance().HideSdkBannerTop(); }

void HideSmallBanner::OnEnable() {
  if (small_baner) small_baner->SetActive(false);
}
void HideSmallBanner::OnDisable() {
  // Only when its panel closes; not while its scene is torn down.
  const bool closed = !Enabled() || !Object().ActiveSelf();
  // In a teardown the component and its object both still have their own switches on, so closed is
  // false.
  if (small_baner && closed) small_baner->SetActive(true);
}

void HideSmallOnRect::OnDisable() { AdsManager::Instance().HideAllBannerAds(); }

void LoadingAdSplash::Start() { StartRoutine(Splash()); }

Routine LoadingAdSplash::Splash() {
  if (slider) slider->SetValue(0);
  float v = 0;
  ad = true;
  LoadingIsComplete = true;
  auto& preferences = Preferences::Get();
  while (v <= 100) {
    co_await Seconds(0.01f);
    UpdateSlider(v);
    v += 0.8f;
    // v passes 50 at 50.4, after 63 steps of 0.8. Clearing ad then stops the preferences from
    // being read again, whether or not 1stAd allowed an ad.
    if (v > 50 && ad && preferences.Load("1stimeItnrad", 0) == 1) {
      if (preferences.Load("1stAd", 0) == 1) {
        if (auto* appOpen = AppopenManager::Instance()) appOpen->ShowAdIfAvailable();
      }
      ad = false;
    }
  }
}

void LoadingAdSplash::UpdateSlider(float value) {
  if (!slider) return;
  slider->SetValue(value);
  // Read back, so that the text and the load follow what the slider holds, not what was passed in.
  const float shown = slider->Value();
  if (percentageText) percentageText->SetText(Concat(static_cast<int>(std::nearbyint(shown)), '%'));
  // On a slider that runs to 100 this is first true at 99.2, with 99% on show. Clearing the flag
  // keeps later passes from loading the scene again.
  if (shown >= 99 && LoadingIsComplete) {
    LoadScene();
    LoadingIsComplete = false;
  }
}

void LoadingAdSplash::LoadScene() { Scenes::Load(Scene_No); }

}  // namespace aisle
