/*
 * Start stores the colours, the sun's intensity and its yaw as the scene set them, and Update
 * multiplies those stored values by the blend of the keys around the present moment. Because the
 * tints go on the stored values and not on the current ones, they do not pile up from one update
 * to the next.
 */
#include "street/props/daylight.h"

#include <cmath>

#include "core/day/day_cycle_manager.h"
#include "platform/rendering/lighting.h"
#include "platform/scene/scene_object.h"

namespace aisle {
namespace {

/// A change of light this small, as a share of the day, goes unseen: about 4 s of a 13-hour day.
constexpr float kUnseenChange = 0.0001f;

}  // namespace

Daylight::Key Daylight::At(float dayPercentage) const {
  // Without keys the tints are neutral, but the sun is still pitched to 48 degrees.
  if (m_Keys.empty()) return {dayPercentage, kWhite, 1, 48, kWhite, kWhite};
  if (dayPercentage <= m_Keys.front().dayPercentage) return m_Keys.front();
  for (size_t i = 1; i < m_Keys.size(); ++i) {
    const Key& a = m_Keys[i - 1];
    const Key& b = m_Keys[i];
    if (dayPercentage > b.dayPercentage) continue;
    // Keys at 0.2 and 0.6 give t = 0.25 at 0.3. Two keys at the same moment cannot divide by zero
    // here, as the later one is skipped by the check above.
    const float t = InverseLerp(a.dayPercentage, b.dayPercentage, dayPercentage);
    return {dayPercentage,      Lerp(a.sun, b.sun, t),     Lerp(a.sunStrength, b.sunStrength, t),
            Lerp(a.sunPitch, b.sunPitch, t), Lerp(a.sky, b.sky, t), Lerp(a.ground, b.ground, t)};
  }
  return m_Keys.back();
}

void Daylight::Start() {
  if (m_Sun) {
    m_Sunlight = m_Sun->m_Color;
    m_SunIntensity = m_Sun->m_Intensity;
    m_SunYaw = ToEuler(m_Sun->Object().Rotation()).y;
  }
  if (m_Environment) {
    m_SkyAmbient = m_Environment->m_SkyAmbient;
    m_GroundAmbient = m_Environment->m_GroundAmbient;
    m_Fog = m_Environment->m_FogColor;
    if (m_Environment->m_Sky) m_SkyColor = m_Environment->m_Sky->GetColor();
  }
}

void Daylight::Update() {
  const DayCycleManager* clock = DayCycleManager::Instance();
  if (!clock) return;
  const float now = std::clamp(clock->DayPercentage(), 0.f, 1.f);
  // m_Applied starts at -1, so the first update is at least 1 away and gets applied.
  if (std::abs(now - m_Applied) < kUnseenChange) return;
  m_Applied = now;
  Apply(At(now));
}

void Daylight::Apply(const Key& key) {
  if (m_Sun) {
    m_Sun->m_Color = m_Sunlight * key.sun;
    m_Sun->m_Intensity = m_SunIntensity * key.sunStrength;
    m_Sun->Object().SetRotation(Euler(key.sunPitch, m_SunYaw, 0));
  }
  if (m_Environment) {
    m_Environment->m_SkyAmbient = m_SkyAmbient * key.sky;
    m_Environment->m_GroundAmbient = m_GroundAmbient * key.ground;
    m_Environment->m_FogColor = m_Fog * key.sky;
    if (m_Environment->m_Sky) m_Environment->m_Sky->SetColor(m_SkyColor * key.sky);
  }
}

}  // namespace aisle
