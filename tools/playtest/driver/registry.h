#pragma once

// Everything that the tool can do lives in a file of its own, and makes itself known with one line:
//
//   const Register<Scenario> kRoom({.name = "room", .summary = "...", .play = PlayRoom});

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace aisle::playtest {

class Audit;
class Driver;
class Playtest;

using Story = std::function<void(Driver&)>;

/// `playtest NAME ARGUMENTS`
struct Command {
  std::string name;
  std::string arguments{};  ///< As the usage shows them.
  std::string summary{};
  std::function<void(Playtest&)> run{};
  std::vector<std::string> checks{};  ///< Arguments that `./check` runs it with, once for each entry.
};

/// A play-through. `./check` runs every one.
struct Scenario {
  std::string name;
  std::string summary{};
  Story play{};
  int seeds = 1;           ///< `./check` runs it with the seeds from 1 to this.
  bool inGallery = false;  ///< The gallery plays it too, for its photographs.
};

/// A story told only for its photographs.
struct GalleryChapter {
  std::string name;
  Story play{};
};

/// An audit that runs throughout every story: `{.name = "money", .make = MakeAudit<MoneyAudit>}`.
struct AuditKind {
  std::string name;
  std::function<std::unique_ptr<Audit>()> make{};
};

/// What a player does without thinking, such as closing an advertisement. It gets a turn before each frame that a story
/// waits, and must return at once when it has nothing to do.
struct Reflex {
  std::string name;
  Story react{};
};

template <class Entry>
class Register {
 public:
  explicit Register(Entry entry) {
    Entries().insert(std::ranges::upper_bound(Entries(), entry.name, {}, &Entry::name), std::move(entry));
  }

  /// In the order of their names.
  static const std::vector<Entry>& All() { return Entries(); }
  static const Entry* Find(std::string_view name) {
    const auto found = std::ranges::find(All(), name, &Entry::name);
    return found == All().end() ? nullptr : &*found;
  }

 private:
  /// Filled before `main`, and never changed afterwards.
  static std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
  }
};

}  // namespace aisle::playtest
