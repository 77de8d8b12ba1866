/*
 * Models street figures from a handful of proportions and colour tables, and keeps each finished
 * look in the cache. `PasserByLook` wraps the index and asks the cache, which is given `Make` to
 * build the look. `Make` derives all choices from the index alone, so a given index gives the same
 * person whenever it is built.
 */
#include "content/art/street/passer_by.h"

#include <array>

#include "content/art/kit/cache.h"
#include "content/art/kit/palette.h"
#include "platform/strings.h"

namespace aisle::art {
namespace {

constexpr std::array<Color, 5> kSkins{Color::Hex(0xF3D2B8), Color::Hex(0xE2B08C), Color::Hex(0xC58D63),
                                      Color::Hex(0x8D5A3B), Color::Hex(0x5E3A26)};
constexpr std::array<Color, 6> kHair{Color::Hex(0x2B2220), Color::Hex(0x5A3A24), Color::Hex(0x9A6434),
                                     Color::Hex(0xD9B46A), Color::Hex(0xB9B4AE), Color::Hex(0x8E3B26)};
constexpr std::array<Color, 8> kTops{Color::Hex(0x3F6FA0), Color::Hex(0xD4644E), Color::Hex(0xE9C46A),
                                     Color::Hex(0x6A8D5A), Color::Hex(0xF2EFE8), Color::Hex(0x8A5A83),
                                     Color::Hex(0x2E3A46), Color::Hex(0xE58FA0)};
constexpr std::array<Color, 6> kBottoms{Color::Hex(0x2D3E5C), Color::Hex(0x3B3B3F), Color::Hex(0x8C7A5E),
                                        Color::Hex(0x4F6B48), Color::Hex(0x6E4A3A), Color::Hex(0x5B6C80)};
constexpr std::array<Color, 4> kShoes{Color::Hex(0x2A2420), Color::Hex(0xF1EFEA), Color::Hex(0x7A4B2E),
                                      Color::Hex(0x34495E)};

// What sets one silhouette apart from another. Height drives the scale of the whole figure,
// breadth only the limbs and trunk.
struct Build {
  float height;
  float breadth;  ///< Across the shoulders, over a standard 1.
  int hairStyle;  ///< 0 short, 1 long, 2 bun, 3 none.
  bool skirt;
};

Build BuildOf(int index) {
  static constexpr std::array<Build, 6> kBuilds{{
      {1.78f, 1.05f, 0, false},
      {1.66f, 0.9f, 1, true},
      {1.84f, 1.18f, 3, false},
      {1.62f, 0.92f, 2, false},
      {1.72f, 1.0f, 0, false},
      {1.70f, 0.94f, 1, false},
  }};
  // Needs an index of 0 or more: the division is unsigned, so a negative one would pick an
  // unrelated entry. `PasserByLook` sees to that.
  return kBuilds[index % kBuilds.size()];
}

PasserBy Make(int index) {
  const Build build = BuildOf(index);
  // A step of 3 through 5 tones gives 0, 3, 1, 4, 2, so people next to each other differ and every
  // tone gets used.
  const Color skin = kSkins[(index * 3) % kSkins.size()];
  const Color hair = kHair[(index * 5 + 1) % kHair.size()];
  // Build, hair and trousers all repeat after 6 people; `index / 6` shifts the top for each new
  // round. Person 0 wears top 0, while person 6, with the same build, gets (18 + 1) % 8 = 3.
  const Color top = kTops[(index * 3 + index / 6) % kTops.size()];
  const Color bottom = kBottoms[(index * 5 + 2) % kBottoms.size()];
  const Color shoes = kShoes[index % kShoes.size()];
  const float h = build.height;
  // The measures below are those of a person 1.75 tall. At 1.84 the scale is about 1.05, which
  // lifts the hip from 0.92 to about 0.97.
  const float s = h / 1.75f;  // Everything scales with the height; the breadth widens the body alone.
  const float w = build.breadth;
  const float hip = 0.92f * s;
  const float shoulder = 1.42f * s;
  const float headMiddle = h - 0.12f * s;

  Shape shape;
  for (const float side : {-1.f, 1.f}) {
    const float x = side * 0.1f * s * w;
    // Below a skirt the legs are bare, so they take the skin colour instead of that of the
    // clothes.
    shape.Capsule({x, 0.1f * s, 0}, {x, hip, 0}, 0.065f * s, 0.08f * s * w, build.skirt ? skin : bottom);
    shape.Rounded({0.11f * s, 0.08f * s, 0.24f * s}, 0.035f, shoes).Move({x, 0.04f * s, 0.04f * s});
    const float ax = side * 0.22f * s * w;
    // The sleeve ends at 0.86 and the hand is centred at 0.82, both at the same x and z, so the
    // hand emerges from the sleeve without a gap.
    shape.Capsule({ax, shoulder - 0.03f * s, 0}, {ax * 1.06f, 0.86f * s, 0.02f * s}, 0.055f * s * w, 0.045f * s, top);
    shape.Sphere(0.05f * s, skin, 8, 4).Move({ax * 1.06f, 0.82f * s, 0.02f * s});
  }
  // Hangs from just above the hip to 0.3 below it, widening from 0.13 to 0.2 to clear the thighs.
  if (build.skirt) shape.Lathe({{0.13f * s, 0}, {0.2f * s, -0.36f * s}}, bottom, 12).Move({0, hip + 0.06f * s, 0});
  // The trunk is flattened front to back while it still stands on the axis, which leaves it
  // centred over the legs.
  shape.Capsule({0, hip + 0.02f * s, 0}, {0, shoulder - 0.06f * s, 0}, 0.15f * s * w, 0.17f * s * w, top)
      .Scale({1, 1, 0.72f});
  shape.Capsule({0, hip - 0.02f * s, 0}, {0, hip + 0.1f * s, 0}, 0.15f * s * w, 0.15f * s * w, bottom)
      .Scale({1, 1, 0.74f});
  shape.Cylinder(0.05f * s, 0.1f * s, skin, 8).Move({0, shoulder - 0.03f * s, 0});
  shape.Sphere(0.11f * s, skin, 12, 8).Scale({1, 1.12f, 1.04f}).Move({0, headMiddle, 0});
  // A face that reads from the pavement: eyes, and a nose.
  for (const float side : {-1.f, 1.f}) {
    shape.Sphere(0.021f * s, palette::kInk, 6, 3).Scale({1, 1.2f, 0.6f}).Move(
        {side * 0.042f * s, headMiddle + 0.02f * s, 0.104f * s});
    shape.Box({0.05f * s, 0.012f * s, 0.01f * s}, hair).Turn({0, 0, side * -8}).Move(
        {side * 0.045f * s, headMiddle + 0.058f * s, 0.106f * s});
  }
  shape.Sphere(0.018f * s, skin, 6, 3).Scale({1, 1, 1.3f}).Move({0, headMiddle - 0.015f * s, 0.115f * s});
  shape.Box({0.045f * s, 0.01f * s, 0.01f * s}, Color::Hex(0xA8524A)).Move({0, headMiddle - 0.058f * s, 0.1f * s});
  switch (build.hairStyle) {
    case 0:
      // The cap of hair sits higher and further back than the head, which keeps the face clear. It
      // rises about 0.03 above the stated height.
      shape.Sphere(0.118f * s, hair, 12, 6).Scale({1, 0.78f, 1.02f}).Move({0, headMiddle + 0.062f * s, -0.032f * s});
      break;
    case 1:
      shape.Sphere(0.12f * s, hair, 12, 6).Scale({1.04f, 0.86f, 1.06f}).Move({0, headMiddle + 0.05f * s, -0.02f * s});
      shape.Rounded({0.23f * s, 0.3f * s, 0.08f * s}, 0.04f, hair).Move({0, headMiddle - 0.1f * s, -0.08f * s});
      break;
    case 2:
      shape.Sphere(0.118f * s, hair, 12, 6).Scale({1, 0.78f, 1.02f}).Move({0, headMiddle + 0.062f * s, -0.032f * s});
      shape.Sphere(0.06f * s, hair, 10, 5).Move({0, headMiddle + 0.1f * s, -0.1f * s});
      break;
    default: break;
  }
  return {shape.Finish(), h};
}

}  // namespace

const PasserBy& PasserByLook(int index) {
  // C++ keeps the sign of a remainder, hence the second wrap: -1 gives -1, then 23, while 25 gives
  // 1.
  const int look = ((index % kPassersBy) + kPassersBy) % kPassersBy;
  // The key holds the wrapped number, so 1 and 25 share one entry.
  return Cached(Concat("passer-by ", look), [look] { return Make(look); });
}

}  // namespace aisle::art
