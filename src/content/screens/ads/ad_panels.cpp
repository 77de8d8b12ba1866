#include "content/screens/ads/ad_panels.h"

#include "content/art/kit/painter.h"
#include "content/screens/ads/house_ads.h"
#include "content/screens/kit/widget.h"
#include "content/screens/menus/menus.h"
#include "core/money/money_text.h"
#include "core/ui/motion_helpers.h"
#include "platform/rendering/camera.h"
#include "services/ads/ad_placements.h"
#include "services/ads/ads_manager.h"
#include "services/extras/app_extras.h"
#include "services/quality/memory_advisor.h"
#include "services/remote/remote_config_manager.h"

namespace aisle {
namespace {

/// Hides its object while a close-up camera (the counter's, the card reader's, the computer's) is shown instead of the
/// player's eyes: those views fill the screen with things to tap.
class OutOfCloseUps final : public Component {
 public:
  Ref<SceneObject> m_Hidden;

 private:
  void LateUpdate() override {
    const Camera* shown = Camera::Current();
    const bool closeUp = shown && shown != Camera::Main();
    if (m_Hidden && m_Hidden->ActiveSelf() == closeUp) m_Hidden->SetActive(!closeUp);
  }
};

using namespace theme;
using Tarnwick::Quality::MemoryAdvisorDialog;
using namespace Tarnwick::RemoteData;

constexpr int kStars = 5;
constexpr float kStarSize = 8 * kGap;

Sprite StarSprite(Color color) {
  return art::Paint({96, 96}, kClear, [color](art::Painter& painter) {
    painter.Pictogram("star", painter.Size() * 0.5f, 88, color);
  });
}

void ConfigureAds(InitializeAdsManager& ads) {
  // The house network fills every unit; the names only tell the units apart in the log.
  ads.AppOpenID = "house/app-open";
  ads.RemoteSmallBannerID = "house/banner-top-left";
  ads.SmallBannerID = "house/banner-hud";
  ads.SmallBannerPosition = AdPosition::Bottom;
  ads.AdaptiveBannerID = "house/banner-menu";
  ads.AdaptiveBannerPosition = AdPosition::BottomRight;
  ads.NativeAdvanceID = "house/native";
  ads.RectBannerID = "house/rectangle";
  ads.RectBannerPosition = AdPosition::Center;
  ads.InterstitialID = "house/interstitial";
  ads.RewardedInterstitialID = "house/rewarded-interstitial";
  ads.RewardedID = "house/rewarded";
}

/// Covers the game for a moment after an app-open ad, so that a tap meant for the ad does nothing in the store.
void BuildAppOpenPanel(SceneObject& holder) {
  const auto screen = ui::Screen(holder, "Welcome back", Depth::Dialogs).Hidden();
  screen.Swatch(kVeil).Stretch().BlockTouches();
  const auto card = screen.Card().Pin(anchor::kCentre).AsRow(kPad);
  const auto spinner = card.Swatch(kBrand, Image::kRound).Size(kWidePad, kWidePad);
  spinner->SetRing(4).SetFillMode(FillMode::Radial).SetFillAmount(0.7f);
  spinner.Add<Temp_Rotate>();
  card.Label(kStrong, "Welcome back! Your store is ready.");
}

void BuildLowMemoryDialog(SceneObject& parent) {
  auto& dialog = parent.Add<MemoryAdvisorDialog>();
  const auto screen = ui::Screen(parent, "Low memory", Depth::Ads).Hidden();
  dialog.panel = screen.Object();
  const auto parts = screen.Dialog("Memory is running low", "memory", 68 * kGap);
  parts.card.Paragraph(kBody,
                       "This device is almost out of memory, and the game may stop without warning. Your store was "
                       "saved at the end of the last day.");
  parts.card.Paragraph(kCaption, "Close other apps, then start Aisle One again.");
  parts.card.Button("Quit the game", "power_settings_new", kCallToAction)
      .OnClick(dialog, &MemoryAdvisorDialog::OnOkBtnClicked);
}

void BuildRateUs(SceneObject& menuScreen) {
  SceneObject& host = menuScreen.AddChild("Rate us");
  auto& rate = host.Add<RateUs>();
  const auto screen = ui::Screen(host, "Rate us panel", Depth::Dialogs).Hidden();
  rate.ratePanel = screen.Object();
  rate.yellowStarSprite = StarSprite(kAccent);
  rate.whiteStarSprite = StarSprite(kLine);
  const auto dialog = screen.Dialog("Enjoying Aisle One?", "favorite", 64 * kGap);
  dialog.card.Paragraph(kBody, "Tap the stars to tell us how your store is doing.").Centred();
  const auto stars = dialog.card.Row(kGap).AlignSelf(Align::Centre);
  for (int i = 0; i < kStars; ++i) {
    const auto star = stars.BlankButton(kBare).Named(Concat("Star ", i + 1)).Size(kStarSize, kStarSize);
    star.Picture({kStarSize - kGap, kStarSize - kGap}, rate.whiteStarSprite).IgnoreTouches();
    rate.buttonsList.push_back(star);
  }
  const auto buttons = dialog.card.Row(kPad);
  rate.declineButton = buttons.Button("Not now", {}, kSecondary).Grow();
  rate.rateButton = buttons.Button("Rate", "star", kCallToAction).Grow();
}

}  // namespace

void BuildAppServices(SceneObject& root) {
  InstallHouseAdPresenter();
  SceneObject& services = root.AddChild("App services");
  services.KeepAcrossScenes();
  services.Add<AppServicesInitializer>();
  services.Add<AppServicesInitialize>();
  services.Add<UseOfRemoteConfig>();
  ConfigureAds(services.Add<InitializeAdsManager>());
  services.Add<GDPRScript>();
  services.Add<AppServicesMessaging>();
  SceneObject& appOpen = services.AddChild("App open");
  BuildAppOpenPanel(appOpen);
  appOpen.Add<AppopenManager>();
  BuildLowMemoryDialog(services.AddChild("Memory"));
}

void BuildAdSplash(SceneObject& parent) {
  constexpr float kBarWidth = 80 * kGap;
  // Under the banners, which may take the corners of a splash.
  const auto screen = ui::Screen(parent, "Splash", Depth::Tutorial);
  screen.Swatch(kPrimary.face).Stretch().BlockTouches()->SetGradient(kBrandDark);
  const auto column = screen.Column(kPad).Centred().Pin(anchor::kCentre);
  BuildLogo(column, 14 * kGap);
  column.Label(kHeading.In(kBrandTint), "Opening the store");
  column.Group().Height(2 * kGap);
  // A bar that only shows: the player has nothing to drag.
  const auto slider = column.Slider().Width(kBarWidth).IgnoreTouches();
  slider->SetRange(0, 100);
  // In the loading bar's colours, which read on the green: the track, its fill, and the knob's ring.
  SceneObject& track = slider.Object().Child(0);
  track.Get<Image>()->SetColor(kBlack.WithAlpha(0.3f));
  track.Child(0).Get<Image>()->SetColor(kAccent);
  track.Child(1).Child(0).Get<Image>()->SetBorder(kGap, kAccent);
  const auto percentage = column.Label(kHeading.In(kWhite), "0%").Centred();
  auto& splash = screen.Add<LoadingAdSplash>();
  splash.slider = slider;
  splash.percentageText = percentage;
  splash.Scene_No = 1;
}

void BuildMenuAds(SceneObject& menuScreen) {
  menuScreen.AddChild("Menu banner").Add<ShowAdaptiveBanner>();
  BuildRateUs(menuScreen);
}

void BuildStoreAds(SceneObject& hudScreen, SceneObject& rewardColumn, SceneObject* pauseMenu) {
  SceneObject& banner = hudScreen.AddChild("HUD banner");
  banner.Add<ShowSmallBannerGamePlay>();

  // In the column under the money, clear of the middle of the screen and of the cards under the level, which grow
  // with the lessons, tips and missions, and above the action buttons.
  const auto holder = ui::On(rewardColumn).Group("Reward place").AsRow();
  const auto button =
      holder.Button("Free $200", "smart_display", kCallToAction).Named("Reward button").Height(kHudButtonSize);
  // On an object of its own, since it hides the button's.
  SceneObject& owner = hudScreen.AddChild("Reward");
  owner.Add<OutOfCloseUps>().m_Hidden = holder.Object();
  auto& reward = owner.Add<RewardedAdButton>();
  reward.rewardAdButton = button;
  if (auto* money = hudScreen.ComponentBelow<MoneyText>(Include::Inactive))
    reward.MoneyText = money->Object().Get<Text>();
  if (pauseMenu) {
    pauseMenu->Add<ShowRectBanner>();
    pauseMenu->Add<HideSmallOnRect>();
    pauseMenu->Add<HideSmallBanner>().small_baner = banner;
  }
}

}  // namespace aisle
