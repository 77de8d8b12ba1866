#include "content/screens/computer/desktop.h"

#include "core/day/time_text.h"
#include "goods/computer/computer_operating_system.h"
#include "goods/computer/windows.h"

namespace aisle {
namespace {

using namespace theme;

constexpr Vec2 kDesktopSize = kLayoutSize;
constexpr float kTaskbarHeight = 7 * kGap;
constexpr float kTileSize = 7 * kGap;
constexpr float kTileWidth = kTileSize + 7 * kGap;
/// The apps stand in two columns down the left, so that a desktop of ten still clears the taskbar.
constexpr int kIconColumns = 2;
/// Windows leave the icons free on the left, and keep clear of the HUD on the right: Exit and Cancel lie over the
/// desktop there.
constexpr Insets kWindowInsets{kIconColumns * kTileWidth + kGap + 2 * kWidePad, kPad, 14 * kGap, 13 * kGap};
/// Where that would leave a window narrower than this, it lies over the icons instead, as a full window does on a
/// tablet; closing it shows them again. On a 4:3 screen it is as wide as on a 16:9 one.
constexpr float kNarrowestWindow = 110 * kGap;
constexpr Insets kOverIconsInsets{kScreenMargin, kWindowInsets.top, kWindowInsets.right, kWindowInsets.bottom};
constexpr float kActionButtonsWidth = 40 * kGap;
constexpr Color kWallpaperTop = Color::Hex(0x2F8A63);
constexpr Color kWallpaperBottom = Color::Hex(0x0F3B2B);
constexpr TextStyle kOnWallpaper{FontFace::SemiBold, 16, kWhite};

/// Gives the windows the room that suits the desktop's width.
class WindowRoom final : public Component {
  void LateUpdate() override {
    UiRect* desktop = Object().Get<UiRect>()->Parent();
    if (!desktop) return;
    const bool overIcons = desktop->Size().x - kWindowInsets.left - kWindowInsets.right < kNarrowestWindow;
    if (std::exchange(m_OverIcons, overIcons) == overIcons) return;
    Object().Get<UiRect>()->Stretch(overIcons ? kOverIconsInsets : kWindowInsets);
  }

