#pragma once

#include <atomic>
#include <deque>
#include <fstream>
#include <set>

#include "platform/application.h"
#include "platform/input.h"
#include "playtest/driver/audit.h"
#include "playtest/driver/log_watch.h"
#include "playtest/driver/options.h"
#include "playtest/driver/registry.h"
#include "playtest/driver/screen.h"

namespace aisle {
class Game;
class InputField;
class Slider;
}  // namespace aisle

namespace aisle::playtest {

class SteadyRemoteConfig;

/// Ends a story. It is thrown between frames only, never through the game's code.
struct Failure {
  std::string message;
};

/// A finger on the screen. What it does is seen with the next frame, and it lifts when it goes out of scope.
class Finger {
 public:
  Finger(int id, Vec2 point, Lease run);
  Finger(Finger&& other) noexcept : m_Id(other.m_Id), m_Point(other.m_Point), m_Down(std::exchange(other.m_Down, {})) {}
  Finger& operator=(Finger&&) = delete;
  ~Finger() { Lift(); }

  Vec2 Position() const { return m_Point; }
  /// It cannot leave the screen.
  void MoveTo(Vec2 point);
  void Lift() { End(FingerEvent::Up); }
  /// The system takes the touch away.
  void Cancel() { End(FingerEvent::Cancel); }

 private:
  void End(FingerEvent::Kind kind);

  int m_Id;
  Vec2 m_Point;
  Lease m_Down;
};

/// Plays the game through touches and keys, in calls that block while frames pass. Whatever cannot be done, an error
/// line and a broken audit all end the story with a `Failure`. Its seconds are those of a watch: they pass in a pause.
class Driver : public Referable {
 public:
  using Condition = std::function<bool()>;

  static constexpr float kFrame = 0.02f;
  /// How long a control may take to appear, come to rest and be usable.
  static constexpr float kPatience = 10;

  /// The application runs at once, with an empty scene. The options must name a data folder.
  explicit Driver(Options options);
  ~Driver() override;

  // The application.

  /// Starts the game as the player's launch does; the first scene is there when it returns.
  void Boot();
  /// Shuts the application down, runs `meanwhile` with none, and boots a new one on the same data folder.
  void Restart(const std::function<void()>& meanwhile = {});
  /// The last audit, and the end of the application.
  void Shutdown();
  Game& GetGame() { return *m_Game; }
  const Options& Settings() const { return m_Options; }
  /// For the player's own choices, so that they do not disturb the game's random numbers.
  RandomSource& Dice() { return m_Dice; }

  // Time.

  /// Frames in which no reflex interferes.
  void Step(int frames = 1);
  /// One such frame, and the milliseconds that the game took for it, without the audits' share. A drawn frame is
  /// waited for until its drawing is done, unless it is `followed` by more, as in the game: then the driver may still
  /// draw it while the next is worked out, and the time is that from one frame to the next.
  double TimedStep(Drawing drawing = Drawing::Off, bool followed = false);
  void Wait(float seconds);
  /// `what` completes "waited in vain until ...".
  void WaitUntil(std::string_view what, const Condition& done, float seconds = 30);
  /// False when the time ran out first.
  bool WaitAtMost(float seconds, const Condition& done);
  void WaitForScene(std::string_view name, float seconds = 30);
  void WaitForText(std::string_view words, float seconds = kPatience);
  /// Since the story began, over all restarts.
  double Elapsed() const { return static_cast<double>(m_Frames) * kFrame; }
  /// All reflexes start switched on.
  void SetReflex(const std::string& name, bool on);

  // Judging.

