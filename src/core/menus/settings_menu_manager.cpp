/*
 * Applies the player's settings to the application and to the panel's markers. LoadSettings takes
 * hold of the settings that SaveManager keeps, and the setters then write into them. It must run
 * before the setters, which use m_Settings unchecked.
 */
#include "core/menus/settings_menu_manager.h"

#include "core/save/save_manager.h"
#include "platform/audio.h"

namespace aisle {

void SettingsMenuManager::SetEnable(bool enable) {
  m_Menu->SetActive(enable);
  if (!enable) SaveManager::Instance()->Save();
}

void SettingsMenuManager::LoadSettings() {
  m_Settings = SaveManager::Instance()->Settings;
  SetQuality(m_Settings->QualitySetting);
  Log::Info("m_Settings.Volume", m_Settings->Volume);
  ApplyVolume();
}

void SettingsMenuManager::SetQuality(int qualityIndex) {
  // A level that does not exist, as from a damaged save, becomes the nearest one that does.
  App().SetQualityLevel(qualityIndex);
  // Reads the level back instead of keeping the index asked for, so the save and the marker hold
  // the level really in force.
  const int level = m_Settings->QualitySetting = App().QualityLevel();
  ActiveSel(level < std::ssize(selectedq) ? selectedq[level].Get() : nullptr);
  SaveManager::Instance()->Save();
}

void SettingsMenuManager::ActiveSel(SceneObject* marker) {
  for (const auto& other : selectedq) other->SetActive(false);
  if (marker) marker->SetActive(true);
}

void SettingsMenuManager::SetVolumes() {
  // Volume is a switch here, with 0 for on: 0 becomes 1 and mutes, and any other value becomes 0
  // and sets the master volume to 1.
  m_Settings->Volume = m_Settings->Volume == 0 ? 1 : 0;
  ApplyVolume();
  SaveManager::Instance()->Save();
}

// Drops the fraction, so 7.9 is kept as 7. Saving waits until SetEnable closes the panel.
void SettingsMenuManager::SetDrawDistance(float drawIndex) { m_Settings->DrawDistance = static_cast<int>(drawIndex); }

void SettingsMenuManager::SetSensitivity(float sensitivity) { m_Settings->MouseSensitivity = sensitivity; }

void SettingsMenuManager::ApplyVolume() {
  const bool on = m_Settings->Volume == 0;
  VolSel[0]->SetActive(on);
  VolSel[1]->SetActive(!on);
  Audio::SetMasterVolume(on ? 1 : 0);
}

}  // namespace aisle
