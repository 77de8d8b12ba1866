#pragma once

namespace aisle {

/// Installs the house ad network and its consent form: ads for the game's invented brands, served from the game
/// itself and drawn by the `AdPresenter` that the content provides.
void InstallHouseAds();

}  // namespace aisle
