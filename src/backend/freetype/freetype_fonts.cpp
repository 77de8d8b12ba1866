/*
 * Opens a fixed set of font files with FreeType and answers for each face with measures, kerning
 * and drawn glyphs. Loading comes first and must open every face and find icon names, so that only
 * a fully loaded object is provided. Measures are fractions of an em, remembered per face. Drawing
 * sizes or scales a glyph through the single slot each face has, and copies the pixels out before
 * another load overwrites them.
 */
#include "backend/freetype/freetype_fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <fstream>
#include <map>
#include <unordered_map>

#include "backend/freetype/pair_kerning.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/rendering/resample.h"

namespace aisle {
namespace {

/// In the order of `FontFace`.
constexpr std::array kFontFiles = {
    "fonts/opentype/inter/Inter-Regular.otf",
    "fonts/opentype/inter/Inter-SemiBold.otf",
    "fonts/opentype/inter/Inter-Bold.otf",
    "fonts/opentype/inter/Inter-Black.otf",
    "fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "fonts/truetype/noto/NotoColorEmoji.ttf",
};
/// The icon font's own table of names, with lines such as `"shopping_cart": e8cc,`.
constexpr const char* kIconNamesFile = "fonts-material-design-icons-iconfont/scss/_variables.scss";
// FreeType counts in 26.6 fixed point, 64 units to a pixel, so 12.5 pixels become 800.
constexpr float kSubpixels = 64;

// An open face with the answers already worked out for it. Both maps hold fractions of an em, so
// drawing at another size does not make them stale.
struct Typeface {
  FT_Face face = nullptr;
  PairKerning kerning;
  std::unordered_map<uint64_t, float> knownPairs;
  std::unordered_map<char32_t, float> knownAdvances;
};

// The first load, without a buffer, only asks for the length; the second fills the table. A face
// without the table gives an empty vector, which `PairKerning` reads as no kerning.
std::vector<uint8_t> ReadTable(FT_Face face, FT_ULong tag) {
  FT_ULong length = 0;
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0) return {};
  std::vector<uint8_t> table(length);
  FT_Load_Sfnt_Table(face, tag, 0, table.data(), &length);
  return table;
}

// Undoes the premultiplying: a channel of 64 under alpha 128 becomes 64 * 255 / 128 = 127. The
// divisor is at least 1, so that a clear pixel does not divide by zero.
Color32 FromPremultipliedBgra(const uint8_t* pixel) {
  const int alpha = std::max<int>(pixel[3], 1);
  const auto straight = [&](int channel) { return static_cast<uint8_t>(std::min(255, pixel[channel] * 255 / alpha)); };
  return {straight(2), straight(1), straight(0), pixel[3]};
}

Glyph CopyOut(const FT_GlyphSlotRec& slot) {
  const FT_Bitmap& source = slot.bitmap;
  const bool coloured = source.pixel_mode == FT_PIXEL_MODE_BGRA;
  Glyph glyph{Bitmap(static_cast<int>(source.width), static_cast<int>(source.rows)), slot.bitmap_left, slot.bitmap_top};
  for (int y = 0; y < glyph.bitmap.height; ++y) {
    const uint8_t* pixel = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
    for (int x = 0; x < glyph.bitmap.width; ++x, pixel += coloured ? 4 : 1) {
      glyph.bitmap.At(x, y) = coloured ? FromPremultipliedBgra(pixel) : Color32(255, 255, 255, *pixel);
    }
  }
  return glyph;
}

/// The emoji come as bitmaps of one size.
Glyph RasteriseBitmap(FT_Face face, char32_t code, float pixelSize) {
  if (FT_Load_Char(face, code, FT_LOAD_COLOR) != 0) return {};
  const Glyph full = CopyOut(*face->glyph);
  if (full.bitmap.pixels.empty()) return {};
  // Bitmaps of 128 pixels per em drawn at 32 give a scale of 0.25, so a glyph of 136 by 128
  // becomes 34 by 32, and its offsets shrink alike.
  const float scale = pixelSize / static_cast<float>(face->size->metrics.y_ppem);
  const auto scaled = [&](int pixels) { return static_cast<int>(std::lround(static_cast<float>(pixels) * scale)); };
  const Vec2i size(std::max(1, scaled(full.bitmap.width)), std::max(1, scaled(full.bitmap.height)));
  return {Resampled(full.bitmap, size), scaled(full.left), scaled(full.top)};
}

Glyph RasteriseOutline(FT_Face face, char32_t code, float pixelSize, float shift, FT_Int32 hinting) {
  // With both resolutions 0 FreeType takes 72 dots per inch, where a point is a pixel.
  if (FT_Set_Char_Size(face, 0, std::lround(pixelSize * kSubpixels), 0, 0) != 0) return {};
  if (FT_Load_Char(face, code, hinting | FT_LOAD_NO_BITMAP) != 0) return {};
  // Shifted after hinting and before rendering, so that a fraction of a pixel shows in the
  // coverage: 0.25 moves the outline by 16 units.
  FT_Outline_Translate(&face->glyph->outline, std::lround(shift * kSubpixels), 0);
  return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 ? CopyOut(*face->glyph) : Glyph{};
}

class FreeTypeFonts final : public Fonts {
 public:
  // Closes the faces along with the library, also when `Load` stopped halfway.
  ~FreeTypeFonts() override { FT_Done_FreeType(m_Library); }

