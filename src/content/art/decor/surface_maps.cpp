/*
 * Turns a named pattern into the textures of a material and an icon. MapsOfPattern looks the
 * pattern up and gives each texture a function that paints it; these functions sample the pattern
 * once per pixel, for its colour or for its height. Normals, occlusion and height come from the
 * same heights, so they agree on where the joints are. The finished set is cached by name.
 */
#include "content/art/decor/surface_maps.h"

#include "content/art/decor/patterns.h"
#include "content/art/kit/cache.h"
#include "content/art/kit/painter.h"

namespace aisle::art {
namespace {

constexpr int kBaseSize = 512;
constexpr int kReliefSize = 256;
constexpr int kIconSize = 192;
constexpr float kSlopeStrength = 0.35f;
// The occlusion map darkens the bottom of a joint to 0.9 and no further.
constexpr float kJointShade = 0.9f;

template <class ColorOf>
Bitmap Sample(Pattern pattern, int size, ColorOf colorOf) {
  Bitmap bitmap(size, size);
  for (int y = 0; y < size; ++y) {
    // Samples are taken at pixel centres, so the last and the first pixel lie one step apart
    // across the seam and no point is sampled twice.
    for (int x = 0; x < size; ++x) bitmap.At(x, y) = colorOf(pattern((Vec2(x, y) + 0.5f) / static_cast<float>(size)));
  }
  return bitmap;
}

/// Grey, from `lowest` in the joints to white.
Bitmap Heights(Pattern pattern, float lowest) {
  return Sample(pattern, kReliefSize, [=](Texel texel) { return kWhite.Shaded(Lerp(lowest, 1.f, texel.height)); });
}

/// A sample with rounded corners, lit from above.
Bitmap Swatch(Pattern pattern) {
  constexpr float kCorner = 20;
  constexpr float kShown = 0.55f;
  Painter painter{Vec2i(kIconSize)};
  painter.Fill(painter.Whole(), kWhite, kCorner);
  // A copy is finished to read the rounded outline's alpha, while the original goes on being
  // painted.
  Painter mask = painter;
  const Bitmap outline = mask.Finish();
  painter.Shade(painter.Whole(), [&](Vec2 pixel) {
    const Vec2 at = pixel / painter.Size();
    const float cover = outline.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).ToColor().a;
    // Showing 0.55 of the pattern in each direction enlarges its details in the small icon. The
    // bottom is 7% darker than the top.
    return pattern(at * kShown).color.Shaded(1 - 0.07f * at.y).WithAlpha(cover);
  });
  painter.Frame(painter.Whole(), 3, kBlack.WithAlpha(0.14f), kCorner);
  return painter.Finish();
}

}  // namespace

const SurfaceMaps& MapsOfPattern(std::string_view name) {
  // The pattern is captured by value, so the paint functions don't depend on the view `name`.
  return Cached(name, [pattern = FindPattern(name)] {
    const auto tiling = [](int size, std::function<Bitmap()> paint) {
      return MakeTexture(Vec2i(size), std::move(paint), Wrap::Repeat);
    };
    return SurfaceMaps{
        .base = tiling(kBaseSize, [=] { return Sample(pattern, kBaseSize, [](Texel texel) { return texel.color; }); }),
        .normal = tiling(kReliefSize, [=] { return NormalsFromHeights(Heights(pattern, 0), kSlopeStrength); }),
        .occlusion = tiling(kReliefSize, [=] { return Heights(pattern, kJointShade); }),
        .height = tiling(kReliefSize, [=] { return Heights(pattern, 0); }),
        .icon = MakeTexture(Vec2i(kIconSize), [=] { return Swatch(pattern); }),
    };
  });
}

}  // namespace aisle::art
