/*
 * Shows the house network's banners, full-screen ads and consent form with the game's own widgets.
 * `StagePresenter` is the `AdPresenter` that the app finds, and it passes every call to one
 * `HouseAdStage`. `BuildStage` makes all panels hidden and stores them in the stage's fields, and
 * the stage's methods then fill them and switch them on and off. A full-screen ad goes from
 * `PresentFullScreen` through `Update`, which counts down a reward, to `CloseFullScreen`. The ad
 * and the form share one count of who holds the keyboard.
 */
#include "content/screens/ads/house_ads.h"

#include "content/screens/hud/hud.h"
#include "core/ui/motion_helpers.h"
#include "platform/input.h"

namespace aisle {
namespace {

using namespace theme;

constexpr Vec2 kBannerSize{320, 56};
constexpr Vec2 kAdaptiveSize{400, 64};
constexpr Vec2 kRectangleSize{300, 250};
constexpr float kAdCardWidth = 70 * kGap;

Color BrandColour(const HouseCreative& creative) { return Color::Hex(creative.colour); }

Vec2 Anchor(AdPosition position) {
  switch (position) {
    case AdPosition::Top: return anchor::kTop;
    case AdPosition::Bottom: return anchor::kBottom;
    case AdPosition::TopLeft: return anchor::kTopLeft;
    case AdPosition::TopRight: return anchor::kTopRight;
    case AdPosition::BottomLeft: return anchor::kBottomLeft;
    case AdPosition::BottomRight: return anchor::kBottomRight;
    case AdPosition::Center: return anchor::kRight;  // Beside a centred panel, not over it.
  }
  // Reached only by a value that matches none of the cases above.
  return anchor::kBottom;
}

/// The small "Ad" mark that every house ad carries.
void AdMark(const ui::Node& parent) { parent.Chip("Ad", kWhite, kInk.WithAlpha(0.7f)); }

/// A strip or a rectangle for one brand, marked as an ad.
void FillBanner(const ui::Node& place, AdSize size, const HouseCreative& creative) {
  const Color colour = BrandColour(creative);
  if (size == AdSize::MediumRectangle) {
    place.GetRect().SetSize(kRectangleSize);
    const auto card = place.Swatch(kSurface, kCardRadius).AsColumn(kGap).Padding({kPad, kPad, kPad, kPad});
    card.Stretch().Centred();
    AdMark(card);
    card.Medallion(creative.pictogram, 12 * kGap, kWhite, colour);
    card.Label(kHeading.In(colour), creative.brand).Fitted();
    card.Paragraph(kBody.In(kMutedInk), creative.headline).Centred();
    return;
  }
  const Vec2 extent = size == AdSize::Adaptive ? kAdaptiveSize : kBannerSize;
  place.GetRect().SetSize(extent);
  const auto strip = place.Swatch(kSurface, kRadius).AsRow(kGap).Padding({kGap, kGap, kPad, kGap});
  strip.Stretch();
  // The medallion is as tall as the strip less the padding above and below it.
  strip.Medallion(creative.pictogram, extent.y - 2 * kGap, kWhite, colour);
  const auto words = strip.Column(0).Grow();
  words.Label(kStrong.In(colour).Sized(18), creative.brand).Fitted();
  words.Label(kCaption, creative.headline).Fitted(12);
  AdMark(strip);
}

class StagePresenter final : public AdPresenter {
 public:
  // Builds the stage at once, so that the first ad does not have to wait for it.
  StagePresenter() { Stage(); }

  void SetBanner(int slot, AdSize size, AdPosition position, const HouseCreative* creative) override {
    Stage().SetBanner(slot, size, position, creative);
  }
  void PresentFullScreen(FullScreenFormat format, const HouseCreative& creative, float rewardSeconds,
                         std::function<void()> onEarned, std::function<void()> onClosed,
                         std::function<void()> onClicked) override {
    Stage().PresentFullScreen(format, creative, rewardSeconds, std::move(onEarned), std::move(onClosed),
                              std::move(onClicked));
  }
  void PresentConsent(std::function<void(bool)> onAnswered) override { Stage().PresentConsent(std::move(onAnswered)); }

