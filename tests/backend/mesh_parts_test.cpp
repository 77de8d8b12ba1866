/*
 * Checks how a mesh is split into one part per submesh, and that a recoloured mesh shares those
 * lists with its shape while painting its own colours. It also checks that sweeping after the
 * recoloured mesh is gone leaves the shape's parts where they were.
 */
#include "backend/gles/mesh_parts.h"

#include <gtest/gtest.h>

namespace aisle::gles {
namespace {

/// Two squares, each its own submesh, the second's vertices numbered before the first's.
MeshData TwoSquares() {
  MeshData data{.indices = {4, 5, 6, 4, 6, 7, 0, 1, 2, 0, 2, 3}, .submeshes = {{0, 6}, {6, 6}}};
  for (int i = 0; i < 8; ++i) {
    // Vertex 6 lands at (0, 1, 1): 6 % 4 is 2, whose low bit gives x = 0 and whose half gives y =
    // 1, and 6 / 4 gives z = 1. Red holds the vertex number, so a mix-up shows.
    data.vertices.push_back(
        {.position = Vec3(i % 4 & 1, i % 4 / 2, i / 4), .color = {static_cast<uint8_t>(i), 0, 0, 255}});
  }
  return data;
}

TEST(MeshParts, AColouringSharesItsShapesListsAndPaintsItsOwnColours) {
  const MeshPtr shape = MakeMesh(TwoSquares());
  std::vector<Color32> greens;
  for (int i = 0; i < 8; ++i) greens.push_back({0, static_cast<uint8_t>(100 + i), 0, 255});
  MeshPtr green = MakeMesh(shape, greens);

  MeshParts parts;
  const std::vector<MeshPart>& ofGreen = parts.Of(*green);
  const std::vector<MeshPart>& ofShape = parts.Of(*shape);
  ASSERT_EQ(ofGreen.size(), 2u);
  ASSERT_EQ(ofShape.size(), 2u);
  for (size_t submesh = 0; submesh < 2; ++submesh) {
    const MeshPart& own = ofGreen[submesh];
    const MeshPart& shaped = ofShape[submesh];
    EXPECT_EQ(own.vertices.data(), shaped.vertices.data()) << "held once";
    EXPECT_EQ(own.triangles.data(), shaped.triangles.data());
    EXPECT_EQ(own.runs.data(), shaped.runs.data());
    ASSERT_EQ(own.vertices.size(), 4u);
    for (size_t local = 0; local < 4; ++local) {
      const uint32_t vertex = own.vertices[local];
      // The first submesh uses vertices 4 to 7, so its local 0 is vertex 4.
      EXPECT_EQ(vertex, (submesh == 0 ? 4 : 0) + local) << "in the mesh's order";
      EXPECT_EQ(own.Painted(shape->Data(), local).color, greens[vertex]);
      EXPECT_EQ(own.Painted(shape->Data(), local).position, shape->Data().vertices[vertex].position);
      EXPECT_EQ(shaped.Painted(shape->Data(), local).color, shape->Data().vertices[vertex].color);
    }
  }

  // Once the colouring is gone its parts go, and the shape's stay with the shape.
  green.reset();
  parts.Sweep();
  // Comparing addresses shows that the entry was kept, not rebuilt with equal contents.
  EXPECT_EQ(&parts.Of(*shape), &ofShape);
  EXPECT_EQ(parts.Of(*shape)[1].triangles.size(), 2u);
}

}  // namespace
}  // namespace aisle::gles
