#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/color.h"
#include "platform/math.h"
#include "platform/ref.h"

namespace aisle {

/// Pixels with straight alpha, row by row from the top.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int columns, int rows, Color32 fill = kClear)
      : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows, fill) {}

  Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

enum class Wrap { Clamp, Repeat };

/// A picture for materials and for the UI. Texture coordinates run from (0, 0) at its top left to (1, 1).
/// It is painted when first needed, so a run that draws nothing paints nothing.
class Texture : public Referable {
 public:
  /// Paints the rows [first, first + count) alone, as a bitmap of that many rows, the same as those of the whole.
  using PaintRows = std::function<Bitmap(int first, int count)>;

  Texture(Vec2i size, std::function<Bitmap()> paint, Wrap wrap, PaintRows paintRows = {}, bool opaque = false)
      : m_Size(size), m_Paint(std::move(paint)), m_PaintRows(std::move(paintRows)), m_Wrap(wrap), m_Opaque(opaque) {}

  Vec2i Size() const { return m_Size; }
  Wrap Wrapping() const { return m_Wrap; }
  /// Whether a backend may have it painted a strip at a time, so that a large picture is never held whole.
  bool PaintsInRows() const { return static_cast<bool>(m_PaintRows); }
  Bitmap Rows(int first, int count) const { return m_PaintRows(first, count); }
  /// Whether its maker promises that every pixel is opaque, so that a backend may choose its storage before
  /// the rows are painted.
  bool Opaque() const { return m_Opaque; }
  const Bitmap& Pixels() const {
    if (m_Pixels.pixels.empty()) m_Pixels = m_Paint();
    return m_Pixels;
  }
  /// Frees the pixels, once a backend has its own copy. They are painted again if asked for.
  void ForgetPixels() const { m_Pixels = {}; }
  /// The pixels, which the texture then no longer holds, for a backend that sends them on at once: a large picture
  /// is then never held twice. They are painted again if asked for.
  Bitmap TakePixels() const {
    Pixels();
    return std::exchange(m_Pixels, {});
  }

 private:
  Vec2i m_Size;
  std::function<Bitmap()> m_Paint;
  PaintRows m_PaintRows;
  Wrap m_Wrap;
  bool m_Opaque;
  mutable Bitmap m_Pixels;
};

using TexturePtr = std::shared_ptr<const Texture>;

/// `paint` must return a bitmap of that size, and the same one each time.
inline TexturePtr MakeTexture(Vec2i size, std::function<Bitmap()> paint, Wrap wrap = Wrap::Clamp,
                              Texture::PaintRows paintRows = {}, bool opaque = false) {
  return std::make_shared<const Texture>(size, std::move(paint), wrap, std::move(paintRows), opaque);
}

/// A picture as the UI shows it.
using Sprite = TexturePtr;

}  // namespace aisle
