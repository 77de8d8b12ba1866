#include "backend/gles/texture_pages.h"

#include <random>

#include "support/test_screen.h"

namespace aisle::gles {
namespace {

/// The next smaller level as a plain reading of the rule: each pixel the mean of the two by two below it, weighted by
/// alpha, with the last row and column standing in for those that an odd size lacks.
Bitmap Halved(const Bitmap& from) {
  Bitmap into(std::max(from.width / 2, 1), std::max(from.height / 2, 1));
  for (int y = 0; y < into.height; ++y) {
    for (int x = 0; x < into.width; ++x) {
      int sum[3] = {};
      int weights = 0;
      int alpha = 0;
      for (const auto [dx, dy] : {std::pair(0, 0), std::pair(1, 0), std::pair(0, 1), std::pair(1, 1)}) {
        const Color32 pixel = from.At(std::min(2 * x + dx, from.width - 1), std::min(2 * y + dy, from.height - 1));
        const int weight = pixel.a + 1;
        sum[0] += pixel.r * weight;
        sum[1] += pixel.g * weight;
        sum[2] += pixel.b * weight;
        weights += weight;
        alpha += pixel.a;
      }
      into.At(x, y) = {static_cast<uint8_t>((sum[0] + weights / 2) / weights),
                       static_cast<uint8_t>((sum[1] + weights / 2) / weights),
                       static_cast<uint8_t>((sum[2] + weights / 2) / weights), static_cast<uint8_t>((alpha + 2) / 4)};
    }
  }
  return into;
}

/// What the context holds of one level of one layer.
Bitmap ReadBack(GLuint page, int level, int layer, Vec2i size) {
  Framebuffer framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, page, level, layer);
  EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
  Bitmap bitmap(size.x, size.y);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return bitmap;
}

TEST(TexturePages, EveryLevelOfAPictureOfOddSizeIsSentAsItsOwnPixelsMakeItAndThePixelsAreLetGo) {
  TestScreen screen({64, 64});
  std::mt19937 random(7);
  Bitmap picture(37, 20);
  for (Color32& pixel : picture.pixels) {
    const uint32_t bits = random();
    pixel = {static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8), static_cast<uint8_t>(bits >> 16),
             static_cast<uint8_t>(bits >> 24 & 1 ? 255 : bits >> 24)};
  }
  int paints = 0;
  const TexturePtr texture = MakeTexture({37, 20}, [&] {
    ++paints;
    return picture;
  });

  TexturePages pages;
  const TexturePages::Place& place = pages.Find(*texture);
  pages.Send();
  EXPECT_EQ(paints, 1);
  Bitmap expected = picture;
  for (int level = 0; level < 6; ++level, expected = Halved(expected)) {
    const Bitmap sent = ReadBack(place.page, level, place.layer, {expected.width, expected.height});
    EXPECT_EQ(sent.pixels, expected.pixels) << "level " << level;
    if (level == 2) {
      EXPECT_EQ(place.thumbnail.pixels, expected.pixels);
    }
  }
  EXPECT_EQ(expected.width, 1);

  // Found again, it is not sent again; its pixels were let go, so asking for them paints them anew.
  EXPECT_EQ(&pages.Find(*texture), &place);
  EXPECT_EQ(texture->Pixels().pixels, picture.pixels);
  EXPECT_EQ(paints, 2);
}

/// Whether the page has that layer at all.
bool HasLayer(GLuint page, int layer) {
  Framebuffer framebuffer;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTextureLayer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, page, 0, layer);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  return complete;
}

