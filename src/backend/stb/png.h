#pragma once

#include <filesystem>

#include "platform/rendering/texture.h"

namespace aisle {

/// Makes the folders above the file. False, with an error line, when it could not be written.
bool WritePng(const std::filesystem::path& file, const Bitmap& picture);

}  // namespace aisle
