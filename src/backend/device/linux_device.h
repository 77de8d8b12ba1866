#pragma once

namespace aisle {

/// Installs the `Device` of this system: memory from the kernel, reachability from the network interfaces. It also
/// keeps large blocks out of the heap, so that the memory it reports is what the game holds.
void InstallLinuxDevice();

}  // namespace aisle
