#pragma once

#include <filesystem>

#include "platform/data_files.h"

namespace aisle::json {

// Far beyond any real file. They bound the stack and the memory that a damaged one can take.
inline constexpr size_t kMaxDepth = 32;
inline constexpr size_t kMaxFileBytes = size_t{16} << 20;

ParsedFile Parse(std::string_view text);
ParsedFile ParseFile(const std::filesystem::path& file);

/// One object, with a line for each member. Floats take their shortest round-trip form; one that is not finite
/// becomes null.
std::string Print(const Value::Members& members);

}  // namespace aisle::json
