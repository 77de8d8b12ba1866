#include "content/art/goods/pricing/price_tag_art.h"

#include "content/art/kit/cache.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shape.h"

namespace aisle::art {

MeshPtr PriceTagHolder() {
  return Cached("Price tag holder", [] {
    constexpr float kLip = 0.006f;
    const Vec3 size = kPriceTagSize;
    Shape shape;
    shape.Chamfered(size, 0.002f, palette::kCream);
    // The lip that hooks over the rail, in the store's green.
    shape.Box({size.x, kLip, size.z * 1.6f}, palette::kDeepGreen).Move({0, size.y / 2 + kLip / 2, -size.z * 0.1f});
    return shape.Finish();
  });
}

}  // namespace aisle::art
