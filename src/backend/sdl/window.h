#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/ref.h"
#include "platform/rendering/texture.h"

struct SDL_Window;

namespace aisle {

struct WindowOptions {
  std::string title{};
  Vec2i size{1280, 720};
  bool offscreen = false;  ///< Needs no display, keeps its size and reports no events.
};

/// A window with a current OpenGL ES 3.0 context.
class Window : public Referable {
 public:
  /// Null, with one error line, when there is no display or no usable graphics.
  static std::unique_ptr<Window> Open(const WindowOptions& options);
  ~Window() override;

  void SetIcon(const Bitmap& icon);
  /// Hands what happened since the last call to `Input` and to the application.
  void PollEvents();
  /// False while it is minimised.
  bool Visible() const;
  /// Shows the frame that was drawn.
  void Present();
  /// Frames a second.
  int RefreshRate() const;
  void OpenLink(const std::string& url);

 private:
  Window() = default;

  bool Create(const WindowOptions& options);
  Vec2i PixelSize() const;
  void ApplyCursor();

  SDL_Window* m_Window = nullptr;
  void* m_Context = nullptr;
  bool m_Relative = false;
};

/// Where the running program lies.
std::filesystem::path ProgramFolder();

}  // namespace aisle
