#pragma once

#include <functional>
#include <vector>

namespace aisle {

/// Plays on the default sound device. Without one it says nothing, gives false, and the game runs silently.
bool InstallOpenAlAudio();

/// Mixes the next so many frames of stereo samples, interleaved. Valid until the run ends.
using LoopbackRenderer = std::function<std::vector<float>(int frames)>;

/// Plays into memory in place of a device. Empty when that is not possible.
LoopbackRenderer InstallOpenAlLoopback();

}  // namespace aisle
