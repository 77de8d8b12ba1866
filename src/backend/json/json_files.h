#pragma once

#include <filesystem>

#include "platform/storage/key_value_store.h"

namespace aisle {

/// What changes the folder in a write, in order.
enum class WriteStep { KeepDamaged, Create, Write, Sync, Backup, Replace };

struct StoreFileOptions {
  bool waitForDisk = true;
  /// Asked before each step; false fails the step, as a full disk would.
  std::function<bool(WriteStep)> allow{};
};

/// One JSON object in `file`. A write goes to a temporary file, which is synced and renamed over the old one; that
/// stays as `<file>.bak`. A file that cannot be read is kept as `<file>.damaged`, and the backup takes its place.
std::unique_ptr<StoreFile> MakeJsonStoreFile(std::filesystem::path file, StoreFileOptions options = {});

/// Provides the save store and the preferences, in the run's data folder. Without such a folder they live in memory.
void InstallJsonStores(const StoreFileOptions& options = {});

/// Provides the game's own data files, from that folder.
void InstallJsonDataFiles(std::filesystem::path folder);

}  // namespace aisle
