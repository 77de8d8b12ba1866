#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/event.h"

namespace aisle {

/// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
/// Banner sizes: the standard strip, the medium rectangle, and a strip as wide as the screen.
enum class AdSize { Banner, MediumRectangle, Adaptive };
enum class FullScreenFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

/// What an ad request carries.
struct AdRequest {
  std::string keyword;  ///< Empty: none.
};

struct AdReward {
  std::string type;
  double amount = 0;
};

/// A loaded full-screen ad. Its events are raised on the main thread.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;

  virtual bool CanShow() const = 0;
  /// `onReward` runs when the player has earned the reward; only the rewarded kinds offer one.
  virtual void Show(std::function<void(const AdReward&)> onReward = {}) = 0;
  virtual void Destroy() = 0;
  virtual std::string ResponseInfo() const = 0;

  Event<> onOpened;
  Event<> onClosed;
  Event<const std::string&> onFailedToShow;
  Event<int64_t, const std::string&> onPaid;  ///< Value in millionths, currency code.
  Event<> onImpression;
  Event<> onClicked;
};

/// A banner place on the screen, which shows the ad that it loaded.
class BannerView {
 public:
  virtual ~BannerView() = default;

  virtual void Load(const AdRequest& request) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
  virtual bool Visible() const = 0;
};

using FullScreenLoaded = std::function<void(std::shared_ptr<FullScreenAd> ad, const std::string& error)>;

/// The ad network. Loading is asynchronous; every callback and event comes on the main thread.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  static AdNetwork* Get() { return App().Find<AdNetwork>(); }

  virtual void Start(std::function<void()> onStarted) = 0;
  virtual std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) = 0;
  /// Exactly one of the two arguments of `onLoaded` is set: the ad, or an error text.
  virtual void Load(FullScreenFormat format, const std::string& unitId, const AdRequest& request,
                    FullScreenLoaded onLoaded) = 0;
  /// A full-screen ad is in front of the game.
  virtual bool Showing() const = 0;
  /// Stops game time while a full-screen ad shows.
  virtual void SetPausesAppDuringFullScreen(bool pauses) = 0;
  /// The house network serves its ads from the game itself.
  virtual bool NeedsNetwork() const = 0;
};

/// An ad of the house network: one of the game's invented brands.
struct HouseCreative {
  std::string brand;
  std::string headline;
  std::string pictogram;  ///< By its name in the icon font.
  uint32_t colour = 0;    ///< 0xRRGGBB.
};

/// Draws the house network's ads. The content provides it; the network tells it what to show.
class AdPresenter {
 public:
  virtual ~AdPresenter() = default;

  static AdPresenter* Get() { return App().Find<AdPresenter>(); }

  /// Null hides the banner of that slot.
  virtual void SetBanner(int slot, AdSize size, AdPosition position, const HouseCreative* creative) = 0;
  /// Covers the screen and takes every touch until the player closes it, which may be at once. A reward is earned
  /// after `rewardSeconds` of real time, if that is above 0 and the ad is still open.
  virtual void PresentFullScreen(FullScreenFormat format, const HouseCreative& creative, float rewardSeconds,
                                 std::function<void()> onEarned, std::function<void()> onClosed,
                                 std::function<void()> onClicked) = 0;
  virtual void PresentConsent(std::function<void(bool personalised)> onAnswered) = 0;
};

}  // namespace aisle
