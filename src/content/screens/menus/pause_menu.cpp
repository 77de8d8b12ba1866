/*
 * Builds the pause menu and its settings and binds both to one EscapeMenuManager. The manager sits
 * on the screen while only the dialog under it is hidden, so it isn't switched off with the menu.
 */
#include "content/screens/hud/notices.h"
#include "content/screens/menus/menus.h"
#include "core/menus/escape_menu_manager.h"
#include "core/menus/settings_menu_manager.h"

namespace aisle {

using namespace theme;

void BuildPauseMenu(SceneObject& parent) {
  const auto screen = ui::Screen(parent, "Pause menu", Depth::Menus);
  auto& menu = screen.Add<EscapeMenuManager>();
  const auto dialog = screen.Dialog("Paused", "pause", 52 * kGap);
  menu.m_Menu = dialog.root.Hidden().Object();
  // Left of the middle, so that the rectangle ad docked on the right stays beside it on a 4:3 screen too.
  dialog.card.Pin(anchor::kCentre, {-kBesideAd, 0});

  const auto card = dialog.card;
  const auto resume = card.Button("Continue", "play_arrow", kCallToAction).Height(kHudButtonSize);
  // OnClick hands the button back, so one line both binds Continue and marks it as the first
  // selected.
  menu.firstSelected = resume.OnClick(menu, &EscapeMenuManager::Continue).Object();
  card.Button("Save", "save", kSecondary).OnClick(menu, &EscapeMenuManager::Save);
  card.Button("Settings", "settings", kSecondary).OnClick(menu, &EscapeMenuManager::Settings);
  card.Button("Main menu", "home", kSecondary).OnClick(menu, &EscapeMenuManager::MainMenu);
  card.Button("Quit", "power_settings_new", kQuiet).OnClick(menu, &EscapeMenuManager::Quit);
  card.Label(kCaption, "Quitting does not save.").Centred();

  // The notices hang from the screen and not from the dialog, so hiding the dialog doesn't hide
  // them.
  const auto notice = [&](std::string_view icon, Color color, std::string text) {
    return &BuildNotice(screen.Object(), icon, color, std::move(text)).card.Dock(anchor::kTop, kPad).Object();
  };
  menu.m_SavingText = notice("check", kGood, "Game saved");
  menu.m_SaveFailedText = notice("error", kBad, "The game could not be saved.");

  const SettingsParts settings = BuildSettingsMenu(parent);
  menu.m_SettingsMenu = settings.manager;
  // The settings come with their Done button unbound, because each menu returns from them in its
  // own way: here through Back.
  settings.close.OnClick(menu, &EscapeMenuManager::Back);
}

}  // namespace aisle
