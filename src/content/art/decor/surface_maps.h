#pragma once

#include <string_view>

#include "platform/rendering/texture.h"

namespace aisle::art {

/// The pictures of one pattern.
struct SurfaceMaps {
  TexturePtr base;
  TexturePtr normal;
  TexturePtr occlusion;
  TexturePtr height;
  Sprite icon;
};

/// Made once for the run. `FindPattern` must know the name.
const SurfaceMaps& MapsOfPattern(std::string_view name);

}  // namespace aisle::art
