/*
 * Passes the game's calls on to SaveStore and Preferences, and keeps two flags for the run in the
 * application's state. Loading and saving both come down to `Sync`, which flushes the store; the
 * records themselves are read and put there by SaveManager. The first save initialises the bridge
 * if nothing has done so before.
 */
#include "core/save/save_bridge.h"

#include "platform/scene/scenes.h"

namespace aisle {
namespace {

struct BridgeState : Referable {
  bool initialised = false;
  bool cacheIsLoaded = false;
};

BridgeState& State() { return App().State<BridgeState>(); }

bool Sync() {
  const bool written = SaveStore::Get().Flush();
  if (written) Log::Info("Save data synced with cache.");
  return written;
}

}  // namespace

void SaveBridge::Initialise() {
  // The exchange sets the flag and tests its old value in one step, so a second call logs and
  // leaves everything as it was.
  if (std::exchange(State().initialised, true)) {
    Log::Error("Tried to initialise SaveManager when it was already initialised.");
    return;
  }
  LoadAllData();
  State().cacheIsLoaded = true;
}

void SaveBridge::InitialiseAfterFirstScene() {
  // The event that runs the handler also ends the subscription, so later scenes do not call
  // `Initialise` again.
  Scenes::OnLoaded().Add(&State(), &SaveBridge::Initialise).Until(Scenes::OnLoaded());
}

bool SaveBridge::CacheIsLoaded() { return State().cacheIsLoaded; }

void SaveBridge::LoadAllData() {
  Sync();
  Log::Info("Data loaded from cache.");
}

// The flag is accepted but has no effect, so `SaveOnQuit` saves just as any other caller does.
bool SaveBridge::SaveAllData(bool /*ignoreFrequencyRestrictions*/) {
  if (!State().initialised) Initialise();
  Log::Error("!!! Data saved to Cache. !!!");
  return Sync();
}

// The flush runs inside the same write as the deletion. The result is that of the whole write;
// what the inner `SaveAllData` returns is dropped.
bool SaveBridge::DeleteAllData() {
  return AsOneWrite([] {
    SaveStore::Get().DeleteAll();
    SaveAllData();
  });
}

bool SaveBridge::SaveOnQuit() {
  Log::Info("Application quit. Forcing a save...");
  return SaveAllData(/*ignoreFrequencyRestrictions=*/true);
}

bool SaveBridge::HasKeyPP(std::string_view key) { return Preferences::Get().Exists(key); }

bool SaveBridge::DeleteKeyPP(std::string_view key) { return Preferences::Get().Delete(key); }

bool SaveBridge::SetIntPP(std::string_view key, int value) { return Preferences::Get().Save(key, value); }

int SaveBridge::GetIntPP(std::string_view key, int fallback) { return Preferences::Get().Load(key, fallback); }

bool SaveBridge::SetFloatPP(std::string_view key, float value) { return Preferences::Get().Save(key, value); }

float SaveBridge::GetFloatPP(std::string_view key, float fallback) { return Preferences::Get().Load(key, fallback); }

bool SaveBridge::SetStringPP(std::string_view key, const std::string& value) {
  return Preferences::Get().Save(key, value);
}

std::string SaveBridge::GetStringPP(std::string_view key, std::string fallback) {
  return Preferences::Get().Load(key, std::move(fallback));
}

}  // namespace aisle
