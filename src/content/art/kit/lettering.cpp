#include "content/art/kit/painter.h"
#include "platform/fonts.h"
#include "platform/strings.h"

namespace aisle::art {
namespace {

FontFace FaceOf(Weight weight) {
  constexpr FontFace kFaces[] = {FontFace::Regular, FontFace::SemiBold, FontFace::Bold, FontFace::Black};
  return kFaces[static_cast<int>(weight)];
}

/// `pen` is the left end of the character's baseline.
void Stamp(Painter& painter, FontFace face, char32_t code, Vec2 pen, float size, Color color) {
  const Glyph glyph = Fonts::Get().Rasterise(face, code, size, pen.x - std::floor(pen.x));
  const Vec2 corner = Vec2(std::floor(pen.x), std::round(pen.y)) + Vec2(glyph.left, -glyph.top);
  painter.Picture({corner, corner + Vec2(glyph.bitmap.width, glyph.bitmap.height)}, glyph.bitmap, color);
}

}  // namespace

void Painter::Text(std::string_view text, Vec2 centre, float size, Color color, Weight weight, float maxWidth) {
  // A strip that the line does not reach is spared the glyphs.
  if (!Reaches(centre.y - 2 * size, centre.y + 2 * size)) return;
  Fonts& fonts = Fonts::Get();
  const FontFace face = FaceOf(weight);
  const float ems = fonts.Measure(face, text);
  if (ems * size > maxWidth) size = maxWidth / ems;
  Vec2 pen = centre + Vec2(-ems, fonts.Metrics(face).capHeight) * size / 2.f;
  char32_t previous = 0;
  for (const char32_t code : DecodeUtf8(text)) {
    if (previous != 0) pen.x += fonts.Kerning(face, previous, code) * size;
    Stamp(*this, face, code, pen, size, color);
    pen.x += fonts.Advance(face, code) * size;
    previous = code;
  }
}

void Painter::Emoji(std::string_view emoji, Vec2 centre, float size) {
  if (emoji.empty() || !Reaches(centre.y - size, centre.y + size)) return;
  const Bitmap picture = Fonts::Get().Rasterise(FontFace::Emoji, DecodeUtf8(emoji).front(), size).bitmap;
  if (picture.pixels.empty()) return;
  const Vec2 half = Vec2(picture.width, picture.height) * size / (2.f * static_cast<float>(picture.height));
  Picture({centre - half, centre + half}, picture);
}

void Painter::Pictogram(std::string_view name, Vec2 centre, float size, Color color) {
  if (!Reaches(centre.y - 2 * size, centre.y + 2 * size)) return;
  Stamp(*this, FontFace::Icons, Fonts::Get().Icon(name), centre + Vec2(-size, size) / 2.f, size, color);
}

}  // namespace aisle::art
