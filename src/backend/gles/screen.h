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

  /// Binds what the world is to be drawn into.
  void Begin(Vec2i size, Smoothing smoothing);
  /// Brings the picture to the window, and leaves that bound.
  void End();

  static Bitmap ReadWindow(Vec2i size);
  /// In milliseconds. It draws over the window's picture.
  double TimeTexturedPass(Vec2i size);

 private:
  struct Target {
    Target(Vec2i pixels, Smoothing kind);

    Vec2i size;
    Smoothing smoothing;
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
