/*
 * Appends solids to one growing mesh. Each builder opens a `Piece`, adds vertices and triangles,
 * and closes it, so that the caller can go on to edit exactly that part. Flat solids go through
 * `AddFace`, which gives each face its own vertices and so hard edges; turned shapes, tubes and
 * panels lay out rows of vertices that `AddBand` joins, sharing normals for smooth shading. Both
 * end in `AddTriangle`, which settles the winding from an outward direction. `Data` finally copies
 * the mesh and splits its indices into submeshes.
 */
#include "content/art/kit/shape.h"

#include <numeric>

#include "content/art/kit/side_view.h"

namespace aisle::art {
namespace {

constexpr float kSigns[] = {-1, 1};

/// The vector with `a` on the given axis, and `b` and `c` on the two that follow it.
Vec3 OnAxes(int axis, float a, float b, float c) {
  // The axes wrap round: for axis 2, `a` goes to z, `b` to x and `c` to y.
  Vec3 v;
  v[axis] = a;
  v[(axis + 1) % 3] = b;
  v[(axis + 2) % 3] = c;
  return v;
}

/// The corners of one side of a centred box.
std::vector<Vec3> SideCorners(int axis, float sign, Vec3 half) {
  // Listed in order around the side, as the triangle fan in `AddFace` needs; a crossed order would
  // fold the face.
  return {OnAxes(axis, sign, -1, -1) * half, OnAxes(axis, sign, 1, -1) * half, OnAxes(axis, sign, 1, 1) * half,
          OnAxes(axis, sign, -1, 1) * half};
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

bool IsCounterClockwise(const std::vector<Vec2>& outline) {
  float area = 0;
  // Sums to twice the signed area: the square (0,0), (1,0), (1,1), (0,1) gives 2, and the same
  // corners backwards give -2.
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  return area > 0;
}

/// Cuts a counter-clockwise outline into triangles, one ear at a time.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<Vec2>& outline) {
  // The corners not yet cut off, as indices into the outline. An outline of n corners yields n - 2
  // triangles if every cut succeeds.
  std::vector<uint32_t> left(outline.size());
  std::iota(left.begin(), left.end(), 0U);
  std::vector<std::array<uint32_t, 3>> triangles;
  // `misses` counts the corners tried since the last cut. A full round without an ear ends the
  // loop, so an outline that crosses itself cannot hang it, but may come back partly filled. The
  // modulo brings `at` back to the start after the last corner.
  for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
    const std::array ear{left[(at + left.size() - 1) % left.size()], left[at], left[(at + 1) % left.size()]};
    const Vec2 a = outline[ear[0]];
    const Vec2 b = outline[ear[1]];
    const Vec2 c = outline[ear[2]];
    const bool blocked = std::ranges::any_of(left, [&](uint32_t other) {
      const Vec2 p = outline[other];
      // Compared by position rather than index, so an outline that visits a point twice is not
      // blocked by the ear's own corner.
      if (p == a || p == b || p == c) return false;
      return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
    });
    // A negative cross product marks an inward corner, whose triangle would lie outside the
    // outline.
    if (Cross(b - a, c - b) < 0 || blocked) {
      ++at;
      ++misses;
      continue;
    }
    triangles.push_back(ear);
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
    misses = 0;
  }
  return triangles;
}

/// The outward direction of a turned shape's outline at a ring, as (radial, vertical).
Vec2 RingNormal(const std::vector<Ring>& rings, size_t index) {
  const auto at = [&](size_t i) { return Vec2(rings[i].radius, rings[i].height); };
  // A ring in the same place as its neighbour adds a zero direction, so each of the two follows
  // only its own side. At the foot of a cylinder, the first of the doubled rings gets (0, -1) and
  // faces down, while the second gets (1, 0) and faces out; that makes the crease. Rings listed
  // from top to bottom would get inward normals.
  const Vec2 before = index > 0 ? Normalized(at(index) - at(index - 1)) : Vec2(0);
  const Vec2 after = index + 1 < rings.size() ? Normalized(at(index + 1) - at(index)) : Vec2(0);
  const Vec2 along = Normalized(before + after);
  return {along.y, -along.x};
}

}  // namespace

