/*
 * Exercises the JSON key-value store on real files in a temporary folder, then the installed save
 * and preference stores. The fixture plants raw bytes, opens stores on the same path and reads the
 * bytes back, so what a store holds and what its file holds can be checked apart. Failures come
 * from the `allow` hook, a file-size limit, a read-only folder or damaged contents. A fresh Open()
 * after a write shows what really reached the file.
 */
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "backend/json/json_files.h"
#include "platform/preferences.h"
#include "platform/save_store.h"
#include "support/test_app.h"

namespace aisle {
namespace {

class JsonStore : public testing::Test {
 protected:
  std::filesystem::path Path(const std::string& ending = "") const { return m_Folder.Path() / ("save.json" + ending); }
  KeyValueStore Open(StoreFileOptions options = {}) const {
    // Overrides whatever the caller passed, so no store opened here waits for the disk.
    options.waitForDisk = false;
    return KeyValueStore(MakeJsonStoreFile(Path(), std::move(options)));
  }
  std::string Bytes(const std::string& ending = "") const {
    std::ifstream file(Path(ending), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
  }
  void Plant(const std::string& bytes, const std::string& ending = "") const {
    // Removing the name first puts the bytes in a new file. Truncating in place would also change
    // the contents behind a hard link to the old one.
    std::filesystem::remove(Path(ending));
    std::ofstream(Path(ending), std::ios::binary) << bytes;
  }
  static bool SavePair(KeyValueStore& store, int value) {
    // Both values go out in one write, whose success is the result. A file with only one of them
    // changed would therefore be a torn write.
    return store.AsOneWrite([&] {
      store.Save("a", value);
      store.Save("b", value);
    });
  }

  // Declared before the app, so it is destroyed after it and the folder outlives the app.
  TempFolder m_Folder;
  TestApp m_App;
};

TEST_F(JsonStore, ValuesComeBackExactlyAndInOrder) {
  // Hard cases for number text: 0.1f has no exact binary form, -1e-42f is subnormal and
  // 3.4028235e38f is the largest finite float.
  const std::vector<float> floats{0.1f, 2.675f, 500, -1e-42f, 3.4028235e38f, 123456792.f, 7.038531e-26f};
  const OrderedMap<int, int> counts{{9, 1}, {-2, 2}, {10, 3}};
  const std::string name = "Zoë's \"Shop\"\\\n";
  auto store = Open();
  store.Save("floats", floats);
  store.Save("counts", counts);
  store.Save("name", name);
  // The byte 0xFF cannot occur in UTF-8. It comes back as the replacement character U+FFFD, and
  // the rest of the text survives.
  store.Save("broken text", std::string("a\xFF"));
  store.Save("not finite", std::nanf(""));
  store.Save("gone", true);
  store.Delete("gone");

  const auto again = Open();
  EXPECT_EQ(again.Load<std::vector<float>>("floats"), floats);
  EXPECT_EQ((again.Load<OrderedMap<int, int>>("counts")), counts);
  EXPECT_EQ(again.Load<std::string>("name"), name);
  EXPECT_EQ(again.Load<std::string>("broken text"), "a\uFFFD");
  // NaN has no JSON form, so loading gives the caller's fallback, as does asking for a number
  // where text is stored.
  EXPECT_EQ(again.Load("not finite", 5.f), 5);
  EXPECT_EQ(again.Load("name", 7), 7);
  EXPECT_FALSE(again.Exists("gone"));
  // Floats are written in short form: 0.1f as 0.1, not as the digits of its double value,
  // 0.10000000149.
  EXPECT_NE(Bytes().find("[0.1,2.675,500,"), std::string::npos) << Bytes();
}

TEST_F(JsonStore, AFailureAtAnyStepLeavesTheOldFileAndTheNextWriteCatchesUp) {
  using enum WriteStep;
  for (const WriteStep failing : {Create, Write, Sync, Backup, Replace}) {
    SCOPED_TRACE(static_cast<int>(failing));
    const std::string old = R"({"a":1,"b":1})";
    Plant(old);
    bool broken = true;
    // The hook is asked before a step is taken, and false makes that step fail. Even when Replace
    // is asked about, the old file must still be whole. `broken` is captured by reference, so
    // clearing it later mends the same store.
    auto store = Open({.allow = [&](WriteStep step) {
      EXPECT_EQ(Bytes(), old) << "a crash here would lose the game";
      return !broken || step != failing;
    }});

    EXPECT_FALSE(SavePair(store, 2));
    EXPECT_EQ(m_App.TakeErrors().size(), 1U);
    EXPECT_EQ(Bytes(), old);
    EXPECT_FALSE(std::filesystem::exists(Path(".tmp")));

    broken = false;
    // The refused values are still held in memory, so Flush() can write them without another Save.
    // The sum below tells the outcomes apart: 4 is the new pair, 2 the old one and 3 a mixture.
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(Open().Load("a", 0) + Open().Load("b", 0), 4);
    EXPECT_EQ(Bytes(".bak"), old);
  }
}

TEST_F(JsonStore, AWriteThatTheSystemCutsShortIsAFailure) {
  auto store = Open();
  SavePair(store, 1);
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The first pair fits into 100 bytes, the text of 1000 characters does not.
  const rlimit tight{100, usual.rlim_max};
  // By default SIGXFSZ ends the process. Ignored, it lets the write come back short or with an
  // error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const bool saved = store.Save("long", std::string(1000, 'x'));
  // The limit holds for the whole process, so it is lifted before the checks write or open
  // anything.
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(saved);
  EXPECT_EQ(m_App.TakeErrors().size(), 1U);
  EXPECT_EQ(Open().Load("a", 0), 1);
  EXPECT_FALSE(Open().Exists("long"));
}

/// Makes a folder unwritable for as long as it lives: by its mode, or, for root, whom modes do not stop, by the
/// immutable flag. `Holds()` is false where neither works.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(std::filesystem::path folder) : m_Folder(std::move(folder)) {
    std::filesystem::permissions(m_Folder, std::filesystem::perms::owner_write | std::filesystem::perms::group_write,
                                 std::filesystem::perm_options::remove);
    // Root can still create files after the mode change, so the probe decides whether the flag is
    // needed.
    if (!Holds()) m_Immutable = SetImmutable(true);
  }
  // A copy's destructor would make the folder writable while the first object still relies on it.
  ReadOnlyFolder(const ReadOnlyFolder&) = delete;
  ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
  ~ReadOnlyFolder() {
    // The flag has to go first, because the mode of an immutable folder cannot be changed.
    if (m_Immutable) SetImmutable(false);
    std::filesystem::permissions(m_Folder, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  }

  // Tries the real thing by creating a file, which gives the right answer for root too. A probe
  // that succeeds is removed again.
  bool Holds() const {
    const auto probe = m_Folder / "probe";
    const int file = open(probe.c_str(), O_WRONLY | O_CREAT, 0644);
    if (file < 0) return true;
    close(file);
    unlink(probe.c_str());
    return false;
  }

 private:
  bool SetImmutable(bool on) const {
    const int folder = open(m_Folder.c_str(), O_RDONLY | O_DIRECTORY);
    int flags = 0;
    bool done = folder >= 0 && ioctl(folder, FS_IOC_GETFLAGS, &flags) == 0;
    // Changes one bit of the flags just read and keeps the others. If reading failed, `done` is
    // false and nothing is written back.
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(folder, FS_IOC_SETFLAGS, &flags) == 0;
    if (folder >= 0) close(folder);
    return done;
  }

  std::filesystem::path m_Folder;
  bool m_Immutable = false;
};

TEST_F(JsonStore, AReadOnlyFolderRefusesTheWriteAndKeepsTheOldFile) {
  const std::string old = R"({"a":1,"b":1})";
  Plant(old);
  auto store = Open();
  {
    // The inner scope ends the ban before Flush() below, which must then succeed.
    const ReadOnlyFolder readOnly(m_Folder.Path());
    if (!readOnly.Holds()) GTEST_SKIP() << "this file system lets everything be written here";
    EXPECT_FALSE(SavePair(store, 2));
    EXPECT_EQ(m_App.TakeErrors().size(), 1U);
    EXPECT_EQ(Bytes(), old);
    EXPECT_EQ(Open().Load("a", 0), 1);
  }
  EXPECT_TRUE(store.Flush());
  EXPECT_EQ(Open().Load("a", 0) + Open().Load("b", 0), 4);
}

TEST_F(JsonStore, EveryDamagedFileIsKeptAndTheBackupTakesItsPlace) {
  // The binary entry gives its length because it starts with a zero byte, which would otherwise
  // end the string. The last entry nests 200,000 arrays, deep enough to exhaust the stack of a
  // parser that recurses without a limit.
  const std::string damaged[] = {
      "",
      R"({"a":2,"b)",
      "[1,2]",
      R"({"a":1e999})",
      R"({"a":NaN})",
      std::string("\0\xFF\x01", 3),
      R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}",
  };
  const std::string backup = R"({"a":1})";
  Plant(backup, ".bak");
  for (const auto& bytes : damaged) {
    Plant(bytes);
    EXPECT_EQ(Open().Load("a", 0), 1) << bytes.substr(0, 20);
    // The second opening finds a sound file, so the two together report one error.
    EXPECT_EQ(Open().Load("a", 0), 1);
    EXPECT_EQ(m_App.TakeErrors().size(), 1U);
    EXPECT_EQ(Bytes(".bak"), backup);
  }
  for (size_t i = 0; i < std::size(damaged); ++i) {
    // The first kept file has no number and the second is `.damaged.2`, so earlier ones are not
    // overwritten.
    const std::string ending = i == 0 ? ".damaged" : Concat(".damaged.", i + 1);
    // Existence is checked separately, because a missing file also reads as empty and would match
    // the first entry.
    EXPECT_TRUE(std::filesystem::exists(Path(ending)) && Bytes(ending) == damaged[i]) << ending;
  }
}

TEST_F(JsonStore, ADamagedFileThatCannotBeKeptIsNotWrittenOver) {
  Plant("{oops");
  // Only the step that sets the damaged file aside is refused. Saving must then fail too, or the
  // sole copy of those bytes would be lost.
  auto store = Open({.allow = [](WriteStep step) { return step != WriteStep::KeepDamaged; }});
  EXPECT_FALSE(store.Save("a", 1));
  EXPECT_EQ(Bytes(), "{oops");
  EXPECT_FALSE(m_App.TakeErrors().empty());
}

TEST(JsonStores, PreferencesOutlastTheErasingOfTheSave) {
  const TempFolder folder;
  {
    const TestApp app(folder.Path());
    InstallJsonStores();
    SaveStore::Get().Save("Entries", 3);
    Preferences::Get().Save("Tutorial", 1);
    EXPECT_TRUE(SaveStore::Get().DeleteAll());
  }
  // A second app on the same folder, after the first is destroyed, acts as a restart.
  const TestApp app(folder.Path());
  InstallJsonStores();
  EXPECT_FALSE(SaveStore::Get().Exists("Entries"));
  EXPECT_EQ(Preferences::Get().Load("Tutorial", 0), 1);
}

}  // namespace
}  // namespace aisle
