/*
 * Assembles the street out of houses, furniture and ground, at positions taken mostly from the
 * store plan. Each public function returns its own `Scenery`, so the parts do not depend on one
 * another or on the order they are built in. Two conventions run through the helpers: yaw 0
 * belongs to the store's side and 180 to the far side, and z grows from the far pavement over the
 * road to the store's.
 */
#include "content/art/street/street.h"

#include "content/art/kit/painter.h"
#include "content/art/kit/palette.h"
#include "content/art/street/houses.h"
#include "content/art/street/street_furniture.h"

namespace aisle::art {
namespace {

using namespace palette;
using plan::kRoad;
using plan::kRoadHeight;
using plan::kStreet;

constexpr float kCell = 3;
constexpr float kKerbWidth = 0.22f;
// Just above the asphalt: in the same plane, the two surfaces would flicker through each other.
constexpr float kPaintHeight = kRoadHeight + 0.008f;
constexpr float kWestHouseWidth = 6.8f;
constexpr float kEastHouseWidth = 6.9f;
constexpr float kFarHouseWidth = 8;
// Decides which side of the road a neighbour stands on, so it must agree with the positions that
// `WestEnd` and `EastEnd` ask for.
constexpr int kFirstFarNeighbour = 4;
constexpr Color kAsphalt = Color::Hex(0x6B7179);
constexpr Color kKerb = Color::Hex(0xE2DDD2);
constexpr Color kRoadPaint = Color::Hex(0xF1EFE6);

void AddPavements(Scenery& street) {
  const Rect& near = plan::kNearPavement;
  const Rect& far = plan::kFarPavement;
  // The paving stops short of the road by the width of the kerb, which `Block` fills below with
  // its own top at the same height of 0.
  Ground(street[Finish::Paving], {near.min + Vec2(0, kKerbWidth), near.max}, 0, kWhite, kCell);
  Ground(street[Finish::Paving], {far.min, far.max - Vec2(0, kKerbWidth)}, 0, kWhite, kCell);
  Ground(street[Finish::Paving], plan::kAlley, 0, kWhite.Shaded(0.86f), kCell);
  constexpr float kKerbstone = 2;
  for (int stone = 0; kStreet.min + static_cast<float>(stone) * kKerbstone < kStreet.max; ++stone) {
    // Worked out from the stone's number rather than added up, so rounding errors do not build up
    // along the street. If the length is no multiple of 2, the last stone reaches past the end.
    const float x = kStreet.min + static_cast<float>(stone) * kKerbstone;
    const Color color = kKerb.Shaded(0.93f + 0.07f * Hash({stone, 0}));
    // Only the top and the side towards the road are built; the others are hidden by the paving
    // and the ground.
    street.Plain().Block({x, kRoadHeight, near.min.y}, {x + kKerbstone, 0, near.min.y + kKerbWidth}, color,
                         kTopSide | kFrontSide);
    street.Plain().Block({x, kRoadHeight, far.max.y - kKerbWidth}, {x + kKerbstone, 0, far.max.y}, color,
                         kTopSide | kBackSide);
  }
}

/// A round iron cover in a concrete collar, worn pale by the tyres and crossed by its grip bars. It must never look
/// like a plain dark blot on the asphalt: from the pavement that reads as the shadow of a car that is not there.
void AddManhole(Shape& shape, Vec3 at) {
  constexpr float kCollar = 0.52f;
  constexpr float kCover = 0.41f;
  constexpr float kRise = 0.012f;
  constexpr Color kConcrete = Color::Hex(0x9A9C98);
  constexpr Color kIron = Color::Hex(0x83878C);
  constexpr Color kGrip = Color::Hex(0x92969B);
  constexpr int kSides = 16;
  shape.Lathe({{kCollar, 0},
               {kCollar, kRise * 0.6f},
               {kCover + 0.02f, kRise, kConcrete.Shaded(1.06f)},
               {kCover, kRise, kAsphalt.Shaded(0.8f)},
               {kCover - 0.015f, kRise, kIron.Shaded(0.9f)},
               {0, kRise, kIron}},
              kConcrete, kSides)
      .Move(at);
  // Two broad bars each way, cut to the round: finer ones would only flicker from the pavement.
  constexpr float kBar = 0.07f;
  for (const float offset : {-0.13f, 0.13f}) {
    // Half the chord of the cover at that offset, less a margin: the root of 0.41² - 0.13² is
    // about 0.39, so each bar reaches 0.33 either way.
    const float half = std::sqrt(kCover * kCover - offset * offset) - 0.06f;
    shape.Block({-half, kRise, offset - kBar / 2}, {half, kRise + 0.004f, offset + kBar / 2}, kGrip, kTopSide).Move(at);
    // These bars lie 0.002 higher than those they cross, so the tops do not flicker where they
    // meet.
    shape.Block({offset - kBar / 2, kRise + 0.002f, -half}, {offset + kBar / 2, kRise + 0.006f, half}, kGrip, kTopSide)
        .Move(at);
  }
}

void AddRoad(Shape& shape) {
  // The edit replaces the colour given to `Ground` vertex by vertex, so the wear can be no finer
  // than the division of the surface.
  Ground(shape, kRoad, kRoadHeight, kAsphalt, 2).Edit([](Vertex& vertex) {
    const float wear = Noise({vertex.position.x / 64, vertex.position.z / 8}, {16, 4});
    vertex.color = kAsphalt.Shaded(0.95f + 0.1f * wear);
  });
  const Rect& crossing = plan::kCrossing;
  const float middle = kRoad.Centre().y;
  // Dashes of 2 with gaps of 2. The limit makes the last one end before the street does.
  for (float x = kStreet.min + 1; x < kStreet.max - 2; x += 4) {
    const Rect dash{{x, middle - 0.07f}, {x + 2, middle + 0.07f}};
    // The centre line breaks off for the crossing and a margin of 1 around it, since both are
    // painted at the same height.
    if (!dash.Overlaps({crossing.min - 1.f, crossing.max + 1.f})) Ground(shape, dash, kPaintHeight, kRoadPaint);
  }
  // Stripes cover 0.25 to 0.75, 1.25 to 1.75 and so on, measured from the crossing's far edge.
  for (float z = crossing.min.y + 0.25f; z < crossing.max.y; z += 1) {
    Ground(shape, {{crossing.min.x, z}, {crossing.max.x, z + 0.5f}}, kPaintHeight, kRoadPaint);
  }
  for (const float x : {-12.f, 3.f, 24.f}) AddManhole(shape, {x, kRoadHeight, middle + 1.4f});
}

void AddSkyline(Scenery& street) {
  constexpr int kTowers = 22;
  const Vec3 centre = plan::OnGround(plan::kPlayableArea.Centre());
  for (int i = 0; i < kTowers; ++i) {
    const float bearing = 360.f * static_cast<float>(i) / kTowers;
    // The bearing both places a tower and turns it, so each has the same side towards the centre.
    // The hash staggers the distances, or the skyline would form an even ring.
    street.Add(Tower(i), {centre + AngleAxis(bearing, kUp) * kForward * (78 + 22 * Hash({i, 2})), bearing});
  }
}

void AddNeighbour(Scenery& street, int index, float width) {
  const bool across = index >= kFirstFarNeighbour;
  // The edge of the pavement away from the road, where the house fronts stand.
  const float line = across ? plan::kFarPavement.min.y : plan::kNearPavement.max.y;
  // The house has its door in the middle, so setting it at the door's x brings the two together.
  // The half turn makes the far fronts face the road as well.
  street.Add(NeighbourHouse(index, width), {{plan::kNeighbourDoors[index].position.x, 0, line}, across ? 180.f : 0});
}

void AddArchway(Scenery& street, float x, float yaw, Color wall) {
  // From one line of house fronts to the other, so the building closes off the road and both
  // pavements.
  const FloatRange span{plan::kFarPavement.min.y, plan::kNearPavement.max.y};
  const plan::Spot spot{{x, 0, (span.min + span.max) / 2}, yaw};
  // The building is centred on the span, but the road need not be when the pavements differ in
  // width. Projecting the offset on to the building's own right-hand axis gives its arch the
  // correct sign: the same offset is positive at one end of the street and negative at the other.
  const Vec3 toRoad(0, 0, kRoad.Centre().y - spot.position.z);
  street.Add(ArchwayHouse(span.max - span.min, glm::dot(toRoad, spot.Rotation() * kRight), wall), spot);
}

/// A fence with a gate, and a little yard behind it.
void AddAlley(Scenery& street) {
  constexpr float kPlank = 0.2f;
  constexpr float kFenceHeight = 2.1f;
  const Rect& alley = plan::kAlley;
  const Vec3 hinge = kAlleyGate.position;
  const Rect gate{{hinge.x, 0}, {hinge.x + kAlleyGateWidth, kFenceHeight}};
  Shape& shape = street.Plain();
  // Here y of a rectangle is height. The wall is cut up around the gate, and every piece blocks
  // the way, including the one above the gate up to `kOutOfReach`.
  for (const Rect& part : AroundOpenings({{alley.min.x, 0}, {alley.max.x, kOutOfReach}}, {gate})) {
    street.AddSolid({part.min, hinge.z - 0.04f}, {part.max, hinge.z + 0.04f});
    // Only pieces that start at the ground get planks; the one above the gate stays invisible. A
    // plank is started only where more than half of it fits.
    for (float x = part.min.x; part.min.y == 0 && x < part.max.x - kPlank / 2; x += kPlank) {
      shape.Block({x, 0, hinge.z - 0.015f}, {x + kPlank - 0.012f, kFenceHeight, hinge.z + 0.015f},
                  kWood.Shaded(0.82f + 0.15f * Hash({static_cast<int>(x * 10), 0})), kFrontSide | kBackSide);
    }
  }
  Surround(shape, gate, 0.1f, {hinge.z - 0.06f, hinge.z + 0.06f}, kDarkWood);
  Sheet(street[Finish::Blockwork], {{alley.min.x, 0}, {alley.max.x, 4}}, alley.max.y, Color::Hex(0xE09A76)).Shade(0.8f);
  // Stands behind the visible wall and goes far above its height of 4, so the alley cannot be left
  // that way.
  street.AddSolid({alley.min.x, 0, alley.max.y}, {alley.max.x, kOutOfReach, alley.max.y + 1});
  street.Add(Bench(), {{alley.Centre().x, 0, alley.max.y - 0.4f}});
  // Planted beyond the wall and raised by 1.5, which brings the middle of its crown to 5.4, above
  // the wall's 4.
  street.Add(Tree(1), {{alley.Centre().x, 1.5f, alley.max.y + 2.5f}});
  street.Add(Planter(2), {{alley.max.x - 0.35f, 0, 3.5f}, 90});
  street.Add(AirConditioner(), kAirConditioner);
  // Hung in a row along x first, so that a single placement turns all three on to the side wall.
  Scenery posters;
  for (int i = 0; i < 3; ++i)
    posters.Framed(prints::Offer(i + 2), {static_cast<float>(i) * 1.3f, 1.7f, 0}, 0.85f, kCream);
  street.Add(posters, {{alley.min.x, 0, 3.4f}, -90});
}

/// What lines a kerb whose lamps stand at `z`, and that faces the road at `yaw`.
void AddKerbside(Scenery& street, float z, float yaw, const std::vector<float>& trees,
                 const std::vector<float>& benches) {
  // Away from the road on either side, so trees and benches stand behind the line of the lamps.
  const float inward = yaw == 0 ? 0.3f : -0.3f;
  for (int variety = 0; const float x : trees) street.Add(Tree(variety++), {{x, 0, z + inward}});
  // A bench has its backrest at positive z, so this half turn puts the back to the road and the
  // seat towards the houses.
  for (const float x : benches) street.Add(Bench(), {{x, 0, z + inward}, yaw + 180});
  for (const plan::Spot& lamp : plan::kLamps) {
    // An exact comparison: a lamp whose yaw is neither 0 nor 180 would be left out on both sides.
    if (lamp.yaw == yaw) street.Add(LampPost(), lamp);
  }
  // Bollard and sign swap ends between the two sides, so the signs stand diagonally opposite each
  // other.
  street.Add(Bollard(), {{yaw == 0 ? plan::kCrossing.max.x + 0.2f : plan::kCrossing.min.x - 0.2f, 0, z}});
  street.Add(SignPost(prints::kCrossing),
             {{yaw == 0 ? plan::kCrossing.min.x - 0.3f : plan::kCrossing.max.x + 0.3f, 0, z}, 90});
}

}  // namespace

Scenery StreetGround() {
  Scenery street;
  AddPavements(street);
  AddRoad(street.Plain());
  AddSkyline(street);
  return street;
}

Scenery WestEnd() {
  Scenery street;
  AddNeighbour(street, 0, kWestHouseWidth);
  AddNeighbour(street, 1, kWestHouseWidth);
  AddArchway(street, kStreet.min, -90, Color::Hex(0xE8B98F));
  AddAlley(street);
  for (const float x : {-17.9f, -13.7f}) street.Add(Planter(3), {{x, 0, -0.65f}});
  return street;
}

Scenery EastEnd() {
  Scenery street;
  AddNeighbour(street, 2, kEastHouseWidth);
  AddNeighbour(street, 3, kEastHouseWidth);
  AddArchway(street, kStreet.max, 90, Color::Hex(0xCFDCC4));
  street.Add(CafeTable(kOrange), {{25.6f, 0, -2.4f}});
  street.Add(CafeTable(kRed), {{29.8f, 0, -2.4f}});
  return street;
}

Scenery FarSide() {
  Scenery street;
  for (int i = kFirstFarNeighbour; i < static_cast<int>(plan::kNeighbourDoors.size()); ++i)
    AddNeighbour(street, i, kFarHouseWidth);
  // Relies on the last lamp of the plan standing on the far side, as `NearSide` relies on the
  // first standing on the near one. The list must not be empty.
  AddKerbside(street, plan::kLamps.back().position.z, 180, {-10, -2, 22, 30}, {6, -17});
  return street;
}

Scenery NearSide() {
  const float z = plan::kLamps.front().position.z;
  Scenery street;
  AddKerbside(street, z, 0, {-21, -8, 19, 33}, {-5.5f, 16.5f});
  street.Add(Hydrant(), {{8, 0, z}});
  return street;
}

}  // namespace aisle::art
