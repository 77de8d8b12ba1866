#pragma once

#include "platform/scene.h"

namespace aisle {

class SettingsMenuManager;

/// The store's pause menu. While it is open, game time stands still and the player can neither move nor look.
class EscapeMenuManager : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> m_Menu;
  Ref<SceneObject> firstSelected;
  Ref<SceneObject> m_SavingText;
  Ref<SceneObject> m_SaveFailedText;  ///< Shown in place of the above when the file could not be written.
  Ref<SettingsMenuManager> m_SettingsMenu;

  bool Paused() const { return m_Paused; }
  void SetOpenEscapeMenu(bool open);
  void Continue() { SetOpenEscapeMenu(false); }
  void Settings();
  /// False when the file could not be written, which the menu then says.
  bool Save();
  /// Saves first, and stays when that fails.
  void MainMenu();
  void Quit();
  /// The player's cancel action: closes the settings, or else opens or closes the menu. Not in an interaction mode.
  void Pause();
  /// Like `Pause`, but never opens the menu.
  void Back();

 private:
  void OnEnable() override;

  bool m_Paused = false;
  TaskHandle m_HidingNotice;
};

}  // namespace aisle
