/*
 * Keeps one ad manager for the run, which loads banners and full-screen ads and shows them on
 * request. InitializeAdsManager waits for the remote configuration, copies unit ids, positions and
 * remote switches across in Start111, and only then starts the network and the first loads.
 * Opening one of the manager's full-screen ads clears Showappopenad, the gate that AppOpenCheck
 * reads, and closing it schedules Resetappopenbool. App-open ads live in their own AppopenManager,
 * and GDPRScript runs the consent form separately.
 */
#include "services/ads/ads_manager.h"

#include "core/ads/ad_requests.h"
#include "platform/preferences.h"
#include "platform/strings.h"
#include "services/on_demand.h"
#include "services/remote/remote_config_manager.h"

namespace aisle {
namespace {

using Tarnwick::RemoteData::RemoteConfigManager;
using Tarnwick::RemoteData::RemoteConfigParameterName;

// Shared by the whole run, not held in a component. The Refs read as null once their component is
// destroyed, while isInitialized stays set.
struct AdsState {
  Ref<AdsManager> instance;
  bool isInitialized = false;
  Ref<AppopenManager> appOpen;
};

AdsState& State() { return App().State<AdsState>(); }

/// The game's two requests, answered by the run's manager.
class AdService final : public AdRequests {
 protected:
  void ShowInterstitial() override { AdsManager::Instance().ShowInterstitial(); }
  void ShowRewarded(std::function<void()> onEarned) override {
    AdsManager::Instance().ShowRewardVideo([onEarned = std::move(onEarned)](AdsResult result) {
      if (result == AdsResult::Finished) onEarned();
    });
  }
};

}  // namespace

// Makes the manager on first use, under the lasting root. One placed in a scene is used instead if
// its Awake has run by then.
AdsManager& AdsManager::Instance() {
  auto& state = State();
  if (!state.instance) {
    SceneObject& object = Scenes::LastingRoot().AddChild("AdsManager");
    state.instance = object.Add<AdsManager>();
  }
  return *state.instance;
}

AdsManager* AdsManager::Find() { return State().instance.Get(); }

bool AdsManager::isInitialized() { return State().isInitialized; }

void AdsManager::Awake() {
  auto& state = State();
  if (!state.instance) state.instance = this;
  Object().KeepAcrossScenes();
  // A provider that is already registered is kept.
  if (!App().Find<AdRequests>()) App().Provide<AdRequests>(std::make_unique<AdService>());
}

void AdsManager::OnDestroy() {
  for (auto* view : {&RemotebannerView, &bannerView, &adaptivebannerView, &rectBannerView}) {
    if (*view) (*view)->Destroy();
  }
}

void AdsManager::InitializeAds() {
  auto& state = State();
  if (state.isInitialized) return;
  // Set before the network is looked up, so a second call does nothing even when there was no
  // network. The banner methods therefore test their own view as well as this flag.
  state.isInitialized = true;
  auto* network = AdNetwork::Get();
  if (!network) return;
  network->SetPausesAppDuringFullScreen(true);
  network->Start([] { Log::Info("Ads Initialised !!"); });
  RequestBanner();
  RequestInterstitial();
  RequestRewardedInterstitial();
  RequestRewardBasedVideo();
  if (auto* appOpen = AppopenManager::Instance()) appOpen->LoadAd();
}

void AdsManager::RequestBanner() {
  auto* network = AdNetwork::Get();
  if (!network) return;
  // Unit id and position are passed when a view is made, so both have to be set beforehand. A
  // later call keeps the views and just loads them again.
  if (!bannerView) bannerView = network->CreateBanner(SdkBannerID, AdSize::Banner, Banner_Position);
  if (!adaptivebannerView) {
    adaptivebannerView = network->CreateBanner(SdkAdaptiveBannerID, AdSize::Adaptive, AdaptiveBanner_Position);
  }
  if (!rectBannerView) rectBannerView = network->CreateBanner(RectBannerID, AdSize::MediumRectangle, RectBanner_Position);
  if (!RemotebannerView) RemotebannerView = network->CreateBanner(SdkRemoteBannerID, AdSize::Banner, AdPosition::TopLeft);
  Log::Info("Loading banner ad.");
  const AdRequest request;
  for (auto* view : {&bannerView, &adaptivebannerView, &rectBannerView, &RemotebannerView}) (*view)->Load(request);
}

// Where a loaded ad of this format is kept. AppOpen has no slot, as AppopenManager holds its own
// ad, so Request must not be called with it: it dereferences the result.
std::shared_ptr<FullScreenAd>* AdsManager::Slot(FullScreenFormat format) {
  switch (format) {
    case FullScreenFormat::Interstitial: return &interstitialAd;
    case FullScreenFormat::Rewarded: return &rewardedAd;
    case FullScreenFormat::RewardedInterstitial: return &_rewardedInterstitialAd;
    case FullScreenFormat::AppOpen: return nullptr;
  }
  return nullptr;
}

void AdsManager::Request(FullScreenFormat format, const std::string& unitId) {
  auto* network = AdNetwork::Get();
  auto& slot = *Slot(format);
  // The slot is emptied before loading, so the show methods find nothing in it until the new ad
  // has arrived. This happens even without a network.
  if (slot) slot->Destroy();
  slot.reset();
  if (!network) return;
  network->Load(format, unitId, {std::string(kKeyword)},
                [self = Ref<AdsManager>(this), format](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
                  // The load may finish after the manager is gone, so the Ref is tested before
                  // anything else.
                  if (!self) return;
                  auto& manager = *self;
                  switch (format) {
                    case FullScreenFormat::Interstitial:
                      // A failure returns before the store at the end, so the slot stays empty
                      // until another request is made.
                      if (!ad || !error.empty()) return Log::Warning("Interstitial ad failed to load", error);
                      Log::Info("Interstitial ad loaded !!", ad->ResponseInfo());
                      // Handlers are attached before the ad is stored, so it cannot be shown
                      // without them. The next interstitial is requested on closing and also when
                      // showing failed, while the app-open gate waits another kAppOpenGateSeconds
                      // after closing.
                      manager.Listen(*ad, "Interstitial", [&manager] {
                        manager.RequestInterstitial();
                        manager.CallAfter(kAppOpenGateSeconds, [&manager] { manager.Resetappopenbool(); });
                      }, [&manager] { manager.RequestInterstitial(); }, true);
                      break;
                    case FullScreenFormat::Rewarded:
                      if (!ad || !error.empty()) return Log::Warning("Rewarded failed to load", error);
                      Log::Info("Rewarded ad loaded !!");
                      manager.Listen(*ad, "Rewarded", [&manager] {
                        manager.CallAfter(kAppOpenGateSeconds, [&manager] { manager.Resetappopenbool(); });
                        manager.RequestRewardBasedVideo();
                      }, [&manager] { manager.RequestRewardBasedVideo(); }, true);
                      break;
                    case FullScreenFormat::RewardedInterstitial:
                      if (!ad) return Log::Warning("rewarded interstitial ad failed to load an ad with error : ", error);
                      Log::Info("Rewarded interstitial ad loaded with response : ", ad->ResponseInfo());
                      manager.Listen(*ad, "Rewarded interstitial", [&manager] {
                        manager.CallAfter(kAppOpenGateSeconds, [&manager] { manager.Resetappopenbool(); });
                      }, [] {}, false);
                      break;
                    case FullScreenFormat::AppOpen: return;
                  }
                  *manager.Slot(format) = std::move(ad);
                });
}

void AdsManager::Listen(FullScreenAd& ad, std::string_view name, std::function<void()> onClosed,
                        std::function<void()> onFailed, bool) {
  // Copied, because the handlers outlive this call and a string_view does not own its text.
  const std::string label(name);
  ad.onOpened.Add(this, [this, label] {
    Log::Info(label, " ad full screen content opened.");
    // Coming back from a full-screen ad can return focus to the game, and OnFocus would then offer
    // an app-open ad straight after it. The cleared gate stops that.
    Showappopenad = false;
  });
  ad.onClosed.Add(this, [label, onClosed = std::move(onClosed)] {
    Log::Info(label, " ad full screen content closed.");
    onClosed();
  });
  ad.onFailedToShow.Add(this, [label, onFailed = std::move(onFailed)](const std::string& error) {
    Log::Error(label, " ad failed to open full screen content with error : ", error);
    onFailed();
  });
  ad.onPaid.Add(this, [label](int64_t value, const std::string& currency) {
    Log::Info(label, " ad paid ", value, ' ', currency, '.');
  });
  ad.onImpression.Add(this, [label] { Log::Info(label, " ad recorded an impression."); });
  ad.onClicked.Add(this, [label] { Log::Info(label, " ad was clicked."); });
}

void AdsManager::RequestInterstitial() { Request(FullScreenFormat::Interstitial, SdkIntersID); }
void AdsManager::RequestRewardedInterstitial() { Request(FullScreenFormat::RewardedInterstitial, SdkRewardedIntersID); }
void AdsManager::RequestRewardBasedVideo() { Request(FullScreenFormat::Rewarded, mySdkRewardedID); }

void AdsManager::ShowInterstitial() {
  // The remote switch, the started flag and an ad that can still be shown are all needed.
  // Otherwise the request is dropped with no sign to the caller.
  if (!On(RemoteInterstitialString) || !isInitialized() || !interstitialAd || !interstitialAd->CanShow()) return;
  interstitialAd->Show();
}

// Prefers the rewarded ad and falls back on the rewarded interstitial. The callback runs only when
// a reward is earned, so a caller must not wait for it: if neither ad can show, nothing is called.
void AdsManager::ShowRewardVideo(std::function<void(AdsResult)> callback) {
  const auto earned = [callback = std::move(callback)](const AdReward&) {
    if (callback) callback(AdsResult::Finished);
  };
  if (rewardedAd && rewardedAd->CanShow()) {
    rewardedAd->Show(earned);
  } else if (_rewardedInterstitialAd && _rewardedInterstitialAd->CanShow()) {
    _rewardedInterstitialAd->Show(earned);
  }
}

void AdsManager::ShowSdkAdaptiveBannerTop() {
  if (adaptivebannerView && isInitialized() && On(RemoteAdaptiveBannerString)) adaptivebannerView->Show();
}
// The small banner obeys the switch for the right-hand one, while the remote banner, made at
// TopLeft, obeys the left-hand one.
void AdsManager::ShowBannerTop() {
  if (bannerView && isInitialized() && On(RemoteSmallRightBannerString)) bannerView->Show();
}
void AdsManager::ShowBannerRectangle() {
  if (rectBannerView && isInitialized() && On(RemoteRectBannerString)) rectBannerView->Show();
}
void AdsManager::ShowRemoteBanner() {
  if (RemotebannerView && isInitialized() && On(RemoteSmallLeftBannerString)) RemotebannerView->Show();
}
// Hiding does not ask the remote switch, so a banner can be taken down whatever its switch says.
void AdsManager::HideAdaptiveBannerTop() {
  if (adaptivebannerView && isInitialized()) adaptivebannerView->Hide();
}
void AdsManager::HideSdkBannerTop() {
  if (bannerView && isInitialized()) bannerView->Hide();
}
void AdsManager::HideSdkBannerRectangle() {
  if (rectBannerView && isInitialized()) rectBannerView->Hide();
}
void AdsManager::HideRemoteBannerTop() {
  if (RemotebannerView && isInitialized()) RemotebannerView->Hide();
}
void AdsManager::HideAllBannerAds() {
  HideSdkBannerTop();
  HideSdkBannerRectangle();
  HideAdaptiveBannerTop();
  HideRemoteBannerTop();
}
void AdsManager::DestroySdkBannerTop() {
  if (bannerView) bannerView->Destroy();
}
void AdsManager::DestroyAdaptiveBanner() {
  if (adaptivebannerView) adaptivebannerView->Destroy();
}
void AdsManager::DestroySdkRectangle() {
  if (rectBannerView) rectBannerView->Destroy();
}
void AdsManager::DestroyRemoteBanner() {
  if (RemotebannerView) RemotebannerView->Destroy();
}
void AdsManager::DestroyInterstitial() {
  if (interstitialAd) interstitialAd->Destroy();
}

void AdsManager::ShowRewardedInterstitial() {
  if (!isInitialized() || !_rewardedInterstitialAd || !_rewardedInterstitialAd->CanShow()) return;
  _rewardedInterstitialAd->Show([this](const AdReward& reward) {
    RewardPath();
    Log::Info("Rewarded interstitial ad rewarded the user. Type: ", reward.type, ", amount: ", reward.amount, '.');
  });
}

void AdsManager::ShowRewardBasedVideo(int myrewardType) {
  // Stored even if no ad can be shown. RewardPath reads it later, so the value in force when the
  // reward is earned is the one that counts.
  rewardType = myrewardType;
  if (!isInitialized()) return;
  if (rewardedAd && rewardedAd->CanShow()) {
    rewardedAd->Show([this](const AdReward&) {
      Log::Info("Give reward to player !!");
      RewardPath();
    });
  } else {
    ShowRewardedInterstitial();
  }
}

void AdsManager::GiveReward() { RewardPath(); }

void AdsManager::RewardPath() {
  // Only type 0 pays, by adding 100 to the stored coins: 250 becomes 350, and a player with
  // nothing stored gets 100.
  if (rewardType != 0) return;
  auto& preferences = Preferences::Get();
  preferences.Save("coins", preferences.Load("coins", 0) + 100);
}

void AdsManager::Show_appopen_GameStart() { StartRoutine(AppOpenCheck(0)); }

void AdsManager::OnFocus(bool focused) {
  if (focused) StartRoutine(AppOpenCheck(kAppOpenDelay));
}

Routine AdsManager::AppOpenCheck(float wait) {
  // The wait comes before the tests, so a gate shut or a switch changed in the meantime still
  // counts.
  if (wait > 0) co_await Seconds(wait);
  if (!Showappopenad || !On(RemoteAppopen_String) || !isInitialized()) co_return;
  if (auto* appOpen = AppopenManager::Instance()) appOpen->ShowAdIfAvailable();
}

// Makes nothing, unlike AdsManager::Instance. Callers get null, with an error logged, until an
// AppopenManager has woken, and have to test for it.
AppopenManager* AppopenManager::Instance() {
  auto* holder = State().appOpen.Get();
  if (!holder) Log::Error("AppopenManager is not initialized yet!");
  return holder;
}

void AppopenManager::Awake() {
  auto& state = State();
  // The first to wake claims the place and lasts across scenes. A later one does neither, but
  // still looks up its own panel below.
  if (!state.appOpen) {
    state.appOpen = this;
    Object().KeepAcrossScenes();
  }
  // The panel is found by position, so it has to stay the first child.
  if (Object().ChildCount() > 0) PausePanel = &Object().Child(0);
}

void AppopenManager::LoadAd() {
  // Runs at start and again after an ad closes. The old ad is let go first, so it is not offered
  // again while the next one loads.
  if (appOpenAd) appOpenAd->Destroy();
  appOpenAd.reset();
  Log::Info("Loading app open ad.");
  auto* network = AdNetwork::Get();
  if (!network) return;
  network->Load(FullScreenFormat::AppOpen, SdkAppOpenID, {},
                [self = Ref<AppopenManager>(this)](std::shared_ptr<FullScreenAd> ad, const std::string& error) {
                  if (!self) return;
                  // Three outcomes: no ad and no message, no ad with a message, or an ad, which is
                  // kept even if a message comes with it.
                  if (!ad && error.empty()) {
                    return Log::Error("Unexpected error: App open ad load event fired with  null ad and null error.");
                  }
                  if (!ad) return Log::Warning("App open ad failed to load an ad with error : ", error);
                  Log::Info("App open ad loaded with response : ", ad->ResponseInfo());
                  self->Listen(*ad);
                  self->appOpenAd = std::move(ad);
                });
}

void AppopenManager::Listen(FullScreenAd& ad) {
  ad.onOpened.Add(this, [] {
    Log::Info("App open ad full screen content opened.");
    // Find, not Instance, so that an opening ad does not bring a manager into being.
    if (auto* ads = AdsManager::Find()) ads->HideAdaptiveBannerTop();
  });
  ad.onClosed.Add(this, [this] {
    Log::Info("App open ad full screen content closed.");
    LoadAd();
  });
  ad.onFailedToShow.Add(this, [](const std::string& error) {
    Log::Error("App open ad failed to open full screen content with error : ", error);
  });
  ad.onPaid.Add(this, [](int64_t value, const std::string& currency) {
    Log::Info("App open ad paid ", value, ' ', currency, '.');
  });
  ad.onImpression.Add(this, [] { Log::Info("App open ad recorded an impression."); });
  ad.onClicked.Add(this, [] { Log::Info("App open ad was clicked."); });
}

void AppopenManager::ShowAdIfAvailable() {
  if (!Ready()) {
    // A warning, not an error: coming back before an ad has loaded is ordinary.
    Log::Warning("App open ad is not ready yet.");
    return;
  }
  Log::Info("Showing app open ad.");
  appOpenAd->Show();
  // The panel stays up until Button_Action takes it away after kAppOpenGateSeconds, whether or not
  // the ad has closed by then.
  if (PausePanel) PausePanel->SetActive(true);
  // On the watch: the player may come back to a paused game, whose clock would hold the panel, and its touches, forever.
  CallAfter(AdsManager::kAppOpenGateSeconds, [this] { Button_Action(); }, Clock::Real);
}

void AppopenManager::ShowAdIfAvailable1st() {
  if (!Ready()) {
    Log::Warning("App open ad is not ready yet.");
    return;
  }
  Log::Info("Showing app open ad.");
  appOpenAd->Show();
}

void AppopenManager::DestroyAd() {
  if (!appOpenAd) return;
  Log::Info("Destroying app open ad.");
  appOpenAd->Destroy();
  // Dropping the pointer makes a second call do nothing. No new ad is fetched; that takes a
  // LoadAd.
  appOpenAd.reset();
}

void AppopenManager::Button_Action() {
  if (PausePanel && PausePanel->IsActive()) PausePanel->SetActive(false);
}

// Called for its side effect: a manager exists, and its Awake has seen to AdRequests, before this
// component listens for the remote configuration.
void InitializeAdsManager::Awake() { AdsManager::Instance(); }

void InitializeAdsManager::OnEnable() {
  RemoteConfigManager::Instance().AddListener(this, &InitializeAdsManager::OnRemoteConfigLoad);
}

void InitializeAdsManager::OnDisable() { RemoteConfigManager::Instance().RemoveListener(this); }

void InitializeAdsManager::OnRemoteConfigLoad() {
  CallAfter(1, [this] { Start111(); });
}

void InitializeAdsManager::Start111() {
  auto& ads = AdsManager::Instance();
  auto* appOpen = AppopenManager::Instance();
  // Everything down to InitializeAds has to be copied first, as that call makes the banners and
  // sends the first requests. If the configuration loads again, the new ids and switches serve
  // later requests and shows, but existing banners keep the id and position they were made with.
  ads.Banner_Position = SmallBannerPosition;
  ads.AdaptiveBanner_Position = AdaptiveBannerPosition;
  ads.RectBanner_Position = RectBannerPosition;
  ads.SdkRemoteBannerID = RemoteSmallBannerID;
  ads.SdkBannerID = SmallBannerID;
  ads.SdkAdaptiveBannerID = AdaptiveBannerID;
  ads.RectBannerID = RectBannerID;
  ads.SdkNativeAdvanceID = NativeAdvanceID;
  ads.SdkIntersID = InterstitialID;
  ads.mySdkRewardedID = RewardedID;
  ads.SdkRewardedIntersID = RewardedInterstitialID;
  if (appOpen) appOpen->SdkAppOpenID = AppOpenID;

  const auto& remote = RemoteConfigManager::Instance();
  ads.RemoteAdaptiveBannerString = remote.GetStringValue(RemoteConfigParameterName::RemoteAdaptiveBanner);
  ads.RemoteSmallLeftBannerString = remote.GetStringValue(RemoteConfigParameterName::RemoteSmallBannerLeft);
  ads.RemoteSmallRightBannerString = remote.GetStringValue(RemoteConfigParameterName::RemoteSmallBannerRight);
  ads.RemoteRectBannerString = remote.GetStringValue(RemoteConfigParameterName::RemoteRectBanner);
  ads.RemoteInterstitialString = remote.GetStringValue(RemoteConfigParameterName::RemoteInterstitial);
  ads.RemoteAppopen_String = remote.GetStringValue(RemoteConfigParameterName::Remote_appopen);
  ads.InitializeAds();
  // Has to follow InitializeAds, since the hide methods do nothing before it. The banners are
  // requested but kept out of sight until one is asked for.
  ads.HideAllBannerAds();
}

// Updates the consent information, loads the form if there is one, shows it while required, then
// loads and checks again. Each callback tests its Ref first, because the component may be gone by
// then.
void GDPRScript::Start() {
  auto* consent = ConsentInformation::Get();
  if (!consent) return;
  consent->Update({.underAgeOfConsent = false, .testDeviceId = "AISLE-TEST-DEVICE"},
                  [self = Ref<GDPRScript>(this), consent](const std::string& error) {
                    if (!self) return;
                    if (!error.empty()) return Log::Error(error);
                    if (consent->FormAvailable()) self->LoadConsentForm();
                  });
}

void GDPRScript::LoadConsentForm() {
  auto* consent = ConsentInformation::Get();
  if (!consent) return;
  consent->LoadForm([self = Ref<GDPRScript>(this)](std::shared_ptr<ConsentForm> form, const std::string& error) {
    if (!self) return;
    if (!error.empty() || !form) return Log::Error(error);
    self->_consentForm = std::move(form);
    self->ShowWhileRequired();
  });
}

void GDPRScript::ShowWhileRequired() {
  auto* consent = ConsentInformation::Get();
  // The status decides when the loop ends. Once an answer has moved it off Required, the form that
  // LoadConsentForm has just fetched is kept but not shown.
  if (!consent || consent->Status() != ConsentStatus::Required || !_consentForm) return;
  _consentForm->Show([self = Ref<GDPRScript>(this)](const std::string& error) {
    if (!self) return;
    if (!error.empty()) return Log::Error(error);
    self->LoadConsentForm();
  });
}

}  // namespace aisle
