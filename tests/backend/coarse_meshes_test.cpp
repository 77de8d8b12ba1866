/*
 * Checks that melting a mesh's fine detail into cells keeps its shape, colours and submeshes, and
 * that coarser meshes are used only where they save triangles. Quads are assembled into boxes,
 * which have nothing to melt, and into finely divided plates, which have plenty. Two tests pass
 * these through Coarsened and compare the result with what went in. The last one asks CoarseMeshes
 * for steps of a mesh and compares addresses, because getting the very same mesh back means that
 * no coarser one is used.
 */
#include "backend/gles/coarse_meshes.h"

#include <gtest/gtest.h>

namespace aisle::gles {
namespace {

// Makes triangles 0-1-2 and 0-2-3, so the corners must run round the edge in the order that turns
// the cross product of the sides towards the normal. The first index is read before the vertices
// go in: for a mesh's second quad it is 4, which gives 4, 5, 6, 4, 6, 7.
void AddQuad(MeshData& mesh, std::array<Vec3, 4> corners, Vec3 normal, Color32 color) {
  const auto first = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec3& corner : corners) mesh.vertices.push_back({corner, normal, {}, color});
  for (const uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(first + corner);
}

/// A box of `size` at the origin, 12 triangles with their own vertices at each face, as the shape kit makes them.
MeshData Box(Vec3 size, Color32 color) {
  MeshData mesh;
  const Vec3 h = size / 2.f;
  AddQuad(mesh, {{{h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {h.x, -h.y, h.z}}}, {1, 0, 0}, color);
  AddQuad(mesh, {{{-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {-h.x, h.y, -h.z}, {-h.x, -h.y, -h.z}}}, {-1, 0, 0}, color);
  AddQuad(mesh, {{{-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}}}, {0, 1, 0}, color);
  AddQuad(mesh, {{{-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, -h.y, h.z}}}, {0, -1, 0}, color);
  AddQuad(mesh, {{{-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}}}, {0, 0, 1}, color);
  AddQuad(mesh, {{{h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {h.x, h.y, -h.z}}}, {0, 0, -1}, color);
  return mesh;
}

/// A flat plate facing up, made of `cells` by `cells` squares of `step`, its left half one colour and its right half
/// another: fine detail that adds nothing seen from afar.
MeshData Plate(int cells, float step, Color32 left, Color32 right) {
  MeshData mesh;
  for (int x = 0; x < cells; ++x) {
    for (int z = 0; z < cells; ++z) {
      const float x0 = static_cast<float>(x) * step;
      const float z0 = static_cast<float>(z) * step;
      // In this corner order the sides (0, 0, step) and (step, 0, step) have the cross product (0,
      // step * step, 0), which points up. The winding check in the first test relies on it.
      AddQuad(mesh, {{{x0, 0, z0}, {x0, 0, z0 + step}, {x0 + step, 0, z0 + step}, {x0 + step, 0, z0}}}, {0, 1, 0},
              x < cells / 2 ? left : right);
    }
  }
  return mesh;
}

Bounds BoundsOf(const MeshData& mesh) {
  Bounds bounds;
  for (const Vertex& vertex : mesh.vertices) bounds.Add(vertex.position);
  return bounds;
}

TEST(CoarseMeshes, FlatFacesAndCornersStayWhileFineDetailMelts) {
  const Color32 red(200, 40, 40, 255);
  const Color32 blue(40, 40, 200, 255);
  struct Case {
    const char* name;
    MeshData mesh;
    bool shrinks;
  };
  // The plate is 0.1 m wide with 400 squares, so 2400 indices, of which fewer than 600 may remain.
  // A cell of 0.012 m spans more than two of its squares, while the small box's corners are 0.03 m
  // apart and can't share a cell.
  const Case cases[] = {
      {"a box", Box({0.4f, 0.3f, 0.2f}, red), false},
      {"a small box, still larger than the cell", Box({0.03f, 0.03f, 0.03f}, red), false},
      {"a plate of half-centimetre squares", Plate(20, 0.005f, red, blue), true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const MeshData coarse = Coarsened(test.mesh, 0.012f);
    if (test.shrinks) {
      EXPECT_LT(coarse.indices.size(), test.mesh.indices.size() / 4);
    } else {
      EXPECT_EQ(coarse.indices.size(), test.mesh.indices.size());
    }
    // It keeps its place and size to within a cell, and every triangle still faces up where the plate did.
    const Bounds before = BoundsOf(test.mesh);
    const Bounds after = BoundsOf(coarse);
    // A cube's diagonal is about 1.73 times its side, so 1.8 cells, 0.0216 m, is just over the
    // furthest that a point can move within its cell.
    EXPECT_LT(glm::length(after.min - before.min), 0.012f * 1.8f);
    EXPECT_LT(glm::length(after.max - before.max), 0.012f * 1.8f);
    // Where colours meet, they stay apart: each triangle is still of one colour, as each was.
    for (size_t t = 0; t + 3 <= coarse.indices.size(); t += 3) {
      const Color32 color = coarse.vertices[coarse.indices[t]].color;
      EXPECT_TRUE(color == red || color == blue);
      EXPECT_TRUE(coarse.vertices[coarse.indices[t + 1]].color == color);
      EXPECT_TRUE(coarse.vertices[coarse.indices[t + 2]].color == color);
    }
    // The meshes went in without submeshes, yet the result names one that covers all its indices.
    ASSERT_EQ(coarse.submeshes.size(), 1u);
    EXPECT_EQ(coarse.submeshes[0].indexCount, coarse.indices.size());
  }
  const MeshData plate = Coarsened(Plate(20, 0.005f, red, blue), 0.012f);
  for (size_t t = 0; t + 3 <= plate.indices.size(); t += 3) {
    const Vec3 a = plate.vertices[plate.indices[t]].position;
    const Vec3 b = plate.vertices[plate.indices[t + 1]].position;
    const Vec3 c = plate.vertices[plate.indices[t + 2]].position;
    // The comparison is strict, so a triangle squeezed into a line fails just as one turned over
    // does.
    EXPECT_GT(glm::dot(glm::cross(b - a, c - a), Vec3(0, 1, 0)), 0) << "triangle " << t / 3;
  }
}

TEST(CoarseMeshes, SubmeshesKeepTheirOwnTriangles) {
  MeshData mesh = Plate(12, 0.004f, {255, 255, 255, 255}, {255, 255, 255, 255});
  // The 144 squares have 864 indices, so half is 432. That is a whole number of triangles, and
  // exactly the plate's first six columns, since x is the outer loop in Plate.
  const auto half = static_cast<uint32_t>(mesh.indices.size() / 2);
  mesh.submeshes = {{0, half}, {half, static_cast<uint32_t>(mesh.indices.size()) - half}};
  const MeshData coarse = Coarsened(mesh, 0.012f);
  ASSERT_EQ(coarse.submeshes.size(), 2u);
  EXPECT_GT(coarse.submeshes[0].indexCount, 0u);
  EXPECT_GT(coarse.submeshes[1].indexCount, 0u);
  EXPECT_EQ(coarse.submeshes[1].firstIndex, coarse.submeshes[0].indexCount);
  EXPECT_EQ(coarse.submeshes[1].firstIndex + coarse.submeshes[1].indexCount, coarse.indices.size());
}

TEST(CoarseMeshes, OnlyWhatSavesIsMadeCoarser) {
  CoarseMeshes coarse;
  const MeshPtr plate = MakeMesh(Plate(20, 0.005f, {255, 0, 0, 255}, {0, 0, 255, 255}));
  const MeshPtr boxes = [] {
    MeshData mesh;
    for (int i = 0; i < 10; ++i) {
      MeshData box = Box(Vec3(0.2f), {255, 255, 255, 255});
      // Counts the vertices gathered so far, so it has to run before this box's own are appended:
      // the second box's indices start at 24.
      for (uint32_t& index : box.indices) index += static_cast<uint32_t>(mesh.vertices.size());
      for (Vertex& vertex : box.vertices) vertex.position.x += 0.3f * static_cast<float>(i);
      mesh.vertices.insert(mesh.vertices.end(), box.vertices.begin(), box.vertices.end());
      mesh.indices.insert(mesh.indices.end(), box.indices.begin(), box.indices.end());
    }
    return MakeMesh(std::move(mesh));
  }();
  MeshData skinnedData = Plate(20, 0.005f, {255, 0, 0, 255}, {0, 0, 255, 255});
  // A skin entry for each vertex makes the mesh a skinned one. Its shape is the plate's, which
  // does get coarser, so the skin alone decides the outcome.
  skinnedData.skin.resize(skinnedData.vertices.size());
  const MeshPtr skinned = MakeMesh(std::move(skinnedData));

  EXPECT_EQ(&coarse.At(*plate, 0), plate.get());
  // Kept as a reference over the calls below, which must neither move nor rebuild the mesh that it
  // refers to.
  const Mesh& first = coarse.At(*plate, 1);
  EXPECT_NE(&first, plate.get());
  EXPECT_LT(first.TriangleCount(), plate->TriangleCount());
  EXPECT_EQ(&coarse.At(*plate, 1), &first) << "made once";
  EXPECT_LE(coarse.At(*plate, 5).TriangleCount(), first.TriangleCount()) << "a step past the last is the last";
  EXPECT_EQ(&coarse.At(*boxes, 2), boxes.get()) << "boxes have no detail to melt";
  EXPECT_EQ(&coarse.At(*skinned, 2), skinned.get()) << "a skinned mesh bends, and is left alone";
  const MeshPtr recoloured = MakeMesh(plate, std::vector<Color32>(plate->Data().vertices.size(), {0, 255, 0, 255}));
  EXPECT_EQ(&coarse.At(*recoloured, 2), recoloured.get()) << "a colouring keeps its own colours";
}

}  // namespace
}  // namespace aisle::gles
