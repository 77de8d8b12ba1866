/*
 * Assembles the shop and the storage from flat walls that are modelled along +X with the room on
 * their -Z side. A wall is lined, made solid where needed and decorated in that space, and only
 * then placed by one of the four spots, which turn it to face the room. The same wall builders
 * serve the outer walls and the partitions of sections. On the right and front walls x runs
 * against the world's axis, so openings and positions there have to be mirrored.
 */
#include "content/art/building/rooms.h"

#include "content/art/building/shop_front.h"
#include "content/art/kit/painter.h"
#include "content/art/kit/palette.h"

namespace aisle::art {
namespace {

using namespace palette;
using plan::kCeilingHeight;
using plan::kWallThickness;

// The largest cell of the grid that big surfaces are divided into. The storage's floor relies on
// it, since its colour varies from vertex to vertex.
constexpr float kCell = 2;
constexpr float kBannerHeight = 2.45f;
constexpr float kPosterHeight = 1.85f;
constexpr Color kConcrete = Color::Hex(0xB0B7B8);
constexpr Color kSafetyYellow = Color::Hex(0xF2C13D);

/// A strip of colour that runs along a wall.
struct Band {
  // `height` is measured from the floor, and `depth` is how far the band stands out into the room.
  FloatRange height;
  float depth;
  Color color;
};

struct Lining {
  Finish finish;
  std::vector<Band> bands;
};

Lining ShopLining() {
  return {Finish::Wallpaper,
          {{{0, 0.16f}, 0.02f, kGreen},
           {{0.92f, 1.02f}, 0.025f, kWood},
           {{2.9f, 2.95f}, 0.025f, kOrange},
           {{2.95f, 3.28f}, 0.02f, kGreen},
           {{3.28f, kCeilingHeight}, 0.06f, kCream}}};
}

Lining StorageLining() {
  return {Finish::Blockwork,
          {{{0, 0.15f}, 0.02f, kDarkSteel},
           {{0.15f, 1}, 0.012f, Color::Hex(0x8FB3A0)},
           {{1, 1.08f}, 0.02f, kSafetyYellow},
           {{3.1f, 3.16f}, 0.06f, kSteel}}};
}

/// The inner face of a wall from x = 0 to `length`, with its openings.
Scenery LinedWall(float length, const Lining& lining, const std::vector<Rect>& openings = {}) {
  // The openings must be in the wall's own x, sorted from left to right, as AroundOpenings needs
  // them.
  Scenery wall;
  for (const Rect& part : AroundOpenings({{0, 0}, {length, kCeilingHeight}}, openings)) {
    Sheet(wall[lining.finish], part, 0, kWhite, kCell);
  }
  for (const Band& band : lining.bands) {
    for (const Rect& part : AroundOpenings({{0, band.height.min}, {length, band.height.max}}, openings)) {
      // The block supplies only the upper and lower edges. The front is a separate sheet, so that
      // it gets the same cells as the wall.
      wall.Plain().Block({part.min, -band.depth}, {part.max, 0}, band.color, kTopSide | kBottomSide);
      Sheet(wall.Plain(), part, -band.depth, band.color, kCell);
    }
  }
  return wall;
}

/// Makes the wall's upright parts solid and opaque.
void MakeSolid(Scenery& wall, float length, const std::vector<Rect>& openings = {}) {
  // Takes the same openings as LinedWall and has to run before the wall is placed, because placing
  // carries the solids and screens along.
  for (const Rect& part : AroundOpenings({{0, 0}, {length, kCeilingHeight}}, openings)) {
    wall.AddSolid({part.min, 0}, {part.max, kWallThickness});
    // Only parts that stand on the floor become screens. The piece above a door is solid but gets
    // none. Comparing with 0 is exact, because the parts are clipped to a wall that starts at 0.
    if (part.min.y == 0) wall.screens.push_back({{part.min, kWallThickness / 2}, {part.max, kWallThickness / 2}});
  }
}

/// A slogan between two posters, in the middle of a stretch of wall.
void Decorate(Scenery& wall, FloatRange stretch, int theme) {
  // A shorter stretch gets the slogan alone. On a stretch from 0 to 10 the slogan hangs at 5 and
  // the posters at 1.4 and 8.6; theme 3 takes offers 6 and 7.
  constexpr float kWideEnoughForPosters = 6;
  const float middle = (stretch.min + stretch.max) / 2;
  const float length = stretch.max - stretch.min;
  wall.Framed(prints::Slogan(theme), {middle, kBannerHeight, 0}, 2.5f, kWood);
  if (length < kWideEnoughForPosters) return;
  wall.Framed(prints::Offer(theme * 2), {middle - length * 0.36f, kPosterHeight, 0}, 0.85f, kWood);
  wall.Framed(prints::Offer(theme * 2 + 1), {middle + length * 0.36f, kPosterHeight, 0}, 0.85f, kWood);
}

// The four ways that a wall of a room can stand, each from its left end as seen from inside.
plan::Spot BackOf(Rect room) { return {{room.min.x, 0, room.max.y}, 0}; }
// For the side walls a quarter turn lays x along Z: here it runs from the back to the front, on
// the left wall from the front to the back.
plan::Spot RightOf(Rect room) { return {{room.max.x, 0, room.max.y}, 90}; }
plan::Spot FrontOf(Rect room) { return {{room.max.x, 0, room.min.y}, 180}; }
plan::Spot LeftOf(Rect room) { return {{room.min.x, 0, room.min.y}, -90}; }

/// Openings as seen from the wall's other side, where x = 0 lies at `end`.
std::vector<Rect> Mirrored(const std::vector<Rect>& openings, float end) {
  // Walks backwards, because mirroring reverses the order and AroundOpenings needs it from left to
  // right. With `end` 10, openings at 1..2 and 5..8 become 2..5 and 8..9.
  std::vector<Rect> mirrored;
  for (auto it = openings.rbegin(); it != openings.rend(); ++it) {
    mirrored.push_back({{end - it->max.x, it->min.y}, {end - it->min.x, it->max.y}});
  }
  return mirrored;
}

/// The stretches that the sections add to a wall of the shop, along X (axis 0) or Z (axis 1), up to `end`.
std::vector<FloatRange> Stretches(int axis, float end) {
  // The starting shop comes first. A section that begins at 0 on this axis extends the shop the
  // other way and adds no stretch here, and one that reaches past `end` is left out.
  std::vector<FloatRange> stretches{{0, plan::kStartingShop.max[axis]}};
  for (const Rect& section : plan::kShopSections) {
    if (section.min[axis] > 0 && section.max[axis] <= end) stretches.push_back({section.min[axis], section.max[axis]});
  }
  return stretches;
}

// The wall is as long as `room.max.x`, so the room has to begin at x = 0. Each stretch takes the
// next theme.
Scenery ShopBackWall(Rect room, int theme) {
  Scenery wall = LinedWall(room.max.x, ShopLining());
  MakeSolid(wall, room.max.x);
  for (const FloatRange& stretch : Stretches(0, room.max.x)) Decorate(wall, stretch, theme++);
  Scenery placed;
  placed.Add(wall, BackOf(room));
  return placed;
}

Scenery ShopRightWall(Rect room, int theme) {
  const float length = room.max.y;
  Scenery wall = LinedWall(length, ShopLining());
  MakeSolid(wall, length);
  // x = 0 is at the back here, so a stretch of Z is turned round: with a length of 12, 0..8
  // becomes 4..12.
  for (const FloatRange& stretch : Stretches(1, length))
    Decorate(wall, {length - stretch.max, length - stretch.min}, theme++);
  Scenery placed;
  placed.Add(wall, RightOf(room));
  return placed;
}

Rect StorageDoorway() { return Doorway(plan::kStorageShopDoor); }

// Comes back unplaced, for ShopHall to put in position. On this wall x equals the world's Z, so
// the doorway and the stretches are used as they are.
Scenery ShopLeftWall() {
  const float length = plan::kLargestShop.max.y;
  const Rect door = StorageDoorway();
  Scenery wall = LinedWall(length, ShopLining(), {door});
  MakeSolid(wall, length, {door});
  // The frame goes through the whole wall and stands out on both sides, so it also finishes the
  // doorway as seen from the storage.
  Surround(wall.Plain(), door, 0.09f, {-0.04f, kWallThickness + 0.04f}, kDeepGreen);
  wall.Framed(prints::kStorage, {door.Centre().x, 2.68f, 0}, 1.05f, kCream);
  wall.Framed(prints::Offer(4), {1.3f, kPosterHeight, 0}, 0.85f, kWood);
  Decorate(wall, {door.max.x, plan::kStartingShop.max.y}, 2);
  for (int theme = 3; const FloatRange& stretch : Stretches(1, length)) {
    // The starting stretch already has its decoration from the lines above, so only the later ones
    // get a poster here.
    if (stretch.min > 0)
      wall.Framed(prints::Offer(theme++), {(stretch.min + stretch.max) / 2, kPosterHeight, 0}, 0.85f, kWood);
  }
  return wall;
}

// Adds no solids or screens, only the inner face. The openings and positions are given in the
// world's x, and this wall runs the other way, hence `length - x`.
Scenery ShopFrontLining() {
  const float length = plan::kLargestShop.max.x;
  Scenery wall = LinedWall(length, ShopLining(), Mirrored(ShopOpenings(), length));
  const Vec3 lightSwitch = plan::kLightSwitch.position;
  wall.Framed(prints::kThanks, {length - Doorway(plan::kEntrance).Centre().x, 2.69f, 0}, 1.15f, kCream);
  wall.Picture(prints::kLights, {length - lightSwitch.x, lightSwitch.y + 0.27f, -0.01f}, 0.18f);
  wall.Framed(prints::Offer(6), {length - 0.7f, kPosterHeight, 0}, 0.85f, kWood);
  return wall;
}

void AddDoormat(Scenery& hall) {
  const Rect mat{{plan::kEntrance.min + 0.15f, 0.05f}, {plan::kEntrance.max - 0.15f, 1.15f}};
  // The two layers lie at slightly different heights, so that neither flickers against the floor
  // or the other.
  Ground(hall.Plain(), mat, 0.004f, kDeepGreen);
  Ground(hall.Plain(), {mat.min + 0.07f, mat.max - 0.07f}, 0.008f, Color::Hex(0x3C7A5E));
}

// Ground makes a surface that is seen from above; the flip makes it visible from below.
Piece Overhead(Shape& shape, Rect area, Color color) {
  return Ground(shape, area, kCeilingHeight, color, kCell).Flip();
}

Scenery StorageBackWall(float z) {
  // Only the far edge of the storage room is replaced, so the same wall can close the hall or
  // stand in front of a section.
  const Rect room{plan::kStorageRoom.min, {plan::kStorageRoom.max.x, z}};
  Scenery wall = LinedWall(room.Size().x, StorageLining());
  MakeSolid(wall, room.Size().x);
  wall.Framed(prints::kStorage, {room.Size().x / 2, 2.7f, 0}, 1.8f, kSteel);
  wall.Framed(prints::kLiftSafely, {1.3f, kPosterHeight, 0}, 0.7f, kSteel);
  Scenery placed;
  placed.Add(wall, BackOf(room));
  return placed;
}

/// Boards behind a window of a section that is not part of the shop yet.
void BoardUp(Scenery& partition, Rect window, int theme) {
  // Distance of the boards behind the front wall's z = 0. Their pictures face -Z, so they are seen
  // through the window from outside.
  constexpr float kDepth = 0.12f;
  const Vec2 middle = window.Centre();
  Sheet(partition.Plain(), {window.min - 0.3f, window.max + 0.3f}, kDepth, Color::Hex(0xBFE0CB));

  for (int i = -1; i <= 1; ++i) {
    // One column for each third of the window: a window 3 wide with its middle at 10 gets them at
    // 9, 10 and 11.
    const float pane = middle.x + static_cast<float>(i) * window.Size().x / 3;
    partition.Framed(prints::kComingSoon, {pane, middle.y + 0.68f, kDepth}, 1.05f, kGreen);
    partition.Framed(prints::Offer(theme + i + 1), {pane, middle.y - 0.2f, kDepth}, 0.85f, kCream);
  }
  partition.screens.push_back({{window.min.x - 0.4f, 0, kDepth}, {window.max.x + 0.4f, kCeilingHeight, kDepth}});
}

}  // namespace

Scenery ShopHall() {
  const Rect& room = plan::kLargestShop;
  Scenery hall;
  Ground(hall[Finish::Flooring], room, 0, kWhite, kCell);
  Overhead(hall[Finish::Ceiling], room, kWhite);
  // The outer walls always enclose the largest shop, whatever part of it is in use.
  hall.Add(ShopBackWall(room, 3));
  hall.Add(ShopRightWall(room, 1));
  hall.Add(ShopLeftWall(), LeftOf(room));
  hall.Add(ShopFrontLining(), FrontOf(room));
  AddDoormat(hall);
  return hall;
}

Scenery StorageHall() {
  const Rect& room = plan::kLargestStorage;
  const Vec2 size = room.Size();
  Scenery hall;
  Ground(hall.Plain(), room, 0, kConcrete, kCell).Edit([](Vertex& vertex) {
    // The shade depends on the vertex's position alone, so the floor looks the same each time it
    // is built.
    vertex.color = kConcrete.Shaded(0.94f + 0.1f * Hash(Vec2i(vertex.position.x, vertex.position.z)));
  });
  // Covers the floor inside the doorway, between the storage's edge and the shop's at x = 0.
  Ground(hall.Plain(), {{room.max.x, plan::kStorageShopDoor.min}, {0, plan::kStorageShopDoor.max}}, 0, kSteel);
  for (const float x : {room.min.x + 1.1f, room.max.x - 1.2f}) {
    Ground(hall.Plain(), {{x, plan::kStorageShopDoor.max + 0.2f}, {x + 0.08f, room.max.y}}, 0.005f, kSafetyYellow,
           kCell);
  }
  Overhead(hall.Plain(), room, Color::Hex(0xF2F3F0));
  for (float z = 1; z < room.max.y; z += 4) {
    hall.Plain().Block({room.min.x, kCeilingHeight - 0.18f, z - 0.4f}, {room.max.x, kCeilingHeight, z - 0.25f}, kSteel);
  }
  Scenery left = LinedWall(size.y, StorageLining());
  MakeSolid(left, size.y);
  hall.Add(left, LeftOf(room));
  // This lining has no solids of its own; the shop's left wall, which holds the same doorway,
  // brings them.
  hall.Add(LinedWall(size.y, StorageLining(), Mirrored({StorageDoorway()}, room.max.y)), RightOf(room));
  hall.Add(LinedWall(size.x, StorageLining(), Mirrored({Doorway(plan::kStorageStreetDoor)}, room.max.x)),
           FrontOf(room));
  hall.Add(StorageBackWall(room.max.y));
  return hall;
}

Scenery ShopPartition(int section) {
  const Rect& area = plan::kShopSections[section];
  const Rect before = plan::ShopFloor(section);
  // A section that starts beyond z = 0 lies behind the shop and is closed off by a back wall.
  // Otherwise it lies to the right, along the street front, and its windows need boards as well.
  if (area.min.y > 0) return ShopBackWall({{0, 0}, {area.max.x, before.max.y}}, section - 1);
  Scenery partition = ShopRightWall({{0, 0}, {before.max.x, area.max.y}}, section + 1);
  for (const Rect& window : ShopOpenings()) {
    if (window.min.x > area.min.x && window.max.x < area.max.x) BoardUp(partition, window, section * 2);
  }
  return partition;
}

Scenery StoragePartition(int section) { return StorageBackWall(plan::kStorageSections[section].min.y); }

Scenery HangingSigns(int section) {
  constexpr float kHeight = 2.85f;
  constexpr float kWidth = 1.7f;
  Scenery face;
  face.Framed(prints::Slogan(section + 3), {0, kHeight, 0}, kWidth, kGreen);
  // One rod on one side is enough, because the copy turned by 180 degrees brings the other.
  face.Plain().Bar({kWidth * 0.4f, kHeight, 0}, {kWidth * 0.4f, kCeilingHeight, 0}, 0.012f, kDarkSteel);
  const Rect& area = plan::kShopSections[section];
  const Vec3 place = plan::OnGround(area.Centre() + Vec2(0, 0.5f));
  Scenery signs;
  signs.Add(face, {place, 0});
  signs.Add(face, {place, 180});
  return signs;
}

std::vector<Vec3> FittingPlaces(Rect floor) {
  constexpr float kSpacing = 3.9f;
  // Rounds to the nearest number of fittings, but at least one each way. A floor of 8 by 6 gives 2
  // by 2, and the half steps below put them at 2 and 6 along X and 1.5 and 4.5 along Z.
  const Vec2i count(glm::max(glm::round(floor.Size() / kSpacing), Vec2(1)));
  std::vector<Vec3> places;
  for (int row = 0; row < count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      places.push_back(
          plan::OnGround(floor.min + floor.Size() * (Vec2(column, row) + 0.5f) / Vec2(count), kCeilingHeight));
    }
  }
  return places;
}

}  // namespace aisle::art
