/*
 * Models four decorations from simple shapes and gives each its materials, the space it takes and
 * an icon. DecorationModelOf asks the cache, and on a first request Make picks the builder and
 * IconOf then portrays the finished mesh. The order of pieces matters: those added before
 * NextSubmesh belong to the first material, those after it to the second, and IconOf relies on the
 * same pairing. The chalkboard's texture has a cache entry of its own, made while the sign's model
 * is being made.
 */
#include "content/art/goods/furniture/decorative_pieces.h"

#include "content/art/kit/cache.h"
#include "content/art/kit/materials.h"
#include "content/art/kit/painter.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/portrait.h"
#include "content/art/kit/shape.h"
#include "platform/enum_names.h"
#include "platform/strings.h"

namespace aisle::art {
namespace {

using namespace palette;

constexpr int kIconSize = 128;
constexpr Color kSoil = Color::Hex(0x5A4332);
constexpr Color kTerracotta = Color::Hex(0xC8734A);
// Leaves picks from these by seed % 3, so a change in their number has to be made there too.
constexpr Color kFoliage[] = {Color::Hex(0x3F9B5A), Color::Hex(0x58B062), Color::Hex(0x2F8450)};
constexpr Color kSlate = Color::Hex(0x26332E);
constexpr Color kChalk = Color::Hex(0xF4F1E6);
constexpr Color kBalls[] = {kOrange, kRed, Color::Hex(0xF9D34F), Color::Hex(0x4E9BE0), kLeafGreen, kCream};

// Sorts the corners axis by axis, so they may come in any order: {1, 0, 0} and {0, 2, 0} give a
// box from {0, 0, 0} to {1, 2, 0}.
Bounds Box(Vec3 from, Vec3 to) { return {glm::min(from, to), glm::max(from, to)}; }

/// A lumpy ball of leaves.
Piece Leaves(Shape& shape, float radius, int seed) {
  const auto lumpy = [=](Vec3 point) {
    // Dividing by the radius gives clumps of any size equally coarse lumps: x = 0.15 at radius 0.3
    // and x = 0.1 at radius 0.2 both fall in cell 9. Height is mixed into x, since points straight
    // above each other would otherwise move alike. Rounding lets points a hair apart mostly move
    // together.
    const Vec2i cell(glm::round(Vec2(point.x + point.y * 3, point.z) * (18 / radius)));
    return point * (0.86f + 0.26f * Hash(cell, seed));
  };
  return shape.Sphere(radius, kFoliage[seed % 3], 8, 6).Deform(lumpy).Shade(0.7f, 1.1f);
}

DecorationModel FigTree() {
  Shape shape;
  // Each entry is a radius, a height and a colour. The point at 0.21, 0.36 occurs twice so that
  // terracotta changes to cream at a sharp line. The soil lies 0.04 below the rim, and the trunk
  // starts just under it.
  shape
      .Lathe({{0.16f, 0, kTerracotta},
              {0.21f, 0.36f, kTerracotta},
              {0.21f, 0.36f, kCream},
              {0.235f, 0.38f, kCream},
              {0.235f, 0.45f, kCream},
              {0.205f, 0.45f, kCream},
              {0.2f, 0.41f, kSoil},
              {0, 0.41f, kSoil}},
             kTerracotta, 16)
      .Shade(0.75f);
  shape.Capsule({0, 0.4f, 0}, {0.03f, 1.15f, 0.01f}, 0.035f, 0.022f, kDarkWood, 6);
  shape.Capsule({0.02f, 0.85f, 0}, {0.2f, 1.22f, -0.05f}, 0.018f, 0.012f, kDarkWood, 5);
  shape.Capsule({0.01f, 0.78f, 0}, {-0.18f, 1.08f, 0.06f}, 0.018f, 0.012f, kDarkWood, 5);
  const struct {
    Vec3 centre;
    float radius;
  } clumps[] = {
      {{0.03f, 1.52f, 0}, 0.3f},       {{0.22f, 1.3f, -0.05f}, 0.22f}, {{-0.19f, 1.16f, 0.07f}, 0.21f},
      {{-0.08f, 1.36f, -0.12f}, 0.2f}, {{0.1f, 1.2f, 0.15f}, 0.2f},
  };
  int seed = 0;
  for (const auto& clump : clumps) Leaves(shape, clump.radius, ++seed).Move(clump.centre);
  // The solid is only as wide as the pot, whose rim has a radius of 0.235, so the leaves that
  // reach beyond it are not part of it.
  return {.mesh = shape.Finish(),
          .materials = {Matte()},
          .room = Box({-0.36f, 0, -0.36f}, {0.36f, 1.84f, 0.36f}),
          .solids = {Box({-0.24f, 0, -0.24f}, {0.24f, 1.3f, 0.24f})},
          .round = true};
}

DecorationModel Bench() {
  Shape shape;
  constexpr float kWidth = 1.3f;
  for (const float z : {-0.16f, -0.02f, 0.12f}) {
    shape.Chamfered({kWidth, 0.035f, 0.12f}, 0.008f, kWood).Move({0, 0.45f, z});
  }
  for (const float y : {0.62f, 0.76f}) {
    // The upper slat lies further back, 0.232 against 0.204, to follow the lean: 0.2 per unit of
    // height is close to the tangent of 12 degrees.
    shape.Chamfered({kWidth, 0.11f, 0.03f}, 0.008f, kWood).Turn({-12, 0, 0}).Move({0, y, 0.2f + (y - 0.6f) * 0.2f});
  }
  for (const float x : {-0.55f, 0.55f}) {
    shape.Bar({x, 0, -0.2f}, {x, 0.43f, -0.2f}, 0.04f, kGreen);
    shape.Bar({x, 0, 0.18f}, {x, 0.84f, 0.25f}, 0.04f, kGreen);
    shape.Bar({x, 0.42f, -0.22f}, {x, 0.42f, 0.2f}, 0.04f, kGreen);
    shape.Bar({x, 0.6f, -0.2f}, {x, 0.6f, 0.2f}, 0.035f, kGreen);  // The armrest.
    shape.Bar({x, 0.43f, -0.2f}, {x, 0.6f, -0.2f}, 0.035f, kGreen);
  }
  return {.mesh = shape.Finish(),
          .materials = {Matte()},
          .room = Box({-0.68f, 0, -0.26f}, {0.68f, 0.86f, 0.3f}),
          .solids = {},
          .round = false};
}

// Widths follow the painter's size, but heights are fixed pixels down to 330, which suits the 384
// that ChalkboardFace asks for.
void PaintChalkboard(Painter& painter) {
  const Vec2 size = painter.Size();
  painter.Fill(painter.Whole(), kSlate);
  painter.Frame({{10, 10}, size - 10.f}, 4, kChalk.WithAlpha(0.35f), 10);
  painter.Text("TODAY", {size.x / 2, 58}, 46, kOrange, Weight::Black, size.x - 40);
  painter.Line({40, 92}, {size.x - 40, 92}, 3, kChalk.WithAlpha(0.6f));
  painter.Emoji("🥐", {size.x / 2, 150}, 70);
  painter.Text("Fresh bread", {size.x / 2, 228}, 30, kChalk, Weight::SemiBold, size.x - 36);
  painter.Text("Fruit & veg", {size.x / 2, 270}, 30, kChalk, Weight::SemiBold, size.x - 36);
  painter.Text("Come in!", {size.x / 2, 330}, 34, Color::Hex(0xF9D34F), Weight::Bold, size.x - 36);
}

const TexturePtr& ChalkboardFace() {
  // The picture's 2:3 is close to the panel's 0.5 by 0.76, so the words are hardly stretched.
  return Cached("chalkboard face", [] { return Paint({256, 384}, kSlate, PaintChalkboard); });
}

DecorationModel ChalkboardSign() {
  constexpr float kTilt = 12;
  constexpr Vec3 kBoard{0.6f, 1.0f, 0.03f};
  const Vec3 frontNormal = Euler(kTilt, 0, 0) * -kForward;
  Shape shape;
  for (const float side : {-1.f, 1.f}) {
    // Half the board's height times the cosine of 12 degrees is 0.489, so a centre at 0.49 sets
    // its lower edge on the floor. The sine gives 0.104, which brings both tops from 0.1 out to
    // the middle.
    shape.Chamfered(kBoard, 0.01f, kWood).Turn({-side * kTilt, 0, 0}).Move({0, 0.49f, side * 0.1f}).Shade(0.8f);
  }
  shape.Bar({-0.26f, 0.3f, -0.16f}, {-0.26f, 0.3f, 0.16f}, 0.012f, kDarkSteel);  // The chains that hold it open.
  shape.Bar({0.26f, 0.3f, -0.16f}, {0.26f, 0.3f, 0.16f}, 0.012f, kDarkSteel);
  // The panels must come after this, since they take the second material, the painted face.
  shape.NextSubmesh();
  const Vec2 face{0.5f, 0.76f};
  shape.Panel(face, kWhite).Turn({kTilt, 0, 0}).Move(Vec3(0, 0.51f, -0.1f) + frontNormal * 0.017f);
  // The rear normal mirrors the front one in z but also points upwards. Flipping y before
  // subtracting keeps that upward part.
  shape.Panel(face, kWhite).Turn({kTilt, 180, 0}).Move(Vec3(0, 0.51f, 0.1f) - frontNormal * Vec3(1, -1, 1) * 0.017f);
  return {.mesh = shape.Finish(),
          .materials = {Matte(), MakeMaterial({.baseMap = ChalkboardFace()})},
          .room = Box({-0.32f, 0, -0.22f}, {0.32f, 1.0f, 0.22f}),
          .solids = {},
          .round = false};
}

DecorationModel GumballMachine() {
  Shape shape;
  shape.Lathe({{0.2f, 0}, {0.2f, 0.03f}, {0.06f, 0.06f}, {0.045f, 0.7f}, {0, 0.7f}}, kRed, 16).Shade(0.7f);
  shape.Chamfered({0.3f, 0.3f, 0.3f}, 0.03f, kRed).Move({0, 0.85f, 0});
  shape.Chamfered({0.12f, 0.12f, 0.02f}, 0.008f, kSteel).Move({0, 0.9f, -0.155f});  // The coin plate.
  shape.Cylinder(0.03f, 0.02f, kDarkSteel).Turn({-90, 0, 0}).Move({0, 0.9f, -0.165f});
  shape.Block({-0.06f, 0.72f, -0.17f}, {0.06f, 0.8f, -0.14f}, kDarkSteel);  // The chute.
  shape.Cylinder(0.07f, 0.05f, kRed).Move({0, 1.41f, 0});
  shape.Sphere(0.05f, kRed, 8, 4).Move({0, 1.47f, 0});
  // The gumballs, piled in the globe.
  for (int i = 0; i < 36; ++i) {
    const float angle = static_cast<float>(i) * 137.5f;
    // Whole-number division puts eight balls in a layer and the last four in layer 4. Ball 20 is
    // in layer 2, so it sits at 1.17 with its reach cut to 0.76.
    const float layer = static_cast<float>(i / 8);
    const float reach = (0.04f + 0.1f * Hash({i, 3})) * (1 - 0.12f * layer);
    const Vec3 at = Euler(0, angle, 0) * (kForward * reach) + kUp * (1.04f + 0.065f * layer);
    shape.Sphere(0.034f, kBalls[i % 6], 5, 3).Move(at);
  }
  // The globe alone goes into the second submesh, which gets the clear glass.
  shape.NextSubmesh();
  shape.Sphere(0.19f, kWhite, 14, 9).Move({0, 1.2f, 0});
  return {.mesh = shape.Finish(),
          .materials = {Glossy(), ClearGlass()},
          .room = Box({-0.22f, 0, -0.22f}, {0.22f, 1.5f, 0.22f}),
          .solids = {},
          .round = true};
}

DecorationModel Make(Decoration decoration) {
  switch (decoration) {
    case Decoration::FigTree:
      return FigTree();
    case Decoration::Bench:
      return Bench();
    case Decoration::ChalkboardSign:
      return ChalkboardSign();
    case Decoration::GumballMachine:
      return GumballMachine();
  }
  // A value outside the enum still gets a complete model, with a mesh and a material for IconOf to
  // read.
  return FigTree();
}

Sprite IconOf(const DecorationModel& model) {
  std::vector<Sitter> sitters;
  // One sitter for each material, all of the same mesh, so a submesh without a material would be
  // left out of the icon. The entries must not be null, as Look is called on each.
  for (int submesh = 0; submesh < static_cast<int>(model.materials.size()); ++submesh) {
    const Surface& surface = model.materials[submesh]->Look();
    sitters.push_back({.mesh = model.mesh, .texture = surface.baseMap, .color = surface.color, .submesh = submesh});
  }
  return Portrait(kIconSize, [sitters] { return sitters; });
}

}  // namespace

const DecorationModel& DecorationModelOf(Decoration decoration) {
  return Cached(Concat("decoration ", ToString(decoration)), [decoration] {
    DecorationModel model = Make(decoration);
    // Has to follow Make, because the icon is drawn from the model's mesh and materials.
    model.icon = IconOf(model);
    return model;
  });
}

}  // namespace aisle::art
