/*
 * Checks that the installed FreeType fonts kern, choose a face and rasterise in colour, and that a
 * failed install still leaves text measurable. Errors raised on the way are collected through the
 * TestApp.
 */
#include "platform/fonts.h"

#include "backend/freetype/freetype_fonts.h"
#include "support/test_app.h"

namespace aisle {
namespace {

TEST(Fonts, KernLettersNameIconsAndColourEmoji) {
  TestApp app;
  ASSERT_EQ(InstallFreeTypeFonts(), std::nullopt);
  Fonts& fonts = Fonts::Get();

  EXPECT_LT(fonts.Kerning(FontFace::Bold, 'A', 'V'), -0.03f);
  EXPECT_EQ(fonts.Kerning(FontFace::Bold, 'H', 'H'), 0);
  EXPECT_NEAR(fonts.Rasterise(FontFace::Regular, 'H', 100).top, 100 * fonts.Metrics(FontFace::Regular).capHeight, 2);

  EXPECT_EQ(fonts.FaceFor(FontFace::Regular, fonts.Icon("shopping_cart")), FontFace::Icons);
  EXPECT_EQ(fonts.Icon("no_such_icon"), 0U);
  // The unknown name costs one reported error besides the zero, so the calls before it must have
  // raised none.
  EXPECT_EQ(app.TakeErrors().size(), 1U);

  ASSERT_EQ(fonts.FaceFor(FontFace::Regular, U'🍎'), FontFace::Emoji);
  const Bitmap apple = fonts.Rasterise(FontFace::Emoji, U'🍎', 32).bitmap;
  ASSERT_NEAR(apple.width, 32 * fonts.Advance(FontFace::Emoji, U'🍎'), 2);
  const Color32 middle = apple.At(apple.width / 2, apple.height * 2 / 3);
  // A grey glyph has equal red and blue and would fail here.
  EXPECT_GT(middle.r, 2 * middle.b);
}

TEST(Fonts, AMissingFileIsReportedAndLeavesTheEstimate) {
  TestApp app;
  const TempFolder empty;
  EXPECT_NE(InstallFreeTypeFonts(empty.Path()).value_or("").find("Inter-Regular"), std::string::npos);
  EXPECT_GT(Fonts::Get().Measure(FontFace::Regular, "Milk"), 1);
}

}  // namespace
}  // namespace aisle