uint32_t Shape::AddVertex(Vec3 position, Vec3 normal, Vec2 uv, Color color) {
  m_Data.vertices.push_back({position, normal, uv, color});
  return static_cast<uint32_t>(m_Data.vertices.size() - 1);
}

void Shape::AddTriangle(uint32_t a, uint32_t b, uint32_t c, Vec3 outward) {
  const Vec3 corner = m_Data.vertices[a].position;
  const Vec3 facing = glm::cross(m_Data.vertices[b].position - corner, m_Data.vertices[c].position - corner);
  // Drops triangles without area. The rows at a pole or a crease rely on this, since some or all
  // of their triangles collapse.
  if (glm::dot(facing, facing) < 1e-18f) return;
  // Callers may pass the corners in either order; the cross product of the stored order points
  // outward.
  if (glm::dot(facing, outward) < 0) std::swap(b, c);
  m_Data.indices.insert(m_Data.indices.end(), {a, b, c});
}

void Shape::AddFace(const std::vector<Vec3>& corners, Vec3 outward, Color color, Vec3 boxSize) {
  Vec3 normal;
  // Adds up a fan from the first corner, which is why the face must be convex. Corners that all
  // lie on one line give no face.
  for (size_t i = 2; i < corners.size(); ++i)
    normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  if (normal == Vec3(0)) return;
  normal = glm::normalize(glm::dot(normal, outward) < 0 ? -normal : normal);
  const auto first = static_cast<uint32_t>(m_Data.vertices.size());
  // Keeps a box with no thickness on one axis from dividing by zero.
  const Vec3 span = glm::max(boxSize, Vec3(1e-6f));
  // Corners given relative to the centre of `boxSize` run from -0.5 to 0.5 after the division, and
  // the 0.5 shifts them to 0 to 1.
  for (const Vec3& corner : corners) AddVertex(corner, normal, SideView(corner / span, normal) + 0.5f, color);
  for (uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i, normal);
}

void Shape::AddBand(uint32_t firstRow, uint32_t secondRow, int cells) {
  for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
    // The normals at the two ends of the cell's diagonal, which both triangles share, show which
    // way is out.
    const Vec3 outward = m_Data.vertices[firstRow + i].normal + m_Data.vertices[secondRow + i + 1].normal;
    AddTriangle(firstRow + i, secondRow + i, secondRow + i + 1, outward);
    AddTriangle(firstRow + i, secondRow + i + 1, firstRow + i + 1, outward);
  }
}

Piece Shape::Box(Vec3 size, Color color, unsigned sides) {
  Piece piece(m_Data);
  for (int side = 0; side < 6; ++side) {
    const float sign = kSigns[side % 2];
    // The loop matches the bits of `Side`: side 4 is axis 2 with sign -1, the front, and its bit
    // is 1 << 4 = 16.
    if (sides >> side & 1) AddFace(SideCorners(side / 2, sign, size * 0.5f), OnAxes(side / 2, sign, 0, 0), color, size);
  }
  return piece.Close();
}

Piece Shape::Block(Vec3 from, Vec3 to, Color color, unsigned sides) {
  // `abs` lets the two corners come in any order on each axis.
  return Box(glm::abs(to - from), color, sides).Move((from + to) * 0.5f);
}

