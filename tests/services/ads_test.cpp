#include "backend/house_ads/house_ads.h"
#include "content/screens/ads/house_ads.h"
#include "core/save/save_manager.h"
#include "platform/input.h"
#include "platform/preferences.h"
#include "platform/services/device.h"
#include "services/ads/ad_placements.h"
#include "services/ads/ads_manager.h"
#include "services/extras/app_extras.h"
#include "services/remote/remote_config_manager.h"
#include "support/test_app.h"

namespace aisle {
namespace {

/// A run with the house ads, started as the game starts them, and everything loaded.
class AdsTest : public testing::Test {
 protected:
  void SetUp() override {
    // Network and presenter must be in place before the scene is built, since the components in it
    // start the ads.
    InstallHouseAds();
    InstallHouseAdPresenter();
    m_App.Build([this](SceneObject& root) {
      auto& ads = root.Add<InitializeAdsManager>();
      ads.InterstitialID = "interstitial";
      ads.RewardedID = "rewarded";
      ads.RewardedInterstitialID = "rewarded interstitial";
      ads.AppOpenID = "app open";
      SceneObject& holder = root.AddChild("App open");
      // The manager is not handed this panel, so the panel is built first, as a child of the
      // object that carries the manager.
      m_PausePanel = holder.AddChild("Pause panel");
      m_PausePanel->SetActive(false);
      holder.Add<AppopenManager>();
    });
    // Later tests dereference these ads. A fatal failure in SetUp keeps the test body from
    // running, so none of them meets a null pointer.
    ASSERT_TRUE(m_App.RunUntil([] { return Ads().interstitialAd && Ads().rewardedAd && Ads()._rewardedInterstitialAd; }, 5));
    ASSERT_TRUE(m_App.RunUntil([] { return AppopenManager::Instance()->appOpenAd != nullptr; }, 5));
  }

  static AdsManager& Ads() { return AdsManager::Instance(); }
  static HouseAdStage& Stage() { return *Scenes::FindFirst<HouseAdStage>(); }
  // The extra frame lets the effects of closing, such as the restored time scale, arrive before
  // the caller checks them.
  void Close() {
    Stage().CloseFullScreen();
    m_App.Step();
  }

