#pragma once

#include "backend/curl/online_services.h"
#include "platform/application.h"
#include "platform/rendering/texture.h"

namespace aisle {

class Window;

enum class Output {
  Offscreen,  ///< Needs no display, and makes no graphics context until a frame is drawn.
  Window,
};

struct GameOptions {
  std::filesystem::path dataFolder{};  ///< For the save, the preferences and the log.
  uint64_t seed = 1;
  Vec2i size{1280, 720};
  Output output = Output::Offscreen;
  bool sound = false;
  Log::Watcher logWatcher{};
  bool waitForDisk = true;  ///< Off only to time a save by itself.
};

/// One run: the application, with the backends installed and the content registered. Its scene is empty until `Boot`,
/// so a test or a tool can also build one of its own under `Scenes::Root()`.
class Game {
 public:
  explicit Game(GameOptions options = {});
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game();

  /// False, after one error line, when data/ has a fault. Such a game must not be booted.
  bool HasData() const { return m_HasData; }
  /// Loads the first scene, at the end of the next frame.
  void Boot();
  /// Makes the window and the renderer, unless they exist. False, with one error line, when that is not possible.
  bool StartDrawing();
  /// Plays in real time until the player quits. Needs `StartDrawing`.
  void Run();

  /// Runs and draws one frame, and gives its pixels; none when nothing can be drawn.
  Bitmap DrawFrame(float seconds = Time::kFixedStep);
  /// Writes the next frame as a PNG.
  bool Photograph(const std::filesystem::path& file);

 private:
  void InstallBackends();
  static OnlineAddresses ReadOnlineAddresses();
  void RegisterContent();

  GameOptions m_Options;
  std::unique_ptr<Window> m_Window;  ///< Outlives the application, whose renderer needs its context.
  Application m_App;
  bool m_HasData = false;
  bool m_CanDraw = false;
};

/// `$XDG_DATA_HOME/aisle-one`, by default under `~/.local/share`.
std::filesystem::path PlayerDataFolder();

}  // namespace aisle
