#pragma once

namespace aisle {

/// Registers the game's scenes. The first is the one that it starts with.
void RegisterScenes();

}  // namespace aisle
