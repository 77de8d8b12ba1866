/*
 * Runs programs as child processes and gives them a virtual X screen. A desktop starts Xvfb,
 * learns the display number from the server's output file, hands it to commands through their
 * environment, sends input by xdotool and reads pictures from the server's framebuffer file. A
 * process keeps its exit status once known, and its destructor ends a child still running.
 */
#include "playtest/window/desktop.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

#include "playtest/driver/driver.h"

namespace aisle::playtest {

using namespace std::chrono_literals;

Process::Process(std::vector<std::string> command, const std::filesystem::path& output) {
  constexpr int kNotFound = 127;
  std::vector<char*> words;
  words.reserve(command.size() + 1);
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  m_Id = fork();
  // A failed fork leaves -1 as the id, which kill and waitpid take to mean many processes. A
  // status recorded here keeps that id from reaching them.
  if (m_Id < 0) m_Status = kNotFound;
  if (m_Id != 0) return;
  // The kernel then kills the child even if the parent dies without running the destructor; the
  // setting survives the exec.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  dup2(file, STDOUT_FILENO);
  dup2(file, STDERR_FILENO);
  execvp(words[0], words.data());
  _exit(kNotFound);
}

Process::~Process() {
  if (Status()) return;
  kill(m_Id, SIGTERM);
  if (!Eventually([this] { return Status().has_value(); })) kill(m_Id, SIGKILL);
  Wait();
}

int Process::Kill(int signal) {
  if (!Status()) kill(m_Id, signal);
  return Wait();
}

std::optional<int> Process::Reap(bool wait) {
  constexpr int kSignalled = 128;
  int status = 0;
  // With WNOHANG, 0 means the child still runs. The status is kept because a reaped child cannot
  // be waited for again. Death by signal 9 gives 128 + 9 = 137.
  if (!m_Status && waitpid(m_Id, &status, wait ? 0 : WNOHANG) != 0) {
    m_Status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
  }
  return m_Status;
}

Desktop::Desktop(std::filesystem::path folder, Vec2i size)
    : m_Folder(std::move(folder)),
      m_Size(size),
      m_Server({"Xvfb", "-displayfd", "1", "-screen", "0", Concat(size.x, 'x', size.y, "x24"), "-fbdir", m_Folder,
                "-nolisten", "tcp", "-noreset"},
               m_Folder / "server.txt") {
  Eventually([this] {
    std::ifstream output(m_Folder / "server.txt");
    // A last line still lacking its newline sets eof and is skipped, so a half-written 12 is not
    // taken for display 1.
    for (std::string line; std::getline(output, line) && !output.eof();) {
      if (line == "0" || ParseCount(line)) m_Display = ":" + line;
    }
    return !m_Display.empty() || m_Server.Status();
  });
  if (m_Display.empty()) throw Failure{"Xvfb did not start"};
}

std::vector<std::string> Desktop::OnDisplay(const std::vector<std::string>& command) const {
  std::vector<std::string> whole{"env", "-u", "SDL_VIDEODRIVER", "-u", "WAYLAND_DISPLAY", "DISPLAY=" + m_Display};
  whole.insert(whole.end(), command.begin(), command.end());
  return whole;
}

bool Desktop::Do(const std::string& words) const {
  std::vector<std::string> command{"xdotool"};
  // Splits at whitespace without quoting, so no argument can contain a space.
  std::istringstream stream(words);
  for (std::string word; stream >> word;) command.push_back(word);
  return Process(OnDisplay(command), m_Folder / "xdotool.txt").Wait() == 0;
}

/// The server's file ends with the pixels: blue, green, red and a spare byte.
Bitmap Desktop::Picture() const {
  Bitmap picture(m_Size.x, m_Size.y);
  const auto bytes = static_cast<std::streamsize>(picture.pixels.size() * sizeof(Color32));
  std::ifstream file(m_Folder / "Xvfb_screen0", std::ios::binary);
  // Counting back from the end skips the header whatever its length: for 800 by 600 pixels of 4
  // bytes, the last 1,920,000 bytes are read.
  if (!file.seekg(-bytes, std::ios::end).read(reinterpret_cast<char*>(picture.pixels.data()), bytes)) {
    throw Failure{"the screen cannot be read"};
  }
  for (Color32& pixel : picture.pixels) {
    std::swap(pixel.r, pixel.b);
    pixel.a = UINT8_MAX;
  }
  return picture;
}

bool Eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  // The condition is tried before the first sleep, so one already met returns at once.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(100ms);
  }
  return true;
}

}  // namespace aisle::playtest