  TestApp m_App;
  Ref<SceneObject> m_PausePanel;
};

TEST_F(AdsTest, WithTheDefaultsEveryFormatIsOnAndAnInterstitialHoldsTheGame) {
  for (const auto* remoteSwitch : {&Ads().RemoteSmallLeftBannerString, &Ads().RemoteSmallRightBannerString,
                                   &Ads().RemoteRectBannerString, &Ads().RemoteAdaptiveBannerString,
                                   &Ads().RemoteInterstitialString, &Ads().RemoteAppopen_String}) {
    EXPECT_EQ(*remoteSwitch, "Yes");
  }
  Ads().ShowInterstitial();
  EXPECT_TRUE(Stage().FullScreenOpen());
  // The ad is open at once, but the game is checked for being stopped only after a frame.
  m_App.Step();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_TRUE(Input::KeyboardCaptured()) << "the game hears no keys behind the ad";
  EXPECT_FALSE(Ads().Showappopenad);
  Close();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Input::KeyboardCaptured());
  // A new one is asked for at once, and comes on real time.
  EXPECT_TRUE(m_App.RunUntil([] { return Ads().interstitialAd && Ads().interstitialAd->CanShow(); }, 3));
}

TEST_F(AdsTest, ASwitchThatIsNotExactlyYesTurnsItsFormatOff) {
  // The comparison is exact, so case matters and an empty value counts as off.
  for (const char* value : {"yes", "YES", "", "No"}) {
    Ads().RemoteInterstitialString = value;
    Ads().ShowInterstitial();
    EXPECT_FALSE(Stage().FullScreenOpen()) << value;
  }
}

TEST_F(AdsTest, ARewardIsPaidOnlyForAnAdWatchedToItsEnd) {
  int paid = 0;
  // Counts finished ads only. A result of another kind may arrive, and adds nothing.
  const auto pay = [&paid](AdsResult result) { paid += result == AdsResult::Finished; };
  Ads().ShowRewardVideo(pay);
  // Two seconds is too early to earn the reward; the 5.5 s further down are enough.
  m_App.Run(2);
  Close();
  EXPECT_EQ(paid, 0);

  // The closed rewarded ad is being replaced: the rewarded interstitial stands in.
  ASSERT_FALSE(Ads().rewardedAd);
  Ads().ShowRewardVideo(pay);
  ASSERT_TRUE(Stage().FullScreenOpen());
  m_App.Run(5.5f);
  // Paid while the ad is still open. The same check after closing makes sure that it is not paid
  // twice.
  EXPECT_EQ(paid, 1);
  Close();
  EXPECT_EQ(paid, 1);

  // Nothing is loaded now: nothing shows, and nothing is paid.
  Ads().rewardedAd.reset();
  Ads().ShowRewardVideo(pay);
  EXPECT_FALSE(Stage().FullScreenOpen());
  EXPECT_EQ(paid, 1);
}

TEST_F(AdsTest, TheAppOpenAdWaitsThreeSecondsAfterAFullScreenAdAndThenHoldsItsPanel) {
  Ads().ShowInterstitial();
  Close();
  // Losing and regaining the focus stands for a player who leaves the game and comes back, which
  // is what asks for this ad.
  App().SetFocused(false);
  App().SetFocused(true);
  m_App.Run(0.5f);
  EXPECT_FALSE(Stage().FullScreenOpen());

  // With the half second above, 3.5 s have passed since the interstitial closed, so the next
  // return may show an ad.
  m_App.Run(3);
  App().SetFocused(false);
  App().SetFocused(true);
  m_App.Run(0.3f);
  ASSERT_TRUE(Stage().FullScreenOpen());
  EXPECT_TRUE(m_PausePanel->ActiveSelf());
  Close();
  // The panel outlasts the ad: still there 2.5 s after closing, gone by 3.5 s.
  m_App.Run(2.5f);
  EXPECT_TRUE(m_PausePanel->ActiveSelf());
  m_App.Run(1);
  EXPECT_FALSE(m_PausePanel->ActiveSelf());
}

/// A player who comes back to a paused game: the panel's touches would otherwise be held for as long as the pause.
TEST_F(AdsTest, TheAppOpenPanelLeavesInAPauseToo) {
  App().SetFocused(false);
  App().SetFocused(true);
  m_App.Run(0.3f);
  ASSERT_TRUE(Stage().FullScreenOpen());
  Close();
  Time::SetScale(0);
  // The same 3.5 s as in the running game, so the panel's timer must not depend on the time scale.
  m_App.Run(3.5f);
  EXPECT_FALSE(m_PausePanel->ActiveSelf());
  Time::SetScale(1);
}

TEST_F(AdsTest, ALaterDeliveryRefreshesTheSwitchesWithoutReloadingAnAd) {
  const auto* loaded = Ads().interstitialAd.get();
  Ads().RemoteInterstitialString = "No";
  // Runs the start a second time. The switch goes back to "Yes", while the pointer shows that the
  // loaded interstitial was kept.
  Scenes::FindFirst<InitializeAdsManager>()->Start111();
  EXPECT_EQ(Ads().RemoteInterstitialString, "Yes");
  EXPECT_EQ(Ads().interstitialAd.get(), loaded);
}

TEST_F(AdsTest, BannersShowWhileTheirPlacementIsEnabledAndAPanelsCloseHidesThemAll) {
  m_App.Run(1);
  SceneObject& hud = m_App.Add("HUD");
  hud.Add<ShowSmallBannerGamePlay>();
  SceneObject& panel = m_App.Add("Panel");
  panel.Add<ShowRectBanner>();
  panel.Add<HideSmallOnRect>();
  m_App.Step(2);
  EXPECT_TRUE(Ads().bannerView->Visible());
  EXPECT_TRUE(Ads().rectBannerView->Visible());
  // The HUD's placement is still enabled, yet its small banner goes too, and without a frame in
  // between.
  panel.SetActive(false);
  EXPECT_FALSE(Ads().rectBannerView->Visible());
  EXPECT_FALSE(Ads().bannerView->Visible());
}

TEST_F(AdsTest, TheRewardButtonComesOnItsTimerAndPaysTwoHundredStraightIntoTheSave) {
  Ref<RewardedAdButton> reward;
  Ref<SaveManager> save;
  m_App.Build([&](SceneObject& root) {
    save = root.Add<SaveManager>();
    // The button has an object of its own, so hiding it does not switch off the component that
    // counts the time.
    auto& button = root.AddChild("Button").Add<Button>();
    auto& host = root.AddChild("Reward").Add<RewardedAdButton>();
    host.rewardAdButton = button;
    host.timeToShowAd = 10;
    reward = host;
  });
  SceneObject& button = reward->rewardAdButton->Object();
  // The time to show is 10 s: hidden at 9, visible at 10.1.
  m_App.Run(9);
  EXPECT_FALSE(button.ActiveSelf());
  m_App.Run(1.1f);
  ASSERT_TRUE(button.ActiveSelf());

  const float before = save->Progression->Money;
  reward->ShowRewardedAd();
  Close();
  EXPECT_TRUE(button.ActiveSelf()) << "closed early, the button stays";
  EXPECT_EQ(save->Progression->Money, before);

  // The rewarded ad was closed a moment ago and is being replaced, so the rewarded interstitial
  // can serve this second try.
  reward->ShowRewardedAd();
  m_App.Run(5.5f);
  Close();
  EXPECT_EQ(save->Progression->Money, before + 200);
  EXPECT_FALSE(button.ActiveSelf());
}

/// A network that needs the internet, on a device that has none; its banners only say whether they are shown.
class OfflineNetwork final : public AdNetwork {
 public:
  class Banner final : public BannerView {
   public:
    void Load(const AdRequest&) override {}
    void Show() override { shown = true; }
    void Hide() override { shown = false; }
    void Destroy() override {}
    bool Visible() const override { return shown; }
    bool shown = false;
  };

