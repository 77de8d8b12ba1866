/*
 * Builds the houses that line the street, the archway houses that close its ends, and simple
 * towers. Each is modelled with its front at z = 0 facing -Z and its depth along +Z, so whatever
 * has a lower z lies nearer the street. Flat details are stacked by small steps in z, which keeps
 * surfaces from flickering through each other. The three public functions each start a Scenery and
 * let the helpers add to its plain shape; the two kinds of house also add a solid.
 */
#include "content/art/street/houses.h"

#include "content/art/kit/painter.h"
#include "content/art/kit/palette.h"
#include "content/art/street/neighbours.h"

namespace aisle::art {
namespace {

using namespace palette;

constexpr float kGroundStorey = 3.9f;
constexpr float kStorey = 2.8f;
constexpr float kHouseDepth = 11.4f;
constexpr Color kPane = Color::Hex(0x9CC4DA);
constexpr Color kRoofTiles = Color::Hex(0xB85F48);
constexpr Color kStone = Color::Hex(0xD8CFBD);

void AddWindow(Shape& shape, Vec2 centre, std::optional<Color> shutters) {
  const Vec2 half(0.48f, 0.72f);
  // One sheet behind the window serves as both shutters: it reaches 0.89 m to each side and the
  // frame hides the inner 0.56 m.
  if (shutters) Sheet(shape, {centre - half * Vec2(1.85f, 1), centre + half * Vec2(1.85f, 1)}, -0.02f, *shutters);
  shape.Block({centre - half - 0.08f, -0.05f}, {centre + half + 0.08f, 0}, kCream, kOffWall & ~kTopSide);
  for (const float side : {-1.f, 1.f}) {
    // Two panes with 5 cm between them, where the frame behind shows as the middle bar.
    shape.Panel({half.x - 0.025f, 2 * half.y}, kPane)
        .Shade(0.62f, 1.05f)
        .Move({centre.x + side * (half.x + 0.025f) / 2, centre.y, -0.07f});
  }
  shape.Box({2 * half.x + 0.3f, 0.08f, 0.16f}, kStone, kOffWall).Move({centre.x, centre.y - half.y - 0.1f, -0.08f});
}

void AddWindowRows(Shape& shape, float width, FloatRange height, std::optional<Color> shutters) {
  // Rounded down, then spread evenly: a width of 8 m gives three columns, at -2.67, 0 and 2.67.
  // Below 2.2 m there are none.
  const int columns = static_cast<int>(width / 2.2f);
  // The range's end decides the number of rows. With two upper storeys it runs from 3.9 to 8.8,
  // giving rows at 5.4 and 8.2; the next, at 11, is past it.
  for (float y = height.min + 1.5f; y < height.max; y += kStorey) {
    for (int column = 0; column < columns; ++column) {
      AddWindow(shape, {width * ((static_cast<float>(column) + 0.5f) / static_cast<float>(columns) - 0.5f), y},
                shutters);
    }
  }
}

void AddLedge(Shape& shape, float width, float height, float depth) {
  shape.Block({-width / 2, height - 0.1f, -depth}, {width / 2, height + 0.1f, 0}, kCream, kOffWall);
}

void AddRoof(Shape& shape, const Neighbour& house, float width, float eaves) {
  if (!house.gabled) {
    AddLedge(shape, width, eaves - 0.2f, 0.15f);
    shape.Block({-width / 2 - 0.05f, eaves - 0.1f, -0.35f}, {width / 2 + 0.05f, eaves + 0.15f, kHouseDepth},
                house.paint);
    return;
  }
  const float rise = width * 0.33f;
  shape.Prism({{-width / 2, 0}, {width / 2, 0}, {0, rise}}, kHouseDepth, house.wall).Move({0, eaves, kHouseDepth / 2});
  // The tiles overhang the walls by 0.1 m at the sides, 0.4 m in front and 0.2 m behind. Their
  // underside dips just below the gable's edge, so no gap shows between wall and roof.
  const float reach = width / 2 + 0.1f;
  shape
      .Prism({{-reach, -0.1f}, {0, rise - 0.02f}, {reach, -0.1f}, {reach, 0.2f}, {0, rise + 0.3f}, {-reach, 0.2f}},
             kHouseDepth + 0.6f, kRoofTiles)
      .Move({0, eaves, kHouseDepth / 2 - 0.1f});
  shape.Cylinder(0.42f, 0.05f, kCream, 10).Turn({-90, 0, 0}).Move({0, eaves + rise * 0.35f, 0});
  // Smaller but thicker than the cream disc, so the glass stands in front and leaves a rim of 10
  // cm.
  shape.Cylinder(0.32f, 0.08f, kPane, 10).Turn({-90, 0, 0}).Move({0, eaves + rise * 0.35f, 0});
  // The chimney runs through the roof: on a house 8 m wide it starts just above the eaves and ends
  // about 0.2 m above the ridge.
  shape.Box({0.6f, rise + 0.5f, 0.6f}, kRoofTiles.Shaded(0.85f), kOffGround)
      .Move({width * 0.28f, eaves + rise * 0.6f, 2});
}

void AddShop(Scenery& house, int index, float width) {
  constexpr float kPanelling = -0.08f;
  const Neighbour& shop = kNeighbours[index];
  const float half = width / 2 - 0.3f;
  Shape& shape = house.Plain();
  shape.Block({-half, 0, kPanelling}, {half, kGroundStorey - 0.1f, 0}, shop.paint, kOffWall).Shade(0.85f);
  house.Framed(prints::NeighbourName(index), {0, 3.3f, kPanelling}, 3.2f, shop.paint.Shaded(0.7f));
  for (const float side : {-1.f, 1.f}) {
    // Midway between the door and the end of the panelling: at a width of 8 m, 2.175 m from the
    // centre.
    const float x = side * (half + 0.65f) / 2;
    house.Framed(prints::NeighbourWindow(index), {x, 1.6f, kPanelling}, 1.9f, kCream);
    shape.Box({1.9f, 0.32f, 0.03f}, shop.paint.Shaded(0.75f), kOffWall).Move({x, 0.36f, kPanelling - 0.015f});
    if (shop.awning) Awning(shape, {x - 1.1f, x + 1.1f}, 2.88f, shop.paint);
  }
  // From here the frame, the door, its glass and the handle each stand a little further out than
  // the last.
  shape.Block({-0.6f, 0, kPanelling - 0.03f}, {0.6f, 2.4f, kPanelling}, kCream, kOffWall);
  Sheet(shape, {{-0.52f, 0}, {0.52f, 2.32f}}, kPanelling - 0.045f, shop.paint.Shaded(0.7f));
  Sheet(shape, {{-0.38f, 1}, {0.38f, 2.15f}}, kPanelling - 0.06f, kPane).Shade(0.6f);
  shape.Box({0.04f, 0.25f, 0.05f}, kTape, kOffWall).Move({0.45f, 1.05f, kPanelling - 0.07f});
}

/// Half an ellipse on upright jambs, from its left foot to its right.
std::vector<Vec2> ArchOutline(float centre, float halfWidth, float height) {
  constexpr int kSteps = 10;
  constexpr float kSpring = 2.6f;
  // The feet go down to the road, which is lower than the pavement. `height` has to exceed
  // kSpring, or the curve would bend downwards.
  std::vector<Vec2> outline{{centre - halfWidth, plan::kRoadHeight}};
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = kPi * static_cast<float>(step) / kSteps;
    outline.emplace_back(centre - halfWidth * std::cos(angle), kSpring + (height - kSpring) * std::sin(angle));
  }
  outline.emplace_back(centre + halfWidth, plan::kRoadHeight);
  return outline;
}

/// The vault and the road under it, which fade to black.
void AddTunnel(Shape& shape, const std::vector<Vec2>& arch) {
  constexpr float kLightReach = 6;
  const Vec2 middle((arch.front().x + arch.back().x) / 2, 2);
  for (size_t i = 0; i < arch.size(); ++i) {
    const Vec2 a = arch[i];
    // After the last point comes the first again; that pair joins the two feet and makes the road,
    // hence its own colour.
    const Vec2 b = arch[(i + 1) % arch.size()];
    const Color mouth = i + 1 < arch.size() ? kStone.Shaded(0.6f) : Color::Hex(0x5B6168);
    // Colours blend between vertices, so the faces are split at 6 m to let the whole fade happen
    // in the near stretch.
    for (const FloatRange depth : {FloatRange{0, kLightReach}, {kLightReach, plan::kArchwayDepth}}) {
      // The direction towards the middle turns each face inwards, to be seen from inside the
      // tunnel.
      shape.Face({{a, depth.min}, {b, depth.min}, {b, depth.max}, {a, depth.max}}, {middle - (a + b) / 2.f, 0}, mouth)
          .Edit([&](Vertex& vertex) {
            vertex.color = Lerp(mouth, Color::Hex(0x14171C), vertex.position.z / kLightReach);
          });
    }
  }
  Sheet(shape, {{arch.front().x, -1}, {arch.back().x, 6}}, plan::kArchwayDepth, Color::Hex(0x14171C));
}

}  // namespace

