#pragma once

namespace aisle {

/// Gives the current application its navigation. Call it before any surface, obstacle or agent is enabled.
void InstallRecastNavigation();

}  // namespace aisle
