#pragma once

#include "content/screens/kit/theme.h"
#include "platform/scene.h"

namespace aisle {

class Canvas;

/// The foot of the screen between the stick and the action buttons is free for what stands at the bottom in the middle
/// (the banner, the closing-time prompt, the ad cover): this far from the left edge to the stick's right, and from the
/// right edge to the main action button's left, each with a gap. The narrowest screen keeps 344 units of it: room for a
/// banner of 320.
inline constexpr float kStickSide = 32 * theme::kGap;
inline constexpr float kActionSide = 53 * theme::kGap;
/// Where the middle of that room lies, from the middle of the screen: pin things there to keep them in it.
inline constexpr float kBottomMiddle = (kStickSide - kActionSide) / 2;

/// The band under the money's plate through which its gains and losses rise.
inline constexpr float kMoneyTextDepth = 10 * theme::kGap;

/// The HUD keeps to the edges. The action buttons take the bottom right corner and the Cancel button the top right
/// one, both above the computer and the price menu.
struct HudParts {
  Ref<Canvas> status;   ///< Level, clock and money; the stick, run and jump.
  Ref<Canvas> actions;  ///< Crosshair, action buttons, Cancel.
  Ref<Canvas> notices;
  Ref<Canvas> tutorial;  ///< Over the rest: the lessons' arrows at the HUD's own buttons.

  // Columns for other screens to add their cards to.
  Ref<SceneObject> leftColumn;    ///< Under the level: the tutorial's and the missions' card; under the money at a counter.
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
