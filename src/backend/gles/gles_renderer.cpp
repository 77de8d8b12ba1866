#include "backend/gles/gles_renderer.h"

#include "backend/gles/ground_marks.h"
#include "backend/gles/outline_pass.h"
#include "backend/gles/probe_picture.h"
#include "backend/gles/screen.h"
#include "backend/gles/sky_pass.h"
#include "backend/gles/surface_pass.h"
#include "backend/gles/ui_pass.h"
#include "backend/gles/visibility.h"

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

  void DrawFrame() {
    m_Device.stats = {};
    if (++m_Frames % kFramesBetweenSweeps == 0) Sweep();
    const Vec2i size = App().ScreenSize();
    if (const Camera* camera = Camera::Current()) {
      m_LightMap.Refresh();
      m_Probe.Refresh([this](const Viewpoint& viewpoint) { DrawSurroundings(viewpoint); });
      DrawWorld(camera->ShownViewpoint(), size);
    } else {
      m_Screen.Begin(size, Smoothing::None);
      Clear();
    }
    m_Ui.DrawOverlays(size);
  }

  DrawStats LastFrame() const override { return m_Device.stats; }

  Bitmap Capture() override {
    App().On(Phase::Pose)();
    DrawFrame();
    return Screen::ReadWindow(App().ScreenSize());
  }

  void Finish() override { glFinish(); }
  double TimeFullScreenPass() override { return m_Screen.TimeTexturedPass(App().ScreenSize()); }

 private:
  const Environment& CurrentEnvironment() const {
    return Environment::All().empty() ? m_DefaultEnvironment : *Environment::All().back();
  }

  void DrawWorld(const Viewpoint& viewpoint, Vec2i size) {
    const Quality& quality = kQualities[App().QualityLevel()];
    const View view(viewpoint, static_cast<float>(size.x) / static_cast<float>(size.y), quality.detail);
    const Setting setting{view, quality, CurrentEnvironment(), m_LightMap, m_Probe.CubeMap()};
    Gather(view);
    m_GroundMarks.AddTo(m_Baker, view);
    m_Screen.Begin(size, quality.smoothing);
    DrawSolids(setting);
    m_Ui.DrawWorld(view.ViewProjection(), view.Eye(), [&](const Bounds& bounds) { return view.Sees(bounds); });
    m_Surfaces.DrawBlended(m_Batches, setting);
    m_Outlines.Draw(view, m_Baker.Parts());
    m_Screen.End();
  }

  void DrawSurroundings(const Viewpoint& viewpoint) {
    const View view(viewpoint, 1, kProbeDetail);
    Gather(view, Cast::StillThings);
    DrawSolids({view, kQualities[App().QualityLevel()], CurrentEnvironment(), m_LightMap});
  }

  void Gather(const View& view, Cast cast = Cast::Everyone) {
    m_Batches.Begin();
    m_Baker.Begin(view);
    AddVisibleRenderers(view, m_Baker, cast);
  }

  void DrawSolids(const Setting& setting) {
    m_Batches.Upload();
    Clear();
    m_Surfaces.DrawOpaque(m_Batches, setting);
    m_Sky.Draw(setting.view, setting.environment);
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