Scenery NeighbourHouse(int index, float width) {
  const Neighbour& look = kNeighbours[index];
  // Two upper storeys give 3.9 + 5.6 + 0.3 = 9.8 m.
  const float eaves = kGroundStorey + kStorey * static_cast<float>(look.upperStoreys) + 0.3f;
  Scenery house;
  Shape& shape = house.Plain();
  shape.Block({-width / 2, 0, 0}, {width / 2, eaves, kHouseDepth}, look.wall, kOffGround & ~kTopSide).Shade(0.9f);
  AddLedge(shape, width, kGroundStorey, 0.18f);
  // Only gabled houses have shutters, in the paint that a flat-roofed house shows on its parapet.
  AddWindowRows(shape, width, {kGroundStorey, eaves - 1}, look.gabled ? std::optional(look.paint) : std::nullopt);
  AddRoof(shape, look, width, eaves);
  AddShop(house, index, width);
  house.AddSolid({-width / 2, 0, -0.12f}, {width / 2, kOutOfReach, kHouseDepth});
  return house;
}

Scenery ArchwayHouse(float width, float roadX, Color wall) {
  constexpr float kArchHeight = 4.5f;
  constexpr float kBase = 5.3f;
  constexpr float kEaves = kBase + 2 * kStorey + 0.3f;
  const float halfRoad = plan::kRoad.Size().y / 2;
  const std::vector<Vec2> arch = ArchOutline(roadX, halfRoad, kArchHeight);
  Scenery house;
  // This reference stays in use while other finishes and frames are added to the house, so adding
  // them must not move the shape.
  Shape& shape = house.Plain();

  std::vector<Vec2> base = arch;
  // Carries on from the arch's right foot around the wall and back to the left, so a single
  // outline leaves the opening free.
  base.insert(base.end(), {{width / 2, arch[0].y}, {width / 2, kBase}, {-width / 2, kBase}, {-width / 2, arch[0].y}});
  house[Finish::Blockwork].Prism(base, 0.02f, Color::Hex(0xF3E6CF)).Move({0, 0, 0.01f});
  std::vector<Vec2> ring = ArchOutline(roadX, halfRoad + 0.4f, kArchHeight + 0.4f);
  // The inner arch is added backwards, which closes the two curves into a band 0.4 m wide.
  ring.insert(ring.end(), arch.rbegin(), arch.rend());
  shape.Prism(ring, 0.12f, kCream).Move({0, 0, -0.06f});
  AddTunnel(shape, arch);

  shape.Block({-width / 2, kBase, 0}, {width / 2, kEaves, plan::kArchwayDepth}, wall, kOffGround);
  AddLedge(shape, width, kBase, 0.2f);
  AddLedge(shape, width, kEaves, 0.35f);
  AddWindowRows(shape, width, {kBase, kEaves - 1}, std::nullopt);
  // Turned so that the ridge runs along the front. The roof covers z from -0.3 to 5.7, not the
  // full depth.
  shape.Prism({{-3, 0}, {3, 0}, {0, 2.6f}}, width, kRoofTiles).Turn({0, 90, 0}).Move({0, kEaves + 0.1f, 2.7f});
  for (const float side : {-1.f, 1.f}) {
    house.Framed(prints::kNoWalking, {roadX + side * (halfRoad + 0.95f), 2.2f, 0}, 0.7f, kEnamel);
    // Steps outwards from the road until 1 m from the wall's end. With the road in the middle and
    // a width of 20 m, each side gets windows at 6.2 and 8.8. An off-centre road can give the
    // sides different numbers.
    for (float x = roadX + side * (halfRoad + 2.7f); std::abs(x) < width / 2 - 1; x += side * 2.6f) {
      AddWindow(shape, {x, 2.2f}, kGreen);
    }
    shape.Block({roadX + side * (halfRoad + 0.4f), 0, -0.05f}, {side * width / 2, 0.7f, 0}, kStone.Shaded(0.8f),
                kOffWall);
  }
  // Spans the arch as well as the walls, and begins below the road, so it closes the tunnel's
  // mouth too.
  house.AddSolid({-width / 2 - 1, -1, 0}, {width / 2 + 1, kOutOfReach, 1});
  return house;
}

