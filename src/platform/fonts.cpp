/*
 * Answers questions about typefaces from the installed backend, or from a rough estimate when
 * there is none. The virtual methods here return fixed values or simple guesses for a backend to
 * override, while `FaceFor` and `Measure` build on those answers and so work with either.
 */
#include "platform/fonts.h"

#include "platform/application.h"

namespace aisle {
namespace {

constexpr float kTypicalAdvance = 0.56f;
constexpr char32_t kPrivateUse = 0xE000;

struct EstimatedFonts : Fonts {};

}  // namespace

Fonts& Fonts::Get() {
  Fonts* installed = App().Find<Fonts>();
  return installed ? *installed : App().State<EstimatedFonts>();
}

FontMetrics Fonts::Metrics(FontFace) { return {}; }

// Relies on `Icons` and `Emoji` standing last in the enum.
bool Fonts::Has(FontFace face, char32_t code) { return code < kPrivateUse || face >= FontFace::Icons; }

float Fonts::Advance(FontFace face, char32_t) { return face >= FontFace::Icons ? 1 : kTypicalAdvance; }

float Fonts::Kerning(FontFace, char32_t, char32_t) { return 0; }

Glyph Fonts::Rasterise(FontFace, char32_t, float, float) { return {}; }

char32_t Fonts::Icon(std::string_view) { return kPrivateUse; }

FontFace Fonts::FaceFor(FontFace preferred, char32_t code) {
  // The text faces keep alternates of their own in the private range, where the icons are.
  const bool privateUse = code >= kPrivateUse && code < 0xF900;
  if (privateUse) return FontFace::Icons;
  // When neither face has the character, `preferred` stays.
  return !Has(preferred, code) && Has(FontFace::Emoji, code) ? FontFace::Emoji : preferred;
}

// By the estimate, "abc" in `Regular` measures 3 * 0.56 = 1.68 ems.
float Fonts::Measure(FontFace face, std::string_view text) {
  float width = 0;
  char32_t previous = 0;
  for (const char32_t code : DecodeUtf8(text)) {
    width += Advance(FaceFor(face, code), code) + (previous ? Kerning(face, previous, code) : 0);
    previous = code;
  }
  return width;
}

}  // namespace aisle
