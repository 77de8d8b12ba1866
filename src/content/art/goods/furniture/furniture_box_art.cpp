#include "content/art/goods/furniture/furniture_box_art.h"

#include "content/art/goods/measures.h"
#include "content/art/kit/cache.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shape.h"
#include "platform/enum_names.h"
#include "platform/strings.h"

namespace aisle::art {
namespace {

using namespace palette;

constexpr float kThickness = measures::kCardboardThickness;
constexpr float kTapeWidth = 0.05f;
constexpr float kTapeDown = 0.09f;  ///< How far the tape runs down the front and the back.
constexpr Color kInside = Color::Hex(0xB58652);
constexpr Color kFurnitureTape = Color::Hex(0x2F7D57);
constexpr float kOpenSeconds = 0.35f;
constexpr float kCloseSeconds = 0.3f;

MeshPtr Body(Vec3 size) {
  Shape shape;
  const float rim = size.y - kThickness;
  shape.Block({-size.x / 2, 0, -size.z / 2}, {size.x / 2, rim, size.z / 2}, kCardboard, kAllSides & ~kTopSide)
      .Shade(0.82f);
  shape
      .Block(Vec3(-size.x / 2, 0, -size.z / 2) + kThickness, {size.x / 2 - kThickness, rim, size.z / 2 - kThickness},
             kInside, kAllSides & ~kTopSide)
      .Flip()
      .Shade(0.6f, 0.9f);
  // The ends of the tape that holds the long flaps down.
  for (const float z : {-size.z / 2 - 0.001f, size.z / 2 + 0.001f}) {
    shape.Block({-kTapeWidth / 2, rim - kTapeDown, z}, {kTapeWidth / 2, rim, z + (z < 0 ? 0.0005f : -0.0005f)},
                kFurnitureTape, z < 0 ? kFrontSide : kBackSide);
  }
  return shape.Finish();
}

/// `width` across the hinge, `reach` away from it.
MeshPtr Flap(float width, float reach, bool taped) {
  Shape shape;
  shape.Block({-width / 2, 0, 0}, {width / 2, kThickness, reach}, kCardboard).Shade(0.92f);
  if (taped)
    shape.Block({-kTapeWidth / 2, kThickness, 0}, {kTapeWidth / 2, kThickness + 0.001f, reach}, kFurnitureTape,
                kTopSide);
  return shape.Finish();
}

FurnitureBoxModel Make(BoxSize boxSize) {
  const Vec3 size = measures::BoxOutside(boxSize);
  const float rim = size.y - kThickness;
  // The short flaps lie under the long ones, and leave a gap in the middle.
  const MeshPtr longFlap = Flap(size.x, size.z / 2, true);
  const MeshPtr shortFlap = Flap(size.z - 2 * kThickness, std::min(size.x, size.z) * 0.42f, false);
  FurnitureBoxModel model{.size = size, .body = Body(size)};
  model.flaps = {
      {"Flap front", {0, rim, -size.z / 2}, 0, longFlap},
      {"Flap back", {0, rim, size.z / 2}, 180, longFlap},
      {"Flap left", {-size.x / 2 + kThickness, rim - kThickness, 0}, 90, shortFlap},
      {"Flap right", {size.x / 2 - kThickness, rim - kThickness, 0}, -90, shortFlap},
  };
  AnimationClip open("Open", kOpenSeconds + 0.1f);
  AnimationClip close("Close", kCloseSeconds + 0.1f);
  for (const auto& flap : model.flaps) {
    const bool outer = flap.mesh == longFlap;
    const float delay = outer ? 0 : 0.1f;
    const Vec3 opened{outer ? -200 : -190, 0, 0};
    open.Turn(flap.name, {{0, {}}, {delay, {}}, {delay + kOpenSeconds, opened}});
    close.Turn(flap.name, {{0, opened}, {0.1f - delay, opened}, {0.1f - delay + kCloseSeconds, {}}});
  }
  model.clips = {MakeClip(std::move(open)), MakeClip(std::move(close))};
  return model;
}

}  // namespace

const FurnitureBoxModel& FurnitureBoxModelOf(BoxSize size) {
  return Cached(Concat("furniture box ", ToString(size)), [size] { return Make(size); });
}

}  // namespace aisle::art
