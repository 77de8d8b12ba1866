/*
 * Runs the game frame by frame for a scripted story and judges it after each frame. `Launch`
 * builds the application and `Boot` starts it; every wait comes down to `Step`, which advances the
 * game and then calls `EndFrame` for the trace, the audits and the verdict. Log lines and
 * violations are only collected when they occur, and `Judge` turns them into a `Failure` between
 * frames. The log, audits, trace and frame count outlive a restart, while the game and its remote
 * config do not.
 */
#include "playtest/driver/driver.h"

#include <cxxabi.h>

#include <chrono>

#include "app/game.h"
#include "platform/random.h"
#include "playtest/driver/steady_remote_config.h"
#include "platform/rendering/graphics.h"

namespace aisle::playtest {
namespace {

constexpr size_t kRememberedActions = 16;
/// Sets the random numbers of the player, and of each later launch, apart from those of neighbouring seeds.
constexpr uint64_t kSeedStride = 1'000'003;

// Rounded, since 0.02 has no exact float form and truncation could lose a frame: 0.5 s is 25
// frames.
int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Driver::kFrame)); }

}  // namespace

// The dice take the seed one stride below the first launch's, and later launches go upwards: seed
// 1 gives launches 1, then 1000004. The audits and the trace must be ready before `Launch`, which
// subscribes the former and starts logging to the latter.
Driver::Driver(Options options) : m_Options(std::move(options)), m_Dice(m_Options.seed - kSeedStride) {
  m_Log.AllowErrors(kNewGameLine);
  for (const AuditKind& kind : Register<AuditKind>::All()) m_Audits.push_back({kind.name, kind.make()});
  if (!m_Options.traceFile.empty()) {
    m_Trace.open(m_Options.traceFile, std::ios::trunc);
    if (!m_Trace) Print(Concat("the trace ", m_Options.traceFile.string(), " cannot be written"));
  }
  Launch();
}

Driver::~Driver() = default;

void Driver::Launch() {
  m_Game = std::make_unique<Game>(
      GameOptions{.dataFolder = m_Options.dataFolder,
                  .seed = m_Options.seed + kSeedStride * m_Launches++,
                  .size = m_Options.size,
                  .logWatcher =
                      [this](LogLevel level, std::string_view line) {
                        m_Log.Add(level, line);
                        Trace(Concat("log ", line));
                      },
                  .waitForDisk = m_Options.waitForDisk});
  m_RemoteConfig = SteadyRemoteConfig::Install();
  for (const auto& running : m_Audits) Scenes::OnLoaded().Add(running.audit.get(), &Audit::OnSceneLoaded);
}

void Driver::Boot() {
  Note("launch the game");
  m_Game->Boot();
  Step();
}

// `meanwhile` runs after the old game is destroyed and before the new one exists, so it must not
// use `GetGame`.
void Driver::Restart(const std::function<void()>& meanwhile) {
  Shutdown();
  if (meanwhile) meanwhile();
  Launch();
  Boot();
}

// Does nothing when no game is left. Judging twice separates what the last checks found from
// errors logged while the game is destroyed.
void Driver::Shutdown() {
  if (!m_Game) return;
  Note("shut the game down");
  for (const auto& running : m_Audits) {
    running.audit->Check();
    running.audit->OnShutdown();
  }
  Judge();
  EndThisLife();  // Fingers that are still down belong to the run that ends.
  // The pointer does not own its target, so it is cleared before the game goes.
  m_RemoteConfig = nullptr;
  m_Game.reset();
  Judge();
}

void Driver::Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    App().Step(kFrame);
    EndFrame();
  }
}

double Driver::TimedStep(Drawing drawing, bool followed) {
  const auto start = std::chrono::steady_clock::now();
  App().Step(kFrame, drawing);
  Graphics* graphics = App().Find<Graphics>();
  if (graphics && drawing == Drawing::On && !followed) graphics->Finish();
  // Read before `EndFrame`, which keeps audits and tracing out of the time.
  const double milliseconds = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EndFrame();
  return milliseconds;
}

void Driver::EndFrame() {
  // What the frame asked of the worker reaches the next one.
  if (m_RemoteConfig) m_RemoteConfig->Settle();
  ++m_Frames;
  TraceFrame();
  for (auto& running : m_Audits) {
    // An interval of 0.5 makes an audit due about every 25 frames; with 0 it is due each time.
    if (Elapsed() < running.due) continue;
    running.due = Elapsed() + running.audit->Interval();
    running.audit->Check();
  }
  Judge();
}