Piece Shape::Chamfered(Vec3 size, float bevel, Color color) {
  Piece piece(m_Data);
  const Vec3 outer = size * 0.5f;
  // A bevel of more than half the size stops at the middle instead of crossing over to the other
  // side.
  const Vec3 inner = glm::max(outer - bevel, Vec3(0));
  // Where the side on `axis` comes nearest to the box's corner in the direction `signs`.
  const auto corner = [&](int axis, Vec3 signs) {
    Vec3 reach = inner;
    reach[axis] = outer[axis];
    return reach * signs;
  };
  // Pairing each axis with the next one meets each of the 12 edges once. The triangles are 6 sides
  // * 2 + 12 edges * 2 + 8 corners = 44; with a bevel of 0 the edge and corner faces collapse and
  // are left out.
  for (int axis = 0; axis < 3; ++axis) {
    const int next = (axis + 1) % 3;
    for (const float a : kSigns) {
      AddFace(SideCorners(axis, a, corner(axis, Vec3(1))), OnAxes(axis, a, 0, 0), color, size);
      for (const float b : kSigns) {
        const Vec3 near = OnAxes(axis, a, b, -1);
        const Vec3 far = OnAxes(axis, a, b, 1);
        // `near + far` cancels along the edge and leaves the diagonal between the two sides.
        AddFace({corner(axis, near), corner(next, near), corner(next, far), corner(axis, far)}, near + far, color,
                size);
      }
    }
  }
  for (int octant = 0; octant < 8; ++octant) {
    // Each bit of `octant` picks the sign of one axis: 5 is 101 in binary and gives (1, -1, 1).
    const Vec3 signs(kSigns[octant & 1], kSigns[octant >> 1 & 1], kSigns[octant >> 2]);
    AddFace({corner(0, signs), corner(1, signs), corner(2, signs)}, signs, color, size);
  }
  return piece.Close();
}

Piece Shape::Rounded(Vec3 size, float radius, Color color, int steps) {
  std::vector<Vec2> outline;
  // Each quarter draws its arc about its own corner centre, and the straight sides arise between
  // the arcs. With 3 steps the outline has 4 * 4 = 16 points.
  for (int quarter = 0; quarter < 4; ++quarter) {
    const Vec2 signs(quarter == 0 || quarter == 3 ? 1 : -1, quarter < 2 ? 1 : -1);
    const Vec2 centre = (Vec2(size.x, size.z) * 0.5f - radius) * signs;
    for (int step = 0; step <= steps; ++step) {
      const float angle =
          (static_cast<float>(quarter) + static_cast<float>(step) / static_cast<float>(steps)) * kPi / 2;
      outline.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * radius);
    }
  }
  // The prism is drawn out along Z, so it is turned to stand upright. Its texture coordinates were
  // laid out before the turn and are worked out again from the final directions.
  return Prism(outline, size.y, color).Turn({90, 0, 0}).Edit([&](Vertex& vertex) {
    vertex.uv = SideView(vertex.position / size, vertex.normal) + 0.5f;
  });
}

Piece Shape::Bar(Vec3 from, Vec3 to, float thickness, Color color) {
  // The box's length lies along Z, the axis that `LookRotation` points from one end to the other.
  return Box({thickness, thickness, glm::distance(from, to)}, color)
      .Transform(Compose((from + to) * 0.5f, LookRotation(to - from)));
}

Piece Shape::Lathe(const std::vector<Ring>& rings, Color color, int sides) {
  Piece piece(m_Data);
  const auto [lowest, highest] = std::ranges::minmax(rings, {}, &Ring::height);
  for (size_t i = 0; i < rings.size(); ++i) {
    const Ring& ring = rings[i];
    const Vec2 lean = RingNormal(rings, i);
    const auto row = static_cast<uint32_t>(m_Data.vertices.size());
    // Each ring has one vertex more than it has sides: the last shares the first one's place but
    // has u = 1 instead of 0, so the texture does not run backwards across the final cell.
    for (int side = 0; side <= sides; ++side) {
      const float around = static_cast<float>(side) / static_cast<float>(sides);
      // Using exactly 0 for the last vertex closes the seam without a rounding gap.
      const float angle = side == sides ? 0 : around * 2 * kPi;
      // Starts at +Z, so the seam is at the back: u = 0.25 lies on -X and u = 0.5 on -Z, the
      // front.
      const Vec3 out(-std::sin(angle), 0, std::cos(angle));
      AddVertex(out * ring.radius + kUp * ring.height, out * lean.x + kUp * lean.y,
                {around, InverseLerp(highest.height, lowest.height, ring.height)}, ring.color.value_or(color));
    }
    if (i > 0) AddBand(row - sides - 1, row, sides);
  }
  return piece.Close();
}

