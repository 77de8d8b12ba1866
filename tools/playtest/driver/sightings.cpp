#include "playtest/driver/sightings.h"

namespace aisle::playtest {

SceneStamp::Due SceneStamp::Next() {
  const Application* application = Application::Current();
  const uint64_t frame = Time::Frame();
  const std::string& scene = Scenes::CurrentName();
  // A new run starts its frames at 0 again, maybe where the last one stood.
  if (application != m_Application || frame < m_Frame || scene != m_Scene) {
    m_Application = application;
    m_Scene = scene;
    m_Frame = frame;
    return Due::All;
  }
  if (frame - m_Frame < kFramesKept) return Due::None;
  m_Frame = frame;
  return Due::Active;
}

}  // namespace aisle::playtest
