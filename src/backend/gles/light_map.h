#pragma once

#include <vector>

#include "backend/gles/gl.h"

namespace aisle::gles {

/// Colours multiply as they are stored, and light adds up as their squares.
inline Vec3 ToLight(Color color) { return Vec3(color.r, color.g, color.b) * Vec3(color.r, color.g, color.b); }

/// The lamps' light and the rooms, seen from above: rgb is the light, and alpha is 1 indoors.
/// It is painted again only when a lamp or a room changes.
class LightMap {
 public:
  static constexpr float kBrightest = 1.25f;  ///< What a full channel stands for.

  void Refresh();

  GLuint Picture() const { return m_Texture; }
  /// A point's coordinates in the picture are its x and z times `xy`, plus `zw`.
  Vec4 Mapping() const { return m_Mapping; }
  /// The heights of the rooms' floor and ceiling.
  Vec2 Storey() const { return m_Storey; }
  /// Moves on each time it is painted.
  uint64_t Paintings() const { return m_Paintings; }

  struct Lamp {
    Vec3 position;
    Vec3 light;
    float range;

    bool operator==(const Lamp&) const = default;
  };
  struct Room {
    Vec3 min;
    Vec3 max;
    Vec3 ambient;

    bool operator==(const Room&) const = default;
  };

 private:
  void Paint();

  std::vector<Lamp> m_Lamps;
  std::vector<Room> m_Rooms;
  bool m_Painted = false;
  uint64_t m_Paintings = 0;
  TextureObject m_Texture;
  Vec4 m_Mapping;
  Vec2 m_Storey;
};

}  // namespace aisle::gles
