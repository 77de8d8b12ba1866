/*
 * Passes ad requests on to whichever service the app provides, and times the cover around a break.
 * BeginAdBreak leads to ShowFullScreenAd, which sets the timer for CloseAdLoadingScreen.
 */
#include "core/ads/ad_requests.h"

#include "platform/application.h"

namespace aisle {
namespace {

constexpr float kSecondsBeforeRequest = 1;

}  // namespace

void AdRequests::Interstitial() {
  if (auto* service = App().Find<AdRequests>()) service->ShowInterstitial();
}

void AdRequests::Rewarded(const Referable& owner, std::function<void()> onEarned) {
  auto* service = App().Find<AdRequests>();
  if (!service) return;
  // The reward may come long after this call, so the closure keeps a token of the owner's life,
  // not the owner itself.
  service->ShowRewarded([life = owner.ThisLife(), onEarned = std::move(onEarned)] {
    if (life.Valid()) onEarned();
  });
}

void AdBreak::BeginAdBreak() {
  if (AD_Loading_Screen) AD_Loading_Screen->SetActive(true);
  m_Owner.CallAfter(kSecondsBeforeRequest, [this] { ShowFullScreenAd(); });
}

void AdBreak::ShowFullScreenAd() {
  // The cover hides on this timer, not on word from the ad. With 0.5 cover seconds it goes 1.5
  // seconds after BeginAdBreak.
  m_Owner.CallAfter(m_CoverSeconds, [this] { CloseAdLoadingScreen(); });
  AdRequests::Interstitial();
}

void AdBreak::CloseAdLoadingScreen() {
  if (AD_Loading_Screen) AD_Loading_Screen->SetActive(false);
}

}  // namespace aisle
