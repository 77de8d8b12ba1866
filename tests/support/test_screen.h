#pragma once

#include <cstdlib>

#include "backend/gles/gles_renderer.h"
#include "backend/gles/quality.h"
#include "backend/sdl/window.h"
#include "platform/rendering/graphics.h"
#include "support/test_app.h"

namespace aisle {

/// A run that draws into an offscreen window.
class TestScreen {
 public:
  explicit TestScreen(Vec2i size) : m_Size(size), m_App(std::in_place) {
    m_Window = Window::Open({.size = size, .offscreen = true});
    Install();
  }

  TestApp& Run() { return *m_App; }
  /// Begins a new run on the same context.
  void Restart() {
    m_App.emplace();
    Install();
  }

  Bitmap Picture() { return App().Find<Graphics>()->Capture(); }
  DrawStats Stats() {
    Picture();
    return App().Find<Graphics>()->LastFrame();
  }

 private:
  void Install() {
    App().SetScreenSize(m_Size);
    EXPECT_EQ(InstallGlesRenderer(), std::nullopt);
  }

  Vec2i m_Size;
  std::unique_ptr<Window> m_Window;
  std::optional<TestApp> m_App;
};

/// Whether a quality level can be drawn here. Under the ARM emulator the software rasteriser's generated code crashes
/// when it draws with multisampling, as the highest quality does; tools/arm64-run sets AISLE_NO_MULTISAMPLING there, and
/// a test that goes through every quality leaves those out (an empty value draws them all the same).
inline bool Drawable(int quality) {
  static const bool multisampling = [] {
    const char* without = std::getenv("AISLE_NO_MULTISAMPLING");
    return !without || !*without;
  }();
  return multisampling || gles::kQualities.at(quality).smoothing != gles::Smoothing::Multisample;
}

/// `EXPECT_TRUE(Looks(picture.At(x, y), kWhite))`; the tolerance counts in 255ths.
inline testing::AssertionResult Looks(Color32 pixel, Color32 expected, int tolerance = 4) {
  const int off = std::max({std::abs(pixel.r - expected.r), std::abs(pixel.g - expected.g), std::abs(pixel.b - expected.b)});
  if (off <= tolerance) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the pixel is " << +pixel.r << ", " << +pixel.g << ", " << +pixel.b;
}

}  // namespace aisle
