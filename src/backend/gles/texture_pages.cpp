#include "backend/gles/texture_pages.h"

#include <algorithm>
#include <bit>

#include "platform/application.h"

namespace aisle::gles {
namespace {

constexpr int kMostLayers = 32;
constexpr int kThumbnailSide = 16;
/// A picture taller than a strip of about this many pixels is painted and sent a strip at a time.
constexpr int kStripPixels = 1 << 19;

/// Weighs colours by their alpha, so that clear pixels leave no dark fringe.
Color32 Average(const std::array<Color32, 4>& pixels) {
  glm::ivec3 sum(0);
  int weights = 0;
  int alpha = 0;
  for (const Color32 pixel : pixels) {
    const int weight = pixel.a + 1;
    sum += glm::ivec3(pixel.r, pixel.g, pixel.b) * weight;
    weights += weight;
    alpha += pixel.a;
  }
  const glm::u8vec3 mean((sum + weights / 2) / weights);
  return {mean.r, mean.g, mean.b, static_cast<uint8_t>((alpha + 2) / 4)};
}

/// Makes the next smaller level in the same pixels, so that a large picture is not held twice while it is sent:
/// each pixel written lies before the four that it is made of.
void Halve(Bitmap& bitmap) {
  const int width = std::max(bitmap.width / 2, 1);
  const int height = std::max(bitmap.height / 2, 1);
  for (int y = 0; y < height; ++y) {
    const int below = std::min(2 * y + 1, bitmap.height - 1);
    for (int x = 0; x < width; ++x) {
      const int right = std::min(2 * x + 1, bitmap.width - 1);
      bitmap.pixels[static_cast<size_t>(y) * width + x] =
          Average({bitmap.At(2 * x, 2 * y), bitmap.At(right, 2 * y), bitmap.At(2 * x, below), bitmap.At(right, below)});
    }
  }
  bitmap.width = width;
  bitmap.height = height;
  bitmap.pixels.resize(static_cast<size_t>(width) * height);
}

/// Makes the rows of the next smaller level that a strip of the picture, starting on an even row, is halved into:
/// the same as those of the whole, since each is made of two rows of one strip.
void HalveStrip(const Bitmap& strip, int first, int height, Bitmap& into) {
  const int rows = height == 1 ? 1 : strip.height / 2;
  for (int y = 0; y < rows; ++y) {
    const int below = std::min(2 * y + 1, strip.height - 1);
    for (int x = 0; x < into.width; ++x) {
      const int right = std::min(2 * x + 1, strip.width - 1);
      into.At(x, first / 2 + y) =
          Average({strip.At(2 * x, 2 * y), strip.At(right, 2 * y), strip.At(2 * x, below), strip.At(right, below)});
    }
  }
}

int MipLevels(Vec2i size) { return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(size.x, size.y)))); }

bool IsFree(const Ref<const Texture>& layer) { return !layer; }

/// The thresholds of an ordered dither, which turns the steps of 16-bit colour into a fine, even grain.
constexpr std::array<uint8_t, 16> kDither = {0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};

/// In 16 bits a pixel (5, 6 and 5 for red, green and blue), dithered by where each pixel lies in its level, so that
/// strips of one picture join without a seam. `firstRow` is the first row's in the level.
std::vector<uint16_t> Packed(const Bitmap& bitmap, int firstRow) {
  std::vector<uint16_t> packed(bitmap.pixels.size());
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const float threshold = (static_cast<float>(kDither[((firstRow + y) & 3) * 4 + (x & 3)]) + 0.5f) / 16;
      const auto level = [threshold](uint8_t value, int most) {
        return std::min(static_cast<int>(static_cast<float>(value * most) / 255 + threshold), most);
      };
      const Color32 pixel = bitmap.At(x, y);
      packed[static_cast<size_t>(y) * bitmap.width + x] =
          static_cast<uint16_t>(level(pixel.r, 31) << 11 | level(pixel.g, 63) << 5 | level(pixel.b, 31));
    }
  }
  return packed;
}

