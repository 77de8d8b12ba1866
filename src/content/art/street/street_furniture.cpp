/*
 * Models each piece of furniture about its own foot, so that the street can place it with a single
 * spot. Most functions draw into the plain finish and then add a solid box, often much simpler
 * than the visible shape, for what blocks the way. Looks follow from `variety` through remainders
 * and hashes, so a number gives the same result each time. The lantern and the fan come apart from
 * their carriers because they are lit or turned separately, so their measures must stay in step.
 */
#include "content/art/street/street_furniture.h"

#include "content/art/kit/painter.h"
#include "content/art/kit/palette.h"

namespace aisle::art {
namespace {

using namespace palette;

constexpr Color kIron = Color::Hex(0x2F4A42);
constexpr Color kSoil = Color::Hex(0x6B5340);
constexpr Color kFoliage[] = {Color::Hex(0x62B25A), Color::Hex(0x7CC25C), Color::Hex(0x4FA562)};

/// A lumpy ball of leaves.
Piece Foliage(Shape& shape, float radius, int variety, int sides) {
  const auto lumpy = [=](Vec3 point) {
    // The push depends on the rounded place of a point, not on its number, so vertices that share
    // a place move together and no crack opens. Dividing by the radius makes the lumps grow with
    // the ball.
    return point * (0.9f + 0.2f * Hash(Vec2i(glm::round(Vec2(point.x + point.y * 3, point.z) * (20 / radius))), variety));
  };
  // Needs a variety of 0 or more, or the colour is read from before the array. Whole-number
  // division gives 8 sides 5 rings, and 7 or 6 sides 4.
  return shape.Sphere(radius, kFoliage[variety % 3], sides, sides * 2 / 3).Deform(lumpy).Shade(0.72f, 1.08f);
}

void AddPost(Scenery& thing, float halfWidth, float height) {
  thing.AddSolid({-halfWidth, 0, -halfWidth}, {halfWidth, height, halfWidth});
}

// Shared by the lamp and its glow so that both keep the same outline. It spans -0.22 to 0.2 about
// its middle, numbers that `LampPost` builds on.
Piece Lantern(Shape& shape, float growth, Color color) {
  return shape.Lathe({{0, -0.22f}, {0.13f, -0.22f}, {0.13f, -0.22f}, {0.23f, 0.2f}}, color, 6).Scale(Vec3(growth));
}

}  // namespace

Scenery Tree(int variety) {
  Scenery tree;
  Shape& shape = tree.Plain();
  shape.Box({1.1f, 0.04f, 1.1f}, Color::Hex(0xB3AC9E), kOffGround).Move({0, 0.02f, 0});
  // Slightly above the slab, whose top is at 0.04, so that the soil is not hidden in it.
  Ground(shape, {Vec2(-0.46f), Vec2(0.46f)}, 0.046f, kSoil);
  // The trunk ends at 3, inside the crown, whose underside is near 3.9 - 1.3 = 2.6, so its open
  // tip does not show.
  shape.Lathe({{0.19f, 0}, {0.12f, 0.4f}, {0.09f, 3}}, kDarkWood, 6);
  Foliage(shape, 1.3f, variety, 8).Move({0, 3.9f, 0});
  for (int bough = 0; bough < 3; ++bough) {
    // Three boughs a third of a turn apart; the variety turns the whole set, so trees in a row do
    // not look alike.
    const Vec3 out = AngleAxis(static_cast<float>(bough * 120 + variety * 47), kUp) * kForward;
    Foliage(shape, 0.85f, variety + bough, 7).Move(out * 0.9f + kUp * (3.1f + 0.2f * static_cast<float>(bough)));
  }
  // Only the trunk blocks the way, so people can walk beneath the leaves.
  AddPost(tree, 0.14f, 3);
  tree.blots.push_back({{0, 0, 0.3f}, 3.4f});
  return tree;
}

Scenery Planter(int variety) {
  constexpr Color kBlooms[] = {kOrange, kCream, Color::Hex(0xF28CA5), Color::Hex(0xF9D34F)};
  const Vec3 half(0.9f, 0.42f, 0.22f);
  Scenery planter;
  Shape& shape = planter.Plain();
  shape.Block({-half.x, 0, -half.z}, half, kWood, kOffGround).Shade(0.8f);
  shape.Block({-half.x - 0.03f, half.y - 0.06f, -half.z - 0.03f}, half + Vec3(0.03f, 0.01f, 0.03f), kDarkWood);
  for (int bush = 0; bush < 4; ++bush) {
    const Vec3 centre(-0.63f + 0.42f * static_cast<float>(bush), half.y + 0.1f, 0);
    Foliage(shape, 0.26f, variety + bush, 6).Scale({1.1f, 0.85f, 0.9f}).Move(centre);
    for (int bloom = 0; bloom < 4; ++bloom) {
      // Turns of 100, 150, 200 and 250 all lie within a quarter turn of 180, which keeps the
      // blooms on the planter's front. At 0.24 from the middle they sit about at the surface of
      // the leaves.
      const Quat out = Euler(-15 - 50 * Hash({bush, bloom}, variety), 100 + 50 * static_cast<float>(bloom), 0);
      shape.Sphere(0.05f, kBlooms[(bush + bloom + variety) % 4], 4, 2).Move(centre + out * kForward * 0.24f);
    }
  }
  planter.AddSolid({-half.x, 0, -half.z}, {half.x, 0.6f, half.z + 0.1f});
  return planter;
}

Scenery Bench() {
  Scenery bench;
  Shape& shape = bench.Plain();
  for (const float z : {-0.17f, -0.02f, 0.13f}) shape.Box({1.7f, 0.04f, 0.13f}, kWood).Move({0, 0.45f, z});
  // The boards tilt by 10 degrees and also move back by 0.17 for each unit of height, close to the
  // tangent of that angle, so the two line up as one leaning back.
  for (const float y : {0.64f, 0.8f}) shape.Box({1.7f, 0.13f, 0.035f}, kWood).Turn({10, 0, 0}).Move({0, y, 0.11f + y * 0.17f});
  for (const float x : {-0.7f, 0.7f}) {
    shape.Bar({x, 0, -0.21f}, {x, 0.43f, -0.19f}, 0.05f, kIron);
    shape.Bar({x, 0, 0.2f}, {x, 0.86f, 0.3f}, 0.05f, kIron);
    shape.Bar({x, 0.41f, -0.22f}, {x, 0.41f, 0.25f}, 0.048f, kIron);
  }
  bench.AddSolid({-0.85f, 0, -0.25f}, {0.85f, 0.8f, 0.3f});
  bench.blots.push_back({{}, 1.7f});
  return bench;
}

Scenery Hydrant() {
  Scenery hydrant;
  hydrant.Plain().Lathe({{0.15f, 0}, {0.1f, 0.08f}, {0.1f, 0.52f}, {0.14f, 0.55f}, {0.09f, 0.68f}, {0, 0.73f}}, kRed, 8);
  // A cylinder rises from its base, so once laid on its side it needs half its length, 0.17, to be
  // centred on the hydrant.
  hydrant.Plain().Cylinder(0.05f, 0.34f, kSteel, 6).Turn({0, 0, 90}).Move({0.17f, 0.42f, 0});
  AddPost(hydrant, 0.13f, 0.7f);
  return hydrant;
}

Scenery Bollard() {
  Scenery bollard;
  // Points given twice, once in each colour, change the colour over no distance, which leaves the
  // cream band with sharp edges.
  bollard.Plain().Lathe({{0.08f, 0}, {0.065f, 0.66f}, {0.065f, 0.66f, kCream}, {0.063f, 0.76f, kCream}, {0.063f, 0.76f}, {0.06f, 0.86f}, {0, 0.9f}}, kIron, 6);
  AddPost(bollard, 0.07f, 0.9f);
  return bollard;
}

Scenery SignPost(Print print) {
  constexpr float kHeight = 2.4f;
  Scenery face;
  face.Framed(print, {0, kHeight, -0.02f}, 0.5f, kEnamel);
  Scenery post;
  post.Add(face);
  // The turn also carries the face from z = -0.02 to 0.02, so the two stand back to back and the
  // sign reads from either side.
  post.Add(face, {{}, 180});
  post.Plain().Cylinder(0.035f, kHeight + 0.3f, kSteel, 6);
  AddPost(post, 0.05f, kHeight);
  return post;
}

Scenery CafeTable(Color parasol) {
  Scenery table;
  Shape& shape = table.Plain();
  shape.Cylinder(0.025f, 2.3f, kIron, 5);
  shape.Cylinder(0.42f, 0.04f, kCream, 10).Move({0, 0.72f, 0});
  shape.Lathe({{0, 2.4f}, {1.1f, 2.1f}, {1.1f, 2.1f}, {1.1f, 2.18f}, {1.1f, 2.18f}, {0, 2.6f}}, parasol, 8);
  for (const float x : {-0.7f, 0.7f}) {
    shape.Lathe({{0.14f, 0}, {0.03f, 0.06f}, {0.03f, 0.42f}}, kIron, 6).Move({x, 0, 0});
    shape.Cylinder(0.18f, 0.05f, kWood, 8).Move({x, 0.42f, 0});
  }
  // Table and stools form one block up to the table top at 0.76; the parasol, from 2.1 up, does
  // not get in the way.
  table.AddSolid({-0.85f, 0, -0.4f}, {0.85f, 0.76f, 0.4f});
  table.blots.push_back({{}, 2.4f});
  return table;
}

Scenery LampPost() {
  // The underside of the lantern, 3.95 - 0.22 = 3.73, where the post has to end. A change to the
  // lantern's profile has to be repeated here.
  const float foot = kLanternOffset.y - 0.22f;
  Scenery lamp;
  Shape& shape = lamp.Plain();
  shape.Lathe({{0.14f, 0}, {0.11f, 0.7f}, {0.055f, 0.85f}, {0.04f, foot - 0.15f}, {0.14f, foot}}, kIron, 6);
  Lantern(shape, 1, Color::Hex(0xE3EBE8)).Move(kLanternOffset);
  shape.Lathe({{0, 0.19f}, {0.32f, 0.19f}, {0.32f, 0.19f}, {0.06f, 0.42f}, {0, 0.58f}}, kIron, 6).Move(kLanternOffset);
  AddPost(lamp, 0.11f, foot);
  lamp.blots.push_back({{}, 0.7f});
  return lamp;
}

Scenery LanternGlow() {
  Scenery glow;
  // Slightly larger than the lantern on the post, so the lit panes cover the unlit ones instead of
  // flickering with them.
  Lantern(glow[Finish::Glowing], 1.06f, Color::Hex(0xFFE9A8));
  return glow;
}

Scenery AirConditioner() {
  Scenery unit;
  Shape& shape = unit.Plain();
  // Shifted so that the fan's axis, not the middle of the casing, lies at the origin, and so that
  // the back touches the wall at z = 0.
  shape.Chamfered({0.95f, 0.66f, 0.34f}, 0.025f, kEnamel).Move({0.14f, 0, -0.17f});
  shape.Cylinder(0.27f, 0.01f, kRubber, 14).Turn({-90, 0, 0}).Move({0, 0, -0.34f});
  for (int slat = -2; slat <= 2; ++slat) {
    shape.Panel({0.2f, 0.03f}, kDarkSteel).Move({0.44f, static_cast<float>(slat) * 0.09f, -0.346f});
  }
  for (const float x : {-0.2f, 0.48f}) shape.Bar({x, -0.33f, -0.3f}, {x, -0.6f, 0}, 0.03f, kDarkSteel);
  return unit;
}

Scenery FanBlades() {
  Scenery fan;
  for (const float angle : {0.f, 90.f, 180.f, 270.f}) {
    // Each blade reaches 0.25 from the axis, inside the 0.27 of the dark disc behind it.
    fan.Plain().Face({{0, 0, 0}, {0.1f, 0.2f, 0}, {0, 0.25f, 0}, {-0.07f, 0.2f, 0}}, -kForward, kSteel).Turn({0, 0, angle});
  }
  return fan;
}

}  // namespace aisle::art
