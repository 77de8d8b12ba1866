#pragma once

#include <functional>
#include <memory>

#include "platform/storage/record.h"

namespace aisle {

/// Where a store's keys last from run to run.
class StoreFile {
 public:
  virtual ~StoreFile() = default;

  /// Nothing when there is no file that can be read.
  virtual std::optional<Value::Members> Read() = 0;
  /// All or nothing: after a failure the old file is intact.
  virtual bool Write(const Value::Members& image) = 0;
  /// Sets the file aside as damaged, and gives the backup if there is one that can be read.
  virtual std::optional<Value::Members> FallBack(std::string_view reason) = 0;
};

/// Values by key. Every change goes into the image in memory and from there to the file, so the image is never stale.
/// Changes tell whether they reached the file; one that did not stays in the image, and goes with the next write.
class KeyValueStore {
 public:
  /// Without a file it lives in memory.
  explicit KeyValueStore(std::unique_ptr<StoreFile> file = nullptr);

  bool Exists(std::string_view key) const { return Find(key) != nullptr; }
  /// Valid until the next change.
  const Value* Find(std::string_view key) const;
  /// `fallback` when the key is missing or holds another type.
  template <class T>
  T Load(std::string_view key, T fallback = {}) const {
    if (const Value* stored = Find(key)) FromValue(*stored, fallback);
    return fallback;
  }

  template <class T>
  bool Save(std::string_view key, const T& value) {
    return Put(key, ToValue(value));
  }
  bool Put(std::string_view key, Value value);
  bool Delete(std::string_view key);
  bool DeleteAll();
  /// Everything that `changes` saves or deletes reaches the file as one write. Calls may nest; the outermost writes
  /// and tells the result.
  bool AsOneWrite(const std::function<void()>& changes);
  /// Writes the image if the file lacks any of it.
  bool Flush();

  /// For a file that could be parsed but holds nonsense: it is set aside, and the backup, if any, takes its place.
  void Distrust(std::string_view reason);

 private:
  bool Changed();

  std::unique_ptr<StoreFile> m_File;
  Value::Members m_Image;
  int m_OpenGroups = 0;
  bool m_Unwritten = false;
};

}  // namespace aisle
