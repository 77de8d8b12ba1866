#pragma once

#include "platform/rendering/texture.h"

namespace aisle::art {

/// A fair day all the way round: the zenith along its top edge, the horizon across its middle.
TexturePtr SkyPanorama();

}  // namespace aisle::art