 private:
  HouseAdStage& Stage();

  Ref<HouseAdStage> m_Stage;
};

HouseAdStage& BuildStage(SceneObject& parent) {
  SceneObject& root = parent.AddChild("House ads");
  auto& stage = root.Add<HouseAdStage>();

  // Strips and the rectangle need separate screens because they lie at different depths: the
  // rectangle is level with the dialogs it stands beside. Both screens ignore touches, so a banner
  // does not block what is under it.
  const auto strips = ui::Screen(root, "Banners", Depth::Banners);
  strips.IgnoreTouches();
  stage.bannerLayer = strips.Object();
  const auto rectangles = ui::Screen(root, "Rectangle banner", Depth::Dialogs);
  rectangles.IgnoreTouches();
  stage.rectangleLayer = rectangles.Object();
  // All places start in the strip layer, and `SetBanner` moves one when it gets a rectangle. The
  // count must not exceed the size of `banners`.
  for (int slot = 0; slot < 4; ++slot) {
    stage.banners[slot] = strips.Group(Concat("Banner ", slot)).Hidden().Object();
  }

  // The full-screen ad: a backdrop in the brand's colour over the whole screen, which takes every touch.
  const auto screen = ui::Screen(root, "Full-screen ad", Depth::Ads).Hidden();
  stage.fullScreen = screen.Object();
  const auto backdrop = screen.Swatch(kInk).Stretch().BlockTouches();
  stage.fullScreenBackdrop = backdrop;
  const auto card = screen.Card().Width(kAdCardWidth).Pin(anchor::kCentre).AsColumn(kPad);
  card.Padding({kWidePad, 4 * kGap, kWidePad, kWidePad}).Centred();
  const auto top = card.Row().Width(kAdCardWidth - 2 * kWidePad);
  stage.fullScreenKind = top.Chip("Ad", kWhite, kInk.WithAlpha(0.75f));
  top.Spacer();
  const auto medallion = card.Medallion("storefront", 20 * kGap, kWhite, kBrand);
  stage.fullScreenMedallion = medallion;
  // The pictogram is drawn as text, so the icon is the text found below the medallion.
  // `PresentFullScreen` copes with there being none.
  stage.fullScreenIcon = Ref<Text>(medallion.Object().ComponentBelow<Text>());
  stage.fullScreenBrand = card.Label(kTitle, "Brand");
  stage.fullScreenHeadline = card.Paragraph(kBody.In(kMutedInk).Sized(24), "Headline").Centred();
  const auto reward = card.Column(kGap).Width(kAdCardWidth - 2 * kWidePad);
  stage.rewardProgress = reward.ProgressBar(kAccent, kBackground, kGap);
  stage.rewardCountdown = reward.Label(kCaption, "").Centred();
  const auto buttons = card.Row(kPad);
  stage.learnMore = buttons.Button("Learn more", "open_in_new", kSecondary).OnClick(stage, &HouseAdStage::ClickFullScreen);
  const auto close = buttons.Button("Close", "close", kPrimary).OnClick(stage, &HouseAdStage::CloseFullScreen);
  stage.closeButton = close;
  // The button's icon is a text as well, so the caption is told apart by the object's name.
  // Inactive objects must be included, because the screen is hidden at this point.
  for (const auto& text : close.Object().ComponentsBelow<Text>(Include::Inactive)) {
    if (text->Object().Name() != "Icon") stage.closeCaption = text;
  }

  // The consent form.
  const auto form = ui::Screen(root, "Consent form", Depth::Ads).Hidden();
  stage.consent = form.Object();
  const auto dialog = form.Dialog("Your privacy", "shield", 76 * kGap);
  dialog.card.Paragraph(kBody,
                        "Aisle One is free because it shows ads for our partner brands. May they be picked for you "
                        "from how you play? Either way, you see the same number of ads.");
  dialog.card.Paragraph(kCaption, "Whichever you choose, you play on. Your answer stays on this device.");
  const auto answers = dialog.card.Row(kPad);
  // Both handlers hold the stage by reference. The buttons lie below the stage's own object, so
  // they do not outlast it.
  answers.Button("General ads only", "block", kSecondary).Grow().OnClick(stage, [&stage] { stage.AnswerConsent(false); });
  answers.Button("Personalised ads", "check", kCallToAction).Grow().OnClick(stage, [&stage] { stage.AnswerConsent(true); });
  return stage;
}

// Every call of the presenter comes through here, so the stage is built again if the reference is
// ever empty. It hangs under the lasting root and not under the scene that happens to ask first.
HouseAdStage& StagePresenter::Stage() {
  if (!m_Stage) m_Stage = BuildStage(Scenes::LastingRoot());
  return *m_Stage;
}

}  // namespace

// A null `creative` hides the slot but keeps its contents and its brand, so showing the same brand
// again only switches it on. A slot out of range, or one whose place is gone, is ignored.
void HouseAdStage::SetBanner(int slot, AdSize size, AdPosition position, const HouseCreative* creative) {
  if (slot < 0 || slot >= static_cast<int>(banners.size()) || !banners[slot]) return;
  SceneObject& place = *banners[slot];
  // Hiding may come while a scene is being torn down, so it only switches the place off.
  if (!creative) {
    place.SetActive(false);
    return;
  }
  auto& shown = m_BannerBrands[slot];
  // Contents are rebuilt only for a new brand, and `size` and `position` are read only in this
  // branch.
  if (shown != creative->brand) {
    for (SceneObject* child : place.Children()) child->Destroy();
    const bool rectangle = size == AdSize::MediumRectangle;
    place.SetParent(rectangle ? rectangleLayer.Get() : bannerLayer.Get(), Keep::LocalPose);
    ui::On(place).Dock(Anchor(position), kScreenMargin);
    // In the game the strip at the bottom stands between the stick and the action buttons, clear of both.
    if (position == AdPosition::Bottom) place.Get<UiRect>()->SetAnchoredPosition({kBottomMiddle, kScreenMargin});
    FillBanner(ui::On(place), size, *creative);
    shown = creative->brand;
  }
  place.SetActive(true);
}

// The length of the reward decides whether this is a rewarded ad, not `format`. With zero seconds
// or fewer there is no countdown and `onEarned` is not called.
void HouseAdStage::PresentFullScreen(FullScreenFormat format, const HouseCreative& creative, float rewardSeconds,
                                     std::function<void()> onEarned, std::function<void()> onClosed,
                                     std::function<void()> onClicked) {
  m_OnEarned = std::move(onEarned);
  m_OnClosed = std::move(onClosed);
  m_OnClicked = std::move(onClicked);
  m_RewardSeconds = rewardSeconds;
  m_RewardLeft = rewardSeconds;
  m_Earned = false;
  m_Open = true;
  const Color colour = Color::Hex(creative.colour);
  fullScreenBackdrop->SetColor(colour.WithAlpha(0.94f));
  fullScreenMedallion->SetColor(colour);
  if (fullScreenIcon) fullScreenIcon->SetIcon(creative.pictogram);
  fullScreenBrand->SetText(creative.brand);
  fullScreenBrand->SetColor(colour);
  fullScreenHeadline->SetText(creative.headline);
  const bool rewarded = rewardSeconds > 0;
  fullScreenKind->SetText(rewarded ? "Ad · reward" : format == FullScreenFormat::AppOpen ? "Ad · welcome back" : "Ad");
  rewardProgress->Object().Parent()->SetActive(rewarded);
  rewardCountdown->Object().SetActive(rewarded);
  rewardProgress->SetFillAmount(0);
  // Leaving a rewarded ad early costs the reward, so the button says "Skip" until `Update` has
  // counted it down.
  if (closeCaption) closeCaption->SetText(rewarded ? "Skip" : "Close");
  fullScreen->SetActive(true);
  CaptureKeys(true);
  // Fills in the countdown before the first frame is drawn. It has to come last, since it does
  // nothing until `m_Open` and the reward fields are set.
  Update();
}

void HouseAdStage::Update() {
  if (!m_Open || m_RewardSeconds <= 0 || m_Earned) return;
  // Real time runs on while the game's clock is stopped. The clamp at 0 keeps the bar from passing
  // its end after a long frame. With 2 of 5 seconds left the bar stands at 1 - 2 / 5 = 0.6.
  m_RewardLeft = std::max(0.f, m_RewardLeft - Time::Delta(Clock::Real));
  rewardProgress->SetFillAmount(1 - m_RewardLeft / m_RewardSeconds);
  if (m_RewardLeft > 0) {
    // Rounded up, so 1.2 seconds left reads as 2 and the text does not reach 0 before the reward
    // is earned.
    rewardCountdown->SetText(Concat("Your reward in ", static_cast<int>(std::ceil(m_RewardLeft)), " s. Skip, and there is none."));
    return;
  }
  // Set before the callback, so that the reward is given once per ad. The ad stays open afterwards
  // until the player closes it.
  m_Earned = true;
  rewardCountdown->SetText("Reward earned! It is yours: close the ad and play on.");
  rewardCountdown->SetColor(kGood);
  if (closeCaption) closeCaption->SetText("Close");
  if (m_OnEarned) m_OnEarned();
}

// A second tap finds `m_Open` false and does nothing. A skipped ad ends with `onClosed` alone,
// with no `onEarned` before it.
void HouseAdStage::CloseFullScreen() {
  if (!m_Open) return;
  m_Open = false;
  fullScreen->SetActive(false);
  CaptureKeys(false);
  // Undoes the colour that an earned reward leaves behind, for the next ad.
  rewardCountdown->SetColor(kMutedInk);
  m_OnEarned = {};
  m_OnClicked = {};
  // The callback is moved out and called last, when the stage is already closed. It may therefore
  // present another ad at once without having the new callbacks wiped.
  if (auto onClosed = std::exchange(m_OnClosed, {})) onClosed();
}

void HouseAdStage::ClickFullScreen() {
  // A click leaves the ad open, and the handler stays until the ad closes.
  if (m_OnClicked) m_OnClicked();
}

void HouseAdStage::PresentConsent(std::function<void(bool)> onAnswered) {
  m_OnAnswered = std::move(onAnswered);
  // Counts the form once, even if it is asked for again while it is up; the newer handler then
  // replaces the older. The test must come before the form is switched on.
  if (!consent->ActiveSelf()) CaptureKeys(true);
  consent->SetActive(true);
}

void HouseAdStage::AnswerConsent(bool personalised) {
  if (consent->ActiveSelf()) CaptureKeys(false);
  consent->SetActive(false);
  // The form is down and the handler is emptied before the call, so one answer is passed on once
  // and the handler may open the form again.
  if (auto answered = std::exchange(m_OnAnswered, {})) answered(personalised);
}

// Calls must come in pairs. If the form opens over an ad, the count goes 0, 1, 2: only the first
// step saves the old state and captures, and only the step from 1 back to 0 restores it. A release
// at 0 is ignored.
void HouseAdStage::CaptureKeys(bool capture) {
  // While an ad or the form is up, the game hears no keys either; a text field that had them gets them back.
  if (capture) {
    if (m_Captures++ == 0) {
      m_KeysWereCaptured = Input::KeyboardCaptured();
      Input::SetKeyboardCaptured(true);
    }
  } else if (m_Captures > 0 && --m_Captures == 0) {
    Input::SetKeyboardCaptured(m_KeysWereCaptured);
  }
}

// A presenter that is already provided is kept, so calling this again builds no second stage.
void InstallHouseAdPresenter() {
  if (!App().Find<AdPresenter>()) App().Provide<AdPresenter>(std::make_unique<StagePresenter>());
}

}  // namespace aisle
