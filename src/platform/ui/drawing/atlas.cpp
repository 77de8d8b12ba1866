/*
 * Packs glyphs and small sprites into one texture and hands out their places in it. A request is
 * looked up first; on a miss the picture is made, `Allocate` finds room on a shelf, and `Store`
 * queues a patch for the backend to copy. When there is no room, the atlas is marked full and the
 * picture is left out until `Restart` empties everything and begins a new generation, after which
 * earlier coordinates no longer hold.
 */
#include "platform/ui/drawing/atlas.h"

#include "platform/rendering/resample.h"

namespace aisle {
namespace {

constexpr int kLargestSprite = 160;
// Shelf heights are multiples of this, so that pictures of similar height share a shelf.
constexpr int kShelfStep = 8;
/// Sizes and effects are told apart to a quarter of a pixel.
constexpr float kSteps = 4;
constexpr float kLargestEffect = 15;

uint64_t InSteps(float pixels) { return static_cast<uint64_t>(std::lround(pixels * kSteps)); }

Color32 Premultiplied(Color32 c) {
  // Adding 127 rounds to the nearest value: 255 at alpha 128 gives 32767 / 255, which is 128.
  const auto times = [&](uint8_t channel) { return static_cast<uint8_t>((channel * c.a + 127) / 255); };
  return {times(c.r), times(c.g), times(c.b), c.a};
}

// `left` and `top` move outward with the margin, so the picture stays in place relative to the
// pen.
void Pad(Glyph& glyph, int margin) {
  Bitmap padded(glyph.bitmap.width + 2 * margin, glyph.bitmap.height + 2 * margin);
  for (int y = 0; y < glyph.bitmap.height; ++y) {
    std::copy_n(&glyph.bitmap.At(0, y), glyph.bitmap.width, &padded.At(margin, y + margin));
  }
  glyph = {std::move(padded), glyph.left - margin, glyph.top + margin};
}

/// Each pixel's alpha becomes `fold(soFar, alpha, offset)` over its neighbours within `reach`; its colour white.
template <class Fold>
void FilterAlpha(Bitmap& bitmap, Vec2i reach, Fold fold) {
  // The filter writes in place, so it must read from a copy. Transparent neighbours are skipped,
  // so a fold must be one that an alpha of 0 would not change.
  const Bitmap source = bitmap;
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x) {
      float result = 0;
      for (int v = std::max(0, y - reach.y); v <= std::min(source.height - 1, y + reach.y); ++v) {
        for (int u = std::max(0, x - reach.x); u <= std::min(source.width - 1, x + reach.x); ++u) {
          const float alpha = source.At(u, v).a;
          if (alpha > 0) result = fold(result, alpha / 255, Vec2(u - x, v - y));
        }
      }
      bitmap.At(x, y) = kWhite.WithAlpha(result);
    }
  }
}

void ApplyEffect(Glyph& glyph, GlyphEffect effect) {
  const int grow = static_cast<int>(std::ceil(effect.grow));
  const int blur = static_cast<int>(std::ceil(effect.blur));
  // A grow of 1.5 and a blur of 2 give a margin of 1 + 2 + 2 = 5, enough for both filters to
  // spread without being cut off.
  Pad(glyph, 1 + grow + blur);
  if (!effect.silhouette) return;
  FilterAlpha(glyph.bitmap, Vec2i(grow), [&](float most, float alpha, Vec2 offset) {
    // Pixels within `grow` count in full and fade out over one more: with a grow of 1.5, a
    // neighbour 2 away counts half.
    return std::max(most, alpha * Clamp01(effect.grow + 1 - glm::length(offset)));
  });
  if (blur == 0) return;
  // The weights add up to 1, so solid areas stay solid: a blur of 2 gives 1, 2, 3, 2 and 1 ninths.
  // One offset is 0 in each pass, so the same function serves the row and the column.
  const auto tent = [width = static_cast<float>(blur + 1)](float sum, float alpha, Vec2 offset) {
    return sum + alpha * (width - std::abs(offset.x + offset.y)) / (width * width);
  };
  FilterAlpha(glyph.bitmap, {blur, 0}, tent);
  FilterAlpha(glyph.bitmap, {0, blur}, tent);
}

}  // namespace