Piece Shape::Cylinder(float radius, float height, Color color, int sides) {
  // Doubled rings give the rims hard edges. With 12 sides, the caps keep 12 triangles each and the
  // wall 24, 48 in all; the bands between doubled rings have no area.
  return Lathe({{0, 0}, {radius, 0}, {radius, 0}, {radius, height}, {radius, height}, {0, height}}, color, sides);
}

Piece Shape::Sphere(float radius, Color color, int sides, int bands) {
  std::vector<Ring> rings;
  for (int band = 0; band <= bands; ++band) {
    const float angle = kPi * static_cast<float>(band) / static_cast<float>(bands);
    // The sine of a rounded pi is not quite 0, so the last radius is set to 0 to close the top.
    rings.push_back({band == bands ? 0 : radius * std::sin(angle), -radius * std::cos(angle)});
  }
  // On a centred sphere the position gives the exact normal, so this must come before the caller
  // moves the piece.
  return Lathe(rings, color, sides).Edit([](Vertex& vertex) { vertex.normal = glm::normalize(vertex.position); });
}

Piece Shape::Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
  constexpr float kShoulder = 0.7071f;
  const float length = glm::distance(from, to);
  // Built upright with the first end's centre at the origin, then turned and moved into place.
  // Each end is a half ball in two steps, with its middle ring at 45 degrees.
  return Lathe({{0, -fromRadius},
                {fromRadius * kShoulder, -fromRadius * kShoulder},
                {fromRadius, 0},
                {toRadius, length},
                {toRadius * kShoulder, length + toRadius * kShoulder},
                {0, length + toRadius}},
               color, sides)
      .Transform(Compose(from, FromToRotation(kUp, to - from)));
}

Piece Shape::Tube(const std::vector<Vec3>& path, float radius, Color color, int sides) {
  Piece piece(m_Data);
  Quat frame;
  for (size_t i = 0; i < path.size(); ++i) {
    const Vec3 before = i > 0 ? Normalized(path[i] - path[i - 1]) : Vec3(0);
    const Vec3 after = i + 1 < path.size() ? Normalized(path[i + 1] - path[i]) : Vec3(0);
    // Turns the previous frame just far enough to follow the path, so that rings do not twist
    // against each other. Inside the path the ring faces halfway between its two stretches. The
    // path needs at least two points, as v divides by their number less one.
    frame = FromToRotation(frame * kUp, before + after) * frame;
    const auto row = static_cast<uint32_t>(m_Data.vertices.size());
    for (int side = 0; side <= sides; ++side) {
      const float around = static_cast<float>(side) / static_cast<float>(sides);
      const Vec3 out = frame * AngleAxis(around * 360, kUp) * kForward;
      AddVertex(path[i] + out * radius, out, {around, static_cast<float>(i) / static_cast<float>(path.size() - 1)},
                color);
    }
    if (i > 0) AddBand(row - sides - 1, row, sides);
  }
  return piece.Close();
}

