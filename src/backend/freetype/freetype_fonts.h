#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace aisle {

/// Provides `Fonts` from the font packages under `shareFolder`. Gives what is wrong, in one line, when it cannot.
std::optional<std::string> InstallFreeTypeFonts(const std::filesystem::path& shareFolder = "/usr/share");

}  // namespace aisle
