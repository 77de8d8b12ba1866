/*
 * Serves ads and a consent form through the platform's interfaces, with short delays in place of a
 * network. Ads answer their loads from a later Timers::Tick, not inside the call that asked, and
 * banners and full-screen ads draw their creatives from one shared rotation. Drawing is left to
 * the AdPresenter: a full-screen ad hands it callbacks, while a banner reports the state of its
 * slot after each change. A callback can outlive the ad or banner that made it, so it checks a
 * weak pointer or a life flag before touching it.
 */
#include "backend/house_ads/house_ads.h"

#include <array>

#include "platform/preferences.h"
#include "platform/services/ads.h"
#include "platform/services/consent.h"

namespace aisle {
namespace {

// Real seconds, so that they pass while the game is stopped.
constexpr double kStartSeconds = 0.3;
constexpr double kBannerLoadSeconds = 0.5;
constexpr double kFullScreenLoadSeconds = 1.0;
constexpr float kRewardSeconds = 5;

const std::array kCreatives = {
    HouseCreative{"Brightbean Coffee", "Wake up to a better bean", "coffee", 0x6B4226},
    HouseCreative{"Puddle Jump Boots", "Splash-proof, stomp-tested", "water_drop", 0x2C7FB8},
    HouseCreative{"Crumbwell Bakery", "Warm bread, every morning", "bakery_dining", 0xD98A29},
    HouseCreative{"Orbit Fizz", "Soda from another planet", "rocket_launch", 0x7B3FA0},
    HouseCreative{"Greenleaf Gardens", "Grow your own salad", "yard", 0x3E8E41},
    HouseCreative{"Snuggle Paws", "Treats your cat will purr for", "pets", 0xC2456A},
};

std::string_view FormatName(FullScreenFormat format) {
  switch (format) {
    case FullScreenFormat::Interstitial: return "interstitial";
    case FullScreenFormat::Rewarded: return "rewarded";
    case FullScreenFormat::RewardedInterstitial: return "rewarded interstitial";
    case FullScreenFormat::AppOpen: return "app open";
  }
  return "ad";
}

/// Calls that fall due on real time, on the main thread.
class Timers : public Referable {
 public:
  Timers() { App().On(Phase::UiEvents).Add(this, &Timers::Tick); }

  void After(double seconds, std::function<void()> call) {
    m_Pending.push_back({Time::Now(Clock::Real) + seconds, std::move(call)});
  }

 private:
  struct Pending {
    double due;
    std::function<void()> call;
  };

  void Tick() {
    const double now = Time::Now(Clock::Real);
    // Due calls are moved out before any of them runs, because a call may use After and so add to
    // m_Pending, which must not happen while the list is being walked. Whatever a call adds waits
    // for a later tick, even with a delay of 0.
    std::vector<Pending> due;
    std::erase_if(m_Pending, [&](Pending& pending) {
      if (pending.due > now) return false;
      due.push_back(std::move(pending));
      return true;
    });
    for (auto& pending : due) pending.call();
  }

  std::vector<Pending> m_Pending;
};

class HouseNetwork;

// Good for one showing. It must be owned by a shared_ptr, as the network's Load makes it, because
// Show calls shared_from_this.
class HouseFullScreenAd final : public FullScreenAd, public std::enable_shared_from_this<HouseFullScreenAd> {
 public:
  HouseFullScreenAd(HouseNetwork& network, FullScreenFormat format, HouseCreative creative, int serial)
      : m_Network(network), m_Format(format), m_Creative(std::move(creative)), m_Serial(serial) {}

  bool CanShow() const override { return !m_Shown && !m_Destroyed; }
  void Show(std::function<void(const AdReward&)> onReward) override;
  void Destroy() override { m_Destroyed = true; }
  std::string ResponseInfo() const override {
    return Concat("house ", FormatName(m_Format), " #", m_Serial, " for ", m_Creative.brand);
  }

 private:
  HouseNetwork& m_Network;
  FullScreenFormat m_Format;
  HouseCreative m_Creative;
  int m_Serial;
  bool m_Shown = false;
  bool m_Destroyed = false;
};

class HouseBanner;

class HouseNetwork final : public AdNetwork, public Timers {
 public:
  void Start(std::function<void()> onStarted) override { After(kStartSeconds, std::move(onStarted)); }

