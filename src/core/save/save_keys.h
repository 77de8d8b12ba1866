#pragma once

/// The keys of the save file that more than one class uses.
namespace aisle::save_keys {

inline constexpr const char* kHasSave = "HasSave";
inline constexpr const char* kStoreName = "StoreName";

}  // namespace aisle::save_keys
