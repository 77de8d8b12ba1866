#pragma once

namespace aisle {

/// Installs the `Device` of this system: memory from the kernel, reachability from the network interfaces.
void InstallLinuxDevice();

}  // namespace aisle