  /// `what` completes "expected that ...".
  template <class... Pieces>
  void Expect(bool holds, const Pieces&... what) {
    if (!holds) Fail("expected that ", what...);
  }
  void ExpectNear(double value, double wanted, double tolerance, std::string_view what);
  template <class... Pieces>
  [[noreturn]] void Fail(const Pieces&... message) {
    throw Failure{Concat(message...)};
  }
  /// The first active component of that type, which must exist.
  template <class T>
  T& Find() {
    T* found = Scenes::FindFirst<T>();
    Expect(found != nullptr, "the scene holds a ", TypeName(typeid(T)));
    return *found;
  }
  /// From now on, error lines that hold this text do not end the story.
  void AllowErrors(std::string part) { m_Log.AllowErrors(std::move(part)); }
  /// How many log lines held this text, over all restarts.
  int Logged(std::string_view part) const { return m_Log.Count(part); }

  // Touching a control: each waits for it, drags it into view, and makes sure that the touch reaches it.

  void Tap(Target target);
  /// The control with exactly this caption, anywhere or below one object.
  void TapText(std::string_view caption, SceneObject* within = nullptr);
  /// Like `Tap`, for a control that should be greyed out.
  void TapDisabled(Target target);
  void Hold(Target target, float seconds);
  /// The finger stays down, beside any others.
  [[nodiscard]] Finger Press(Target target);
  /// As near to the value as a finger gets.
  void Slide(Slider& slider, float value);
  /// Taps the field, and replaces its text through the keyboard, ending with Return.
  void Fill(InputField& field, std::string_view text);
  /// Gives the point at which a touch reaches it.
  Vec2 BringIntoView(Target target);

  // Touching the screen, whatever is there.

  void TapAt(Vec2 point);
  [[nodiscard]] Finger PressAt(Vec2 point);
  /// The finger comes to rest before it lifts, so nothing is flung.
  void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);
  void Glide(Finger& finger, Vec2 to, float seconds);

  // Keys and focus.

  void HoldKey(Key key, float seconds);
  void TapKey(Key key) { HoldKey(key, kFrame); }
  /// A key at a time; '\b' is Backspace and '\n' is Return.
  void Type(std::string_view text);
  void SetFocus(bool focused);

  // Telling.

  /// A line of progress.
  template <class... Pieces>
  void Say(const Pieces&... pieces) {
    Print(Remember(Concat(pieces...)));
  }
  /// Only for the list of last actions that a failure shows.
  template <class... Pieces>
  void Note(const Pieces&... pieces) {
    Remember(Concat(pieces...));
  }
  const std::deque<std::string>& LastActions() const { return m_Actions; }
  /// Writes NAME.png into the photo folder, if there is one. It takes a frame either way.
  void Photograph(std::string_view name);
  int PhotographCount() const { return m_Photographs; }

  /// A control is about to be touched: its name, and the point.
  Event<const std::string&, Vec2> onReached;

 private:
  struct RunningAudit {
    std::string name;
    std::unique_ptr<Audit> audit;
    double due = 0;
  };

  static std::string TypeName(const std::type_info& type);
  static void Print(const std::string& line);
  const std::string& Remember(const std::string& action);

  void Launch();
  void EndFrame();
  /// A line of the trace, if there is one, from any thread.
  void Trace(std::string_view line);
  void TraceFrame();
  void Judge();
  void React();

  /// `find` is asked again each frame.
  Vec2 Reach(const std::string& name, const std::function<SceneObject*()>& find, bool usable);
  Vec2 Reach(Target target, bool usable);
  bool ScrollTowards(SceneObject& object);

  Options m_Options;
  LogWatch m_Log;
  RandomSource m_Dice;
  std::vector<RunningAudit> m_Audits;
  std::set<std::string> m_ReflexesOff;
  std::deque<std::string> m_Actions;
  std::atomic<uint64_t> m_Frames = 0;
  std::mutex m_TraceMutex;
  std::ofstream m_Trace;
  std::optional<int> m_LastDraw;
  std::string m_LastScene;
  int m_Launches = 0;
  int m_NextFinger = 0;
  int m_Photographs = 0;
  bool m_Reacting = false;
  std::unique_ptr<Game> m_Game;
  SteadyRemoteConfig* m_RemoteConfig = nullptr;  ///< The game's, while it runs.
};

}  // namespace aisle::playtest
