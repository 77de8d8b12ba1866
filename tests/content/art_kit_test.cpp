/*
 * Checks shapes by the volume they enclose, labels by the colours seen in a small portrait, and
 * painted pictures by comparing one painted whole with the same one joined from strips.
 */
#include "backend/freetype/freetype_fonts.h"
#include "content/art/kit/painter.h"
#include "content/art/kit/portrait.h"
#include "content/art/kit/shape.h"
#include "support/test_app.h"

namespace aisle::art {
namespace {

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const MeshData& mesh) {
  // Adds up signed tetrahedra between the origin and each triangle. Moving every corner by the
  // same offset changes nothing for a closed surface, but it keeps faces that would pass through
  // the origin from counting as zero, so that a missing or reversed one shows in the sum.
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(ShapeKit, SolidsAreClosedAndFaceOutwards) {
  // Coarse shapes have volumes that are easy to work out: a four-sided cylinder of radius 1 has a
  // square base of area 2, which times height 2 gives 4.
  const struct {
    const char* name;
    std::function<void(Shape&)> build;
    float volume;
  } cases[] = {
      {"box",
       [](Shape& s) {
         s.Box({1, 2, 3}, kWhite);
       },
       6},
      {"mirrored",
       [](Shape& s) {
         // Mirroring reverses the winding, so the triangles must be turned back or the volume
         // would be -6.
         s.Box({1, 2, 3}, kWhite).Scale({-1, 1, 1});
       },
       6},
      {"chamfered",
       [](Shape& s) {
         s.Chamfered({1, 1, 1}, 0.1f, kWhite);
       },
       0.945f},
      {"rounded",
       [](Shape& s) {
         // One segment cuts each corner straight: 4 - 4 * 0.125 = 3.5, times height 1.
         s.Rounded({2, 1, 2}, 0.5f, kWhite, 1);
       },
       3.5f},
      {"bar",
       [](Shape& s) {
         s.Bar({0, 0, 0}, {0, 2, 0}, 0.5f, kWhite);
       },
       0.5f},
      {"cylinder", [](Shape& s) { s.Cylinder(1, 2, kWhite, 4); }, 4},
      {"sphere", [](Shape& s) { s.Sphere(1, kWhite, 4, 2); }, 4.f / 3},
      {"concave prism",
       [](Shape& s) {
         // An L of area 3; filling in its notch would give 4.
         s.Prism({{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, 1, kWhite);
       },
       3},
  };
  for (const auto& c : cases) {
    Shape shape;
    c.build(shape);
    EXPECT_NEAR(Volume(shape.Data()), c.volume, 0.005f) << c.name;
  }
}

TEST(ShapeKit, ALabelReadsUprightFromTheFrontOfBoxesAndCans) {
  const TexturePtr label = Paint({64, 64}, Color{0, 0, 1}, [](Painter& p) {
    p.Fill({{0, 0}, {32, 32}}, Color{1, 0, 0});
  });
  Shape box;
  box.Box({1, 1, 1}, kWhite);
  Shape can;
  can.Cylinder(0.5f, 1, kWhite);
  for (const MeshPtr& mesh : {box.Finish(), can.Finish()}) {
    const Sprite icon = Portrait(
        32,
        [&] {
          return std::vector{Sitter{mesh, label}};
        },
        0, 0);
    // Only the quarter at the label's origin is red. A mirrored label would swap the first two
    // points, and one upside down would swap the first and third.
    EXPECT_GT(icon->Pixels().At(10, 8).r, 150);
    EXPECT_GT(icon->Pixels().At(22, 8).b, 150);
    EXPECT_GT(icon->Pixels().At(10, 24).b, 150);
  }
}

TEST(PaintKit, APictureIsPaintedTheSameWholeOrAStripAtATime) {
  TestApp app;
  // The picture draws text, an emoji and a pictogram, so fonts must be in place before it is
  // painted.
  ASSERT_EQ(InstallFreeTypeFonts(), std::nullopt);
  const Vec2i size{97, 83};
  const TexturePtr picture = Paint(size, Color{0.9f, 0.85f, 0.7f}, [](Painter& p) {
    p.Fill({{0, 0}, {97, 40}}, Color{0.2f, 0.5f, 0.3f});
    p.Gradient({{4.5f, 30.2f}, {90, 61}}, Color{1, 0, 0, 0.7f}, Color{0, 0, 1}, 9);
    p.Frame({{10, 12}, {80, 70}}, 4, kWhite, 12);
    p.Disc({48, 41}, 17, Color{1, 1, 0, 0.5f});
    p.Line({3, 80}, {94, 5}, 5, Color{0, 0, 0, 0.8f});
    p.Polygon({{20, 20}, {70, 35}, {30, 75}}, Color{0.5f, 0, 0.5f, 0.6f});
    p.Text("Fresh!", {48, 42}, 26, kWhite, Weight::Black, 80);
    p.Emoji("🍎", {20, 62}, 30);
    p.Pictogram("shopping_basket", {76, 20}, 28, Color{0.1f, 0.2f, 0.9f});
  });
  ASSERT_TRUE(picture->PaintsInRows());
  const Bitmap whole = picture->Pixels();
  // Strips of uneven heights, whose seams cut through every stroke, the text and the emoji.
  Bitmap strips(size.x, 0);
  // The strips follow on without gap or overlap and add up to all 83 rows, so appending them
  // rebuilds the picture.
  for (const auto [first, count] : {std::pair(0, 37), std::pair(37, 4), std::pair(41, 1), std::pair(42, 41)}) {
    const Bitmap strip = picture->Rows(first, count);
    ASSERT_EQ(strip.width, size.x);
    ASSERT_EQ(strip.height, count);
    strips.pixels.insert(strips.pixels.end(), strip.pixels.begin(), strip.pixels.end());
  }
  EXPECT_TRUE(whole.pixels == strips.pixels);
  // The picture has something in it to compare: its strokes and glyphs left their marks.
  EXPECT_GT(std::ranges::count_if(whole.pixels, [](Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }), 30);
}

}  // namespace
}  // namespace aisle::art
