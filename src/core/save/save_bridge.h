#pragma once

#include "core/save/save_keys.h"
#include "platform/preferences.h"
#include "platform/save_store.h"

namespace aisle {

/// The game's way to the save file and the preferences. Whatever writes tells whether it reached the file.
class SaveBridge {
 public:
  /// Once for each run, when the first scene has loaded.
  static void Initialise();
  /// Has `Initialise` run when the next scene has loaded.
  static void InitialiseAfterFirstScene();
  static bool CacheIsLoaded();

  static void LoadAllData();
  static bool SaveAllData(bool ignoreFrequencyRestrictions = false);
  /// Every key of the save file. The preferences stay.
  static bool DeleteAllData();
  static bool SaveOnQuit();

  template <class T>
  static bool Save(std::string_view key, const T& value) {
    return SaveStore::Get().Save(key, value);
  }
  template <class T>
  static T Load(std::string_view key, T fallback = {}) {
    return SaveStore::Get().Load(key, std::move(fallback));
  }
  static bool KeyExists(std::string_view key) { return SaveStore::Get().Exists(key); }
  static bool DeleteKey(std::string_view key) { return SaveStore::Get().Delete(key); }
  /// All that `changes` saves and deletes reaches the file together, or not at all.
  static bool AsOneWrite(const std::function<void()>& changes) { return SaveStore::Get().AsOneWrite(changes); }

  static bool HasKeyPP(std::string_view key);
  static bool DeleteKeyPP(std::string_view key);
  static bool SetIntPP(std::string_view key, int value);
  static int GetIntPP(std::string_view key, int fallback = 0);
  static bool SetFloatPP(std::string_view key, float value);
  static float GetFloatPP(std::string_view key, float fallback = 0);
  static bool SetStringPP(std::string_view key, const std::string& value);
  static std::string GetStringPP(std::string_view key, std::string fallback = {});
};

}  // namespace aisle
