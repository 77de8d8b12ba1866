#pragma once

namespace aisle {

/// Gives the current application its physics. Call it before any collider is enabled.
void InstallBulletPhysics();

}  // namespace aisle
