/*
 * Paints the icon in layers, the green gradient first and the cart over it, with sizes that scale
 * with the side.
 */
#include "content/art/app_icon.h"

#include "content/art/kit/painter.h"
#include "content/art/kit/palette.h"

namespace aisle::art {

Bitmap AppIcon() {
  constexpr int kSide = 128;
  Painter painter{Vec2i(kSide)};
  painter.Gradient(painter.Whole(), palette::kLeafGreen, palette::kGreen, kSide * 0.22f);
  painter.Pictogram("shopping_cart", painter.Whole().Centre(), kSide * 0.7f, palette::kCream);
  return painter.Finish();
}

}  // namespace aisle::art
