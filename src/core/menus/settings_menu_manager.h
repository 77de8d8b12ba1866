#pragma once

#include <array>

#include "core/singleton.h"

namespace aisle {

struct SettingsContainer;

/// The settings panel of both menus. Waking applies the saved settings, which also saves the game.
class SettingsMenuManager : public Singleton<SettingsMenuManager> {
 public:
  // Set by the scene.
  std::vector<Ref<SceneObject>> selectedq;  ///< A marker for each quality level.
  Ref<SceneObject> m_Menu;
  std::array<Ref<SceneObject>, 2> VolSel;  ///< Shown while the sound is on, and while it is off.

  bool Enable() const { return m_Menu->ActiveSelf(); }
  /// Closing saves the game.
  void SetEnable(bool enable);
  void LoadSettings();
  void SetQuality(int qualityIndex);
  void ActiveSel(SceneObject* marker);
  /// Switches the sound on or off.
  void SetVolumes();
  void SetDrawDistance(float drawIndex);
  void SetSensitivity(float sensitivity);
  void SetResolution(int /*index*/) {}
  void SetLanguage(int /*index*/) {}

 private:
  void Awake() override { LoadSettings(); }
  void ApplyVolume();

  std::shared_ptr<SettingsContainer> m_Settings;
};

}  // namespace aisle
