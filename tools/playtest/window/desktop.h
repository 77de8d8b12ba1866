#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/rendering/texture.h"

namespace aisle::playtest {

/// A child program, which does not outlive this object or this program.
class Process {
 public:
  /// Its output and its errors go to the file.
  Process(std::vector<std::string> command, const std::filesystem::path& output);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// Nothing while it runs; 128 and the signal's number when a signal ended it.
  std::optional<int> Status() { return Reap(/*wait=*/false); }
  int Wait() { return *Reap(/*wait=*/true); }
  /// Sends it the signal, and waits for its end.
  int Kill(int signal);

 private:
  std::optional<int> Reap(bool wait);

  int m_Id;
  std::optional<int> m_Status;
};

/// A real X display without a monitor, with a mouse and a keyboard. What goes wrong is thrown as a `Failure`.
class Desktop {
 public:
  /// The server keeps its files in the folder.
  Desktop(std::filesystem::path folder, Vec2i size);

  /// The command, made to run on this display.
  std::vector<std::string> OnDisplay(const std::vector<std::string>& command) const;
  /// Runs xdotool with these words; false when it fails.
  bool Do(const std::string& words) const;
  Bitmap Picture() const;

 private:
  std::filesystem::path m_Folder;
  Vec2i m_Size;
  Process m_Server;
  std::string m_Display;
};

/// Tries again and again, in real time. False when even a very busy machine should have been done.
bool Eventually(const std::function<bool()>& done);

}  // namespace aisle::playtest
