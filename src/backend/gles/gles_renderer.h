#pragma once

#include <optional>
#include <string>

namespace aisle {

/// Provides `Graphics`, and from now on draws each drawn frame into the current OpenGL ES 3.0 context, which must
/// outlast the application. Gives the reason if it cannot.
[[nodiscard]] std::optional<std::string> InstallGlesRenderer();

}  // namespace aisle
