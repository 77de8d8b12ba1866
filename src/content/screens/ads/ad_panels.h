#pragma once

#include "platform/scene.h"

namespace aisle {

class Button;

/// The services of the run, kept across scenes: remote configuration, ads and their consent form, push messages, the
/// launch count, the app-open panel and the low-memory dialog. Build it in the first scene.
void BuildAppServices(SceneObject& root);

/// The menu's adaptive banner, and the rate-us panel that shows the second time the menu opens.
void BuildMenuAds(SceneObject& menuScreen);

/// The splash: the logo over a bar that fills from 0 to 100 % and then opens the menu, with its hook for an app-open
/// ad half-way. The boot scene keeps its own loader; this is for a first scene that wants the splash instead.
void BuildAdSplash(SceneObject& parent);

/// The HUD's small banner and the timed reward button, which stands in `rewardColumn` and hides in the close-up
/// views (counter, card reader, computer). The pause menu, if given, shows the rectangle banner.
void BuildStoreAds(SceneObject& hudScreen, SceneObject& rewardColumn, SceneObject* pauseMenu);

}  // namespace aisle
