#pragma once

#include "content/art/goods/product_look.h"

namespace aisle::art {

/// A product's texture, and where its parts lie in texture coordinates.
struct ProductLabel {
  TexturePtr texture;
  Rect face;   ///< Brand, picture and name. Its left edge has only the bands that run on around the package.
  Rect strip;  ///< The name alone, for a narrow side.
  Rect blank;  ///< White, for parts that take their colour from the mesh.
};

/// `faceSize` and `stripSize` are those of the surfaces that will show the two parts.
ProductLabel PaintProductLabel(const ProductLook& look, Vec2 faceSize, Vec2 stripSize);

}  // namespace aisle::art