  std::optional<std::string> Load(const std::filesystem::path& folder) {
    if (FT_Init_FreeType(&m_Library) != 0) return "The font library could not be started";
    for (size_t i = 0; i < kFontFiles.size(); ++i) {
      const std::string path = folder / kFontFiles[i];
      FT_Face& face = m_Faces[i].face;
      if (FT_New_Face(m_Library, path.c_str(), 0, &face) != 0) return "The font " + path + " could not be read";
      // A face of bitmaps has no size until one is selected, and `RasteriseBitmap` and `Advance`
      // divide by that size.
      if (!FT_IS_SCALABLE(face)) FT_Select_Size(face, 0);
      m_Faces[i].kerning = PairKerning(ReadTable(face, TTAG_GPOS));
    }
    // Must follow the faces: a name is kept only if the icon face has its code.
    ReadIconNames(folder / kIconNamesFile);
    if (m_Icons.empty()) return "The icon names " + (folder / kIconNamesFile).string() + " could not be read";
    return {};
  }

  FontMetrics Metrics(FontFace which) override {
    if (which == FontFace::Icons) return {1, 0, 1};
    FT_Face face = Of(which).face;
    if (!FT_IS_SCALABLE(face)) return {};
    const float em = face->units_per_EM;
    FontMetrics metrics{static_cast<float>(face->ascender) / em, -static_cast<float>(face->descender) / em};
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2))) {
      metrics.capHeight = static_cast<float>(os2->sCapHeight) / em;
    }
    return metrics;
  }

  bool Has(FontFace which, char32_t code) override { return FT_Get_Char_Index(Of(which).face, code) != 0; }

  float Advance(FontFace which, char32_t code) override {
    // A new entry starts at 0 and keeps that when its glyph cannot be loaded, so a failure is
    // remembered too.
    const auto [entry, isNew] = Of(which).knownAdvances.try_emplace(code);
    if (!isNew) return entry->second;
    FT_Face face = Of(which).face;
    if (FT_IS_SCALABLE(face)) {
      FT_Fixed units = 0;
      FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &units);
      entry->second = static_cast<float>(units) / static_cast<float>(face->units_per_EM);
    } else if (FT_Load_Char(face, code, FT_LOAD_COLOR) == 0) {
      const float em = face->size->metrics.y_ppem;
      entry->second = static_cast<float>(face->glyph->advance.x) / kSubpixels / em;
    }
    return entry->second;
  }

  float Kerning(FontFace which, char32_t left, char32_t right) override {
    // Relies on the order of `FontFace`: the text faces come before `Icons`, and the emoji after
    // it.
    if (which >= FontFace::Icons) return 0;
    Typeface& type = Of(which);
    const auto [entry, isNew] = type.knownPairs.try_emplace(uint64_t{left} << 32 | right);
    if (isNew) {
      const int units = type.kerning.Between(FT_Get_Char_Index(type.face, left), FT_Get_Char_Index(type.face, right));
      entry->second = static_cast<float>(units) / static_cast<float>(type.face->units_per_EM);
    }
    return entry->second;
  }

  Glyph Rasterise(FontFace which, char32_t code, float pixelSize, float shift) override {
    FT_Face face = Of(which).face;
    if (!FT_IS_SCALABLE(face)) return RasteriseBitmap(face, code, pixelSize);
    // Light hinting sharpens the horizontal strokes of letters, and leaves their widths alone.
    const FT_Int32 hinting = which == FontFace::Icons ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    return RasteriseOutline(face, code, pixelSize, shift, hinting);
  }

  char32_t Icon(std::string_view name) override {
    const auto found = m_Icons.find(name);
    if (found != m_Icons.end()) return found->second;
    Log::Error("There is no icon named ", name);
    return 0;
  }

 private:
  Typeface& Of(FontFace which) { return m_Faces[static_cast<size_t>(which)]; }

  void ReadIconNames(const std::filesystem::path& path) {
    constexpr std::string_view kSeparator = "\": ";
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
      const size_t open = line.find('"');
      const size_t close = line.find(kSeparator);
      // In `"shopping_cart": e8cc,` the quote is at 0 and the separator at 14, so the name is the
      // 13 characters between them and the number starts at 17. Parsing stops at the comma and
      // gives 0xE8CC. Lines without the separator, or where it begins at the first quote, are
      // passed over.
      if (close == std::string::npos || close <= open) continue;
      uint32_t code = 0;
      std::from_chars(line.data() + close + kSeparator.size(), line.data() + line.size(), code, 16);
      if (Has(FontFace::Icons, code)) m_Icons.emplace(line.substr(open + 1, close - open - 1), code);
    }
  }

  FT_Library m_Library = nullptr;
  std::array<Typeface, kFontFiles.size()> m_Faces;
  std::map<std::string, char32_t, std::less<>> m_Icons;
};

}  // namespace

std::optional<std::string> InstallFreeTypeFonts(const std::filesystem::path& shareFolder) {
  auto fonts = std::make_unique<FreeTypeFonts>();
  if (auto problem = fonts->Load(shareFolder)) return problem;
  App().Provide<Fonts>(std::move(fonts));
  return {};
}

}  // namespace aisle
