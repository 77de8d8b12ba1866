/*
 * Builds the outside of the store as one Scenery, with the street on the -Z side and the inner
 * face of the front wall at z = 0. ShopFront passes that Scenery from step to step, and the steps
 * add their shapes, pictures and solids to it. The wall, the windows and the fascia take their
 * places from ShopOpenings, so a change of the plan moves them together. That list starts with the
 * entrance, and the code picks doors and windows out of it by index.
 */
#include "content/art/building/shop_front.h"

#include "content/art/kit/palette.h"
#include "content/art/street/street_furniture.h"

namespace aisle::art {
namespace {

using namespace palette;
using plan::kRoofHeight;
using plan::kWallThickness;

constexpr float kFace = -kWallThickness;
constexpr FloatRange kWindowHeight{0.6f, 2.65f};
constexpr float kPlinthHeight = 0.5f;
constexpr float kFasciaBottom = 3.3f;
constexpr float kFasciaTop = 4.6f;
constexpr Color kRender = Color::Hex(0xFFF3DA);
constexpr Color kBayYellow = Color::Hex(0xF7C744);

FloatRange Frontage() {
  return {plan::kLargestStorage.min.x - kWallThickness, plan::kLargestShop.max.x + kWallThickness};
}

// The storage door goes before the entrance, to keep the left to right order that AroundOpenings
// needs. AddFrontWall also counts on it: index 0 is the storage door, index 1 the entrance, and
// the windows follow.
std::vector<Rect> AllOpenings() {
  std::vector<Rect> openings = ShopOpenings();
  openings.insert(openings.begin(), Doorway(plan::kStorageStreetDoor));
  return openings;
}

void AddFrontWall(Scenery& front) {
  const FloatRange span = Frontage();
  const std::vector<Rect> openings = AllOpenings();
  for (const Rect& part : AroundOpenings({{span.min, 0}, {span.max, kRoofHeight}}, openings)) {
    Sheet(front[Finish::Blockwork], part, kFace, kRender);
    // Only a part as tall as the wall and wider than 1 becomes a screen, so what is left above or
    // below an opening hides nothing.
    if (part.Size().y == kRoofHeight && part.Size().x > 1)
      front.screens.push_back({{part.min, kFace / 2}, {part.max, kFace / 2}});
  }
  for (const Rect& part : AroundOpenings({{span.min, 0}, {span.max, kPlinthHeight}}, openings)) {
    front.Plain().Block({part.min, kFace - 0.03f}, {part.max, kFace}, kGreen, kFrontSide | kTopSide);
  }
  // The solids leave out just the doors, so a window can be seen through but not walked through,
  // and the wall above a door still stops things.
  const std::vector<Rect> doors{openings[0], openings[1]};
  for (const Rect& part : AroundOpenings({{span.min, 0}, {span.max, kOutOfReach}}, doors)) {
    front.AddSolid({part.min, kFace}, {part.max, 0});
  }
  for (const Rect& door : doors) {
    Surround(front.Plain(), door, 0.1f, {kFace - 0.05f, 0.04f}, kDeepGreen);
    Ground(front.Plain(), {{door.min.x, kFace}, {door.max.x, 0}}, 0, kSteel);
  }
}

void AddWindow(Scenery& front, Rect window) {
  Shape& shape = front.Plain();
  Surround(shape, window, 0.08f, {kFace - 0.04f, 0.04f}, kDeepGreen);
  shape.Block({window.min - Vec2(0.1f, 0.07f), kFace - 0.08f}, {window.max.x + 0.1f, window.min.y + 0.01f, 0.06f},
              kCream);
  for (const float share : {1 / 3.f, 2 / 3.f}) {
    const float x = Lerp(window.min.x, window.max.x, share);
    shape.Block({x - 0.025f, window.min.y, -0.06f}, {x + 0.025f, window.max.y, 0}, kDeepGreen);
  }
  // A sheet faces one way, so a flipped twin gives the pane its other face. Both lie at -0.03,
  // midway through bars that run from -0.06 to 0.
  Sheet(front[Finish::Glass], window, -0.03f, kWhite);
  Sheet(front[Finish::Glass], window, -0.03f, kWhite).Flip();
  Awning(shape, {window.min.x - 0.1f, window.max.x + 0.1f}, kFasciaBottom - 0.03f, kLeafGreen);
}

void AddFascia(Scenery& front) {
  const FloatRange span = Frontage();
  Shape& shape = front.Plain();
  // A ledge runs past the left end by its own depth, which carries it round the corner on the
  // alley's side, and ends flush at the right.
  const auto ledge = [&](FloatRange height, float depth, Color color) {
    shape.Block({span.min - depth, height.min, kFace - depth}, {span.max, height.max, kFace}, color, kOffWall);
  };
  ledge({kFasciaBottom, kFasciaBottom + 0.09f}, 0.1f, kOrange);
  ledge({kFasciaBottom + 0.09f, kFasciaTop}, 0.06f, kGreen);
  ledge({kFasciaTop, kFasciaTop + 0.08f}, 0.12f, kCream);
  ledge({kRoofHeight - 0.2f, kRoofHeight - 0.08f}, 0.1f, kCream);
  ledge({kRoofHeight - 0.08f, kRoofHeight + 0.04f}, 0.22f, kDeepGreen);
  const std::vector<Rect> openings = ShopOpenings();
  // Indices 0 and 1 are the entrance and the window beside it, so Slogan(0) goes over the third
  // opening. The frames rest on the green ledge, which is 0.06 deep.
  for (size_t i = 2; i < openings.size(); ++i) {
    front.Framed(prints::Slogan(static_cast<int>(i) - 2), {openings[i].Centre().x, 4, kFace - 0.06f}, 3, kDeepGreen);
  }
  front.Framed(prints::kStorage, {Doorway(plan::kStorageStreetDoor).Centre().x, 2.85f, kFace}, 1.6f, kCream);
}

/// The board that the name is written on, under a pediment with the store's emblem.
void AddNameBoard(Scenery& front) {
  const Vec3 face = plan::kNameBoard.position;
  Shape& shape = front.Plain();
  shape.Chamfered({plan::kNameBoardSize + 0.2f, 0.2f}, 0.04f, kCream).Move(face + kForward * 0.13f);
  shape.Chamfered({plan::kNameBoardSize, 0.1f}, 0.02f, kDeepGreen).Move(face + kForward * 0.06f);
  const std::vector<Vec2> pediment{{-2.4f, 0}, {2.4f, 0}, {2.4f, 0.7f}, {0.9f, 1.5f}, {-0.9f, 1.5f}, {-2.4f, 0.7f}};
  shape.Prism(pediment, 0.3f, kDeepGreen).Scale({1.05f, 1.08f, 1}).Move({face.x, kFasciaTop + 0.08f, kFace - 0.1f});
  shape.Prism(pediment, 0.3f, kRender).Move({face.x, kFasciaTop + 0.08f, kFace - 0.13f});
  const Vec3 emblem(face.x, kFasciaTop + 0.82f, kFace - 0.28f);
  shape.Cylinder(0.62f, 0.05f, kOrange, 20).Turn({-90, 0, 0}).Move(emblem);
  // A badge is square, so at a width of 0.84 its corners are 0.594 from the centre, just inside
  // the disc's radius of 0.62.
  front.Picture(prints::kLogo, emblem - kForward * 0.06f, 0.84f);
}

void AddEntrance(Scenery& front) {
  const Rect door = Doorway(plan::kEntrance);
  front.Framed(prints::kWelcome, {door.Centre().x, 2.87f, kFace}, 2.1f, kCream);
  front.Framed(prints::kHours, {door.min.x - 0.45f, 1.55f, kFace}, 0.5f, kCream);
  front.Framed(prints::Offer(0), {0.8f, 1.85f, kFace}, 0.8f, kDeepGreen);
  front.Framed(prints::Offer(1), {-3.9f, 1.85f, kFace}, 0.8f, kDeepGreen);
}

void AddDeliveryBay(Scenery& front) {
  constexpr float kLine = 0.08f;
  constexpr float kLabelWidth = 1.3f;
  const Rect& bay = plan::kDeliveryBay;
  // The layers are 0.004 apart, since flat shapes at one height would flicker. The grey one is
  // smaller by kLine on each side, and the yellow that stays visible is the painted line.
  Ground(front.Plain(), bay, 0.004f, kBayYellow);
  Ground(front.Plain(), {bay.min + kLine, bay.max - kLine}, 0.008f, Color::Hex(0x8F9594));
  front.Picture(prints::kBayMarking, {}, kLabelWidth)
      .Turn({90, 0, 0})
      .Move({bay.Centre().x, 0.012f, bay.min.y + 0.22f});
  front.Framed(prints::kDeliveries, {bay.Centre().x, 2.05f, kFace}, 1.7f, kCream);
}

/// The side that the alley runs along, and the one that shows above the neighbours.
void AddSidesAndRoof(Scenery& front) {
  const FloatRange span = Frontage();
  const float back = plan::kLargestShop.max.y + kWallThickness;
  Shape& shape = front.Plain();
  front[Finish::Blockwork].Block({span.min, 0, kFace}, {span.max, kRoofHeight, back}, kRender,
                                 kLeftSide | kRightSide | kBackSide);
  shape.Block({span.min - 0.03f, 0, kFace - 0.03f}, {span.min, kPlinthHeight, back}, kGreen);
  shape.Block({span.min - 0.06f, kFasciaBottom, kFace}, {span.min, kFasciaTop, back}, kGreen);
  shape.Block({span.min - 0.22f, kRoofHeight - 0.08f, kFace}, {span.max, kRoofHeight + 0.04f, back}, kDeepGreen,
              kTopSide | kLeftSide | kBottomSide);
  front.AddSolid({span.min, plan::kCeilingHeight, kFace}, {span.max, kOutOfReach, back});
}

}  // namespace

std::vector<Rect> ShopOpenings() {
  constexpr float kPier = 0.4f;
  const auto window = [](float from, float to) {
    return Rect{{from + kPier, kWindowHeight.min}, {to - kPier, kWindowHeight.max}};
  };
  // The span starts 0.15 inside the entrance's edge, so with the pier of 0.4 the window begins
  // 0.25 beyond the door.
  std::vector<Rect> openings{Doorway(plan::kEntrance), window(plan::kEntrance.max - 0.15f, plan::kStartingShop.max.x)};
  for (const Rect& section : plan::kShopSections) {
    // Only sections that touch the front wall, at y = 0, get a window. They keep the plan's order,
    // so the plan has to list them from left to right.
    if (section.min.y == 0) openings.push_back(window(section.min.x, section.max.x));
  }
  return openings;
}

Scenery ShopFront() {
  Scenery front;
  AddFrontWall(front);
  const std::vector<Rect> openings = ShopOpenings();
  for (size_t i = 1; i < openings.size(); ++i) {
    AddWindow(front, openings[i]);
    front.Add(Planter(static_cast<int>(i)), {{openings[i].Centre().x + (i == 1 ? 0.7f : 0), 0, kFace - 0.32f}});
  }
  AddFascia(front);
  AddNameBoard(front);
  AddEntrance(front);
  AddDeliveryBay(front);
  AddSidesAndRoof(front);
  return front;
}

}  // namespace aisle::art
