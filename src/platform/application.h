#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/clock.h"
#include "platform/event.h"
#include "platform/log.h"
#include "platform/random.h"

namespace aisle {

namespace detail {

class Stage;

size_t NextSlot();

template <class T>
size_t SlotOf() {
  static const size_t slot = NextSlot();
  return slot;
}

}  // namespace detail

/// The moments of a frame at which services do their work, in order.
enum class Phase {
  Input,        ///< The window's events become this frame's touches and keys.
  UiEvents,     ///< Then new components start.
  Simulate,     ///< Once in each physics step, after `FixedUpdate`.
  Interpolate,  ///< After the frame's physics steps. Then come `Update`, routines and timed calls.
  Tweens,
  Navigation,
  Animation,  ///< Then comes `LateUpdate`.
  Layout,
  Sound,
  Pose,  ///< Only in frames that are drawn: what was put off because only the eye needs it.
  Draw,  ///< Only in frames that are drawn. Then come destruction and scene changes.
  Count
};

enum class Drawing { Off, On };

struct AppOptions {
  std::filesystem::path dataFolder{};  ///< For the save, the preferences and the log. Empty: no log file.
  uint64_t seed = 0;
  Vec2i screenSize{1280, 720};
  Log::Watcher logWatcher{};
};

/// One run of the game. It owns the clocks, the random source, the log, the scenes, the services and all other
/// run-wide state. Only one exists at a time, and `App()` is that one.
class Application {
 public:
  static constexpr int kQualityLevels = 3;

  explicit Application(AppOptions options = {});
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  /// Destroys every object, and then the services and state in the reverse of the order in which they came.
  ~Application();

  static Application* Current() { return s_Current; }

  /// Runs one frame.
  void Step(float realSeconds, Drawing drawing = Drawing::Off);
  Event<>& On(Phase phase) { return m_Phases[static_cast<size_t>(phase)]; }

  /// The run's one `T`, made on first use. This is where anything goes that would otherwise be a static.
  template <class T>
  T& State() {
    T* state = Find<T>();
    return state ? *state : Provide<T>(std::make_unique<T>());
  }
  /// Installs the backend of a service, once: `app.Provide<PhysicsWorld>(MakeBulletWorld())`.
  template <class T>
  T& Provide(std::unique_ptr<T> service) {
    return *static_cast<T*>(Install(detail::SlotOf<T>(), std::move(service)));
  }
  /// Null when it was neither provided nor made.
  template <class T>
  T* Find() const {
    const size_t slot = detail::SlotOf<T>();
    return slot < m_Slots.size() ? static_cast<T*>(m_Slots[slot].get()) : nullptr;
  }

  /// The run ends after this frame.
  void Quit() { m_QuitRequested = true; }
  bool QuitRequested() const { return m_QuitRequested; }
  /// Opens an http or https address in the system's browser. Anything else logs an error and gives false.
  bool OpenLink(const std::string& url);
  /// Frames a second; 0 leaves it to the display.
  int TargetFrameRate() const { return m_TargetFrameRate; }
  void SetTargetFrameRate(int rate) { m_TargetFrameRate = rate; }
  /// From 0, the lowest; a value outside the levels is clamped.
  int QualityLevel() const { return m_QualityLevel; }
  void SetQualityLevel(int level);
  /// In pixels.
  Vec2i ScreenSize() const { return m_ScreenSize; }
  void SetScreenSize(Vec2i size) { m_ScreenSize = glm::max(size, Vec2i(1)); }
  bool Focused() const { return m_Focused; }
  /// A change is sent to every live component.
  void SetFocused(bool focused);
  const std::filesystem::path& DataFolder() const { return m_DataFolder; }

  Time& Clocks() { return m_Time; }
  RandomSource& Dice() { return m_Random; }
  Log& Logger() { return m_Log; }

  /// A checked address that the window's backend should open.
  Event<const std::string&> onOpenLink;

 private:
  friend class detail::Stage;

  void* Install(size_t slot, std::shared_ptr<void> service);

  static inline Application* s_Current = nullptr;

  std::filesystem::path m_DataFolder;
  Log m_Log;
  Time m_Time;
  RandomSource m_Random;
  std::array<Event<>, static_cast<size_t>(Phase::Count)> m_Phases;
  std::vector<std::shared_ptr<void>> m_Slots;
  std::vector<size_t> m_InstallOrder;
  std::unique_ptr<detail::Stage> m_Stage;
  Vec2i m_ScreenSize;
  int m_TargetFrameRate = 60;
  int m_QualityLevel = 1;
  bool m_Focused = true;
  bool m_QuitRequested = false;
};

inline Application& App() { return *Application::Current(); }

}  // namespace aisle
