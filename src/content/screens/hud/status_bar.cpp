#include "content/screens/hud/hud.h"
#include "content/screens/kit/widget.h"
#include "core/day/day_cycle_manager.h"
#include "core/day/time_text.h"
#include "core/money/money_text.h"
#include "core/notices/in_game_text_indicator.h"
#include "core/store/store_point_slider.h"
#include "core/store/store_status.h"

namespace aisle {
namespace {

using namespace theme;

constexpr float kLevelPlateWidth = 34 * kGap;
constexpr float kClockWidth = 32 * kGap;
/// So that on the narrowest screen the money's plate, at its widest, keeps clear of the clock.
constexpr float kWidestBalance = 22 * kGap;
/// The clock writes "AM" at two fifths of this, which must still be readable.
constexpr float kClockFontSize = 40;

/// Shows the day's number, and whether the store is open; once the day's hours are over, that it is closing time. The
/// closing-time prompt steps aside while the player works something, at a counter for one, and this stays in view.
class DayBadge final : public Component {
 public:
  Ref<Text> m_Day;
  Ref<Text> m_Status;

 private:
  void Start() override {
    auto& clock = *DayCycleManager::Instance();
    clock.OnStartedNewDay.Add(this, &DayBadge::Show);
    clock.OnTimeChanged.Add(this, &DayBadge::ShowOnChange);
    StoreStatus::Instance()->onStoreStatusChaned.Add(this, &DayBadge::Show);
    Show();
  }

  void ShowOnChange() {
    if (DayCycleManager::Instance()->EndOfDay() != m_ShowsClosingTime) Show();
  }

  void Show() {
    const auto& clock = *DayCycleManager::Instance();
    const bool open = StoreStatus::Instance()->IsOpen();
    m_ShowsClosingTime = clock.EndOfDay();
    m_Day->SetText(Concat("Day ", clock.CurrentDay()));
    if (m_ShowsClosingTime) {
      m_Status->SetText("Closing time").SetColor(kAccent);
    } else {
      m_Status->SetText(open ? "Open" : "Closed").SetColor(open ? kGoodOnGlass : kBadOnGlass);
    }
  }

  bool m_ShowsClosingTime = false;
};

void BuildFloatingText(SceneObject& root) {
  auto& text = root.Add<Text>().SetFace(FontFace::Black).SetFontSize(kHeading.size).SetOutline(2, kBrandDark);
  auto& indicator = root.Add<InGameTextIndicator>();
  indicator.m_Text = text;
  indicator.m_SuccessColor = kGoodOnGlass;
  indicator.m_FailColor = kBadOnGlass;
}

/// Right of the level's plate, half way to the clock on the narrowest screen, from where texts rise to its height.
SceneObject& BuildFloatingTextOriginBeside(const ui::Node& plate) {
  const float room = kSmallestCanvas.x / 2 - kClockWidth / 2 - kScreenMargin - kLevelPlateWidth;
  const Vec2 offset(room / 2, -InGameTextIndicator::m_HeightIncrease + kGap);
  return plate.Group("Floating texts").Size(0, 0).Pin(anchor::kRight, offset).Object();
}

/// Under the plate, from where texts rise to just below it: beside the money a narrow screen has no room left. A text
/// is about 32 units tall, so it rises from the foot of the band to a little under the plate.
SceneObject& BuildFloatingTextOriginBelow(const ui::Node& plate) {
  static_assert(kMoneyTextDepth - 2 * kGap >= InGameTextIndicator::m_HeightIncrease + 2 * kGap);
  const Vec2 offset(0, 2 * kGap - kMoneyTextDepth);
  return plate.Group("Floating texts").Size(0, 0).Pin(anchor::kBottom, offset).Object();
}

void BuildLevel(const ui::Node& screen, const Template& floatingText) {
  const auto plate = screen.Plate().Named("Level").Size(kLevelPlateWidth, kHudButtonSize).Dock(anchor::kTopLeft);
  plate.AsRow(1.5f * kGap).Medallion("star", kTouchSize, kWhite, kAccent);
  const auto column = plate.Column().Grow();
  auto& level = plate.Add<StorePointSlider>();
  level.m_StoreLevelText = column.Label(kStrong.In(kWhite)).Fitted();
  const auto track = column.Swatch(kWhite.WithAlpha(0.22f), Image::kRound).Height(1.5f * kGap).IgnoreTouches();
  level.m_StorePointSlider = track.Add<Slider>();
  level.m_StorePointSlider->SetInteractable(false);
  level.m_StorePointSlider->SetParts(&track.Swatch(kAccent, Image::kRound).Stretch().GetRect(), nullptr);
  level.m_StorePointIndicator = floatingText;
  level.m_IndicatorPosition = BuildFloatingTextOriginBeside(plate);
}

void BuildClock(const ui::Node& screen) {
  const auto plate = screen.Plate().Named("Clock").AsRow().Size(kClockWidth, kHudButtonSize).Dock(anchor::kTop);
  plate.Centred();
  const auto day = plate.Column(0);
  auto& badge = plate.Add<DayBadge>();
  badge.m_Day = day.Label(kStrong.In(kWhite)).Fitted();
  badge.m_Status = day.Label(kCaption);
  plate.Add<TimeText>().m_TimeText = plate.Label(kHeading.In(kWhite).Sized(kClockFontSize)).Grow().Aligned(Align::End);
}

void BuildMoney(const ui::Node& screen, const Template& floatingText) {
  const auto plate = screen.Plate().Named("Money").AsRow(1.5f * kGap).Height(kHudButtonSize);
  plate.Pin(anchor::kTopRight, {-kScreenMargin - kHudButtonSize - kGap, -kScreenMargin});
  plate.Medallion("payments", kTouchSize, kWhite, palette::kLeafGreen);
  auto& money = plate.Label(kTitle).MinSize(16 * kGap, 0).MaxWidth(kWidestBalance).Fitted().Add<MoneyText>();
  money.m_PositiveBalanceColor = kWhite;
  money.m_NegativeBalanceColor = kBadOnGlass;
  money.m_MoneyIndicator = floatingText;
  money.m_IndicatorPosition = BuildFloatingTextOriginBelow(plate);
}

}  // namespace

void BuildStatusBar(HudParts& hud) {
  const ui::Node screen(hud.status->Object());
  const Template floatingText("Floating text", BuildFloatingText);
  BuildLevel(screen, floatingText);
  BuildClock(screen);
  BuildMoney(screen, floatingText);
}

}  // namespace aisle