// The reference survives later insertions, as the map does not move its elements, but not a
// `Restart`.
const UiAtlas::Region& UiAtlas::GlyphRegion(FontFace face, char32_t code, float pixelSize, int penStep,
                                            GlyphEffect effect) {
  effect = {std::min(effect.grow, kLargestEffect), std::min(effect.blur, kLargestEffect), effect.silhouette};
  // Each value must stay within its own bits. The cap of 15 keeps an effect at 60 steps, well
  // inside its 8 bits.
  const uint64_t key = uint64_t{code} << 40 | InSteps(pixelSize) << 24 | InSteps(effect.grow) << 16 |
                       InSteps(effect.blur) << 8 | static_cast<uint64_t>(face) << 4 | penStep << 1 | effect.silhouette;
  const auto [entry, isNew] = m_Glyphs.try_emplace(key);
  if (!isNew) return entry->second;

  Glyph glyph = Fonts::Get().Rasterise(face, code, pixelSize, static_cast<float>(penStep) / kPenSteps);
  // The empty region stays in the map, so a blank character is not rasterised again.
  if (glyph.bitmap.pixels.empty()) return entry->second;
  ApplyEffect(glyph, effect);
  if (const auto uv = Store(glyph.bitmap)) {
    const Vec2 corner(glyph.left, glyph.top - glyph.bitmap.height);
    entry->second = {*uv, {corner, corner + Vec2(glyph.bitmap.width, glyph.bitmap.height)}};
  }
  return entry->second;
}

std::optional<Rect> UiAtlas::SpriteUv(const Texture& sprite, Vec2 shownPixels) {
  // Halves the size while the result still covers what is shown: 256 square shown at 50 square is
  // stored at 64. Each halving has its own width, so the width is enough for the key.
  Vec2i size = sprite.Size();
  while (glm::all(glm::greaterThanEqual(Vec2(size / 2), glm::max(shownPixels, Vec2(4))))) size /= 2;
  if (std::max(size.x, size.y) > kLargestSprite) return {};
  SpriteEntry& entry = m_Sprites[{&sprite, size.x}];
  if (!entry.source) {
    const auto uv = Store(Resampled(sprite.Pixels(), size));
    // The atlas has its own copy now, as the backend has of a texture that it draws.
    sprite.ForgetPixels();
    // The entry still has no source, so a later call tries again.
    if (!uv) return {};
    entry = {&sprite, *uv};
  }
  return entry.uv;
}

// Patches not yet taken go too, since their places are about to be reused. The white square is
// stored first, while there is certain to be room.
void UiAtlas::Restart() {
  m_Glyphs.clear();
  m_Sprites.clear();
  m_Shelves.clear();
  m_Patches.clear();
  m_Full = false;
  ++m_Generation;
  m_WhiteUv = Store(Bitmap(2, 2, kWhite)).value_or(Rect()).Centre();
}

std::optional<Rect> UiAtlas::Store(const Bitmap& bitmap) {
  const Vec2i size(bitmap.width, bitmap.height);
  const auto corner = Allocate(size + 2);
  if (!corner) {
    m_Full = true;
    return {};
  }
  Bitmap patch(size.x + 2, size.y + 2);
  for (int y = 0; y < patch.height; ++y) {
    for (int x = 0; x < patch.width; ++x) {
      patch.At(x, y) = Premultiplied(bitmap.At(std::clamp(x - 1, 0, size.x - 1), std::clamp(y - 1, 0, size.y - 1)));
    }
  }
  m_Patches.push_back({*corner, std::move(patch)});
  // The coordinates leave out the gutter, so that filtering at the edge meets repeated pixels and
  // not a neighbour.
  return Rect{Vec2(*corner + 1) / float{kSize}, Vec2(*corner + 1 + size) / float{kSize}};
}

std::optional<Vec2i> UiAtlas::Allocate(Vec2i size) {
  // Rounds up to the step, so 19 becomes 24. Only a shelf of exactly that height is used;
  // otherwise a new one opens below the last, which is why shelves are kept from top to bottom.
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(m_Shelves,
                                    [&](const Shelf& s) { return s.height == height && s.next.x + size.x <= kSize; });
  if (shelf == m_Shelves.end()) {
    const int top = m_Shelves.empty() ? 0 : m_Shelves.back().next.y + m_Shelves.back().height;
    if (top + height > kSize || size.x > kSize) return {};
    shelf = m_Shelves.insert(shelf, {{0, top}, height});
  }
  return std::exchange(shelf->next, shelf->next + Vec2i(size.x, 0));
}

}  // namespace aisle
