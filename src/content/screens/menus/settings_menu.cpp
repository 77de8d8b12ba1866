/*
 * Builds the settings dialog that the main and the pause menu share: a row of graphics levels and
 * a sound switch. Both work by prepared faces: each level has a marker and the switch has an on
 * and an off face, which are handed to the manager to show or hide. The dialog starts hidden.
 */
#include "content/screens/menus/menus.h"
#include "core/menus/settings_menu_manager.h"

namespace aisle {
namespace {

using namespace theme;

struct QualityChoice {
  const char* name;
  const char* promise;
  const char* icon;
};

// The position in this list is the level passed to SetQuality: 0 for Low, 1 for Medium, 2 for
// High. Reordering the entries changes what a button sets.
constexpr QualityChoice kQualities[] = {
    {"Low", "Fastest", "speed"}, {"Medium", "Balanced", "tune"}, {"High", "Best looks", "auto_awesome"}};

/// Gives the marker that shows it as the chosen one.
SceneObject& BuildQualityChoice(const ui::Node& row, SettingsMenuManager& settings, int level) {
  const QualityChoice& choice = kQualities[level];
  const auto button = row.BlankButton(kSecondary).Named(choice.name).AsColumn(kGap / 2).Padding(kPad).Centred();
  // No width of their own and an equal share of the rest makes the buttons equally wide, however
  // long their words are. The level is captured by value, as it is only this call's parameter.
  button.Width(0).Grow().OnClick(settings, [&settings, level] { settings.SetQuality(level); });
  const auto marker = button.Swatch(kBrandTint, kRadius).Named("Chosen").Stretch().Hidden();
  marker->SetBorder(3, kPrimary.face);
  marker.Icon("check_circle", kHeading.size, kPrimary.face).Dock(anchor::kTopRight, kGap);
  button.Icon(choice.icon, 5 * kGap, kBrand);
  button.Label(kHeading, choice.name);
  button.Label(kCaption, choice.promise);
  return marker.Object();
}

/// The whole face of the switch in one state, so that the loudspeaker too shows whether there is sound.
SceneObject& BuildSwitchState(const ui::Node& button, bool on) {
  const auto state = button.Row(kPad).Named(on ? "On" : "Off").Grow();
  state.Icon(on ? "volume_up" : "volume_off", 4 * kGap, on ? kBrand : kMutedInk);
  state.Label(kHeading, "Sound").Grow();
  state.Label(kStrong.In(on ? kBrand : kMutedInk), on ? "On" : "Off");
  // The knob is 3.5 gaps in a track 4.5 gaps high, so the half gap it keeps from the end is also
  // what remains above and below it.
  const auto track = state.Swatch(on ? kPrimary.face : kDisabled.ink, Image::kRound).Size(8 * kGap, 4.5f * kGap);
  track.Swatch(kWhite, Image::kRound)
      .Size(3.5f * kGap, 3.5f * kGap)
      .Dock(on ? anchor::kRight : anchor::kLeft, kGap / 2);
  return state.Object();
}

void BuildSoundSwitch(const ui::Node& card, SettingsMenuManager& settings) {
  const auto button = card.BlankButton(kSecondary).Named("Sound").AsRow().Padding(kPad);
  button.OnClick(settings, &SettingsMenuManager::SetVolumes);
  // The order matters: the face for sound on is entry 0, the one for sound off entry 1.
  settings.VolSel = {BuildSwitchState(button, true), BuildSwitchState(button, false)};
}

}  // namespace

SettingsParts BuildSettingsMenu(SceneObject& parent) {
  const auto screen = ui::Screen(parent, "Settings", Depth::Dialogs);
  auto& settings = screen.Add<SettingsMenuManager>();
  const auto dialog = screen.Dialog("Settings", "settings");
  settings.m_Menu = dialog.root.Hidden().Object();
  dialog.card.Pin(anchor::kCentre, {-kBesideAd, 0});

  dialog.card.Label(kCaption, "GRAPHICS");
  const auto qualities = dialog.card.Row(kPad);
  for (int level = 0; level < std::ssize(kQualities); ++level) {
    // Filled in the order of the levels, so that entry 2 is the marker of level 2.
    settings.selectedq.emplace_back(BuildQualityChoice(qualities, settings, level));
  }
  BuildSoundSwitch(dialog.card, settings);
  return {settings, dialog.card.Button("Done", "check")};
}

}  // namespace aisle
