#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene.h"
#include "platform/services/ads.h"
#include "platform/services/consent.h"

namespace aisle {

/// What a rewarded ad's callback hears. Only `Finished` is ever sent.
enum class AdsResult { Finished, Skipped, Failed };

/// The one ad manager of the run: the four banners, the interstitial, the rewarded ad and the rewarded interstitial,
/// each behind its remote switch, and the app-open ad when the player comes back to the game.
class AdsManager : public Component {
 public:
  static constexpr std::string_view kYes = "Yes";
  static constexpr std::string_view kKeyword = "supermarket";
  static constexpr float kAppOpenDelay = 0.2f;
  static constexpr float kAppOpenGateSeconds = 3;

  AdPosition Banner_Position = AdPosition::Bottom;
  AdPosition AdaptiveBanner_Position = AdPosition::Top;
  AdPosition RectBanner_Position = AdPosition::Center;

  std::string RemoteSmallLeftBannerString;
  std::string RemoteSmallRightBannerString;
  std::string RemoteRectBannerString;
  std::string RemoteAdaptiveBannerString;
  std::string RemoteInterstitialString;
  std::string RemoteAppopen_String;

  std::string SdkRemoteBannerID;
  std::string SdkBannerID;
  std::string SdkAdaptiveBannerID;
  std::string RectBannerID;
  std::string SdkNativeAdvanceID;  ///< Kept; no native ad is loaded.
  std::string SdkIntersID;
  std::string SdkRewardedIntersID;
  std::string mySdkRewardedID;

  std::unique_ptr<BannerView> RemotebannerView;  ///< The top-left one.
  std::unique_ptr<BannerView> bannerView;        ///< The small one.
  std::unique_ptr<BannerView> adaptivebannerView;
  std::unique_ptr<BannerView> rectBannerView;

  std::shared_ptr<FullScreenAd> interstitialAd;
  std::shared_ptr<FullScreenAd> _rewardedInterstitialAd;
  std::shared_ptr<FullScreenAd> rewardedAd;

  int32_t rewardType = 0;
  bool Showappopenad = true;

  /// The run's manager, made on demand.
  static AdsManager& Instance();
  static AdsManager* Find();
  /// Ads have been started.
  static bool isInitialized();

  void InitializeAds();
  void RequestBanner();
  void RequestInterstitial();
  void RequestRewardedInterstitial();
  void RequestRewardBasedVideo();

  /// Returns at once: shows the loaded interstitial if its switch is on, or nothing.
  void ShowInterstitial();
  /// `callback(Finished)` only when the player earns the reward.
  void ShowRewardVideo(std::function<void(AdsResult)> callback);

  void ShowSdkAdaptiveBannerTop();
  void ShowBannerTop();
  void ShowBannerRectangle();
  void ShowRemoteBanner();
  void HideAdaptiveBannerTop();
  void HideSdkBannerTop();
  void HideSdkBannerRectangle();
  void HideRemoteBannerTop();
  void HideAllBannerAds();
  void DestroySdkBannerTop();
  void DestroyAdaptiveBanner();
  void DestroySdkRectangle();
  void DestroyRemoteBanner();
  void DestroyInterstitial();

  void ShowRewardedInterstitial();
  void ShowRewardBasedVideo(int myrewardType);
  void GiveReward();
  bool CheckRewardedVideo() const { return true; }
  void Show_appopen_GameStart();
  void Resetappopenbool() { Showappopenad = true; }

 private:
  void Awake() override;
  void OnFocus(bool focused) override;
  void OnDestroy() override;

  Routine AppOpenCheck(float wait);
  void RewardPath();
  /// Its opened, closed and failed-to-show events, and the logging of the others.
  void Listen(FullScreenAd& ad, std::string_view name, std::function<void()> onClosed,
              std::function<void()> onFailed, bool requestAgain);
  std::shared_ptr<FullScreenAd>* Slot(FullScreenFormat format);
  void Request(FullScreenFormat format, const std::string& unitId);
  bool On(const std::string& remoteSwitch) const { return remoteSwitch == kYes; }
};

/// Holds the app-open ad, and the small panel that covers the game for a moment after it.
class AppopenManager : public Component {
 public:
  std::string SdkAppOpenID;
  std::shared_ptr<FullScreenAd> appOpenAd;
  Ref<SceneObject> PausePanel;  ///< Its first child, taken when it wakes.

  /// The holder that woke first; logs an error when there is none.
  static AppopenManager* Instance();

  void LoadAd();
  void ShowAdIfAvailable();
  void ShowAdIfAvailable1st();
  void DestroyAd();
  void Button_Action();

 private:
  void Awake() override;
  bool Ready() const { return appOpenAd && appOpenAd->CanShow(); }
  void Listen(FullScreenAd& ad);
};

/// The editor's ad configuration, and the start of ads once remote configuration has come.
class InitializeAdsManager : public Component {
 public:
  std::string AppOpenID;
  std::string RemoteSmallBannerID;
  std::string SmallBannerID;
  AdPosition SmallBannerPosition = AdPosition::Bottom;
  std::string AdaptiveBannerID;
  AdPosition AdaptiveBannerPosition = AdPosition::Top;
  std::string NativeAdvanceID;
  std::string RectBannerID;
  AdPosition RectBannerPosition = AdPosition::Center;
  std::string InterstitialID;
  std::string RewardedInterstitialID;
  std::string RewardedID;

  void OnRemoteConfigLoad();
  void Start111();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

/// Asks the player, once, whether ads may be personalised.
class GDPRScript : public Component {
 public:
  std::shared_ptr<ConsentForm> _consentForm;

  void LoadConsentForm();

 private:
  void Start() override;
  void ShowWhileRequired();
};

}  // namespace aisle
