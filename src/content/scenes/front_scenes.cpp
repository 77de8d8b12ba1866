#include "content/scenes/front_scenes.h"

#include "content/art/kit/painter.h"
#include "content/scenes/interior.h"
#include "content/scenes/managers.h"
#include "content/scenes/music_player.h"
#include "content/scenes/services_step.h"
#include "content/scenes/world.h"
#include "content/screens/menus/menu_tuning.h"
#include "content/screens/menus/menus.h"
#include "core/flow/loaders.h"
#include "core/flow/provideoplayer.h"
#include "core/menus/main_menu_manager.h"
#include "core/store/store_title.h"
#include "platform/rendering.h"
#include "platform/tween.h"

namespace aisle {
namespace {

/// A cart rolls across the picture.
VideoClipPtr IntroClip() {
  constexpr int kFrames = 36;
  VideoClip clip;
  for (int frame = 0; frame < kFrames; ++frame) {
    clip.frames.push_back(art::Paint({480, 270}, theme::kBrand, [frame](art::Painter& painter) {
      const Vec2 size = painter.Size();
      const float along = Lerp(-0.2f, 1.2f, static_cast<float>(frame) / (kFrames - 1));
      painter.Text("Aisle One", size * Vec2(0.5f, 0.3f), 56, palette::kCream, art::Weight::Black);
      painter.Pictogram("shopping_cart", size * Vec2(along, 0.68f), 96, theme::kAccent);
    }));
  }
  return std::make_shared<const VideoClip>(std::move(clip));
}

void BuildIntro(SceneObject& root) {
  const auto screen = ui::Screen(root, "Intro", theme::Depth::Dialogs);
  screen->SetEnabled(false);
  screen.Swatch(theme::kBrand).Stretch();
  Image& picture = *screen.Swatch(kWhite).Stretch();
  picture.SetKeepAspect();

  auto& player = screen.Add<Provideoplayer>();
  player.videoCanvas = screen;
  player.mainvideos = screen.Add<VideoPlayer>();
  player.mainvideos->onFrameChanged.Add(&picture, &Image::SetSprite);
  player.allvideoclips = {IntroClip()};
  screen.Button("Skip", "skip_next", theme::kOnGlass)
      .Dock(anchor::kBottomRight)
      .OnClick(player, &Provideoplayer::SkipVideoPress);
}

void BuildBoot(SceneObject& root) {
  BuildMusicPlayer(root);
  const LoadingParts loading = BuildLoadingScreen(root);
  auto& preloader = loading.screen.Add<Preloader>();
  preloader.foreground = loading.bar;
  preloader.percentageText = loading.percentage;
  loading.screen.Add<SetTargetFrameRate>().targetFrameRate = Tuning<MenuTuning>().frameRate;
  BuildIntro(root);
}

void BuildLoading(SceneObject& root) {
  const LoadingParts loading = BuildLoadingScreen(root);
  auto& loader = loading.screen.Add<EmptySceneLoader>();
  loader.filler = loading.bar;
  loader.Counter = loading.percentage;
}

/// Holds the application at the menu's frame rate while it stands, and gives the game's back when it goes.
class MenuFrameRate : public Component {
 public:
  int rate = 30;

 private:
  void OnEnable() override {
    m_GameRate = App().TargetFrameRate();
    App().SetTargetFrameRate(rate);
  }
  void OnDisable() override { App().SetTargetFrameRate(m_GameRate); }

  int m_GameRate = 0;
};

/// The shop from across the street, beside the menu's panel. The camera glides in as the menu opens and comes to rest;
/// then, now and then, it drifts slowly along the shop front and back, and rests again. A picture that does not change
/// is not drawn again, so a waiting menu costs the machine next to nothing, and while the camera moves, at the menu's
/// lower frame rate, it costs about half of what it would at the game's: the drift is slow enough to look smooth at it.
void BuildMenuBackdrop(SceneObject& root) {
  constexpr float kGlideInSeconds = 7;
  constexpr float kDriftSeconds = 12;
  constexpr float kFirstRestSeconds = 20;
  constexpr float kRestSeconds = 40;
  // The street lamp left of the shop stands about five metres ahead: from here it is out of the picture on the widest
  // screen, so it never seems to grow out of the panel, and the shop front stands right of the panel even at 4:3.
  const Vec3 resting{1.5f, 1.9f, -10.5f};
  const Vec3 along = resting + Vec3(1.2f, 0.2f, 0.3f);

  const World world = BuildWorld(root);
  world.title->Object().Add<StoreTitle>();
  // New game asks it for the default decor.
  BuildInterior(root, world);
  SceneObject& view = root.AddChild("View", resting + Vec3(1.3f, 0.25f, -0.6f), Euler(-5, 3, 0));
  view.Add<Camera>().m_FieldOfView = 46;
  view.Add<MenuFrameRate>().rate = Tuning<MenuTuning>().menuFrameRate;
  const auto drift = [&view](Vec3 to) { return Tween::Move(view, to, kDriftSeconds).Eased(Ease::InOutSine); };
  const auto roam = [&view, drift, resting, along] {
    Tween::Sequence(view).Wait(kRestSeconds).Append(drift(resting)).Wait(kRestSeconds).Append(drift(along)).Looped();
  };
  Tween::Sequence(view)
      .Append(Tween::Move(view, resting, kGlideInSeconds).Eased(Ease::OutCubic))
      .Wait(kFirstRestSeconds)
      .Append(drift(along))
      .Then(roam);
}

void BuildMenu(SceneObject& root) {
  BuildMenuManagers(root);
  BuildMusicPlayer(root);
  BuildMainMenu(root);
}

}  // namespace

std::vector<Builder> BootScene() { return {BuildBoot, BuildBootServices}; }

std::vector<Builder> MenuScene() { return {BuildMenuBackdrop, BuildMenu, BuildMenuServices}; }

std::vector<Builder> LoadingScene() { return {BuildLoading}; }

}  // namespace aisle
