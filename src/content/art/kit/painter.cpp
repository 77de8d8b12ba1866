#include "content/art/kit/painter.h"

namespace aisle::art {
namespace {

/// How much of a pixel is covered, when its centre lies that far outside a shape.
float Coverage(float distance, float softness = 1) { return Clamp01(0.5f - distance / softness); }

Color Faded(Color color, float coverage) { return color.WithAlpha(color.a * coverage); }

float DistanceToRounded(Vec2 point, const Rect& area, float radius) {
  const Vec2 half = area.Size() * 0.5f;
  radius = std::min({radius, half.x, half.y});
  const Vec2 beyond = glm::abs(point - area.Centre()) - half + radius;
  return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - radius;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  return glm::distance(point, Lerp(from, to, glm::dot(point - from, along) / std::max(glm::dot(along, along), 1e-6f)));
}

Rect Grown(Rect area, float margin) { return {area.min - margin, area.max + margin}; }

/// The average of a part of a picture, weighted by alpha so that clear pixels leave no dark fringe.
Color Average(const Bitmap& picture, Vec2 centre, Vec2 span) {
  const Vec2 half = glm::max(span, Vec2(1)) * 0.5f;
  const Vec2 from = centre - half;
  const Vec2 to = centre + half;
  Color sum = kClear;
  for (int y = static_cast<int>(std::floor(from.y)); static_cast<float>(y) < to.y; ++y) {
    for (int x = static_cast<int>(std::floor(from.x)); static_cast<float>(x) < to.x; ++x) {
      if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
      const Vec2 share = glm::min(Vec2(x + 1, y + 1), to) - glm::max(Vec2(x, y), from);
      const Color pixel = picture.At(x, y).ToColor();
      sum = sum + pixel.WithAlpha(1) * (pixel.a * share.x * share.y);
    }
  }
  return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / (4 * half.x * half.y)) : kClear;
}

}  // namespace

template <class ColorAt>
void Painter::Cover(Rect area, ColorAt colorAt) {
  const Vec2i from(glm::clamp(glm::floor(area.min), Vec2(0), Size()));
  const Vec2i to(glm::clamp(glm::ceil(area.max), Vec2(0), Size()));
  for (int y = std::max(from.y, m_Top); y < std::min(to.y, m_Top + m_Bitmap.height); ++y) {
    for (int x = from.x; x < to.x; ++x) {
      const Color over = colorAt(Vec2(x, y) + 0.5f);
      if (over.a <= 0) continue;
      Color32& pixel = m_Bitmap.At(x, y - m_Top);
      const Color under = pixel.ToColor();
      const float alpha = over.a + under.a * (1 - over.a);
      pixel = Lerp(under, over, over.a / alpha).WithAlpha(alpha);
    }
  }
}

void Painter::Fill(Rect area, Color color, float cornerRadius) {
  const bool wholePixels = glm::floor(area.min) == area.min && glm::floor(area.max) == area.max;
  if (!wholePixels || color.a < 1 || cornerRadius > 0) return Gradient(area, color, color, cornerRadius);
  // Nothing to blend, which makes large backgrounds cheap.
  const Vec2i from(glm::clamp(area.min, Vec2(0), Size()));
  const Vec2i to(glm::clamp(area.max, Vec2(0), Size()));
  for (int y = std::max(from.y, m_Top); y < std::min(to.y, m_Top + m_Bitmap.height) && from.x < to.x; ++y)
    std::fill_n(&m_Bitmap.At(from.x, y - m_Top), to.x - from.x, Color32(color));
}

void Painter::Gradient(Rect area, Color top, Color bottom, float cornerRadius) {
  Cover(area, [&](Vec2 point) {
    const Color color = Lerp(top, bottom, InverseLerp(area.min.y, area.max.y, point.y));
    return Faded(color, Coverage(DistanceToRounded(point, area, cornerRadius)));
  });
}

void Painter::Frame(Rect area, float thickness, Color color, float cornerRadius) {
  Cover(area, [&](Vec2 point) {
    const float distance = DistanceToRounded(point, area, cornerRadius);
    return Faded(color, Coverage(distance) - Coverage(distance + thickness));
  });
}

void Painter::Ellipse(Vec2 centre, Vec2 radii, Color color, float softness) {
  Cover(Grown({centre - radii, centre + radii}, softness), [&](Vec2 point) {
    const Vec2 unit = (point - centre) / radii;
    const float reach = glm::length(unit);
    const float distance = reach * (reach - 1) / std::max(glm::length(unit / radii), 1e-9f);
    return Faded(color, Coverage(reach > 0 ? distance : -std::min(radii.x, radii.y), softness));
  });
}