/// Sends rows of one level of a layer, from `firstRow` down.
void SendRows(const Bitmap& bitmap, int level, int firstRow, int layer, bool packed) {
  if (!packed) {
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, firstRow, layer, bitmap.width, bitmap.height, 1, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return;
  }
  // Rows of an odd number of 16-bit pixels are not padded to four bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
  glTexSubImage3D(GL_TEXTURE_2D_ARRAY, level, 0, firstRow, layer, bitmap.width, bitmap.height, 1, GL_RGB,
                  GL_UNSIGNED_SHORT_5_6_5, Packed(bitmap, firstRow).data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

/// Sends the picture and each smaller level, halved in place: a large picture stands only once beside the context's
/// copy. Keeps the first level small enough for a thumbnail in `thumbnail`, unless it has one.
void SendLevels(Bitmap bitmap, int levels, int layer, bool packed, Bitmap* thumbnail) {
  for (int level = 0; level < levels; ++level, Halve(bitmap)) {
    SendRows(bitmap, level, 0, layer, packed);
    const bool small = std::max(bitmap.width, bitmap.height) <= kThumbnailSide;
    if (thumbnail && small && thumbnail->pixels.empty()) *thumbnail = bitmap;
  }
}

bool IsOpaque(const Bitmap& bitmap) {
  return std::ranges::all_of(bitmap.pixels, [](Color32 pixel) { return pixel.a == 255; });
}

Bitmap ThumbnailOf(Bitmap bitmap) {
  while (std::max(bitmap.width, bitmap.height) > kThumbnailSide) Halve(bitmap);
  bitmap.pixels.shrink_to_fit();  // Halving keeps the room of the whole picture.
  return bitmap;
}

}  // namespace

const TexturePages::Place& TexturePages::Find(const Texture& texture) {
  Entry& entry = m_Entries[&texture];
  if (entry.source) return entry.place;

  const Vec2i size = texture.Size();
  const int strip = std::max(kStripPixels / std::max(size.x, 1) / 2 * 2, 2);
  if (texture.PaintsInRows() && size.y > strip) return SendInStrips(texture, entry, strip);

  // The texture lets go of its pixels, which wait for their page or are sent at once to a page that has room.
  Bitmap bitmap = texture.TakePixels();
  if (bitmap.pixels.empty()) bitmap = Bitmap(1, 1, kWhite);
  Page& page = PageWithRoom({bitmap.width, bitmap.height}, texture.Wrapping(), IsOpaque(bitmap));
  auto layer = std::ranges::find_if(page.layers, IsFree);
  if (layer == page.layers.end()) {
    page.layers.emplace_back();
    layer = page.layers.end() - 1;
  }
  *layer = &texture;
  const auto index = static_cast<uint8_t>(layer - page.layers.begin());
  entry = {&texture, {page.texture, index}};
  ++App().State<TextureUploads>().count;
  if (page.open) {
    entry.place.thumbnail = ThumbnailOf(bitmap);
    page.waiting.resize(page.layers.size());
    page.waiting[index] = std::move(bitmap);
    return entry.place;
  }
  glBindTexture(GL_TEXTURE_2D_ARRAY, page.texture);
  SendLevels(std::move(bitmap), MipLevels(page.size), index, page.packed, &entry.place.thumbnail);
  return entry.place;
}

void TexturePages::Send() {
  for (Page& page : m_Pages) {
    if (!page.open) continue;
    Store(page);
    for (size_t layer = 0; layer < page.waiting.size(); ++layer) {
      // A picture that went before its page was sent leaves its layer free, and sends nothing.
      if (!page.layers[layer] || page.waiting[layer].pixels.empty()) continue;
      SendLevels(std::exchange(page.waiting[layer], {}), MipLevels(page.size), static_cast<int>(layer), page.packed,
                 nullptr);
    }
    page.waiting = {};
  }
}

void TexturePages::Store(Page& page) const {
  glBindTexture(GL_TEXTURE_2D_ARRAY, page.texture);
  glTexStorage3D(GL_TEXTURE_2D_ARRAY, MipLevels(page.size), page.packed ? GL_RGB565 : GL_RGBA8, page.size.x,
                 page.size.y, static_cast<GLsizei>(page.layers.size()));
  SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_NEAREST, page.wrap);
  page.open = false;
}

const TexturePages::Place& TexturePages::SendInStrips(const Texture& texture, Entry& entry, int strip) {
  // A large picture is painted and sent a strip at a time, at once, on a page of its own: only one strip of it and
  // its next smaller level stand beside the context's copy, never the whole of it.
  const Vec2i size = texture.Size();
  Page& page = m_Pages.emplace_back(Page{{}, size, texture.Wrapping(), texture.Opaque(), {&texture}});
  Store(page);
  entry = {&texture, {page.texture, 0}};

  ++App().State<TextureUploads>().count;
  Bitmap smaller(std::max(size.x / 2, 1), std::max(size.y / 2, 1));
  for (int first = 0; first < size.y; first += strip) {
    const int rows = std::min(strip, size.y - first);
    Bitmap pixels = texture.Rows(first, rows);
    if (pixels.width != size.x || pixels.height != rows) pixels = Bitmap(size.x, rows, kWhite);
    SendRows(pixels, 0, first, 0, page.packed);
    HalveStrip(pixels, first, size.y, smaller);
  }
  for (int level = 1; level < MipLevels(page.size); ++level, Halve(smaller)) {
    SendRows(smaller, level, 0, 0, page.packed);
    const bool small = std::max(smaller.width, smaller.height) <= kThumbnailSide;
    if (small && entry.place.thumbnail.pixels.empty()) entry.place.thumbnail = smaller;
  }
  return entry.place;
}

TexturePages::Page& TexturePages::PageWithRoom(Vec2i size, Wrap wrap, bool packed) {
  // A layer that a picture has left is taken again; else the open page of that size takes one more, up to its most.
  Page* open = nullptr;
  for (Page& page : m_Pages) {
    if (page.size != size || page.wrap != wrap || page.packed != packed) continue;
    if (std::ranges::any_of(page.layers, IsFree)) return page;
    if (page.open && std::ssize(page.layers) < kMostLayers) open = &page;
  }
  return open ? *open : m_Pages.emplace_back(Page{{}, size, wrap, packed, {}});
}

void TexturePages::Sweep() {
  std::erase_if(m_Entries, [](const auto& entry) { return !entry.second.source; });
  m_Pages.remove_if([](const Page& page) { return std::ranges::all_of(page.layers, IsFree); });
}

}  // namespace aisle::gles
