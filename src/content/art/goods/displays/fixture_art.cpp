/*
 * Builds the store's fixtures as meshes from simple shapes, in metres, working outwards from the
 * room that one slot must hold. MakeFixture asks the cache, which falls back on Make; that takes
 * the slot's room from the measures, widens it and hands it with the counts of columns and levels
 * to one of five builders. A builder first derives the outer size, then adds pieces to local
 * Shapes while it records the slots, and at the end finishes the meshes and lists the solids.
 * Drawn boards, slots and solids rest on the same local figures, so a changed dimension must reach
 * all three.
 */
#include "content/art/goods/displays/fixture_art.h"

#include "content/art/goods/measures.h"
#include "content/art/kit/cache.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shape.h"

namespace aisle::art {
namespace {

using namespace palette;

// Named dimensions, in metres.
constexpr float kSide = 0.025f;  ///< The end panels of a shelf.
constexpr float kBackPanel = 0.025f;
constexpr float kBoard = 0.025f;      ///< A shelf's board.
constexpr float kRailHeight = 0.05f;  ///< The price rail on a board's front edge.
constexpr float kRailDepth = 0.015f;
// Goes once into a cell's width, so half of it, 0.01, lies on either side of the centred slot. In
// the depth of a shelf or fridge it lies wholly behind the room.
constexpr float kClearance = 0.02f;  ///< Free room beside a slot's units, so that nothing scrapes.
// Has to cover the part of a price rail that hangs below its board. On a shelf the rail's lower
// edge is 0.063 under the slot's floor and the room below ends 0.025 + 0.045 = 0.07 under it,
// which leaves 0.007.
constexpr float kHeadroom = 0.045f;  ///< Above a slot's room, below the next board.
constexpr float kFrontLip = 0.04f;   ///< From the front edge to a slot's room.
// Puts a label's anchor ahead of the rail's green face and still 0.003 ahead of the cream edge.
// Surfaces that share a plane would flicker.
constexpr float kRailInFront = 0.004f;

constexpr Color kShelfShade = Color::Hex(0xE4E1D8);
constexpr Color kInterior = Color::Hex(0xD9EDE4);
constexpr Color kFreezerInside = Color::Hex(0xE7F3FA);
constexpr Color kRackBeam = Color::Hex(0xE8762A);
constexpr Color kRackDeck = Color::Hex(0x9DA7AC);

/// Columns by levels of equal slots, filled from the bottom left.
struct Grid {
  int columns = 1;
  int levels = 1;
  Vec3 room{};
};

/// A rail with the store's green face and a cream edge along its top.
void PriceRail(Shape& shape, Vec3 centre, float width) {
  shape.Box({width, kRailHeight, kRailDepth}, kGreen).Move(centre);
  // Ends flush with the rail's top and is 0.002 deeper than the rail, so it stands 0.001 proud of
  // the green face instead of sharing its plane.
  shape.Box({width, 0.006f, kRailDepth + 0.002f}, kCream).Move(centre + Vec3(0, kRailHeight / 2 - 0.003f, 0));
}

/// The sign band over a fixture, in front at the top.
void Header(Shape& shape, float width, float top, float front) {
  // The band fills the 0.16 above top, which is why the callers add 0.16 to their size. Its face
  // lies at front and its body reaches 0.05 back from there.
  shape.Chamfered({width, 0.16f, 0.05f}, 0.012f, kGreen).Move({0, top + 0.08f, front + 0.025f});
  shape.Box({width - 0.1f, 0.012f, 0.052f}, kCream).Move({0, top + 0.045f, front + 0.025f});
  shape.Box({0.1f, 0.1f, 0.052f}, kOrange).Move({-width / 2 + 0.12f, top + 0.09f, front + 0.025f});
}

/// An upright shelf: end panels, a back, a kick plate, boards with price rails, and a header.
Fixture Shelf(Grid grid) {
  const float cell = grid.room.x + kClearance;
  // Neighbouring columns share a panel, so n columns need n + 1 of them. With a room 0.58 wide and
  // two columns, cell is 0.6 and width 1.2 + 0.025 + 0.05 = 1.275.
  const float width = grid.columns * cell + (grid.columns - 1) * kSide + 2 * kSide;
  const float depth = grid.room.z + kFrontLip + kBackPanel + kClearance;
  const float kick = 0.12f;
  // From one board's upper face to the next. A room 0.33 high gives 0.4, so four levels have their
  // floors at 0.145, 0.545, 0.945 and 1.345; height is then 1.775, of which the last 0.03 is the
  // top board.
  const float pitch = grid.room.y + kHeadroom + kBoard;
  const float height = kick + kBoard + grid.levels * pitch + 0.03f;
  const float front = -depth / 2;

  Fixture fixture;
  fixture.size = {width, height + 0.16f, depth};
  Shape shape;
  shape.Block({-width / 2 + kSide, 0, front + 0.03f}, {width / 2 - kSide, kick, depth / 2}, kDeepGreen);
  for (float x : {-width / 2 + kSide / 2, width / 2 - kSide / 2}) {
    shape.Chamfered({kSide, height, depth}, 0.008f, kWarmWhite).Move({x, height / 2, 0});
  }
  shape.Box({width - 2 * kSide, height - kick, kBackPanel}, kShelfShade, kFrontSide)
      .Move({0, kick + (height - kick) / 2, depth / 2 - kBackPanel / 2});
  shape.Box({width - 2 * kSide, 0.03f, depth}, kWarmWhite).Move({0, height - 0.015f, 0});
  for (int c = 1; c < grid.columns; ++c) {
    // The middle of the gap to the left of column c. With two columns of 0.6 it is -0.6375 + 0.025
    // + 0.6 + 0.0125 = 0.
    const float x = -width / 2 + kSide + c * cell + (c - 0.5f) * kSide;
    shape.Box({kSide * 0.6f, height - kick, depth - kBackPanel - 0.02f}, kSteel)
        .Move({x, kick + (height - kick) / 2, 0.01f});
  }
  // Levels run outside and columns inside, which fixes a slot's index as level * columns + c: with
  // two columns, slot 5 is column 1 of level 2. Swapping the loops would renumber the slots.
  for (int level = 0; level < grid.levels; ++level) {
    const float floor = kick + kBoard + level * pitch;
    shape.Box({width - 2 * kSide, kBoard, depth - kBackPanel}, kEnamel).Move({0, floor - kBoard / 2, -kBackPanel / 2});
    PriceRail(shape, {0, floor - kBoard - kRailHeight / 2 + 0.012f, front - kRailDepth / 2}, width - 2 * kSide);
    for (int c = 0; c < grid.columns; ++c) {
      const float x = -width / 2 + kSide + cell / 2 + c * (cell + kSide);
      fixture.slots.push_back(
          {.floor = {x, floor, front + kFrontLip + grid.room.z / 2},
           .room = grid.room,
           .rail = {x, floor - kBoard - kRailHeight / 2 + 0.012f, front - kRailDepth - kRailInFront},
           .railWidth = cell});
    }
  }
  Header(shape, width, height, front + 0.02f);
  // 0.001 in front of the band's face. Moved 0.06 to the right and 0.4 narrower than the fixture,
  // the words start 0.26 from the left edge, clear of the orange square, which ends at 0.17.
  fixture.sign = {0.06f, height + 0.085f, front + 0.019f};
  fixture.signWidth = width - 0.4f;
  shape.All().Shade(0.8f, 1);
  fixture.body = shape.Finish();
  // A single box up to the header's top. It starts 0.06 behind the front edge, so the price rails
  // and the lips of the boards stay outside it.
  fixture.solids = {{{-width / 2, 0, front + 0.06f}, {width / 2, height + 0.16f, depth / 2}}};
  fixture.back = {width - 2 * kSide, height - kick};
  return fixture;
}

/// An upright fridge: a cabinet lit from inside, wire shelves, and a glass door for each column.
Fixture Fridge(Grid grid) {
  constexpr float kWall = 0.05f;
  // The door's frame takes up 0.005 to 0.035 behind the front, and the green faces of the price
  // rails lie at 0.055, so this depth keeps the rails behind the closed doors.
  constexpr float kDoorGap = 0.07f;
  const float cell = grid.room.x + kClearance;
  const float mullion = 0.05f;
  const float width = grid.columns * cell + (grid.columns - 1) * mullion + 2 * kWall;
  const float depth = grid.room.z + kWall + kDoorGap + kFrontLip + kClearance;
  const float kick = 0.16f;
  const float pitch = grid.room.y + kHeadroom + 0.012f;
  const float inside = kick + kWall;
  // The 0.08 above the last level holds the strip light, and kWall is the ceiling. With a pitch of
  // 0.3 and five levels: 0.21 + 1.5 + 0.08 + 0.05 = 1.84.
  const float height = inside + grid.levels * pitch + 0.08f + kWall;
  const float front = -depth / 2;
  const float doorPlane = front + 0.02f;

  Fixture fixture;
  fixture.size = {width, height + 0.16f, depth};
  Shape shape, glow, glass;
  shape.Block({-width / 2, 0, front + 0.02f}, {width / 2, kick, depth / 2}, kRubber);
  shape.Box({width - 0.1f, 0.05f, 0.01f}, kDarkSteel).Move({0, kick / 2, front + 0.015f});
  for (float x : {-width / 2 + kWall / 2, width / 2 - kWall / 2}) {
    shape.Chamfered({kWall, height - kick, depth}, 0.01f, kEnamel).Move({x, kick + (height - kick) / 2, 0});
  }
  shape.Box({width, kWall, depth}, kEnamel).Move({0, height - kWall / 2, 0});
  shape.Box({width, kWall, depth}, kEnamel).Move({0, kick + kWall / 2, 0});
  shape.Box({width, height - kick, kWall}, kEnamel).Move({0, kick + (height - kick) / 2, depth / 2 - kWall / 2});
  // The lit inside: its back and its ceiling, with a strip light behind the header.
  glow.Box({width - 2 * kWall, height - inside - kWall, 0.01f}, kInterior, kFrontSide)
      .Move({0, inside + (height - inside - kWall) / 2, depth / 2 - kWall - 0.006f});
  glow.Box({width - 2 * kWall - 0.06f, 0.02f, 0.03f}, kWhite).Move({0, height - kWall - 0.02f, doorPlane + 0.06f});
  for (int c = 1; c < grid.columns; ++c) {
    const float x = -width / 2 + kWall + c * cell + (c - 0.5f) * mullion;
    shape.Box({mullion, height - inside - kWall, 0.04f}, kDarkSteel)
        .Move({x, inside + (height - inside - kWall) / 2, doorPlane});
  }
  for (int level = 0; level < grid.levels; ++level) {
    const float floor = inside + 0.012f + level * pitch;
    // The lowest level has the cabinet's own floor beneath it, so wire shelves start at level 1.
    if (level > 0) {
      shape.Box({width - 2 * kWall, 0.012f, depth - kWall - kDoorGap}, kSteel)
          .Move({0, floor - 0.006f, front + kDoorGap + (depth - kWall - kDoorGap) / 2});
    }
    for (int c = 0; c < grid.columns; ++c) {
      const float x = -width / 2 + kWall + cell / 2 + c * (cell + mullion);
      const float railY = floor - 0.012f - kRailHeight / 2 + 0.01f;
      PriceRail(shape, {x, railY, front + kDoorGap - kRailDepth / 2}, cell);
      fixture.slots.push_back({.floor = {x, floor, front + kDoorGap + kFrontLip + grid.room.z / 2},
                               .room = grid.room,
                               // Labels and tags sit on the door's frame, in front of the glass, in line with the rail.
                               .rail = {x, railY, doorPlane - 0.025f},
                               .railWidth = cell});
    }
  }
  // Doors: a frame round each column, glass in it, and a handle.
  for (int c = 0; c < grid.columns; ++c) {
    const float x = -width / 2 + kWall + cell / 2 + c * (cell + mullion);
    const float doorHeight = height - inside - kWall;
    const float y = inside + doorHeight / 2;
    shape.Box({cell, 0.04f, 0.03f}, kDarkSteel).Move({x, inside + 0.02f, doorPlane});
    shape.Box({cell, 0.04f, 0.03f}, kDarkSteel).Move({x, height - kWall - 0.02f, doorPlane});
    for (float edge : {-1.f, 1.f})
      shape.Box({0.03f, doorHeight, 0.03f}, kDarkSteel).Move({x + edge * (cell / 2 - 0.015f), y, doorPlane});
    // A pull bar along the top of the door, clear of the labels and tags on the rails.
    shape.Box({cell * 0.5f, 0.022f, 0.03f}, kSteel).Move({x, height - kWall - 0.07f, doorPlane - 0.035f});
    // Fills what the frame leaves open: two uprights of 0.03 account for the 0.06, two crosspieces
    // of 0.04 for the 0.08. The thin edges lie against the frame and get no faces.
    glass.Box({cell - 0.06f, doorHeight - 0.08f, 0.006f}, kWhite, kFrontSide | kBackSide).Move({x, y, doorPlane});
  }
  Header(shape, width, height, front + 0.02f);
  fixture.sign = {0.06f, height + 0.085f, front + 0.019f};
  fixture.signWidth = width - 0.4f;
  shape.All().Shade(0.85f, 1);
  fixture.body = shape.Finish();
  fixture.glow = glow.Finish();
  fixture.glass = glass.Finish();
  fixture.solids = {{{-width / 2, 0, doorPlane + 0.02f}, {width / 2, height + 0.16f, depth / 2}}};
  fixture.back = {width - 2 * kWall, height - kick};
  return fixture;
}

/// A chest freezer: bins side by side under sliding glass lids, a bumper all round, lit from inside.
Fixture ChestFreezer(int bins, Vec3 room) {
  constexpr float kWall = 0.07f;
  const float cell = room.x + kClearance;
  const float divider = 0.03f;
  const float width = bins * cell + (bins - 1) * divider + 2 * kWall;
  const float depth = room.z + 2 * kWall + kClearance;
  const float base = 0.36f;  ///< The bins' floors.
  const float rim = base + room.y + 0.05f;
  const float front = -depth / 2;

  Fixture fixture;
  fixture.size = {width, rim + 0.03f, depth};
  Shape shape, glow, glass;
  shape.Block({-width / 2 + 0.02f, 0, front + 0.02f}, {width / 2 - 0.02f, 0.1f, depth / 2 - 0.02f}, kRubber);
  // An open carcass: four walls on a floor, so that the bins show through the lids.
  const float wallHeight = rim - 0.1f;
  // Walls run from the plinth's top at 0.1 to the rim. With a room 0.29 high, rim is 0.7,
  // wallHeight 0.6 and this 0.4.
  const float wallMiddle = 0.1f + wallHeight / 2;
  shape.Chamfered({width, wallHeight, kWall}, 0.015f, kEnamel).Move({0, wallMiddle, front + kWall / 2});
  shape.Chamfered({width, wallHeight, kWall}, 0.015f, kEnamel).Move({0, wallMiddle, depth / 2 - kWall / 2});
  for (float x : {-width / 2 + kWall / 2, width / 2 - kWall / 2}) {
    shape.Chamfered({kWall, wallHeight, depth - 2 * kWall}, 0.01f, kEnamel).Move({x, wallMiddle, 0});
  }
  shape.Box({width - 2 * kWall, base - 0.1f, depth - 2 * kWall}, kEnamel, kTopSide)
      .Move({0, 0.1f + (base - 0.1f) / 2, 0});
  shape.Box({width + 0.02f, 0.06f, depth + 0.02f}, kDeepGreen, kAllSides & ~kTopSide & ~kBottomSide)
      .Move({0, 0.26f, 0});
  for (float z : {front + 0.015f, depth / 2 - 0.015f})
    shape.Box({width, 0.03f, 0.03f}, kSteel).Move({0, rim + 0.015f, z});
  for (float x : {-width / 2 + 0.015f, width / 2 - 0.015f}) {
    shape.Box({0.03f, 0.03f, depth}, kSteel).Move({x, rim + 0.015f, 0});
  }
  // The bins are drawn as the inside, which shows through the lids; the carcass hides nothing that can be seen.
  for (int b = 0; b < bins; ++b) {
    const float x = -width / 2 + kWall + cell / 2 + b * (cell + divider);
    // Flip turns the faces inwards, so that a look down through the lid meets the bin's walls and
    // floor. That floor is 0.002 above the carcass's, and the slot's floor another 0.001 higher,
    // so no two of them share a plane.
    glow.Box({cell, room.y + 0.05f, room.z + kClearance}, kFreezerInside, kAllSides & ~kTopSide)
        .Flip()
        .Move({x, base + (room.y + 0.05f) / 2 + 0.002f, 0});
    const float railY = rim - 0.07f;
    PriceRail(shape, {x, railY, front - kRailDepth / 2}, cell);
    fixture.slots.push_back({.floor = {x, base + 0.003f, 0},
                             .room = room,
                             .rail = {x, railY, front - kRailDepth - kRailInFront},
                             .railWidth = cell});
    // The two lids overlap in the middle of the bin. In a cell of 0.5 each is 0.26 wide and
    // centred 0.11 off the middle, so they share 0.04; the second lies 0.01 higher, which leaves
    // 0.004 between the panes.
    glass.Box({cell * 0.52f, 0.006f, depth - 0.04f}, kWhite, kTopSide | kBottomSide)
        .Move({x - cell * 0.22f, rim + 0.035f, 0});
    glass.Box({cell * 0.52f, 0.006f, depth - 0.04f}, kWhite, kTopSide | kBottomSide)
        .Move({x + cell * 0.22f, rim + 0.045f, 0});
  }
  for (int b = 1; b < bins; ++b) {
    const float x = -width / 2 + kWall + b * cell + (b - 0.5f) * divider;
    shape.Box({divider, 0.04f, depth}, kSteel).Move({x, rim + 0.02f, 0});
  }
  shape.All().Shade(0.8f, 1);
  fixture.body = shape.Finish();
  fixture.glow = glow.Finish();
  fixture.glass = glass.Finish();
  // A low block up to the bins' floors, then four walls up to the rim. One box of full height
  // would fill the bins, which stay open above base here.
  fixture.solids = {{{-width / 2, 0, front + 0.04f}, {width / 2, base, depth / 2}},
                    {{-width / 2, 0, front + 0.04f}, {width / 2, rim, front + kWall}},
                    {{-width / 2, 0, depth / 2 - kWall}, {width / 2, rim, depth / 2}},
                    {{-width / 2, 0, front}, {-width / 2 + kWall, rim, depth / 2}},
                    {{width / 2 - kWall, 0, front}, {width / 2, rim, depth / 2}}};
  return fixture;
}

/// A wooden stand of crates in two tiers, the back tier higher, for loose produce.
Fixture ProduceCrate(int columns, Vec3 room) {
  constexpr float kSlat = 0.02f;
  const float cell = room.x + 2 * kSlat + kClearance;
  const float width = columns * cell + 0.08f;
  const float crateDepth = room.z + 2 * kSlat + kClearance;
  const float depth = 2 * crateDepth + 0.1f;
  const float front = -depth / 2;
  // The height of the crates' floors, front tier first. Steps, slots, sign and solids are all
  // derived from these two.
  const float lows[] = {0.38f, 0.68f};

  Fixture fixture;
  fixture.size = {width, lows[1] + room.y + 0.1f, depth};
  Shape shape;
  // The stand: a plinth, two steps and end posts.
  shape.Block({-width / 2, 0, front + 0.02f}, {width / 2, 0.08f, depth / 2}, kDarkWood);
  shape.Block({-width / 2 + 0.02f, 0.08f, front + 0.03f}, {width / 2 - 0.02f, lows[0] - 0.01f, depth / 2}, kWood)
      .Shade(0.7f, 0.95f);
  shape
      .Block({-width / 2 + 0.02f, lows[0] - 0.01f, front + 0.05f + crateDepth},
             {width / 2 - 0.02f, lows[1] - 0.01f, depth / 2}, kWood)
      .Shade(0.75f, 0.95f);
  for (float x : {-width / 2 + 0.02f, width / 2 - 0.02f}) {
    shape.Box({0.04f, lows[1] + room.y + 0.1f, 0.04f}, kDarkWood)
        .Move({x, (lows[1] + room.y + 0.1f) / 2, depth / 2 - 0.02f});
  }
  for (int tier = 0; tier < 2; ++tier) {
    // The front tier comes first, so slots 0 to columns - 1 are the lower ones. With a crateDepth
    // of 0.4 the tiers lie at -0.2 and 0.2, and 0.05 stays free at the back for the end posts.
    const float z = front + 0.05f + crateDepth / 2 + tier * crateDepth;
    const float low = lows[tier];
    for (int c = 0; c < columns; ++c) {
      const float x = -width / 2 + 0.04f + cell / 2 + c * cell;
      const float wallHeight = room.y * 0.45f;
      // The board's upper face is the slot's floor. It is thicker than the 0.01 by which the step
      // stops short, so it sinks into the step and leaves no gap.
      shape.Box({cell - 0.01f, kSlat, crateDepth - 0.01f}, kWood).Move({x, low - kSlat / 2, z});
      for (int s = 0; s < 2; ++s) {
        // Two slats with centres at a quarter and three quarters of the wall, each 0.4 of it high:
        // they cover 0.05 to 0.45 and 0.55 to 0.95, with an open strip between.
        const float y = low + wallHeight * (0.25f + 0.5f * s);
        shape.Box({cell - 0.01f, wallHeight * 0.4f, kSlat}, kWood).Move({x, y, z - crateDepth / 2 + kSlat / 2});
        shape.Box({cell - 0.01f, wallHeight * 0.4f, kSlat}, kWood).Move({x, y, z + crateDepth / 2 - kSlat / 2});
        shape.Box({kSlat, wallHeight * 0.4f, crateDepth - 0.01f}, kWood)
            .Move({x - cell / 2 + kSlat / 2 + 0.005f, y, z});
        shape.Box({kSlat, wallHeight * 0.4f, crateDepth - 0.01f}, kWood)
            .Move({x + cell / 2 - kSlat / 2 - 0.005f, y, z});
      }
      // Crates have no price rail, so the label's anchor is level with the middle of the upper
      // front slat, 0.014 before its face.
      const Vec3 rail{x, low + wallHeight * 0.75f, z - crateDepth / 2 - kRailInFront - 0.01f};
      fixture.slots.push_back({.floor = {x, low, z}, .room = room, .rail = rail, .railWidth = cell});
    }
  }
  shape.Chamfered({width, 0.14f, 0.04f}, 0.01f, kGreen).Move({0, lows[1] + room.y + 0.05f, depth / 2 - 0.02f});
  fixture.sign = {0, lows[1] + room.y + 0.05f, depth / 2 - 0.041f};
  fixture.signWidth = width - 0.2f;
  shape.All().Shade(0.85f, 1);
  fixture.body = shape.Finish();
  // The boxes follow the two steps, so the space above the front crates stays open up to the back
  // tier.
  fixture.solids = {{{-width / 2, 0, front + 0.05f}, {width / 2, lows[0] - 0.01f, depth / 2}},
                    {{-width / 2, 0, front + 0.05f + crateDepth}, {width / 2, lows[1] - 0.01f, depth / 2}}};
  return fixture;
}

/// A steel storage rack: orange beams on uprights, galvanised decks, for closed boxes.
Fixture Rack(Grid grid) {
  constexpr float kUpright = 0.06f;
  constexpr float kBeam = 0.07f;
  const float cell = grid.room.x + kClearance;
  const float width = grid.columns * cell + (grid.columns + 1) * kUpright;
  const float depth = grid.room.z + kClearance + 0.04f;
  // Deck and beam reach 0.09 below a floor, and the pitch leaves 0.11 above the room, so 0.02
  // stays free over the boxes.
  const float pitch = grid.room.y + kBeam + 0.04f;
  const float firstDeck = 0.12f;
  // No beam lies over the top level, hence levels - 1 pitches plus one bare room. For a room 0.39
  // high and three levels: 0.12 + 1.0 + 0.39 + 0.12 = 1.63.
  const float height = firstDeck + (grid.levels - 1) * pitch + grid.room.y + 0.12f;
  const float front = -depth / 2;

  Fixture fixture;
  fixture.rack = true;
  fixture.size = {width, height, depth};
  Shape shape;
  // Up to and including columns, since a row of n bays needs n + 1 uprights.
  for (int u = 0; u <= grid.columns; ++u) {
    const float x = -width / 2 + kUpright / 2 + u * (cell + kUpright);
    for (float z : {front + kUpright / 2, depth / 2 - kUpright / 2}) {
      shape.Box({kUpright, height, kUpright}, kDeepGreen).Move({x, height / 2, z});
      shape.Box({kUpright + 0.04f, 0.012f, kUpright + 0.04f}, kDarkSteel).Move({x, 0.006f, z});
    }
    for (int brace = 0; brace < grid.levels; ++brace) {
      // Each brace climbs 0.8 of a pitch from the front upright to the rear one, which keeps the
      // topmost below the uprights' ends.
      shape.Bar({x, firstDeck + brace * pitch, front + kUpright},
                {x, firstDeck + (brace + 0.8f) * pitch, depth / 2 - kUpright}, 0.02f, kSteel);
    }
  }
  for (int level = 0; level < grid.levels; ++level) {
    const float floor = firstDeck + level * pitch;
    for (int c = 0; c < grid.columns; ++c) {
      const float x = -width / 2 + kUpright + cell / 2 + c * (cell + kUpright);
      shape.Box({cell, 0.02f, depth - 0.02f}, kRackDeck).Move({x, floor - 0.01f, 0});
      for (float z : {front + 0.025f, depth / 2 - 0.025f}) {
        shape.Box({cell, kBeam, 0.05f}, kRackBeam).Move({x, floor - 0.02f - kBeam / 2, z});
      }
      fixture.slots.push_back({.floor = {x, floor, front + 0.02f + kClearance / 2 + grid.room.z / 2},
                               .room = grid.room,
                               .rail = {x, floor - kBeam / 2, front - kRailInFront},
                               .railWidth = cell});
    }
  }
  shape.All().Shade(0.85f, 1);
  fixture.body = shape.Finish();
  // Uprights, decks and the block under the lowest deck are separate solids, so the bays between
  // them stay open. The decks start 0.06 back, behind the front uprights.
  for (int u = 0; u <= grid.columns; ++u) {
    const float x = -width / 2 + u * (cell + kUpright);
    fixture.solids.push_back({{x, 0, front}, {x + kUpright, height, depth / 2}});
  }
  for (int level = 0; level < grid.levels; ++level) {
    const float floor = firstDeck + level * pitch;
    fixture.solids.push_back({{-width / 2, floor - kBeam, front + 0.06f}, {width / 2, floor, depth / 2}});
  }
  fixture.solids.push_back({{-width / 2, 0, front + 0.06f}, {width / 2, firstDeck, depth / 2}});
  return fixture;
}

Vec3 Roomier(Vec3 room) { return room + Vec3(0.02f, 0.03f, 0.02f); }

// The grids read columns, then levels: WallShelf gets 2 * 4 = 8 slots, LargeFridge 10. Racks skip
// Roomier and take 0.02 more on each axis.
Fixture Make(FixtureModel model) {
  const Vec3 shelf = Roomier(measures::SlotRoom(DisplayType::SHELF));
  const Vec3 fridge = Roomier(measures::SlotRoom(DisplayType::FRIDGE));
  switch (model) {
    case FixtureModel::WallShelf:
      return Shelf({2, 4, shelf});
    case FixtureModel::CompactShelf:
      return Shelf({1, 5, shelf});
    case FixtureModel::WideShelf:
      return Shelf({3, 4, shelf});
    case FixtureModel::SmallFridge:
      return Fridge({1, 5, fridge});
    case FixtureModel::LargeFridge:
      return Fridge({2, 5, fridge});
    case FixtureModel::ChestFreezer:
      return ChestFreezer(3, Roomier(measures::SlotRoom(DisplayType::FREEZER)));
    case FixtureModel::ProduceCrate:
      return ProduceCrate(2, Roomier(measures::SlotRoom(DisplayType::CRATE)));
    case FixtureModel::SmallRack:
      return Rack({1, 3, measures::kRackSlotRoom + Vec3(0.02f)});
    case FixtureModel::LargeRack:
      return Rack({2, 3, measures::kRackSlotRoom + Vec3(0.02f)});
  }
  // Reached only by a value outside the enum, which yields a fixture with no slots and no solids.
  return {};
}

}  // namespace

// The key is made of the enumerator's number, so LargeFridge is kept as "fixture 4". The lambda
// holds its own copy of the model.
const Fixture& MakeFixture(FixtureModel model) {
  return Cached(Concat("fixture ", static_cast<int>(model)), [model] { return Make(model); });
}

}  // namespace aisle::art