TEST(TexturePages, APageIsExactlyAsLargeAsThePicturesPlacedBeforeItIsSentAndEachLayerHoldsItsOwn) {
  TestScreen screen({64, 64});
  // Not quite opaque, so that they are kept as they are.
  const auto picture = [](int number) {
    Bitmap bitmap(8, 8, {static_cast<uint8_t>(number * 5), 80, static_cast<uint8_t>(255 - number), 255});
    bitmap.At(number % 8, 3) = kWhite.WithAlpha(0.5f);
    return bitmap;
  };
  std::vector<TexturePtr> textures;
  const auto make = [&](int number) {
    return textures.emplace_back(MakeTexture({8, 8}, [=] { return picture(number); }));
  };
  TexturePages pages;
  const auto holds = [&](int number) {
    const TexturePages::Place& place = pages.Find(*textures[number]);
    return ReadBack(place.page, 0, place.layer, {8, 8}).pixels == picture(number).pixels &&
           ReadBack(place.page, 1, place.layer, {4, 4}).pixels == Halved(picture(number)).pixels;
  };

  // Forty placed before a send: one full page and one of the eight left over.
  for (int number = 0; number < 40; ++number) pages.Find(*make(number));
  make(40);
  make(41);
  pages.Find(*make(42));
  textures.back().reset();
  pages.Send();
  const GLuint first = pages.Find(*textures[0]).page;
  const GLuint second = pages.Find(*textures[39]).page;
  EXPECT_NE(first, second);
  EXPECT_TRUE(HasLayer(first, 31));
  EXPECT_FALSE(HasLayer(first, 32));
  EXPECT_TRUE(HasLayer(second, 8)) << "and a layer for the one that went before it was sent";
  EXPECT_FALSE(HasLayer(second, 9));
  for (int number = 0; number < 40; ++number) EXPECT_TRUE(holds(number)) << number;
  EXPECT_EQ(pages.Find(*textures[0]).thumbnail.pixels, picture(0).pixels);

  // The layer that a picture leaves takes the next one at once; another opens a page of its own.
  const TexturePages::Place taken = pages.Find(*textures[40]);
  EXPECT_EQ(taken.page, second);
  EXPECT_EQ(taken.layer, 8);
  EXPECT_TRUE(holds(40)) << "sent at once";
  const TexturePages::Place opened = pages.Find(*textures[41]);
  EXPECT_NE(opened.page, first);
  EXPECT_NE(opened.page, second);
  pages.Send();
  EXPECT_TRUE(HasLayer(opened.page, 0));
  EXPECT_FALSE(HasLayer(opened.page, 1));
  for (int number = 0; number < 42; ++number) EXPECT_TRUE(holds(number)) << number;
}

TEST(TexturePages, APictureSentAStripAtATimeComesOutAsOneSentWhole) {
  TestScreen screen({64, 64});
  // Tall enough to go in strips, the last one of an odd height; every row and column different. An opaque one is
  // dithered by where each pixel lies, which the strips must keep.
  for (const bool opaque : {false, true}) {
    const Vec2i size{600, 1901};
    const auto pixel = [opaque](int x, int y) {
      const uint32_t bits = static_cast<uint32_t>(x * 2654435761u) ^ static_cast<uint32_t>(y * 40503u + 977u);
      const int alpha = opaque ? 255 : y % 7 == 0 ? 0 : 255 - x % 5 * 40;
      return Color32{static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 9), static_cast<uint8_t>(bits >> 17),
                     static_cast<uint8_t>(alpha)};
    };
    const auto rows = [=](int first, int count) {
      Bitmap bitmap(size.x, count);
      for (int y = 0; y < count; ++y) {
        for (int x = 0; x < size.x; ++x) bitmap.At(x, y) = pixel(x, first + y);
      }
      return bitmap;
    };
    int wholes = 0;
    const auto whole = [&] {
      ++wholes;
      return rows(0, size.y);
    };
    const TexturePtr inStrips = MakeTexture(size, whole, Wrap::Clamp, rows, opaque);
    const TexturePtr atOnce = MakeTexture(size, whole);

    TexturePages pages;
    const TexturePages::Place strips = pages.Find(*inStrips);
    EXPECT_EQ(wholes, 0) << "never painted whole";
    const TexturePages::Place once = pages.Find(*atOnce);
    pages.Send();
    Vec2i levelSize = size;
    for (int level = 0; level < 11; ++level, levelSize = glm::max(levelSize / 2, Vec2i(1))) {
      EXPECT_TRUE(ReadBack(strips.page, level, strips.layer, levelSize).pixels ==
                  ReadBack(once.page, level, once.layer, levelSize).pixels)
          << "level " << level << (opaque ? ", opaque" : "");
    }
    EXPECT_EQ(levelSize, Vec2i(1, 1));
    EXPECT_EQ(strips.thumbnail.pixels, once.thumbnail.pixels);
    EXPECT_FALSE(strips.thumbnail.pixels.empty());
  }
}

