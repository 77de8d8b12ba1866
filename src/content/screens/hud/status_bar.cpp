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

constexpr float kLevelPlateWidth = 40 * kGap;
/// The clock writes "AM" at two fifths of this, which must still be readable.
constexpr float kClockFontSize = 40;

/// Shows the day's number, and whether the store is open.
class DayBadge final : public Component {
 public:
  Ref<Text> m_Day;
  Ref<Text> m_Status;

 private:
  void Start() override {
    DayCycleManager::Instance()->OnStartedNewDay.Add(this, &DayBadge::Show);
    StoreStatus::Instance()->onStoreStatusChaned.Add(this, &DayBadge::Show);
    Show();
  }

  void Show() {
    const bool open = StoreStatus::Instance()->IsOpen();
    m_Day->SetText(Concat("Day ", DayCycleManager::Instance()->CurrentDay()));
    m_Status->SetText(open ? "Open" : "Closed").SetColor(open ? kGoodOnGlass : kBadOnGlass);
  }
};

void BuildFloatingText(SceneObject& root) {
  auto& text = root.Add<Text>().SetFace(FontFace::Black).SetFontSize(kHeading.size).SetOutline(2, kBrandDark);
  auto& indicator = root.Add<InGameTextIndicator>();
  indicator.m_Text = text;
  indicator.m_SuccessColor = kGoodOnGlass;
  indicator.m_FailColor = kBadOnGlass;
}

/// Beside the plate, on the side towards the middle of the screen, from where texts rise to its height.
SceneObject& BuildFloatingTextOrigin(const ui::Node& plate, Vec2 side) {
  const Vec2 offset((2 * side.x - 1) * 8 * kGap, -InGameTextIndicator::m_HeightIncrease + kGap);
  return plate.Group("Floating texts").Size(0, 0).Pin(side, offset).Object();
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
  level.m_IndicatorPosition = BuildFloatingTextOrigin(plate, anchor::kRight);
}

void BuildClock(const ui::Node& screen) {
  const auto plate = screen.Plate().Named("Clock").AsRow().Size(34 * kGap, kHudButtonSize).Dock(anchor::kTop).Centred();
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
  auto& money = plate.Label(kTitle).MinSize(16 * kGap, 0).MaxWidth(24 * kGap).Fitted().Add<MoneyText>();
  money.m_PositiveBalanceColor = kWhite;
  money.m_NegativeBalanceColor = kBadOnGlass;
  money.m_MoneyIndicator = floatingText;
  money.m_IndicatorPosition = BuildFloatingTextOrigin(plate, anchor::kLeft);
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