void Painter::Line(Vec2 from, Vec2 to, float thickness, Color color) {
  Cover(Grown({glm::min(from, to), glm::max(from, to)}, thickness),
        [&](Vec2 point) { return Faded(color, Coverage(DistanceToSegment(point, from, to) - thickness / 2)); });
}

void Painter::Polygon(const std::vector<Vec2>& corners, Color color) {
  Bounds bounds;
  for (const Vec2& corner : corners) bounds.Add(Vec3(corner, 0));
  Cover(Grown({Vec2(bounds.min), Vec2(bounds.max)}, 1), [&](Vec2 point) {
    float nearest = 1e9f;
    bool inside = false;
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 a = corners[i];
      const Vec2 b = corners[(i + 1) % corners.size()];
      nearest = std::min(nearest, DistanceToSegment(point, a, b));
      const bool straddles = (a.y > point.y) != (b.y > point.y);
      if (straddles && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return Faded(color, Coverage(inside ? -nearest : nearest));
  });
}

void Painter::Shade(Rect area, const std::function<Color(Vec2)>& colorAt) { Cover(area, colorAt); }

void Painter::Picture(Rect area, const Bitmap& picture, Color tint) {
  if (picture.pixels.empty()) return;
  const Vec2 scale = Vec2(picture.width, picture.height) / area.Size();
  Cover(area, [&](Vec2 point) { return Average(picture, (point - area.min) * scale, scale) * tint; });
}

TexturePtr Paint(Vec2i size, Color background, std::function<void(Painter&)> paint, Wrap wrap) {
  auto shared = std::make_shared<const std::function<void(Painter&)>>(std::move(paint));
  auto whole = [size, background, shared] {
    Painter painter(size, background);
    (*shared)(painter);
    return painter.Finish();
  };
  auto rows = [size, background, shared](int first, int count) {
    Painter painter(size, background, first, count);
    (*shared)(painter);
    return painter.Finish();
  };
  // Painting blends over what is there, so an opaque ground stays opaque.
  return MakeTexture(size, std::move(whole), wrap, std::move(rows), background.a >= 1);
}

Bitmap NormalsFromHeights(const Bitmap& heights, float strength) {
  const auto heightAt = [&](int x, int y) {
    return heights.At((x + heights.width) % heights.width, (y + heights.height) % heights.height).ToColor().r;
  };
  Bitmap normals(heights.width, heights.height);
  for (int y = 0; y < heights.height; ++y) {
    for (int x = 0; x < heights.width; ++x) {
      const Vec2 fall(heightAt(x - 1, y) - heightAt(x + 1, y), heightAt(x, y - 1) - heightAt(x, y + 1));
      const Vec3 normal = glm::normalize(Vec3(fall * strength, 1)) * 0.5f + 0.5f;
      normals.At(x, y) = Color{normal.x, normal.y, normal.z};
    }
  }
  return normals;
}

float Hash(Vec2i cell, int seed) {
  uint32_t bits = static_cast<uint32_t>(cell.x) * 0x8DA6B343U + static_cast<uint32_t>(cell.y) * 0xD8163841U +
                  static_cast<uint32_t>(seed) * 0xCB1AB31FU + 0x9E3779B9U;
  bits = (bits ^ bits >> 16) * 0x7FEB352DU;
  bits = (bits ^ bits >> 15) * 0x846CA68BU;
  return static_cast<float>(bits >> 8) / 0xFFFFFF;
}

float Noise(Vec2 uv, Vec2i cells, int octaves, int seed) {
  float sum = 0;
  float total = 0;
  float weight = 1;
  for (int octave = 0; octave < octaves; ++octave, cells *= 2, weight /= 2) {
    const Vec2 point = glm::fract(uv) * Vec2(cells);
    const Vec2 ease = glm::smoothstep(Vec2(0), Vec2(1), glm::fract(point));
    const auto corner = [&](int x, int y) { return Hash((Vec2i(point) + Vec2i(x, y)) % cells, seed + octave); };
    sum += weight * Lerp(Lerp(corner(0, 0), corner(1, 0), ease.x), Lerp(corner(0, 1), corner(1, 1), ease.x), ease.y);
    total += weight;
  }
  return sum / total;
}

}  // namespace aisle::art