/// Each channel of an opaque picture as it is kept: to 5, 6 and 5 bits, by an ordered dither of 4 by 4 pixels whose
/// thresholds spread evenly over each step, and read back as 8 bits.
Color32 Kept(Color32 pixel, int x, int y) {
  constexpr int kOrder[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const float threshold = (static_cast<float>(kOrder[y % 4][x % 4]) + 0.5f) / 16;
  const auto channel = [&](uint8_t value, int most) {
    const int step = std::min(static_cast<int>(std::floor(static_cast<float>(value) * most / 255 + threshold)), most);
    return static_cast<uint8_t>(std::lround(step * 255.0 / most));
  };
  return {channel(pixel.r, 31), channel(pixel.g, 63), channel(pixel.b, 31), 255};
}

TEST(TexturePages, AnOpaquePictureIsKeptInSixteenBitsDitheredSoThatItsShadesAreKept) {
  TestScreen screen({64, 64});
  // Smooth ramps, where too few bits would show as bands.
  Bitmap picture(64, 32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      picture.At(x, y) = {static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 8), static_cast<uint8_t>(200 - x), 255};
    }
  }
  const TexturePtr opaque = MakeTexture({64, 32}, [&] { return picture; });
  Bitmap seeThrough = picture;
  seeThrough.At(5, 5).a = 254;
  const TexturePtr clear = MakeTexture({64, 32}, [&] { return seeThrough; });

  TexturePages pages;
  const TexturePages::Place& kept = pages.Find(*opaque);
  const TexturePages::Place& whole = pages.Find(*clear);
  pages.Send();
  EXPECT_NE(kept.page, whole.page) << "a picture that is not opaque has a page of its own kind";
  EXPECT_EQ(ReadBack(whole.page, 0, whole.layer, {64, 32}).pixels, seeThrough.pixels);

  Bitmap expected = picture;
  for (int level = 0; level < 3; ++level, expected = Halved(expected)) {
    const Bitmap sent = ReadBack(kept.page, level, kept.layer, {expected.width, expected.height});
    int worst = 0;
    for (int y = 0; y < expected.height; ++y) {
      for (int x = 0; x < expected.width; ++x) {
        const Color32 want = Kept(expected.At(x, y), x, y);
        const Color32 got = sent.At(x, y);
        worst = std::max({worst, std::abs(want.r - got.r), std::abs(want.g - got.g), std::abs(want.b - got.b)});
        EXPECT_EQ(got.a, 255);
      }
    }
    EXPECT_LE(worst, 1) << "level " << level;
  }
  // Over each 4 by 4 block the dither keeps the mean: no band where a ramp crosses a step.
  const Bitmap sent = ReadBack(kept.page, 0, kept.layer, {64, 32});
  for (int by = 0; by < 32; by += 4) {
    for (int bx = 0; bx < 64; bx += 4) {
      double want = 0;
      double got = 0;
      for (int y = by; y < by + 4; ++y) {
        for (int x = bx; x < bx + 4; ++x) {
          want += picture.At(x, y).r;
          got += sent.At(x, y).r;
        }
      }
      EXPECT_NEAR(got / 16, want / 16, 2.5) << "block " << bx << ", " << by;
    }
  }
  EXPECT_EQ(kept.thumbnail.pixels, Halved(Halved(picture)).pixels) << "the thumbnail comes from the full colours";
}

}  // namespace
}  // namespace aisle::gles
