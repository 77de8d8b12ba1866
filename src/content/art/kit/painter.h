#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/rendering/texture.h"

namespace aisle::art {

enum class Weight { Regular, SemiBold, Bold, Black };

/// Paints a bitmap with smooth edges. Positions are pixels from the top left, and later strokes cover earlier ones.
class Painter {
 public:
  explicit Painter(Vec2i size, Color background = kClear) : m_Bitmap(size.x, size.y, background), m_Size(size) {}
  /// Paints only the rows [first, first + count) of a picture of that size, into a bitmap of those rows; positions are
  /// still those of the whole picture.
  Painter(Vec2i size, Color background, int first, int count)
      : m_Bitmap(size.x, count, background), m_Size(size), m_Top(first) {}
  /// Goes on with a picture.
  explicit Painter(Bitmap picture) : m_Bitmap(std::move(picture)), m_Size(m_Bitmap.width, m_Bitmap.height) {}

  Vec2 Size() const { return m_Size; }
  Rect Whole() const { return {{0, 0}, Size()}; }

  void Fill(Rect area, Color color, float cornerRadius = 0);
  void Gradient(Rect area, Color top, Color bottom, float cornerRadius = 0);
  /// The line lies inside the area.
  void Frame(Rect area, float thickness, Color color, float cornerRadius = 0);
  void Disc(Vec2 centre, float radius, Color color) { Ellipse(centre, Vec2(radius), color); }
  /// The edge fades out over `softness` pixels.
  void Ellipse(Vec2 centre, Vec2 radii, Color color, float softness = 1);
  /// With round ends.
  void Line(Vec2 from, Vec2 to, float thickness, Color color);
  void Polygon(const std::vector<Vec2>& corners, Color color);
  /// Lays a colour over each pixel of the area; `colorAt` gets the pixel's centre.
  void Shade(Rect area, const std::function<Color(Vec2)>& colorAt);
  /// Stretches a picture over the area.
  void Picture(Rect area, const Bitmap& picture, Color tint = kWhite);

  /// One line, centred on a point, and made smaller if it would be wider than `maxWidth`.
  void Text(std::string_view text, Vec2 centre, float size, Color color, Weight weight = Weight::Bold,
            float maxWidth = 1e6f);
  /// One glyph of the colour emoji font, such as "🥛", `size` pixels high.
  void Emoji(std::string_view emoji, Vec2 centre, float size);
  /// One pictogram of the icon font, by its name.
  void Pictogram(std::string_view name, Vec2 centre, float size, Color color);

  Bitmap Finish() { return std::move(m_Bitmap); }

 private:
  template <class ColorAt>
  void Cover(Rect area, ColorAt colorAt);
  /// Whether any of the rows from `top` to `bottom` is painted here.
  bool Reaches(float top, float bottom) const {
    return bottom >= static_cast<float>(m_Top) && top <= static_cast<float>(m_Top + m_Bitmap.height);
  }

  Bitmap m_Bitmap;
  Vec2i m_Size;
  int m_Top = 0;  ///< The first row that `m_Bitmap` holds.
};

/// A texture that is painted when it is first needed: `paint` must hold what it uses by value. A backend may have a
/// large one painted a strip at a time, each by its own run of `paint`.
TexturePtr Paint(Vec2i size, Color background, std::function<void(Painter&)> paint, Wrap wrap = Wrap::Clamp);

/// A normal map for a tiling surface, from its heights (the red channel); `strength` scales the slopes.
Bitmap NormalsFromHeights(const Bitmap& heights, float strength);

/// The same number from 0 to 1 for the same cell and seed.
float Hash(Vec2i cell, int seed = 0);
/// Smooth noise from 0 to 1, which repeats when `uv` has grown by 1. Each further octave has twice the cells.
float Noise(Vec2 uv, Vec2i cells, int octaves = 1, int seed = 0);

}  // namespace aisle::art