  std::unique_ptr<BannerView> CreateBanner(const std::string& unitId, AdSize size, AdPosition position) override;

  void Load(FullScreenFormat format, const std::string& unitId, const AdRequest&, FullScreenLoaded onLoaded) override {
    After(kFullScreenLoadSeconds, [this, format, unitId, onLoaded = std::move(onLoaded)] {
      // An empty unit name fails the load without using up a creative or a serial number. The name
      // was captured by copy, since the caller's string may be gone by the time this runs.
      if (unitId.empty()) return onLoaded(nullptr, "No ad unit was named, so there is nothing to fill");
      onLoaded(std::make_shared<HouseFullScreenAd>(*this, format, NextCreative(), ++m_Served), "");
    });
  }

  bool Showing() const override { return m_Showing; }
  void SetPausesAppDuringFullScreen(bool pauses) override { m_Pauses = pauses; }
  bool NeedsNetwork() const override { return false; }

  const HouseCreative& NextCreative() {
    const auto& creative = kCreatives[m_NextCreative];
    // Wraps from the last creative to the first: with six of them, index 5 is followed by (5 + 1)
    // % 6 = 0.
    m_NextCreative = (m_NextCreative + 1) % kCreatives.size();
    return creative;
  }
  // Numbers only go up, so the slot of a destroyed banner is not given to a later one.
  int NextSlot() { return m_Slots++; }

  // Paired with Closed around each full-screen ad. With pausing on, a game running at scale 2 is
  // held at 0 and then put back to 2, and one that was already stopped saves 0 and stays stopped.
  void Opened() {
    m_Showing = true;
    if (!m_Pauses) return;
    m_ScaleBefore = Time::Scale();
    Time::SetScale(0);
  }
  void Closed() {
    m_Showing = false;
    // Leaves the time scale alone if the game changed it meanwhile.
    if (m_Pauses && Time::Scale() == 0) Time::SetScale(m_ScaleBefore);
  }

 private:
  size_t m_NextCreative = 0;
  int m_Served = 0;
  int m_Slots = 0;
  bool m_Showing = false;
  bool m_Pauses = false;
  float m_ScaleBefore = 1;
};

void HouseFullScreenAd::Show(std::function<void(const AdReward&)> onReward) {
  auto* presenter = AdPresenter::Get();
  if (!CanShow() || !presenter || m_Network.Showing()) {
    onFailedToShow(m_Shown ? "The ad has been shown already"
                   : presenter ? "Another ad is showing"
                               : "Nothing can draw the ad");
    return;
  }
  // The ad is marked as shown and the network as showing before any event goes out, so that a
  // handler that calls Show again, on this ad or another, is refused.
  m_Shown = true;
  m_Network.Opened();
  onOpened();
  onImpression();
  onPaid(0, "USD");
  const bool rewarded = m_Format == FullScreenFormat::Rewarded || m_Format == FullScreenFormat::RewardedInterstitial;
  // The presenter's callbacks do not keep the ad alive. If the game drops it while it is on the
  // screen, its reward and click are not reported.
  const std::weak_ptr<HouseFullScreenAd> self = shared_from_this();
  presenter->PresentFullScreen(
      m_Format, m_Creative, rewarded ? kRewardSeconds : 0,
      [self, onReward] {
        if (self.lock() && onReward) onReward({"Cash", 1});
      },
      [self, &network = m_Network] {
        // This runs even when the ad is gone; otherwise Showing would stay true, later ads would
        // be refused and a paused game would stay stopped. The network is captured on its own
        // because it cannot be reached through a dead ad.
        network.Closed();
        if (auto ad = self.lock()) ad->onClosed();
      },
      [self] {
        if (auto ad = self.lock()) ad->onClicked();
      });
}

class HouseBanner final : public BannerView {
 public:
  HouseBanner(HouseNetwork& network, AdSize size, AdPosition position)
      : m_Network(network), m_Slot(network.NextSlot()), m_Size(size), m_Position(position) {}
  ~HouseBanner() override { Destroy(); }

