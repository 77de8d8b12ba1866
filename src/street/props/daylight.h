#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/rendering/material.h"
#include "platform/scene/component.h"

namespace aisle {

class Environment;
class Light;

/// Carries the day's light from morning to dusk: the sun sinks, warms and fades, and the sky and the light it sheds
/// dim towards blue, by tints on what the scene authored for noon.
class Daylight : public Component {
 public:
  /// How the light looks at one moment of the day; between two, it blends.
  struct Key {
    float dayPercentage;  ///< 0 when the day opens, 1 when it ends.
    Color sun;            ///< Tints the sun's colour.
    float sunStrength;    ///< Times its intensity.
    float sunPitch;       ///< Degrees above the horizon.
    Color sky;            ///< Tints the sky, its ambient light and the haze.
    Color ground;         ///< Tints the light from below.
  };

  // Set by the scene.
  Ref<Light> m_Sun;
  Ref<Environment> m_Environment;
  std::vector<Key> m_Keys;  ///< In order of the day.

  /// The blend of the keys at that moment; the first and last hold before and after them.
  Key At(float dayPercentage) const;

 private:
  void Start() override;
  void Update() override;
  void Apply(const Key& key);

  Color m_Sunlight, m_SkyAmbient, m_GroundAmbient, m_Fog, m_SkyColor;
  float m_SunIntensity = 1;
  float m_SunYaw = 0;
  float m_Applied = -1;
};

}  // namespace aisle
