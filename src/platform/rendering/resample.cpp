/*
 * Resizes a bitmap by running one filter twice: each pass resamples the rows and transposes, so
 * the second pass handles the columns and turns the picture upright again. Colours are multiplied
 * by alpha before the passes and divided by it afterwards.
 */
#include "platform/rendering/resample.h"

namespace aisle {
namespace {

/// Filters each row to `length` pixels with a tent, and turns the rows into columns.
std::vector<Vec4> FilterRows(const std::vector<Vec4>& pixels, int width, int length) {
  const size_t rows = pixels.size() / width;
  const float step = static_cast<float>(width) / static_cast<float>(length);
  // Shrinking 100 to 50 gives a step of 2 and a radius of 1.6, so pixel 0, centred at 0.5, mixes
  // source pixels 0 to 2. Enlarging keeps a radius of 1, which blends neighbours.
  const float radius = std::max(1.f, step * 0.8f);
  std::vector<Vec4> turned(rows * length);
  for (int x = 0; x < length; ++x) {
    const float centre = (static_cast<float>(x) + 0.5f) * step - 0.5f;
    const int first = std::max(0, static_cast<int>(std::ceil(centre - radius)));
    const int last = std::min(width - 1, static_cast<int>(std::floor(centre + radius)));
    const auto weight = [&](int at) { return radius - std::abs(static_cast<float>(at) - centre); };
    float total = 0;
    for (int at = first; at <= last; ++at) total += weight(at);
    for (int at = first; at <= last; ++at) {
      // Dividing by the total keeps the brightness where the edge cuts the tent short.
      const float share = weight(at) / total;
      for (size_t y = 0; y < rows; ++y) turned[x * rows + y] += pixels[y * width + at] * share;
    }
  }
  return turned;
}

}  // namespace

Bitmap Resampled(const Bitmap& source, Vec2i size) {
  if (size == Vec2i(source.width, source.height)) return source;
  Bitmap result(size.x, size.y);
  // With no pixels, a pass could divide by a zero width.
  if (source.pixels.empty()) return result;
  std::vector<Vec4> pixels;
  pixels.reserve(source.pixels.size());
  for (const Color32 pixel : source.pixels) {
    const Color c = pixel.ToColor();
    pixels.emplace_back(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
  }
  pixels = FilterRows(FilterRows(pixels, source.width, size.x), source.height, size.y);
  for (size_t i = 0; i < pixels.size(); ++i) {
    const Vec4 p = pixels[i];
    // Zero alpha cannot be divided by; such pixels keep the clear fill.
    if (p.a > 0) result.pixels[i] = Color{p.r / p.a, p.g / p.a, p.b / p.a, p.a};
  }
  return result;
}

}  // namespace aisle
