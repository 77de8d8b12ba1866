#include "content/art/goods/boxes/box_art.h"

#include "content/art/goods/measures.h"
#include "content/art/kit/cache.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shape.h"
#include "platform/enum_names.h"

namespace aisle::art {
namespace {

using namespace palette;

constexpr float kOpenSeconds = 0.45f;
constexpr float kCloseSeconds = 0.35f;
/// Flaps swing up, over and down the outside, stopping short of the wall.
constexpr float kOuterFlapOpen = -245;
constexpr float kInnerFlapOpen = -235;
constexpr float kTapeWidth = kBoxTapeWidth;
constexpr float kTapeTail = 0.07f;  ///< How far the tape runs down the front and the back.
constexpr float kLift = 0.0015f;    ///< Keeps tape and print off the faces they lie on.

constexpr Color kInside = Color::Hex(0xB5844F);
constexpr Color kEdge = Color::Hex(0xB98A55);
constexpr Color kPrint = Color::Hex(0x6B4A2A);

/// A printed arrow band on the left and the right side of a box of that size.
void AddPrint(Shape& shape, Vec3 size) {
  const Vec2 half(size.x / 2, size.z / 2);
  const float band = std::min(0.035f, size.y / 6);
  for (const float x : {-half.x - kLift, half.x + kLift}) {
    shape.Block({x - kLift, size.y * 0.62f, -half.y * 0.6f}, {x + kLift, size.y * 0.62f + band, half.y * 0.6f}, kPrint,
                x < 0 ? kLeftSide : kRightSide)
        .Shade(0.9f);
  }
}

/// The walls and floor of the open box: brown outside, a darker inside, a crisp rim.
MeshPtr MakeBody(Vec3 size) {
  const float t = measures::kCardboardThickness;
  Shape shape;
  shape.Box(size, kCardboard, kAllSides & ~kTopSide).Move({0, size.y / 2, 0}).Shade(0.8f);
  const Vec3 inner = size - Vec3(2 * t, t, 2 * t);
  shape.Box(inner, kInside, kAllSides & ~kTopSide).Flip().Move({0, t + inner.y / 2, 0}).Shade(0.55f, 0.9f);
  // The rim: the cut edge of each wall.
  const float y = size.y - 0.0005f;
  const Vec2 half(size.x / 2, size.z / 2);
  shape.Block({-half.x, y, -half.y}, {half.x, size.y, -half.y + t}, kEdge, kTopSide);
  shape.Block({-half.x, y, half.y - t}, {half.x, size.y, half.y}, kEdge, kTopSide);
  shape.Block({-half.x, y, -half.y}, {-half.x + t, size.y, half.y}, kEdge, kTopSide);
  shape.Block({half.x - t, y, -half.y}, {half.x, size.y, half.y}, kEdge, kTopSide);
  // Tape tails down the front and the back, and the print.
  const float tail = std::min(kTapeTail, size.y / 3);
  for (const float z : {-half.y - kLift, half.y + kLift}) {
    shape.Block({-kTapeWidth / 2, size.y - tail, z - kLift}, {kTapeWidth / 2, size.y, z + kLift}, kTape,
                z < 0 ? kFrontSide : kBackSide);
  }
  AddPrint(shape, size);
  return shape.Finish();
}

/// The outside of the shut box: walls, floor and the outer flaps' top as one closed block, then the tape and the print.
/// The walls reach up to the flaps' top, where the open model leaves the flaps' cut edges out.
MeshPtr MakeShell(Vec3 size) {
  const float t = measures::kCardboardThickness;
  const float top = size.y + t;
  const Vec2 half(size.x / 2, size.z / 2);
  Shape shape;
  // The body's shading runs from its floor to its rim; the walls keep that slope up to the top.
  shape.Block({-half.x, 0, -half.y}, {half.x, top, half.y}, kCardboard, kAllSides & ~kTopSide)
      .Shade(0.8f, 1 + 0.2f * t / size.y);
  shape.Block({-half.x, 0, -half.y}, {half.x, top, half.y}, kCardboard, kTopSide);
  // The two outer flaps meet under the tape, which laps over the seam and runs down the front and the back.
  shape.Block({-kTapeWidth / 2, top, -kTapeWidth / 2}, {kTapeWidth / 2, top + kLift, kTapeWidth / 2}, kTape, kTopSide);
  const float tail = std::min(kTapeTail, size.y / 3);
  for (const float z : {-half.y - kLift, half.y + kLift}) {
    shape.Block({-kTapeWidth / 2, size.y - tail, z - kLift}, {kTapeWidth / 2, top, z + kLift}, kTape,
                z < 0 ? kFrontSide : kBackSide);
  }
  AddPrint(shape, size);
  return shape.Finish();
}

/// A flap `width` wide that reaches `length` along +Z from its hinge; tape along its free edge for the outer ones.
MeshPtr MakeFlap(float width, float length, bool taped) {
  const float t = measures::kCardboardThickness;
  Shape shape;
  // Only its two faces: its edges are too thin to see, and every triangle counts on a rack full of boxes.
  shape.Block({-width / 2, 0, 0}, {width / 2, t, length}, kCardboard, kTopSide | kBottomSide).Shade(0.85f, 1);
  if (taped) {
    shape.Block({-kTapeWidth / 2, t, length - kTapeWidth / 2}, {kTapeWidth / 2, t + kLift, length}, kTape, kTopSide);
  }
  return shape.Finish();
}

AnimationClipPtr MakeTurns(std::string name, float seconds, bool opening) {
  AnimationClip clip(std::move(name), seconds);
  for (int i = 0; i < 4; ++i) {
    const bool outer = i < 2;
    const float open = outer ? kOuterFlapOpen : kInnerFlapOpen;
    // The outer flaps lie on top, so they go first when opening and last when closing.
    const float lag = (outer == opening ? 0 : 0.25f) * seconds;
    const Vec3 from = opening ? Vec3{} : Vec3{open, 0, 0};
    const Vec3 to = opening ? Vec3{open, 0, 0} : Vec3{};
    clip.Turn(BoxModel::kFlapNames[i], {{0, from}, {lag, from}, {lag + 0.75f * seconds, to}, {seconds, to}});
  }
  return MakeClip(std::move(clip));
}

BoxModel MakeModel(BoxSize size) {
  const Vec3 outside = measures::BoxOutside(size);
  const float t = measures::kCardboardThickness;
  const Vec2 half(outside.x / 2, outside.z / 2);
  BoxModel model;
  model.body = MakeBody(outside);
  model.shell = MakeShell(outside);
  // The front and back flaps close over the left and right ones, and meet in the middle under the tape.
  model.flaps = {MakeFlap(outside.x, half.y, true), MakeFlap(outside.x, half.y, true),
                 MakeFlap(outside.z - 2 * t, half.x - t, false), MakeFlap(outside.z - 2 * t, half.x - t, false)};
  model.hinges = {Vec3{0, outside.y, -half.y}, Vec3{0, outside.y, half.y}, Vec3{-half.x + t, outside.y - t, 0},
                  Vec3{half.x - t, outside.y - t, 0}};
  model.yaws = {0, 180, 90, -90};
  model.open = MakeTurns("Open", kOpenSeconds, true);
  model.close = MakeTurns("Close", kCloseSeconds, false);
  return model;
}

}  // namespace

const BoxModel& ProductBoxModel(BoxSize size) {
  return Cached("Product box " + ToString(size), [size] { return MakeModel(size); });
}

}  // namespace aisle::art