  void Load(const AdRequest&) override {
    // The banner may be destroyed during the wait, so the callback holds its own share of the life
    // flag and reads that before it touches any member.
    m_Network.After(kBannerLoadSeconds, [this, life = m_Life] {
      if (!*life) return;
      m_Creative = m_Network.NextCreative();
      m_Loaded = true;
      Present();
    });
  }
  void Show() override {
    m_Wanted = true;
    Present();
  }
  void Hide() override {
    m_Wanted = false;
    Present();
  }
  void Destroy() override {
    // The destructor calls this too, so a banner destroyed by hand does not clear its slot twice.
    // Afterwards the life flag keeps Visible false, even if Show is called.
    if (!*m_Life) return;
    m_Wanted = false;
    Present();
    *m_Life = false;
  }
  bool Visible() const override { return m_Wanted && m_Loaded && *m_Life; }

 private:
  // Tells the presenter the whole state of the slot, with null for nothing to draw, so Show and
  // the end of loading may come in either order. The creative is passed as a pointer to a member,
  // which lasts no longer than the banner.
  void Present() const {
    if (auto* presenter = AdPresenter::Get()) presenter->SetBanner(m_Slot, m_Size, m_Position, Visible() ? &m_Creative : nullptr);
  }

  HouseNetwork& m_Network;
  std::shared_ptr<bool> m_Life = std::make_shared<bool>(true);
  int m_Slot;
  AdSize m_Size;
  AdPosition m_Position;
  HouseCreative m_Creative;
  bool m_Loaded = false;
  bool m_Wanted = false;
};

std::unique_ptr<BannerView> HouseNetwork::CreateBanner(const std::string&, AdSize size, AdPosition position) {
  return std::make_unique<HouseBanner>(*this, size, position);
}

constexpr std::string_view kAnsweredKey = "consentAnswered";
constexpr std::string_view kPersonalisedKey = "consentPersonalised";

class HouseConsentForm final : public ConsentForm {
 public:
  explicit HouseConsentForm(std::function<void(bool)> onAnswered) : m_OnAnswered(std::move(onAnswered)) {}

  void Show(std::function<void(const std::string& error)> onDismissed) override {
    auto* presenter = AdPresenter::Get();
    if (!presenter) return onDismissed("Nothing can draw the consent form");
    // The answer is stored before the game hears of the dismissal, so Status already gives
    // Obtained there. The callback copies what it needs, and so still works if the form is dropped
    // while it is open.
    presenter->PresentConsent([onAnswered = m_OnAnswered, onDismissed = std::move(onDismissed)](bool personalised) {
      onAnswered(personalised);
      onDismissed("");
    });
  }

 private:
  std::function<void(bool)> m_OnAnswered;
};

class HouseConsent final : public ConsentInformation, public Timers {
 public:
  void Update(const ConsentRequest& request, std::function<void(const std::string&)> onUpdated) override {
    After(0, [this, underAge = request.underAgeOfConsent, onUpdated = std::move(onUpdated)] {
      m_Updated = true;
      m_UnderAge = underAge;
      onUpdated("");
    });
  }

  ConsentStatus Status() const override {
    if (!m_Updated) return ConsentStatus::Unknown;
    // Obtained means only that the question was answered; a refusal counts as well. Personalised
    // tells which answer it was.
    return Preferences::Get().Load(kAnsweredKey, 0) == 1 ? ConsentStatus::Obtained : ConsentStatus::Required;
  }
  bool FormAvailable() const override { return m_Updated; }

  void LoadForm(std::function<void(std::shared_ptr<ConsentForm>, const std::string&)> onLoaded) override {
    After(0, [onLoaded = std::move(onLoaded)] {
      onLoaded(std::make_shared<HouseConsentForm>([](bool personalised) {
                 auto& preferences = Preferences::Get();
                 preferences.Save(kAnsweredKey, 1);
                 preferences.Save(kPersonalisedKey, personalised ? 1 : 0);
                 preferences.Flush();
               }),
               "");
    });
  }

  // A request marked as under age overrides a stored yes, and no stored answer counts as a no.
  bool Personalised() const override { return !m_UnderAge && Preferences::Get().Load(kPersonalisedKey, 0) == 1; }

 private:
  bool m_Updated = false;
  bool m_UnderAge = false;
};

}  // namespace

// The services are provided under their interface types, as the classes themselves cannot be named
// outside this file.
void InstallHouseAds() {
  App().Provide<AdNetwork>(std::make_unique<HouseNetwork>());
  App().Provide<ConsentInformation>(std::make_unique<HouseConsent>());
}

}  // namespace aisle