  std::optional<bool> m_OverIcons;
};

void BuildWallpaper(const ui::Node& screen) {
  const auto wallpaper = screen.Swatch(kWallpaperTop).Named("Wallpaper").Stretch().IgnoreTouches();
  wallpaper->SetGradient(kWallpaperBottom);
  wallpaper.Icon("storefront", 30 * kGap, kWhite.WithAlpha(0.07f)).Pin(anchor::kCentre, {6 * kGap, 2 * kGap});
}

/// A note on the wallpaper for a player who sits down for the first time.
void BuildWelcomeNote(const ui::Node& screen) {
  const auto note = screen.Swatch(kGlass, kCardRadius).Named("Welcome note").AsColumn(kGap).Padding(kWidePad);
  note.Width(46 * kGap).Pin(anchor::kTopRight, {-14 * kGap, -kWidePad}).IgnoreTouches();
  const auto title = note.Row(kGap);
  title.Icon("lightbulb", 3 * kGap, kAccent);
  title.Label(kStrong.In(kWhite), "The store's desk");
  note.Paragraph(kBody.In(kWhite.WithAlpha(0.85f)),
                 "Order goods and furniture in the Market. What you buy arrives in boxes at the delivery bay, "
                 "beside the door.");
}

void BuildTaskbar(const ui::Node& screen) {
  const auto bar = screen.Swatch(kGlass).Named("Taskbar").AsRow(kPad).BlockTouches();
  bar.Padding({kWidePad, 0, kActionButtonsWidth, 0});
  bar->GetRect().SetIgnoreLayout().SetAnchors({0, 0}, {1, 0}).SetPivot(anchor::kBottom).SetHeight(kTaskbarHeight);
  // The clock over the date stands at the left, clear of the banner that the HUD may show at the bottom.
  bar.Medallion("grid_view", 5 * kGap, kWhite, kAccent);
  bar.Icon("schedule", 3 * kGap, kGoodOnGlass);
  const auto when = bar.Column(0);
  when.Add<TimeText>().m_TimeText = when.Label(kStrong.In(kWhite)).Named("Store time");
  when.Add<SystemDate>().m_DateText = when.Label(kCaption.In(kWhite.WithAlpha(0.75f))).Named("Date");
  bar.Spacer();
  bar.Label(kStrong.In(kWhite), "ShopDesk").Named("System name");
}

}  // namespace

DesktopParts BuildDesktop(SceneObject& computer, const Pose& screen, float metresWide) {
  DesktopParts desktop;
  SceneObject& system = computer.AddChild("Operating system");
  auto& os = system.Add<ComputerOperatingSystem>();
  desktop.os = os;

  const auto canvas = ui::Sign(system, "Desktop", kDesktopSize, metresWide, screen.position);
  canvas.Object().SetLocalRotation(screen.rotation);
  canvas->SetSortOrder(static_cast<int>(Depth::Computer));
  canvas->SetDrawDistance(4);
  canvas.Add<CanvasScaler>(kSmallestCanvas).SetEnabled(false);
  desktop.canvas = canvas;
  os.canvases = {canvas.Object()};
  os.canvasesPositions = {screen.position};
  os.canvasesRotations = {ToEuler(screen.rotation)};
  os.canvasesScales = {Vec3(metresWide / kDesktopSize.x)};

  BuildWallpaper(canvas);
  BuildWelcomeNote(canvas);
  const auto icons = canvas.Group("Icons").AsGrid(kTileWidth, kGap).Pin(anchor::kTopLeft, {kWidePad, -kWidePad});
  icons.Object().Get<Layout>()->SetColumns(kIconColumns);
  icons.Width(kIconColumns * kTileWidth + kGap);
  desktop.icons = icons.Object();
  const auto windows = canvas.Group("Windows").Stretch(kWindowInsets);
  windows.Add<WindowRoom>();
  desktop.windows = windows.Object();
  BuildTaskbar(canvas);
  return desktop;
}

ui::Widget AddApp(DesktopParts& desktop, const AppLook& app) {
  ComputerOperatingSystem& os = *desktop.os;
  const std::string name = app.name;

  const auto tile = ui::Node(*desktop.icons).BlankButton(kBare).Named(name + " icon").AsColumn(kGap).Centred();
  tile.Width(kTileWidth).Padding(kGap);
  const auto picture = tile.Swatch(app.color, kRadius + 4).Size(kTileSize, kTileSize);
  picture->SetShadow(kCardShadow).SetGradient(app.color.Shaded(0.85f));
  picture.Icon(app.icon, 5 * kGap, kWhite);
  tile.Label(kOnWallpaper, name).Centred().Fitted()->SetShadow({kInk.WithAlpha(0.5f), 3, {0, -1}});
  tile.OnClick(os, [&os, name] { os.OpenApp(name); });

  const auto window = ui::Node(*desktop.windows).Card().Named(name).Stretch().Padding(0).AsColumn(0).Hidden();
  window->SetShadow(kFloatingShadow);
  auto& appWindow = window.Add<AppWindow>();
  appWindow.WindowName = name;
  os.m_AppWindows.emplace_back(appWindow);

  const auto titleBar = window.Row(kPad).Named("Title bar").Padding({kWidePad, kGap, kGap, kGap});
  titleBar.Medallion(app.icon, 5 * kGap, kWhite, app.color);
  titleBar.Label(kHeading, app.title.empty() ? name : app.title).Grow().Fitted();
  titleBar.RoundButton("close").Named("Close " + name).OnClick(os, [&os, name] { os.CloseApp(name); });
  window.Divider();
  return window.Column(kPad).Named("Body").Grow().AlignSelf(Align::Stretch).Padding(kWidePad);
}

}  // namespace aisle
