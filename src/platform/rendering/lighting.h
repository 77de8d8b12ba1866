#pragma once

#include "platform/rendering/listed.h"
#include "platform/rendering/material.h"

namespace aisle {

/// Shines while it is enabled. Lamps cost nothing until one of them changes, so they should not move.
class Light : public Listed<Light> {
 public:
  enum class Kind {
    Sun,   ///< Shines along its object's forward axis, outdoors only. The last one enabled counts.
    Lamp,  ///< Makes a soft pool of light below itself: indoors if it hangs in an `IndoorVolume`, else outdoors.
  };

  explicit Light(Kind kind = Kind::Lamp, Color color = kWhite, float intensity = 1, float range = 5)
      : m_Kind(kind), m_Color(color), m_Intensity(intensity), m_Range(range) {}

  Kind m_Kind;
  Color m_Color;
  float m_Intensity;  ///< At 1, colours come out about as authored. Overlapping lamps even out and do not glare.
  float m_Range;      ///< The radius of a lamp's pool; about 1.5 times the lamps' spacing lights a room evenly.
};

/// The sky, the outdoor ambient light and the haze. The last one enabled counts; without any, these defaults do.
class Environment : public Listed<Environment> {
 public:
  /// Its base map is a panorama (`Wrap::Repeat`; zenith at the top, horizon half-way down), its colour tints that,
  /// and its "_Rotation" turns it. Without a base map, the sky fades from the colour down to the haze.
  MaterialPtr m_Sky;
  Color m_SkyAmbient = Color::Hex(0xC4CEDC);     ///< Falls on what faces up.
  Color m_GroundAmbient = Color::Hex(0xA8A298);  ///< Falls on what faces down.
  Color m_FogColor = Color::Hex(0xD6E6F2);
  FloatRange m_Fog{45, 220};  ///< The distances at which the haze begins and is complete.
};

/// A box along the world's axes, centred on its object, that the sun and the sky do not reach. Give it the room's
/// inner size. Volumes that touch make one room, which darkens towards its corners.
class IndoorVolume : public Listed<IndoorVolume> {
 public:
  explicit IndoorVolume(Vec3 size = Vec3(1), Vec3 centre = {}) : m_Size(size), m_Centre(centre) {}

  Vec3 m_Size;
  Vec3 m_Centre;
  Color m_Ambient = Color::Hex(0x8C909C);  ///< What white looks like in it with the lamps off.

  Bounds WorldBounds() const;
};

/// A picture of the surroundings, as seen from its object, that shows in reflective materials.
/// It is taken when the probe is first drawn. The last probe enabled counts.
class ReflectionProbe : public Listed<ReflectionProbe> {
 public:
  /// Has the picture taken again, over the next few drawn frames.
  void Render() { ++m_RenderCount; }
  int RenderCount() const { return m_RenderCount; }

 private:
  int m_RenderCount = 0;
};

}  // namespace aisle
