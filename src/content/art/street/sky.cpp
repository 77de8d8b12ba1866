/*
 * Paints a panorama whose width spans the full circle and whose height runs from straight up to
 * straight down. `ClearSky` lays the gradient and `PaintSky` sets the clouds over it;
 * `SkyPanorama` passes the painter to the texture and caches the result.
 */
#include "content/art/street/sky.h"

#include "content/art/kit/cache.h"
#include "content/art/kit/painter.h"

namespace aisle::art {
namespace {

const Vec2i kSkySize{1536, 768};
constexpr Color kZenith = Color::Hex(0x4C9BE8);
constexpr Color kHorizon = Color::Hex(0xD5EBF7);
constexpr Color kCloudShade = Color::Hex(0xDCE9F7);
constexpr int kClouds = 20;
constexpr int kPuffs = 7;

/// A row of puffs on a flat base, largest in the middle.
void PaintCloud(Painter& painter, Vec2 base, Vec2 scale, int seed) {
  // All shaded puffs go down before any sunlit one; otherwise a puff's shade would cover its lit
  // neighbour.
  for (const bool sunlit : {false, true}) {
    for (int puff = 0; puff < kPuffs; ++puff) {
      // Runs from -1 to 1; the squared term then takes the radius from 1.05 in the middle to 0.45
      // at the ends, before the hash varies it.
      const float along = static_cast<float>(puff) / (kPuffs - 1) * 2 - 1;
      const float radius = (1.05f - 0.6f * along * along) * (0.65f + 0.45f * Hash({puff, seed}));
      const Vec2 centre = base + Vec2(along * 2.2f, -radius * (sunlit ? 0.95f : 0.7f)) * scale;
      painter.Ellipse(centre, scale * radius * (sunlit ? 0.9f : 1), sunlit ? kWhite : kCloudShade, sunlit ? 4 : 2);
    }
  }
}

Bitmap ClearSky() {
  Bitmap sky(kSkySize.x, kSkySize.y);
  for (int y = 0; y < sky.height; ++y) {
    // Reaches 1 halfway down, so everything below the horizon has its flat colour. Cubing keeps
    // the blue high: a quarter of the way down only 0.125 is blended in.
    const float descent = Clamp01(2 * static_cast<float>(y) / static_cast<float>(sky.height));
    std::fill_n(&sky.At(0, y), sky.width, Color32(Lerp(kZenith, kHorizon, descent * descent * descent)));
  }
  return sky;
}

Bitmap PaintSky() {
  Painter painter(ClearSky());
  const Vec2 size = painter.Size();
  for (int cloud = 0; cloud < kClouds; ++cloud) {
    // Successive clouds start at 12, 48, 36 and 24 degrees, so neighbours do not line up.
    const float elevation = 12 + 12 * static_cast<float>(cloud * 3 % 4) + 7 * Hash({cloud, 1});
    // Half the height stands for 90 degrees: an elevation of 36 lands at 0.3 of the height.
    const Vec2 base((static_cast<float>(cloud) + Hash({cloud, 2})) / kClouds * size.x, (0.5f - elevation / 180) * size.y);
    const float puff = 9 + 8 * Hash({cloud, 3});
    // Higher up, the picture is squeezed on to a smaller circle.
    const Vec2 scale(puff * 1.2f / std::cos(glm::radians(elevation)), puff * 0.85f);
    // Copies one full width to either side let a cloud cut off at one edge continue at the other,
    // which hides the seam.
    for (const float turn : {-size.x, 0.f, size.x}) PaintCloud(painter, base + Vec2(turn, 0), scale, cloud);
  }
  return painter.Finish();
}

}  // namespace

TexturePtr SkyPanorama() {
  return Cached("sky", [] { return MakeTexture(kSkySize, PaintSky, Wrap::Repeat); });
}

}  // namespace aisle::art
