#pragma once

#include <functional>

#include "platform/scene.h"

namespace aisle {

/// What the game asks of the ad service, which installs itself with `App().Provide<AdRequests>`.
/// Without one, nothing shows and no reward is earned.
class AdRequests {
 public:
  virtual ~AdRequests() = default;

  /// Returns at once, whether or not an ad shows.
  static void Interstitial();
  /// `onEarned` runs only if the player earns the reward, and only while `owner` exists.
  static void Rewarded(const Referable& owner, std::function<void()> onEarned);

 protected:
  virtual void ShowInterstitial() = 0;
  virtual void ShowRewarded(std::function<void()> onEarned) = 0;
};

/// A further base for a component at which the game takes a break: a cover shows, a second later an interstitial is
/// asked for, and a little after that the cover hides. All of it runs on game time.
class AdBreak {
 public:
  Ref<SceneObject> AD_Loading_Screen;  ///< Set by the scene, or left out.

  void ShowFullScreenAd();
  void CloseAdLoadingScreen();

 protected:
  AdBreak(Component& owner, float coverSecondsAfterRequest) : m_Owner(owner), m_CoverSeconds(coverSecondsAfterRequest) {}
  ~AdBreak() = default;

  void BeginAdBreak();

 private:
  Component& m_Owner;
  float m_CoverSeconds;
};

}  // namespace aisle
