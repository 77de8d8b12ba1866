#pragma once

namespace aisle {

struct Catalogue;

/// The wallpaper, floor and ceiling that a new store has.
inline constexpr int kDefaultDecorID = 1;

/// Wallpapers, floors and ceilings.
void ReadDecor(Catalogue& catalogue);

}  // namespace aisle