void Driver::Judge() {
  if (const auto line = m_Log.UnexpectedError()) Fail("unexpected error line: ", *line);
  for (const auto& running : m_Audits) {
    if (const auto& violation = running.audit->Violation()) Fail("audit ", running.name, ": ", *violation);
  }
}

void Driver::React() {
  // A reflex may itself wait, which leads back here; the flag keeps reflexes from nesting.
  if (std::exchange(m_Reacting, true)) return;
  for (const Reflex& reflex : Register<Reflex>::All()) {
    if (!m_ReflexesOff.contains(reflex.name)) reflex.react(*this);
  }
  m_Reacting = false;
}

void Driver::SetReflex(const std::string& name, bool on) {
  Expect(Register<Reflex>::Find(name) != nullptr, "there is a reflex named ", name);
  if (on) {
    m_ReflexesOff.erase(name);
  } else {
    m_ReflexesOff.insert(name);
  }
}

bool Driver::WaitAtMost(float seconds, const Condition& done) {
  // The condition is asked before the first frame and again after the last, so 0 seconds still
  // gives it one chance. Frames that a reflex steps by itself are not taken off `left`.
  for (int left = FramesIn(seconds); !done(); --left) {
    if (left <= 0) return false;
    React();
    Step();
  }
  return true;
}

void Driver::Wait(float seconds) {
  WaitAtMost(seconds, [] { return false; });
}

void Driver::WaitUntil(std::string_view what, const Condition& done, float seconds) {
  Note("wait until ", what);
  if (!WaitAtMost(seconds, done)) Fail("waited ", seconds, " s in vain until ", what);
}

void Driver::WaitForScene(std::string_view name, float seconds) {
  const auto loaded = [&] { return Scenes::CurrentName() == name; };
  WaitUntil(Concat("the scene is ", name), loaded, seconds);
  Step();  // It starts.
}

void Driver::WaitForText(std::string_view words, float seconds) {
  const auto seen = [&] { return Sees(words); };
  WaitUntil(Concat("the screen shows \"", words, '"'), seen, seconds);
}

void Driver::ExpectNear(double value, double wanted, double tolerance, std::string_view what) {
  Expect(std::abs(value - wanted) <= tolerance, what, " is ", static_cast<float>(wanted), ", but it is ",
         static_cast<float>(value));
}

void Driver::Photograph(std::string_view name) {
  if (m_Options.photoFolder.empty()) return Step();
  const auto file = m_Options.photoFolder / Concat(name, ".png");
  const bool written = m_Game->Photograph(file);
  // Stands in for the one in `Step`, so that a photograph counts as a frame like any other.
  EndFrame();
  Expect(written, file.string(), " can be written");
  ++m_Photographs;
  Say("photograph ", file.string());
}

void Driver::Trace(std::string_view line) {
  // Log lines may come from other threads while the story writes its own.
  const std::lock_guard lock(m_TraceMutex);
  if (m_Trace.is_open()) m_Trace << m_Frames.load() << ' ' << line << '\n';
}

/// Whatever a frame drew from the game's random numbers changes the next draw, which a copy of the source tells
/// without disturbing it.
void Driver::TraceFrame() {
  if (!m_Trace.is_open() || !Application::Current()) return;
  RandomSource next = Random::Source();
  const int draw = next.Range(0, std::numeric_limits<int>::max());
  // `m_LastDraw` starts empty, so the first frame is always written; after that, only frames in
  // which the random state moved are.
  if (std::exchange(m_LastDraw, draw) != draw) Trace(Concat("random ", draw));
  if (const std::string& scene = Scenes::CurrentName(); scene != m_LastScene) {
    m_LastScene = scene;
    Trace(Concat("scene ", scene));
  }
}

const std::string& Driver::Remember(const std::string& action) {
  char stamp[32];
  std::snprintf(stamp, sizeof stamp, "[%7.2f] ", Elapsed());
  // The trace gets the action without its stamp, as it puts the frame number before each line
  // itself.
  Trace(action);
  if (m_Actions.size() == kRememberedActions) m_Actions.pop_front();
  return m_Actions.emplace_back(stamp + action);
}

void Driver::Print(const std::string& line) {
  std::puts(line.c_str());
  // `OnCrash` writes past the stdio buffer, so lines still held there would be lost in a crash.
  std::fflush(stdout);
}

std::string Driver::TypeName(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence `free`. It is null on failure, and the raw
  // name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace aisle::playtest
