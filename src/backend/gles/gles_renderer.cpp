#include "backend/gles/gles_renderer.h"

#include "backend/gles/ground_marks.h"
#include "backend/gles/outline_pass.h"
#include "backend/gles/probe_picture.h"
#include "backend/gles/screen.h"
#include "backend/gles/sky_pass.h"
#include "backend/gles/surface_pass.h"
#include "backend/gles/ui_pass.h"
#include "backend/gles/visibility.h"
#include "platform/rendering/lighting.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/drawing/ui_mesh.h"

namespace aisle {
namespace gles {
namespace {

constexpr Color kEmptyScreen = Color::Hex(0x10201A);
/// The probe's picture is small, and needs only what is large.
constexpr float kProbeDetail = 0.12f;
constexpr int kFramesBetweenSweeps = 120;

void Clear() {
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClearColor(kEmptyScreen.r, kEmptyScreen.g, kEmptyScreen.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

class GlesRenderer final : public Graphics, public Referable {
 public:
  std::string Failure() { return m_Surfaces.Failure() + m_Ui.Failure(); }

  // A frame that would come out as the last one is not drawn again: a still picture behind a menu, or a shop where
  // nothing moves, costs the software rasteriser next to nothing. What would be drawn is gathered and fingerprinted
  // first; the world's picture is kept, so that overlays can change over it without it being drawn again. All of a
  // frame is worked out and sent before any of it is drawn, and the frame before is brought to the window only then
  // (see `PresentDue`).
  void DrawFrame() {
    m_Device.stats = {};
    if (++m_Frames % kFramesBetweenSweeps == 0) Sweep();
    const Vec2i size = App().ScreenSize();
    World world = World::None;
    if (const Camera* camera = Camera::Current()) {
      m_LightMap.Refresh();
      m_Probe.Refresh([this](const Viewpoint& viewpoint) { DrawSurroundings(viewpoint); });
      world = GatherWorld(camera->ShownViewpoint(), size);
    } else {
      m_WorldPrint.reset();
    }

    const UiMesh& overlays = m_Ui.Overlays();
    const bool patched = m_Ui.UpdateAtlas();
    Fingerprint print;
    print.Add(size).Add(m_WorldPrint.value_or(0));
    m_Shown.clear();
    UiPass::AddTo(print, overlays, m_Shown);
    const bool same = std::exchange(m_FramePrint, print.Value()) == print.Value();
    if (world == World::Kept && same && !patched && m_WindowHolds && m_Reusing) {
      m_Device.stats.windowChanged = false;
      PresentDue();
      return;
    }
    m_Device.Pace();
    if (world == World::Drawn) SendWorld();
    m_Ui.Send(overlays, UiPass::Layer::Overlays);
    m_Device.AwaitLastFrame();
    PresentDue();
    if (world == World::Drawn) {
      DrawWorld(size);
    } else if (world == World::Kept) {
      m_Screen.Show();
    } else {
      m_Screen.Begin(size, Smoothing::None);
      Clear();
    }
    m_Ui.DrawOverlays(size);
    m_Device.stats.windowChanged = true;
    m_WindowHolds = true;
    m_PresentDue = true;
    if (m_Device.handOverEvery == 0) PresentDue();
  }

  DrawStats LastFrame() const override { return m_Device.stats; }

  Bitmap Capture() override {
    App().On(Phase::Pose)();
    Redraw();
    DrawFrame();
    return Screen::ReadWindow(App().ScreenSize());
  }

  void Finish() override { glFinish(); }
  double TimeFullScreenPass() override {
    Redraw();
    return m_Screen.TimeTexturedPass(App().ScreenSize());
  }
  void SetReusingPictures(bool reusing) override { m_Reusing = reusing; }
  void SetPresenter(std::function<void()> present) override { m_Present = std::move(present); }
  void Redraw() override {
    m_WindowHolds = false;
    m_WorldPrint.reset();
  }

 private:
  const Environment& CurrentEnvironment() const {
    return Environment::All().empty() ? m_DefaultEnvironment : *Environment::All().back();
  }

  enum class World {
    None,   ///< There is no camera.
    Kept,   ///< It would come out as the picture that the screen holds, which is shown again.
    Drawn,  ///< It is to be drawn.
  };

  /// Works out what the world's picture is made of, and whether it needs drawing.
  World GatherWorld(const Viewpoint& viewpoint, Vec2i size) {
    const int level = App().QualityLevel();
    m_Quality = &kQualities[level];
    m_View.emplace(viewpoint, static_cast<float>(size.x) / static_cast<float>(size.y), m_Quality->detail,
                   m_Quality->figureDetail);
    const View& view = *m_View;
    const Setting setting = SettingNow();
    Gather(view);
    m_GroundMarks.AddTo(m_Baker, view, m_Quality->coarseShadows);
    m_Batches.Order();
    const UiMesh& canvases = GatherCanvases();
    const bool patched = m_Ui.UpdateAtlas();
    m_Outlines.Gather(view, m_Baker.Parts());

    const bool texturesLost = m_Device.textures.Sweep();
    Fingerprint print;
    print.Add(size).Add(level).Add(view.ViewProjection()).Add(view.Eye());
    AddSetting(print, setting);
    print.Add(m_LightMap.Paintings()).Add(m_Probe.FacesDrawn()).Add(App().State<TextureUploads>().count);
    m_Batches.AddTo(print);
    m_Canvases.clear();
    UiPass::AddTo(print, canvases, m_Canvases);
    m_Outlines.AddTo(print);
    const uint64_t value = print.Value();
    const bool still = m_WorldPrint == value && !patched && !texturesLost;
    m_WorldPrint = value;
    // The vertices are sent all the same: the store of lasting ones counts on it.
    if (still && m_Reusing && m_Screen.Holds(size, m_Quality->smoothing)) {
      m_Batches.Upload();
      return World::Kept;
    }
    m_KeepPicture = still && m_Reusing;
    return World::Drawn;
  }

  const UiMesh& GatherCanvases() {
    const View& view = *m_View;
    m_CanvasesGeneration = m_Ui.AtlasGeneration();
    return *(m_WorldCanvases = &m_Ui.World(view.ViewProjection(), view.Eye(),
                                           [&](const Bounds& bounds) { return view.Sees(bounds); }));
  }

  Setting SettingNow() const { return {*m_View, *m_Quality, CurrentEnvironment(), m_LightMap, m_Probe.CubeMap()}; }

  void SendWorld() {
    m_Batches.Upload();
    // The overlays' glyphs started the atlas again, and the canvases' places in it are gone.
    if (m_CanvasesGeneration != m_Ui.AtlasGeneration()) GatherCanvases();
    m_Ui.UpdateAtlas();
    m_Ui.Send(*m_WorldCanvases, UiPass::Layer::World);
    m_Outlines.Send();
    m_Baker.Pages().Send();
  }

  /// The world as gathered and sent.
  void DrawWorld(Vec2i size) {
    const Setting setting = SettingNow();
    m_Device.stats.worldDrawn = true;
    // Without smoothing the world goes straight to the window, unless it stood still: then it is kept.
    m_Screen.Begin(size, m_Quality->smoothing, m_KeepPicture);
    DrawSolids(setting);
    m_Device.HandOver();
    m_Ui.DrawWorld(m_View->ViewProjection());
    m_Surfaces.DrawBlended(m_Batches, setting);
    m_Outlines.Draw(*m_View);
    m_Screen.End();
    m_Device.HandOver();
  }

  /// What the surfaces are lit by, beyond the light map.
  static void AddSetting(Fingerprint& print, const Setting& setting) {
    const Environment& environment = setting.environment;
    print.Add(environment.m_FogColor).Add(environment.m_SkyAmbient).Add(environment.m_GroundAmbient);
    print.Add(environment.m_Fog.min).Add(environment.m_Fog.max).Add(setting.surroundings);
    if (const Material* sky = environment.m_Sky.get()) {
      print.Add(sky).Add(sky->Revision()).Add(sky->GetColor()).Add(sky->GetFloat("_Rotation"));
      print.Add(sky->Look().baseMap.get());
    }
    for (const Light* light : Light::All()) {
      if (light->m_Kind != Light::Kind::Sun) continue;
      print.Add(light->Object().Forward()).Add(light->m_Color).Add(light->m_Intensity);
    }
  }

  void DrawSurroundings(const Viewpoint& viewpoint) {
    const View view(viewpoint, 1, kProbeDetail);
    Gather(view, Cast::StillThings);
    m_Batches.Order();
    m_Batches.Upload();
    DrawSolids({view, kQualities[App().QualityLevel()], CurrentEnvironment(), m_LightMap});
  }

  void Gather(const View& view, Cast cast = Cast::Everyone) {
    m_Batches.Begin();
    m_Baker.Begin(view);
    AddVisibleRenderers(view, m_Baker, cast);
  }

  /// The batches must be uploaded.
  void DrawSolids(const Setting& setting) {
    m_Baker.Pages().Send();
    Clear();
    m_Surfaces.DrawOpaque(m_Batches, setting);
    m_Sky.Draw(setting.view, setting.environment);
  }

  /// The frame drawn before goes to the window before anything of the next is drawn there. On the software
  /// rasteriser the driver works through a frame's calls on a thread of its own, and fills it on others: the frame
  /// is brought to the window only after the next has been worked out, so the game's thread works out one frame
  /// while the driver draws the one before.
  void PresentDue() {
    if (std::exchange(m_PresentDue, false) && m_Present) m_Present();
  }

  void Sweep() {
    m_Baker.Sweep();
    m_Device.textures.Sweep();
  }

  Device m_Device;
  Batches m_Batches;
  Baker m_Baker{m_Batches};
  LightMap m_LightMap;
  GroundMarks m_GroundMarks;
  ProbePicture m_Probe;
  SurfacePass m_Surfaces{m_Device};
  SkyPass m_Sky{m_Device};
  OutlinePass m_Outlines{m_Device};
  Screen m_Screen{m_Device};
  UiPass m_Ui{m_Device};
  Environment m_DefaultEnvironment;
  uint64_t m_Frames = 0;
  bool m_Reusing = true;
  std::optional<uint64_t> m_WorldPrint;  ///< Of the world as last gathered.
  uint64_t m_FramePrint = 0;             ///< Of the last frame as a whole.
  bool m_WindowHolds = false;            ///< The window still shows the last frame drawn.
  bool m_PresentDue = false;             ///< A frame drawn is still to be brought to the window.
  std::function<void()> m_Present;
  std::optional<View> m_View;  ///< Of the world's picture as last gathered.
  const Quality* m_Quality = &kQualities[0];
  bool m_KeepPicture = false;               ///< The world's picture is to be kept for showing again.
  const UiMesh* m_WorldCanvases = nullptr;  ///< As last gathered, in the atlas of that generation.
  uint32_t m_CanvasesGeneration = 0;
  std::vector<Sprite> m_Canvases;  ///< The pictures of the last frame, kept until the next.
  std::vector<Sprite> m_Shown;
};

}  // namespace
}  // namespace gles

std::optional<std::string> InstallGlesRenderer() {
  GLint version = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &version);
  if (version < 3) return "there is no OpenGL ES 3.0 context";
  auto renderer = std::make_unique<gles::GlesRenderer>();
  if (!renderer->Failure().empty()) return renderer->Failure();
  App().On(Phase::Draw).Add(renderer.get(), &gles::GlesRenderer::DrawFrame);
  App().Provide<Graphics>(std::move(renderer));
  return std::nullopt;
}

}  // namespace aisle
