#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "platform/fonts.h"

namespace aisle {

/// In pixels. A silhouette is white whatever the glyph's colours.
struct GlyphEffect {
  float grow = 0;
  float blur = 0;
  bool silhouette = false;
};

/// The one texture of glyphs and small sprites, each at about the size at which it is shown. It keeps no pixels, only
/// the patches that the backend has yet to copy. When it is full it starts afresh, as a new generation.
class UiAtlas {
 public:
  static constexpr int kSize = 2048;
  /// Steps into which a pixel is divided, for the pen's position.
  static constexpr int kPenSteps = 3;

  struct Patch {
    Vec2i corner{};
    Bitmap pixels;  ///< Premultiplied.
  };
  struct Region {
    Rect uv{};   ///< `min` is the picture's top left corner.
    Rect box{};  ///< In pixels from the pen, with y up. Empty when there is nothing to draw.
  };

  UiAtlas() { Restart(); }

  Vec2 WhiteUv() const { return m_WhiteUv; }
  const Region& GlyphRegion(FontFace face, char32_t code, float pixelSize, int penStep, GlyphEffect effect);
  /// Nothing when it is shown so large that it should be a texture of its own.
  std::optional<Rect> SpriteUv(const Texture& sprite, Vec2 shownPixels);

  /// Something did not fit, and was left out.
  bool Full() const { return m_Full; }
  void Restart();
  uint32_t Generation() const { return m_Generation; }
  std::vector<Patch> TakePatches() { return std::exchange(m_Patches, {}); }

 private:
  struct Shelf {
    Vec2i next{};
    int height = 0;
  };
  struct SpriteEntry {
    Ref<const Texture> source;
    Rect uv{};
  };

  /// With a gutter of one pixel, which repeats the edge.
  std::optional<Rect> Store(const Bitmap& bitmap);
  std::optional<Vec2i> Allocate(Vec2i size);

  std::unordered_map<uint64_t, Region> m_Glyphs;
  std::map<std::pair<const Texture*, int>, SpriteEntry> m_Sprites;
  std::vector<Shelf> m_Shelves;
  std::vector<Patch> m_Patches;
  Vec2 m_WhiteUv{};
  uint32_t m_Generation = 0;
  bool m_Full = false;
};

}  // namespace aisle
