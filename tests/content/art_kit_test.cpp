#include "content/art/kit/painter.h"
#include "content/art/kit/portrait.h"
#include "content/art/kit/shape.h"
#include "support/test_app.h"

namespace aisle::art {
namespace {

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const MeshData& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(3, 5, 7); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(ShapeKit, SolidsAreClosedAndFaceOutwards) {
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
    EXPECT_GT(icon->Pixels().At(10, 8).r, 150);
    EXPECT_GT(icon->Pixels().At(22, 8).b, 150);
    EXPECT_GT(icon->Pixels().At(10, 24).b, 150);
  }
}

}  // namespace
}  // namespace aisle::art
