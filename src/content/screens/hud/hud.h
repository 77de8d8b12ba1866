#pragma once

#include "platform/scene.h"

namespace aisle {

class Canvas;

/// The HUD keeps to the edges. The action buttons take the bottom right corner and the Cancel button the top right
/// one, both above the computer and the price menu.
struct HudParts {
  Ref<Canvas> status;   ///< Level, clock and money; the stick, run and jump.
  Ref<Canvas> actions;  ///< Crosshair, action buttons, Cancel.
  Ref<Canvas> notices;

  // Columns for other screens to add their cards to.
  Ref<SceneObject> leftColumn;    ///< Under the level: the tutorial's and the missions' card.
  Ref<SceneObject> centreColumn;  ///< Under the clock, on the notices' canvas: what shows for a while.
  Ref<SceneObject> rightColumn;   ///< Under the money.

  Ref<SceneObject> stick;
  Ref<SceneObject> run;
  Ref<SceneObject> jump;
  Ref<SceneObject> cancel;
  Ref<SceneObject> finishDay;
  Ref<SceneObject> adCover;  ///< For every `AdBreak`.
};

HudParts BuildHud(SceneObject& parent);

// The parts of `BuildHud`.
void BuildStatusBar(HudParts& hud);
void BuildWalkingControls(HudParts& hud);
void BuildActionControls(HudParts& hud);
void BuildNotices(HudParts& hud);

}  // namespace aisle
