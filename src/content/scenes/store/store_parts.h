#pragma once

#include "content/scenes/managers.h"
#include "content/screens/computer/desktop.h"
#include "content/screens/hud/hud.h"
#include "content/scenes/world.h"
#include "content/templates/player.h"

namespace aisle {

class WarningSystem;

/// What the steps of the store scene hand on to later ones. Nothing wakes before the last step has run, so until
/// then `Instance()` finds nothing.
struct StoreParts {
  StoreManagers managers;
  Ref<WarningSystem> warnings;
  World world;
  PlayerParts player;
  HudParts hud;
  DesktopParts computer;  ///< For the apps of later steps.
};

}  // namespace aisle
