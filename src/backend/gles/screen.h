#pragma once

#include <optional>

#include "backend/gles/gl.h"
#include "backend/gles/quality.h"

namespace aisle::gles {

/// The way of the world's picture into the window, which is where its edges are smoothed.
/// Surfaces leave the picture's alpha at 0; where canvases raise it, their text is kept sharp.
class Screen {
 public:
  explicit Screen(Device& device);

  /// Binds what the world is to be drawn into. Without smoothing that is the window itself, unless the picture is to
  /// be `kept` for showing again.
  void Begin(Vec2i size, Smoothing smoothing, bool kept = false);
  /// Brings the picture to the window, and leaves that bound.
  void End();
  /// Whether the picture last drawn is at hand for `Show`, at that size and smoothing.
  bool Holds(Vec2i size, Smoothing smoothing) const;
  /// Brings the picture last drawn to the window again, and leaves that bound.
  void Show();

  static Bitmap ReadWindow(Vec2i size);
  /// In milliseconds. It draws over the window's picture.
  double TimeTexturedPass(Vec2i size);

 private:
  struct Target {
    Target(Vec2i pixels, Smoothing kind);

    Vec2i size;
    Smoothing smoothing;
    bool finished = false;  ///< Holds a whole picture.
    Framebuffer framebuffer;
    TextureObject picture;
    Renderbuffer depth;
    Framebuffer multisampled;
    Renderbuffer samples;
  };

  void Cover(const Program& program, GLuint picture) const;

  Device& m_Device;
  Program m_Copy;
  Program m_EdgeFilter;
  VertexArray m_NoVertices;
  std::optional<Target> m_Target;
};

}  // namespace aisle::gles