Scenery Tower(int variety) {
  constexpr Color kHazes[] = {Color::Hex(0xB9CBDC), Color::Hex(0xD3D3DA), Color::Hex(0xA9C0D4)};
  const float half = 5 + 3 * Hash({variety, 0});
  const float height = 17 + 16 * Hash({variety, 1});
  // `variety` must not be negative, as it picks the colour by remainder.
  const Color wall = kHazes[variety % 3];
  Scenery tower;
  Shape& shape = tower.Plain();
  shape.Block({-half, 0, 0}, {half, height, 10}, wall, kOffGround & kOffWall);
  shape.Block({-half * 0.5f, height, 2}, {half * 0.3f, height + 2, 8}, wall.Shaded(0.94f), kOffGround & kOffWall);
  // Bands of glass go down from the top, 3 m apart, and stop above 6 m: a height of 20 m has four,
  // the lowest at 8.4.
  for (float y = height - 2.6f; y > 6; y -= 3)
    Sheet(shape, {{0.8f - half, y}, {half - 0.8f, y + 1.3f}}, -0.2f, Color::Hex(0x93AFC8));
  // Three strips in the wall's colour stand in front of the bands and cut each into four windows.
  for (const float x : {-0.5f, 0.f, 0.5f})
    Sheet(shape, {{x * half - 0.35f, 0}, {x * half + 0.35f, height}}, -0.4f, wall);
  return tower;
}

}  // namespace aisle::art
