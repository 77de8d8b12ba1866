#include "backend/sdl/window.h"

#include "platform/rendering/graphics.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "backend/gles/workers.h"
#include "backend/sdl/events.h"
#include "platform/application.h"

namespace aisle {
namespace {

const Vec2i kSmallestWindow{640, 360};
constexpr int kUsualRefreshRate = 60;

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

/// Left alone, SDL falls back on a driver that shows nothing, and the game would run unseen.
std::string DriversThatShow() {
  std::string drivers;
  if (IsSet("DISPLAY")) drivers += "x11,";
  if (IsSet("WAYLAND_DISPLAY")) drivers += "wayland,";
  return drivers + "kmsdrm,android";
}

/// Mesa's rasteriser on the processor starts a thread for every core, and fills each part of a frame on them. The
/// game's thread, the driver's thread that takes its calls and works out their triangles, and the baker's workers
/// keep a core each, or all of them would take turns for the cores, and the frame would take longer.
std::string RasteriserThreads() {
  constexpr size_t kFewest = 2;
  const size_t cores = std::thread::hardware_concurrency();
  const size_t own = 2 + gles::Workers::Suggested();
  return std::to_string(std::max(cores > own ? cores - own : 0, kFewest));
}

void SetHints(bool offscreen) {
  // EGL, as on a phone. Through GLX, a desktop without a working driver ends the program in Xlib, with a page of
  // protocol errors in place of our one line; the driver's loader would also add lines of its own.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  setenv("EGL_LOG_LEVEL", "fatal", /*replace=*/0);
  setenv("LP_NUM_THREADS", RasteriserThreads().c_str(), /*replace=*/0);
  // Mesa takes the calls on a thread of its own, so that the game works out the next frame while the driver works
  // out the triangles of the last (see the renderer's `PresentDue`).
  setenv("mesa_glthread", "true", /*replace=*/0);
  // Else Mesa says on every start that a setting came from the environment.
  setenv("MESA_DEBUG", "silent", /*replace=*/0);
#ifdef __GLIBC__
  // The driver's thread allocates and frees much as it works out each frame; with a pool of the allocator's own it
  // would hold some 5 MB more than when it shares one.
  mallopt(M_ARENA_MAX, 2);
#endif
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DriversThatShow().c_str(),
                          offscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "LandscapeLeft LandscapeRight");
}

void AskForContext() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
}

#if defined(__SANITIZE_ADDRESS__)
/// The graphics driver keeps a few blocks for good, and is unloaded when the context goes. The leak checker runs at
/// exit, finds the blocks but no longer the driver, and cannot tell them from ours. Kept loaded, the driver still
/// holds them, and any that it drops carry its name, which the sanitizer run's suppressions name.
void KeepLibrariesLoadedUntilExit() {
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        if (library->dlpi_name && *library->dlpi_name)
          dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
}
#else
void KeepLibrariesLoadedUntilExit() {}
#endif

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options) {
  SetHints(options.offscreen);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Log::Error("No display was found: the game needs a graphical desktop");
    return nullptr;
  }
  std::unique_ptr<Window> window(new Window);
  if (!window->Create(options)) {
    Log::Error("No usable graphics: the game needs OpenGL ES 3.0 (", SDL_GetError(), ")");
    return nullptr;
  }
  return window;
}

bool Window::Create(const WindowOptions& options) {
  AskForContext();
  // On a screen smaller than the size asked for, the window takes the room the desktop leaves it, rather than hang
  // off the edges with its menus cut.
  Vec2i size = options.size;
  SDL_Rect usable{};
  if (!options.offscreen && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
    size = glm::min(size, Vec2i(usable.w, usable.h));
  }
  m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (m_Window) m_Context = SDL_GL_CreateContext(m_Window);
  if (!m_Context) return false;
  if (options.offscreen) return true;

  SDL_SetWindowMinimumSize(m_Window, kSmallestWindow.x, kSmallestWindow.y);
  SDL_GL_SetSwapInterval(1);
  App().SetScreenSize(PixelSize());
  return true;
}

Window::~Window() {
  KeepLibrariesLoadedUntilExit();
  if (m_Context) SDL_GL_DeleteContext(m_Context);
  if (m_Window) SDL_DestroyWindow(m_Window);
  SDL_Quit();
}

void Window::SetIcon(const Bitmap& icon) {
  auto pixels = icon.pixels;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.width, icon.height, 32, icon.width * 4,
                                                            SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(m_Window, surface);
  SDL_FreeSurface(surface);
}

Vec2i Window::PixelSize() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
  return size;
}

void Window::PollEvents() {
  ApplyCursor();
  SDL_PumpEvents();
  Vec2i points;
  SDL_GetWindowSize(m_Window, &points.x, &points.y);
  App().SetScreenSize(PixelSize());
  const WindowSize size{glm::max(points, Vec2i(1)), App().ScreenSize()};

  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      // Said once, so that a game that ends with no choice of the player's shows why in its log.
      if (!App().QuitRequested()) Log::Info("The window was closed, or the system asked the game to quit");
      App().Quit();
    }
    // The window's picture was lost: the next frame is drawn in full even if nothing changed.
    const bool exposed = event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                           event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
    if (Graphics* graphics = App().Find<Graphics>(); exposed && graphics) graphics->Redraw();
    if (auto input = TranslateEvent(event, size)) Input::Feed(std::move(*input));
  }
}

void Window::ApplyCursor() {
  SDL_ShowCursor(Input::CursorVisible() ? SDL_ENABLE : SDL_DISABLE);
  if (m_Relative == Input::MouseIsRelative()) return;
  m_Relative = !m_Relative;
  SDL_SetRelativeMouseMode(m_Relative ? SDL_TRUE : SDL_FALSE);
  if (m_Relative) return;

  // The cursor comes back where it vanished, which is where the next click is taken to be.
  Vec2i points;
  SDL_GetWindowSize(m_Window, &points.x, &points.y);
  const Vec2i at = Input::MousePosition() * Vec2(points) / Vec2(App().ScreenSize());
  SDL_WarpMouseInWindow(m_Window, at.x, points.y - 1 - at.y);
}

bool Window::Visible() const { return !(SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)); }

void Window::Present() { SDL_GL_SwapWindow(m_Window); }

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(m_Window), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::OpenLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("The link could not be opened: ", SDL_GetError());
}

std::filesystem::path ProgramFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), &SDL_free);
  return folder ? folder.get() : ".";
}

}  // namespace aisle
