#pragma once

#include "content/screens/kit/widget.h"

namespace aisle {

/// How far left of the middle the pause and settings cards sit, to leave the right for a rectangle ad.
inline constexpr float kBesideAd = 20 * theme::kGap;

class MainMenuManager;
class SettingsMenuManager;

/// The game's name with its mark, in light letters.
ui::Widget BuildLogo(const ui::Node& parent, float height);

struct LoadingParts {
  ui::Handle<Canvas> screen;
  Ref<Image> bar;
  Ref<Text> percentage;
};

/// The logo over a shelf of goods that serves as the bar, and a tip.
LoadingParts BuildLoadingScreen(SceneObject& parent);

struct SettingsParts {
  Ref<SettingsMenuManager> manager;
  ui::Handle<Button> close;  ///< Not yet bound.
};

SettingsParts BuildSettingsMenu(SceneObject& parent);
/// With its settings.
void BuildPauseMenu(SceneObject& parent);
/// With its settings and its two questions.
MainMenuManager& BuildMainMenu(SceneObject& parent);

}  // namespace aisle
