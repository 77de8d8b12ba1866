/*
 * Drives a run frame by frame: Step raises the phase events in a fixed order and calls the stage
 * between them, and a table with one slot per type holds the services. The constructor sets the
 * current application before it opens the stage, and the destructor clears it last, so scene and
 * service code can use App() during both.
 */
#include "platform/application.h"

#include <algorithm>
#include <cstdlib>

#include "platform/scene/stage.h"

namespace aisle {

size_t detail::NextSlot() {
  static size_t next = 0;
  return next++;
}

Application::Application(AppOptions options)
    : m_DataFolder(std::move(options.dataFolder)),
      m_Log(m_DataFolder.empty() ? m_DataFolder : m_DataFolder / "aisle-one.log", std::move(options.logWatcher)),
      m_Random(options.seed),
      m_Stage(std::make_unique<detail::Stage>()),
      m_ScreenSize(options.screenSize) {
  if (s_Current) {
    Log::Error("Only one application can run at a time");
    std::abort();
  }
  s_Current = this;
  m_Stage->Open();
}

Application::~Application() {
  m_Stage->Close();
  while (!m_InstallOrder.empty()) {
    // Moving the service out first makes Find give null for it while its destructor runs. One that
    // this destructor installs is appended and goes next.
    const auto service = std::move(m_Slots[m_InstallOrder.back()]);
    m_InstallOrder.pop_back();
  }
  s_Current = nullptr;
}

void Application::Step(float realSeconds, Drawing drawing) {
  m_Time.BeginFrame(realSeconds);
  On(Phase::Input)();
  On(Phase::UiEvents)();
  m_Stage->StartNewComponents();
  while (m_Time.NextFixedStep()) {
    m_Stage->FixedUpdate();
    On(Phase::Simulate)();
  }
  On(Phase::Interpolate)();
  m_Stage->Update();
  m_Stage->Tasks().RunDue();
  On(Phase::Tweens)();
  On(Phase::Navigation)();
  On(Phase::Animation)();
  m_Stage->LateUpdate();
  m_Stage->StartNewComponents();  // Nothing is drawn before it has started.
  On(Phase::Layout)();
  On(Phase::Sound)();
  if (drawing == Drawing::On) {
    On(Phase::Pose)();
    On(Phase::Draw)();
  }
  m_Stage->EndFrame();
}

bool Application::OpenLink(const std::string& url) {
  const bool web = url.starts_with("http://") || url.starts_with("https://");
  // Bytes are compared unsigned, so those above 0x7F, as in UTF-8 letters, pass.
  const bool plain = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
  if (!web || !plain) {
    Log::Error("Only http and https links can be opened");
    return false;
  }
  onOpenLink(url);
  return true;
}

void Application::SetQualityLevel(int level) { m_QualityLevel = std::clamp(level, 0, kQualityLevels - 1); }

void Application::SetFocused(bool focused) {
  // The new value is stored first, so a component that is told of the change already reads it from
  // Focused().
  if (std::exchange(m_Focused, focused) != focused) m_Stage->SendFocus(focused);
}

void* Application::Install(size_t slot, std::shared_ptr<void> service) {
  if (slot >= m_Slots.size()) m_Slots.resize(slot + 1);
  // A slot that is filled again keeps its first place in the order.
  if (!m_Slots[slot]) m_InstallOrder.push_back(slot);
  m_Slots[slot] = std::move(service);
  return m_Slots[slot].get();
}

}  // namespace aisle
