#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/rendering/mesh.h"

namespace aisle::art {

/// Sides of a box, to be combined with `|`. A thing's front faces -Z, towards someone who looks along +Z.
enum Side : unsigned {
  kLeftSide = 1,
  kRightSide = 2,
  kBottomSide = 4,
  kTopSide = 8,
  kFrontSide = 16,
  kBackSide = 32,
  kAllSides = 63,
};

/// A circle of a turned shape. Two rings in one place make a crease, or a sharp change of colour.
struct Ring {
  float radius = 0;
  float height = 0;
  std::optional<Color> color{};
};

/// The part of a `Shape` that was just added. Each call changes it at once, so the order counts:
/// `shape.Cylinder(0.3f, 0.2f, kRubber).Turn({0, 0, 90}).Move(hub)`.
class Piece {
 public:
  Piece& Move(Vec3 offset) { return Transform(Compose(offset)); }
  /// About the shape's origin.
  Piece& Turn(Vec3 degrees) { return Transform(Compose({}, Euler(degrees))); }
  /// A negative factor mirrors it.
  Piece& Scale(Vec3 factors) { return Transform(Compose({}, {}, factors)); }
  Piece& Transform(const Mat4& matrix);
  /// Moves every vertex, and works out the normals again.
  Piece& Deform(const std::function<Vec3(Vec3)>& move);
  /// Turns it inside out.
  Piece& Flip();

  Piece& Tint(Color color);
  /// Multiplies its colours by `bottom` at its lowest point, rising to `top`: cheap shading where light does not reach.
  Piece& Shade(float bottom, float top = 1);
  /// Squeezes its texture coordinates into a part of the texture; `region.min` is that part's top left.
  Piece& Map(Rect region);
  /// Textures each face from the direction that it looks in, repeating every so many metres.
  Piece& Tile(float metres);
  /// Fixes it to a bone of a skeleton.
  Piece& Bind(int bone);
  Piece& Bind(const std::function<SkinWeight(Vec3)>& weightAt);
  /// For whatever else a vertex needs.
  Piece& Edit(const std::function<void(Vertex&)>& edit);

 private:
  friend class Shape;

  explicit Piece(MeshData& data);
  std::span<Vertex> Vertices() const;
  std::span<uint32_t> Indices() const;
  void ReverseTriangles();
  Piece& Close();

  MeshData* m_Data;
  size_t m_FirstVertex;
  size_t m_FirstIndex;
  size_t m_VertexCount = 0;
  size_t m_IndexCount = 0;
};

/// Builds one vertex-coloured mesh out of simple solids. Every face's texture coordinates cover the whole texture,
/// upright and unmirrored as seen from outside; those of a turned shape go once around, with their middle in front.
class Shape {
 public:
  /// Centred on the origin; 2 triangles a side.
  Piece Box(Vec3 size, Color color, unsigned sides = kAllSides);
  /// From corner to corner.
  Piece Block(Vec3 from, Vec3 to, Color color, unsigned sides = kAllSides);
  /// A centred box with every edge cut; 44 triangles.
  Piece Chamfered(Vec3 size, float bevel, Color color);
  /// A centred box whose four upright edges are rounded in so many steps (1 cuts them).
  Piece Rounded(Vec3 size, float radius, Color color, int steps = 3);
  /// A square bar between two points.
  Piece Bar(Vec3 from, Vec3 to, float thickness, Color color);

  /// Turned about the Y axis from rings listed from bottom to top. A ring of radius 0 closes an end.
  Piece Lathe(const std::vector<Ring>& rings, Color color, int sides = 12);
  /// Standing on the origin.
  Piece Cylinder(float radius, float height, Color color, int sides = 12);
  /// Centred; scale it for an ellipsoid.
  Piece Sphere(float radius, Color color, int sides = 10, int bands = 6);
  /// A rounded limb between the centres of its two ends.
  Piece Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 8);
  /// A pipe along a path, open at both ends.
  Piece Tube(const std::vector<Vec3>& path, float radius, Color color, int sides = 6);

  /// An outline in the XY plane, concave or not, drawn out along Z to both sides of it.
  Piece Prism(std::vector<Vec2> outline, float depth, Color color);
  /// A centred rectangle that faces -Z, in cells for light and colour to vary over.
  Piece Panel(Vec2 size, Color color, Vec2i cells = {1, 1});
  /// A flat convex face, which looks more towards `outward` than away from it.
  Piece Face(const std::vector<Vec3>& corners, Vec3 outward, Color color);

  /// A copy of another shape, as part of the current submesh.
  Piece Add(const Shape& other) { return Add(other.m_Data); }
  Piece Add(const MeshData& other);
  /// Everything so far.
  Piece All();
  /// What is added from now on is drawn with the renderer's next material.
  void NextSubmesh() { m_SubmeshStarts.push_back(static_cast<uint32_t>(m_Data.indices.size())); }

  bool Empty() const { return m_Data.indices.empty(); }
  int TriangleCount() const { return static_cast<int>(m_Data.indices.size() / 3); }
  MeshData Data() const;
  MeshPtr Finish() const { return MakeMesh(Data()); }

 private:
  uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward);
  void AddFace(const std::vector<Vec3>& corners, Vec3 outward, Color color, Vec3 boxSize = Vec3(1));
  /// Joins two rows of `cells + 1` vertices.
  void AddBand(uint32_t firstRow, uint32_t secondRow, int cells);

  MeshData m_Data;
  std::vector<uint32_t> m_SubmeshStarts{0};
};

}  // namespace aisle::art
