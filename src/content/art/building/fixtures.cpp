/*
 * Builds the separate parts of the building from boxes, bars, sheets and printed pictures, each
 * about its own origin. A two-sided part such as the storage door's leaf starts as one face that
 * looks towards -Z, which BothSides doubles; the core and the solid are added afterwards, so that
 * they exist once. Details are stacked in small steps along Z, because surfaces at the same depth
 * would flicker.
 */
#include "content/art/building/fixtures.h"

#include "content/art/kit/palette.h"

namespace aisle::art {
namespace {

using namespace palette;

constexpr float kLeafHeight = plan::kDoorHeight - 0.02f;
constexpr float kLeafThickness = 0.06f;

/// A face, and the same turned round about the upright line at `x`.
Scenery BothSides(const Scenery& face, float x) {
  // The face has to be modelled around x = 0. Both copies then meet at `x`, and the half turn
  // brings the second one out on the +Z side.
  Scenery both;
  both.Add(face, {{x, 0, 0}, 0});
  both.Add(face, {{x, 0, 0}, 180});
  return both;
}

void AddSkipBody(Shape& shape) {
  constexpr float kFloor = 0.2f;
  const Vec3 half = kSkipSize * 0.5f;
  // Narrows the body towards its floor. It reads the height of the point, so Deform has to come
  // after Move. At the floor the half width is 0.7 * 0.84 = 0.588, at the rim 0.7 * 0.95 = 0.665.
  const auto taper = [](Vec3 point) {
    const float share = Lerp(0.84f, 0.95f, InverseLerp(kFloor, kSkipSize.y, point.y));
    return point * Vec3(share, 1, share);
  };
  const Vec3 size(kSkipSize.x, kSkipSize.y - kFloor, kSkipSize.z);
  const Vec3 middle(0, kFloor + size.y / 2, 0);
  shape.Box(size, kLeafGreen, kAllSides & ~kTopSide).Move(middle).Deform(taper).Shade(0.8f);
  // The same open box turned inside out, so that the walls can also be seen from within.
  shape.Box(size, kGreen, kAllSides & ~kTopSide).Move(middle).Deform(taper).Flip().Shade(0.25f, 0.9f);
  for (const float side : {-1.f, 1.f}) {
    shape.Chamfered({kSkipSize.x + 0.04f, 0.09f, 0.08f}, 0.015f, kGreen)
        .Move({0, kSkipSize.y - 0.03f, side * (half.z - 0.02f)});
    shape.Box({0.08f, 0.085f, kSkipSize.z - 0.1f}, kGreen).Move({side * (half.x - 0.025f), kSkipSize.y - 0.03f, 0});
    // The ribs follow the sloping front: the taper is about 0.85 at height 0.25 and 0.94 at height
    // 1.03, the same factors as used here for z.
    shape.Bar({side * 0.48f, 0.25f, -half.z * 0.85f}, {side * 0.54f, 1.03f, -half.z * 0.94f}, 0.06f, kGreen);
    for (const float z : {-0.28f, 0.28f}) {
      // The wheel's centre is as high as its radius, so it stands on the ground.
      shape.Cylinder(0.09f, 0.06f, kRubber, 10).Turn({90, 0, 0}).Move({side * 0.48f, 0.09f, z - 0.03f});
      shape.Box({0.07f, 0.12f, 0.09f}, kSteel).Move({side * 0.48f, 0.15f, z});
    }
  }
}

}  // namespace

Scenery LightFitting(bool lit) {
  Scenery fitting;
  // The whole fitting goes into one finish, so the housing glows too when lit and needs a colour
  // of its own for that.
  Shape& shape = fitting[lit ? Finish::Glowing : Finish::Plain];
  shape.Box({1.5f, 0.06f, 0.42f}, lit ? Color::Hex(0xA9A99F) : kSteel, kAllSides & ~kTopSide).Move({0, -0.03f, 0});
  for (const float z : {-0.1f, 0.1f}) {
    shape.Box({1.4f, 0.04f, 0.14f}, lit ? Color::Hex(0xFFFFFA) : Color::Hex(0xDDE0DE), kAllSides & ~kTopSide)
        .Move({0, -0.08f, z});
  }
  return fitting;
}

Scenery SwitchPlate() {
  Scenery plate;
  // The plates reach slightly behind z = 0, which hides their backs in the wall. The enamel stands
  // 0.008 in front of the green, which stays visible as a rim.
  plate.Plain().Chamfered({0.2f, 0.26f, 0.03f}, 0.01f, kGreen).Move({0, 0, -0.008f});
  plate.Plain().Chamfered({0.16f, 0.22f, 0.03f}, 0.008f, kEnamel).Move({0, 0, -0.016f});
  return plate;
}

Scenery SwitchRocker() {
  Scenery rocker;
  rocker.Plain().Chamfered({0.085f, 0.14f, 0.04f}, 0.008f, kOrange);
  return rocker;
}

Scenery SignBoard(Print print) {
  Scenery face;
  face.Picture(print, {0, 0, -kSignBoardSize.z / 2 - 0.003f}, kSignBoardSize.x - 0.04f);
  Scenery board = BothSides(face, 0);
  board.Plain().Chamfered(kSignBoardSize, 0.006f, kCream);
  return board;
}

Scenery SignCord() {
  // The origin is the centre of the board, so the cord runs from 0.2 above the board's top edge
  // down to that edge.
  const Vec3 hook(0, kSignBoardSize.y / 2 + 0.2f, 0);
  Scenery cord;
  for (const float x : {-0.28f, 0.28f}) cord.Plain().Bar(hook, {x, kSignBoardSize.y / 2, 0}, 0.008f, kDarkWood);
  cord.Plain().Cylinder(0.025f, 0.09f, kSteel, 8).Turn({-90, 0, 0}).Move(hook + kForward * 0.01f);
  return cord;
}

Scenery StorageDoorLeaf(float width) {
  // The leaf's surface on the -Z side. Each detail of the face lies further out than what it
  // covers: the window's frame by 0.012, its pane by 0.018.
  constexpr float kSkin = -kLeafThickness / 2;
  Scenery face;
  Shape& shape = face.Plain();
  Sheet(shape, {{-width / 2 + 0.04f, 0.04f}, {width / 2 - 0.04f, 0.38f}}, kSkin - 0.005f, kSteel);
  shape.Block({-0.36f, 1.72f, kSkin - 0.012f}, {0.36f, 2.16f, kSkin}, kSteel, kOffWall);
  Sheet(shape, {{-0.32f, 1.76f}, {0.32f, 2.12f}}, kSkin - 0.018f, Color::Hex(0xB7D6E0)).Shade(0.75f);
  shape.Block({-width / 2 + 0.14f, 0.95f, kSkin - 0.05f}, {width / 2 - 0.14f, 1, kSkin}, kSteel, kOffWall);
  Scenery leaf = BothSides(face, width / 2);
  leaf.Plain().Block({0, 0, kSkin}, {width, kLeafHeight, -kSkin}, Color::Hex(0x3B8763));
  leaf.AddSolid({0, 0, -0.05f}, {width, kLeafHeight, 0.05f});
  return leaf;
}

Scenery LockedNotice(float leafWidth) {
  Scenery face;
  face.Picture(prints::kLocked, {0, 1.38f, -kLeafThickness / 2 - 0.008f}, 0.7f);
  // Half the leaf's width puts the notice in the middle of a leaf from StorageDoorLeaf, so both
  // need the same width.
  return BothSides(face, leafWidth / 2);
}

Scenery GateLeaf(float width) {
  constexpr int kPlanks = 6;
  constexpr float kHeight = 2.05f;
  const float plank = width / kPlanks;
  Scenery gate;
  Shape& shape = gate.Plain();
  for (int i = 0; i < kPlanks; ++i) {
    const float x = plank * static_cast<float>(i);
    // Leaves a gap of 0.012 between planks. With a width of 1.2 a plank takes 0.2, and the second
    // runs from 0.206 to 0.394.
    shape.Block({x + 0.006f, 0.06f, -0.015f}, {x + plank - 0.006f, kHeight, 0.015f},
                kGreen.Shaded(i % 2 ? 1.15f : 1.25f));
  }
  for (const float y : {0.4f, 1.65f}) shape.Block({0, y, -0.04f}, {width, y + 0.1f, 0.04f}, kGreen);
  shape.Box({0.04f, 0.2f, 0.14f}, kSteel).Move({width - 0.1f, 1.1f, 0});
  gate.AddSolid({0, 0, -0.04f}, {width, kHeight, 0.04f});
  return gate;
}

Scenery SlidingDoorLeaf(float width, bool toTheLeft) {
  constexpr float kStile = 0.055f;
  constexpr float kHalfDepth = 0.02f;
  // The closing edge stays at x = 0 for both directions; only the side that the leaf extends to
  // changes.
  const float left = toTheLeft ? -width : 0;
  // The 0.01 at the sides makes up for the inset in Surround, so that the stiles end exactly at
  // the leaf's edges. The leaf adds no solid, unlike the gate and the storage door.
  const Rect pane{{left + kStile - 0.01f, 0.16f}, {left + width - kStile + 0.01f, kLeafHeight - kStile}};
  Scenery leaf;
  Surround(leaf.Plain(), pane, kStile, {-kHalfDepth, kHalfDepth}, kDarkSteel);
  leaf.Plain().Block({left, 0.01f, -kHalfDepth}, {left + width, pane.min.y, kHalfDepth}, kDarkSteel);
  leaf.Plain().Block({pane.min.x, 1.02f, -0.004f}, {pane.max.x, 1.08f, 0.004f}, kOrange);
  Sheet(leaf[Finish::Glass], pane, 0, kWhite);
  Sheet(leaf[Finish::Glass], pane, 0, kWhite).Flip();
  return leaf;
}

Scenery Skip() {
  Scenery skip;
  Shape& shape = skip.Plain();
  AddSkipBody(shape);
  shape.Chamfered({kSkipSize.x, 0.3f, 0.05f}, 0.015f, kRubber).Move({0, kSkipSize.y + 0.16f, kSkipSize.z / 2});
  shape.Box({0.6f, 0.6f, 0.03f}, kCardboard).Turn({18, 12, 9}).Move({-0.25f, 0.9f, 0.2f});
  shape.Box({0.5f, 0.55f, 0.03f}, kTape).Turn({24, -10, -14}).Move({0.28f, 0.86f, 0.12f});
  // Turned about its own centre before it is moved. The front leans by 0.0495 over a height of
  // 0.9, about 3.2 degrees, and lies at z = -0.406 at this height, so the picture sits 0.01 in
  // front.
  skip.Picture(prints::kEmptyBoxes, {}, 0.72f).Turn({-3.2f, 0, 0}).Move({0, 0.7f, -0.416f});
  skip.blots.push_back({{}, 1.9f});
  return skip;
}

}  // namespace aisle::art