Piece Shape::Prism(std::vector<Vec2> outline, float depth, Color color) {
  Piece piece(m_Data);
  // Both `Triangulate` and the wall directions below depend on this order.
  if (!IsCounterClockwise(outline)) std::ranges::reverse(outline);
  Bounds bounds;
  for (const Vec2& point : outline) bounds.Add(Vec3(point, 0));
  const Vec3 size(Vec2(bounds.Size()), depth);
  const auto triangles = Triangulate(outline);
  for (const float sign : kSigns) {
    const Vec3 normal = kForward * sign;
    // Each cap gets its own vertices, as the two need opposite normals; the same triangles serve
    // both, and `AddTriangle` turns them where needed.
    const auto first = static_cast<uint32_t>(m_Data.vertices.size());
    for (const Vec2& point : outline) {
      const Vec3 position(point, sign * depth / 2);
      AddVertex(position, normal, SideView((position - bounds.Centre()) / size, normal) + 0.5f, color);
    }
    for (const auto& [a, b, c] : triangles) AddTriangle(first + a, first + b, first + c, normal);
  }
  for (size_t i = 0; i < outline.size(); ++i) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[(i + 1) % outline.size()];
    // Going counter-clockwise, outside is on the right: the edge from (0, 0) to (1, 0) gets (0,
    // -1). Repeated points give walls without area, which are skipped.
    AddFace({{a, -depth / 2}, {b, -depth / 2}, {b, depth / 2}, {a, depth / 2}}, {b.y - a.y, a.x - b.x, 0}, color, size);
  }
  return piece.Close();
}

Piece Shape::Panel(Vec2 size, Color color, Vec2i cells) {
  Piece piece(m_Data);
  for (int y = 0; y <= cells.y; ++y) {
    const auto row = static_cast<uint32_t>(m_Data.vertices.size());
    for (int x = 0; x <= cells.x; ++x) {
      const Vec2 uv = Vec2(x, y) / Vec2(cells);
      // The first row is the top one, so uv (0, 0) is the upper left corner as seen from the
      // front.
      AddVertex({(uv.x - 0.5f) * size.x, (0.5f - uv.y) * size.y, 0}, -kForward, uv, color);
    }
    if (y > 0) AddBand(row - cells.x - 1, row, cells.x);
  }
  return piece.Close();
}

Piece Shape::Face(const std::vector<Vec3>& corners, Vec3 outward, Color color) {
  Piece piece(m_Data);
  Bounds bounds;
  for (const Vec3& corner : corners) bounds.Add(corner);
  std::vector<Vec3> centred = corners;
  // `AddFace` expects corners around the origin for its texture coordinates, so the face is
  // centred here and moved back afterwards.
  for (Vec3& corner : centred) corner -= bounds.Centre();
  AddFace(centred, outward, color, bounds.Size());
  return piece.Close().Move(bounds.Centre());
}

Piece Shape::Add(const MeshData& other) {
  Piece piece(m_Data);
  const auto first = static_cast<uint32_t>(m_Data.vertices.size());
  if (!other.skin.empty()) {
    // Gives the vertices already present default weights if they have none, so that the copied
    // weights line up with the copied vertices.
    m_Data.skin.resize(first);
    m_Data.skin.insert(m_Data.skin.end(), other.skin.begin(), other.skin.end());
  }
  m_Data.vertices.insert(m_Data.vertices.end(), other.vertices.begin(), other.vertices.end());
  // The other mesh counts its vertices from 0, so its indices are shifted: with 24 vertices
  // already here, its 0 becomes 24.
  for (const uint32_t index : other.indices) m_Data.indices.push_back(first + index);
  return piece.Close();
}

Piece Shape::All() {
  Piece piece(m_Data);
  // `Close` then counts from the beginning, so the piece spans the whole mesh.
  piece.m_FirstVertex = piece.m_FirstIndex = 0;
  return piece.Close();
}

MeshData Shape::Data() const {
  MeshData data = m_Data;
  // Pads the weights for vertices added after the last bound piece; a mesh without any skin stays
  // without.
  if (!data.skin.empty()) data.skin.resize(data.vertices.size());
  for (size_t i = 0; i < m_SubmeshStarts.size(); ++i) {
    // A submesh ends where the next one starts, and the last ends with the indices: starts of 0
    // and 36 with 60 indices give {0, 36} and {36, 24}.
    const auto end =
        i + 1 < m_SubmeshStarts.size() ? m_SubmeshStarts[i + 1] : static_cast<uint32_t>(data.indices.size());
    data.submeshes.push_back({m_SubmeshStarts[i], end - m_SubmeshStarts[i]});
  }
  return data;
}

}  // namespace aisle::art
