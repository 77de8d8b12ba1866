#pragma once

#include <string_view>

#include "platform/rendering/texture.h"

namespace aisle {

enum class FontFace : uint8_t { Regular, SemiBold, Bold, Black, Icons, Emoji };

/// In ems: multiply by the font size.
struct FontMetrics {
  float ascent = 0.97f;
  float descent = 0.24f;  ///< Below the baseline, and positive.
  float capHeight = 0.73f;
};

/// One character as pixels: white with its coverage in the alpha, or in its own colours for an emoji.
struct Glyph {
  Bitmap bitmap;
  int left = 0;  ///< From the pen to the bitmap's left edge.
  int top = 0;   ///< From the baseline up to the bitmap's top edge.
};

/// The typefaces. An icon fills the square of one em that stands on the baseline.
/// This base draws nothing and measures by a rough estimate, which serves a run without the fonts' backend.
class Fonts {
 public:
  virtual ~Fonts() = default;

  /// The installed backend, or else the estimate.
  static Fonts& Get();

  virtual FontMetrics Metrics(FontFace face);
  virtual bool Has(FontFace face, char32_t code);
  /// In ems.
  virtual float Advance(FontFace face, char32_t code);
  /// In ems, to add to the advance of `left`.
  virtual float Kerning(FontFace face, char32_t left, char32_t right);
  /// `pixelSize` is the em. `shift` moves the pen right by a fraction of a pixel.
  virtual Glyph Rasterise(FontFace face, char32_t code, float pixelSize, float shift = 0);
  /// The character of an icon such as "shopping_cart". An unknown name logs an error and gives 0.
  virtual char32_t Icon(std::string_view name);

  /// `preferred`, unless only the emoji or the icons have that character.
  FontFace FaceFor(FontFace preferred, char32_t code);
  /// The width of one plain line, in ems.
  float Measure(FontFace face, std::string_view text);
};

}  // namespace aisle
