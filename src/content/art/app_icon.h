#pragma once

#include "platform/rendering/texture.h"

namespace aisle::art {

/// What the desktop shows for the game's window.
Bitmap AppIcon();

}  // namespace aisle::art
