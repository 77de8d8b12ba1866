#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

namespace aisle {

class Text;

/// A component that can put the store's walls, floor and ceiling back as a new game has them.
class IDefaultDecor {
 public:
  virtual ~IDefaultDecor() = default;
  virtual void SetDefaultTextures() = 0;
};

/// What the main menu's buttons do.
class MainMenuManager : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> m_MainMenuPanel;
  Ref<SceneObject> m_NewgameWarnPanel;
  Ref<SceneObject> m_SettingPanel;
  Ref<SceneObject> m_ExitPanel;
  Ref<Text> MoneyText;
  Ref<Text> BoostText;

  void Continue();
  /// Asks first, if there is a game to lose.
  void TryNewGame();
  void DisapproveNewGame();
  /// Erases the save file but for the settings.
  void NewGame();
  void Settings();
  void SettingsNoPress();
  void ExitPress();
  void ExitNoPress();
  void Quit();
  void CustomLink(const std::string& url);
  void FreeCash();
  void PlayClip(const AudioClipPtr& clip);
  void Clicksound();

 private:
  void Awake() override { Time::SetScale(1); }
  void Start() override;
  void ShowBalance();
};

}  // namespace aisle
