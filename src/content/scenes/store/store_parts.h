#pragma once

#include "content/scenes/managers.h"
#include "content/screens/computer/desktop.h"
#include "content/screens/hud/hud.h"
#include "content/scenes/world.h"
#include "content/templates/player.h"

namespace aisle {

class AutoPaymentManager;
class MissionSystem;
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
  Ref<AutoPaymentManager> autoPayment;  ///< Its `m_WagesDue` is for the staff roster to set.
  Ref<MissionSystem> missions;          ///< Its `OnSectionPurchased` is for the section shop to call.
};

}  // namespace aisle
