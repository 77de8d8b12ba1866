/*
 * Keeps a store in a JSON file that is replaced whole and not edited in place. Write puts a
 * damaged file aside, fills a temporary file, makes the current file the backup and renames the
 * temporary over it, stopping at the first step that fails. Read turns to the backup when the file
 * does not parse, and m_Damaged and m_KeepAs carry that finding over to the next Write.
 */
#include "backend/json/json_files.h"

#include <fcntl.h>
#include <unistd.h>

#include "backend/json/json_text.h"
#include "platform/preferences.h"
#include "platform/save_store.h"

namespace aisle {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kFileMode = 0644;

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : m_Number(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (IsOpen()) close(m_Number);
  }

  bool IsOpen() const { return m_Number >= 0; }
  bool Sync() const { return fsync(m_Number) == 0; }
  bool Write(std::string_view bytes) const {
    while (!bytes.empty()) {
      // One write may take only part of the bytes: if 4 of 10 go out, the next round sends the
      // other 6. An interrupted call is tried again, and a result of 0 counts as failure so that
      // the loop cannot spin.
      const ssize_t written = write(m_Number, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
  }

 private:
  int m_Number;
};

// Does not follow links, so a link that points nowhere still counts as present and its name as
// taken.
bool Present(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

bool Rename(const fs::path& from, const fs::path& to) { return std::rename(from.c_str(), to.c_str()) == 0; }

/// The original stays in place, so that there is no moment without it. Not every file system has links.
bool Duplicate(const fs::path& from, const fs::path& to) {
  std::error_code error;
  // Neither way replaces an existing target. A link shares its contents with the original, so the
  // store file must be replaced by renaming and not written in place, or its backup would change
  // with it.
  return link(from.c_str(), to.c_str()) == 0 || fs::copy_file(from, to, error);
}

ParsedFile ParseObject(const fs::path& file) {
  ParsedFile parsed = json::ParseFile(file);
  // Valid JSON is not enough: a file holding [1, 2] parses but has no members, so it is treated as
  // damaged.
  if (parsed.fault.empty() && !parsed.root.As<Value::Members>()) parsed.fault = "is not a JSON object";
  return parsed;
}

class JsonStoreFile final : public StoreFile {
 public:
  JsonStoreFile(fs::path file, StoreFileOptions options) : m_File(std::move(file)), m_Options(std::move(options)) {}

  std::optional<Value::Members> Read() override {
    if (!Present(m_File)) return std::nullopt;
    ParsedFile parsed = ParseObject(m_File);
    if (parsed.fault.empty()) return std::move(*parsed.root.As<Value::Members>());
    auto backup = FallBack(parsed.fault);
    // Puts a readable file back at once, an empty one if there is no backup. If this fails, the
    // damage stays noted for the next Write.
    Write(backup.value_or(Value::Members()));
    return backup;
  }

  std::optional<Value::Members> FallBack(std::string_view reason) override {
    // Only picks a free name, such as .damaged, then .damaged.2, then .damaged.3; the file itself
    // is put aside by the next Write.
    m_Damaged = true;
    m_KeepAs = Beside(".damaged");
    for (int number = 2; Present(m_KeepAs); ++number) m_KeepAs = Beside(Concat(".damaged.", number));

    ParsedFile backup = ParseObject(Beside(".bak"));
    Log::Error(m_File.string(), ' ', reason, ": it is kept as ", m_KeepAs.filename().string(), ", and ",
               backup.fault.empty() ? "the backup takes its place" : "there is no backup that can be read");
    if (!backup.fault.empty()) return std::nullopt;
    return std::move(*backup.root.As<Value::Members>());
  }

  bool Write(const Value::Members& image) override {
    const fs::path temporary = Beside(".tmp");
    // Cleared so that the log does not report an error from before this call. The message is built
    // before unlink, which may set errno again.
    errno = 0;
    if (KeepDamaged() && WriteTemporary(temporary, json::Print(image)) && Backup() && Replace(temporary)) return true;
    Log::Error("Could not write ", m_File.string(), ": ", std::generic_category().message(errno));
    unlink(temporary.c_str());
    return false;
  }

 private:
  fs::path Beside(const std::string& ending) const { return m_File.string() + ending; }
  bool Allowed(WriteStep step) const { return !m_Options.allow || m_Options.allow(step); }

  /// Nothing is written over a damaged file until it is safe under another name.
  bool KeepDamaged() {
    if (m_KeepAs.empty() || !Present(m_File)) return true;
    if (!Allowed(WriteStep::KeepDamaged) || !(Duplicate(m_File, m_KeepAs) || Rename(m_File, m_KeepAs))) return false;
    m_KeepAs.clear();
    return true;
  }

  bool WriteTemporary(const fs::path& temporary, std::string_view text) const {
    if (!Allowed(WriteStep::Create)) return false;
    std::error_code ignored;
    fs::create_directories(m_File.parent_path(), ignored);
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    // Syncing before the rename keeps the new name from reaching the disk ahead of the bytes it
    // stands for.
    return file.IsOpen() && Allowed(WriteStep::Write) && file.Write(text) && Allowed(WriteStep::Sync) &&
           (!m_Options.waitForDisk || file.Sync());
  }

  /// A damaged file does not replace the backup.
  bool Backup() const {
    if (m_Damaged || !Present(m_File)) return true;
    if (!Allowed(WriteStep::Backup)) return false;
    const fs::path backup = Beside(".bak");
    // Duplicate fails if its target exists, so the old backup has to go first; the store file is
    // still whole in the meantime.
    unlink(backup.c_str());
    return Duplicate(m_File, backup);
  }

  bool Replace(const fs::path& temporary) {
    if (!Allowed(WriteStep::Replace) || !Rename(temporary, m_File)) return false;
    // Only now is the damage over: after a failed write the flag must stay set, or the next one
    // would make the damaged file the backup.
    m_Damaged = false;
    m_KeepAs.clear();
    // The new file is in place whatever this gives: some file systems cannot sync a folder.
    if (m_Options.waitForDisk) Descriptor(m_File.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    return true;
  }

  fs::path m_File;
  StoreFileOptions m_Options;
  bool m_Damaged = false;
  fs::path m_KeepAs;  ///< Set while a damaged file has yet to be kept.
};

class JsonDataFiles final : public DataFiles {
 public:
  explicit JsonDataFiles(fs::path folder) : m_Folder(std::move(folder)) {}

  ParsedFile Read(std::string_view name) const override { return json::ParseFile(m_Folder / name); }

 private:
  fs::path m_Folder;
};

}  // namespace

std::unique_ptr<StoreFile> MakeJsonStoreFile(fs::path file, StoreFileOptions options) {
  return std::make_unique<JsonStoreFile>(std::move(file), std::move(options));
}

void InstallJsonStores(const StoreFileOptions& options) {
  const fs::path& folder = App().DataFolder();
  // Without a data folder neither store is provided.
  if (folder.empty()) return;
  App().Provide(std::make_unique<SaveStore>(MakeJsonStoreFile(folder / "save.json", options)));
  App().Provide(std::make_unique<Preferences>(MakeJsonStoreFile(folder / "preferences.json", options)));
}

void InstallJsonDataFiles(fs::path folder) {
  App().Provide<DataFiles>(std::make_unique<JsonDataFiles>(std::move(folder)));
}

}  // namespace aisle