  // The callback is dropped, and so is the one in Load, so this network never reports that it is
  // ready or that an ad has loaded.
  void Start(std::function<void()>) override {}
  std::unique_ptr<BannerView> CreateBanner(const std::string&, AdSize, AdPosition) override {
    return std::make_unique<Banner>();
  }
  void Load(FullScreenFormat, const std::string&, const AdRequest&, FullScreenLoaded) override {}
  bool Showing() const override { return false; }
  void SetPausesAppDuringFullScreen(bool) override {}
  bool NeedsNetwork() const override { return true; }
};

class NoNetworkDevice final : public Device {
 public:
  int SystemLevel() const override { return 33; }
  MemoryFigures Memory() const override { return {}; }
  Reachability NetworkReachability() const override { return Reachability::NotReachable; }
};

// Placements are checked against banners already on screen: showAll puts up all four directly, and
// a placement that wakes offline then has to take down its share and switch its object off. The
// flags in shown() stand for small, rectangle, adaptive and remote, in that order.
TEST(AdPlacements, OfflineTheRectangleHidesEveryBannerAndTheSmallOneOnlyItself) {
  TestApp app;
  App().Provide<AdNetwork>(std::make_unique<OfflineNetwork>());
  App().Provide<Device>(std::make_unique<NoNetworkDevice>());
  auto& ads = AdsManager::Instance();
  for (auto* remoteSwitch : {&ads.RemoteSmallLeftBannerString, &ads.RemoteSmallRightBannerString,
                             &ads.RemoteRectBannerString, &ads.RemoteAdaptiveBannerString}) {
    *remoteSwitch = "Yes";
  }
  // The switches are set by hand above because no start component runs here to fill them.
  ads.InitializeAds();
  EXPECT_EQ(app.TakeErrors().size(), 1u) << "no app-open holder in this run";
  const auto showAll = [&ads] {
    ads.ShowBannerTop();
    ads.ShowBannerRectangle();
    ads.ShowSdkAdaptiveBannerTop();
    ads.ShowRemoteBanner();
  };
  const auto shown = [&ads] {
    return std::vector{ads.bannerView->Visible(), ads.rectBannerView->Visible(), ads.adaptivebannerView->Visible(),
                       ads.RemotebannerView->Visible()};
  };

  showAll();
  SceneObject& hud = app.Add("HUD");
  hud.Add<ShowSmallBannerGamePlay>();
  app.Step(2);
  EXPECT_EQ(shown(), (std::vector{false, true, true, true})) << "only the small banner goes";
  EXPECT_FALSE(hud.ActiveSelf());

  // Puts the small banner back, so the second half begins with all four up again.
  showAll();
  SceneObject& panel = app.Add("Panel");
  panel.Add<ShowRectBanner>();
  app.Step(2);
  EXPECT_EQ(shown(), (std::vector{false, false, false, false}));
  EXPECT_FALSE(panel.ActiveSelf()) << "the panel's placement switches itself off";
  // One line for each of the two placements.
  EXPECT_EQ(app.Logged("No Internet"), 2);
}

TEST(RateUs, ShowsOnTheSecondWakeOnlyAndLightsStarsUpToTheOneTapped) {
  TestApp app;
  // Every call builds a new component, so the number of wakes must be kept outside it for the
  // second one to differ from the first and third.
  const auto wake = [&app] {
    Ref<RateUs> rate;
    app.Build([&](SceneObject& root) {
      auto& made = root.AddChild("Rate").Add<RateUs>();
      made.ratePanel = root.AddChild("Panel").SetActive(false);
      for (int i = 0; i < 5; ++i) made.buttonsList.push_back(root.AddChild("Star").Add<Button>());
      rate = made;
    });
    return rate;
  };
  EXPECT_FALSE(wake()->ratePanel->ActiveSelf());
  const Ref<RateUs> second = wake();
  EXPECT_TRUE(second->ratePanel->ActiveSelf());
  EXPECT_FALSE(wake()->ratePanel->ActiveSelf());

  // The index counts from 0 and the mark from 1, so star 2 gives 3. Tapping a lower star
  // afterwards brings the mark down again.
  second->SetRate(2);
  EXPECT_EQ(second->rateMark, 3);
  second->SetRate(0);
  EXPECT_EQ(second->rateMark, 1);
  second->Rate();
  EXPECT_FALSE(second->ratePanel->ActiveSelf());
}

TEST(LoadingAdSplash, LoadsOnceAtNinetyNineAndAsksForNoAdWithoutTheKeys) {
  const struct {
    float max;
    // A slider that ends at 98 never gets to 99, so the scene must not change in that case.
    bool loads;
  } cases[] = {{100, true}, {98, false}};
  for (const auto& c : cases) {
    TestApp app;
    Scenes::Register("Next", [] { return std::vector<Builder>{}; });
    Ref<LoadingAdSplash> splash;
    app.Build([&](SceneObject& root) {
      auto& slider = root.AddChild("Slider").Add<Slider>();
      slider.SetMaxValue(c.max);
      auto& made = root.Add<LoadingAdSplash>();
      made.slider = slider;
      made.percentageText = root.AddChild("Label").Add<Text>();
      made.Scene_No = 0;
      splash = made;
    });
    // Long enough for the slider to reach its end in the case that should load.
    app.Step(140);
    EXPECT_EQ(Scenes::CurrentName() == "Next", c.loads) << c.max;
    // The reference is empty once the scene change has removed the splash, so the hook is checked
    // only where it is still there.
    if (splash) {
      EXPECT_TRUE(splash->ad) << "the hook stays armed with neither key";
    }
  }
}

}  // namespace
}  // namespace aisle
