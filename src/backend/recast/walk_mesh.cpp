/*
 * Keeps a Detour mesh in step with the floor plan and answers questions about ways across it.
 * Refresh rebuilds the tiles that changed and then numbers the islands anew; the searches read
 * those numbers, so it has to run after a change to the plan and before the next search. A route
 * starts from the best spot near the walker, ends at the best spot on the same island, and holds
 * the polygons between them, which Corners turns into points.
 */
#include "backend/recast/walk_mesh.h"

#include <recastnavigation/DetourCommon.h>

#include "backend/recast/tile_builder.h"
#include "platform/log.h"

namespace aisle::recast {
namespace {

// This shares the bits of a polygon reference with the tile count. Where references have 32 bits,
// 512 polygons take 9 and Detour wants at least 10 for its salt, which leaves 13 bits, or 8192
// tiles.
constexpr int kPolygonsPerTile = 512;
constexpr int kSearchNodes = 8192;
constexpr float kOnTheSpot = 1e-3f;
constexpr float kFirstReach = 1;
constexpr float kPocketArea = 3;  // Square metres.
// What a spot's drawbacks count as, in metres.
constexpr float kPocketPenalty = 1.5f;
constexpr float kWallPenalty = 3;

struct Gatherer : dtPolyQuery {
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    // Detour hands over its finds in batches, so each is added to those before.
    found.insert(found.end(), polygons, polygons + count);
  }

  std::vector<dtPolyRef> found;
};

// Adds up a fan of triangles from the first corner, which works because the polygons are convex. A
// square of 1 m gives 1 + 1 = 2 doubled, so 1. The sign depends only on the winding.
float AreaOf(const dtMeshTile& tile, const dtPoly& polygon) {
  const auto corner = [&](int i) { return &tile.verts[polygon.verts[i] * 3]; };
  float doubled = 0;
  for (int i = 2; i < polygon.vertCount; ++i) doubled += dtTriArea2D(corner(0), corner(i - 1), corner(i));
  return std::abs(doubled) / 2;
}

}  // namespace

WalkMesh::WalkMesh(const NavSurface& surface) : m_Plan(surface) {
  const Vec2 origin = m_Plan.Area().min;
  const int tiles = m_Plan.TileCount().x * m_Plan.TileCount().y;
  const dtNavMeshParams params{
      {origin.x, 0, origin.y}, FloorPlan::kTileSize, FloorPlan::kTileSize, tiles, kPolygonsPerTile};
  if (dtStatusFailed(m_Mesh.init(&params))) Log::Error("The walkable surface is too large");
  m_Query.init(&m_Mesh, kSearchNodes);
}

bool WalkMesh::Refresh() {
  const auto tiles = m_Plan.TakeChangedTiles();
  for (const Vec2i tile : tiles) {
    if (!BuildTile(m_Mesh, m_Plan, tile)) Log::Error("The walkable tile ", tile.x, ", ", tile.y, " cannot be built");
  }
  // All islands are found again, since one changed tile can join or part ground far beyond its
  // borders.
  if (!tiles.empty()) FindIslands();
  return !tiles.empty();
}

void WalkMesh::FindIslands() {
  // Detour's getTile is public only in its const form, hence the const reference.
  const dtNavMesh& mesh = m_Mesh;
  m_Islands.resize(mesh.getMaxTiles());
  m_IslandAreas.clear();
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshHeader* header = mesh.getTile(i)->header;
    m_Islands[i].assign(header ? header->polyCount : 0, kAnyIsland);
  }
  // The marks must be cleared in every tile before this starts, because a flood runs on into other
  // tiles.
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    for (dtPolyRef polygon = 0; polygon < m_Islands[i].size(); ++polygon) {
      if (m_Islands[i][polygon] != kAnyIsland) continue;
      const auto island = static_cast<int>(m_IslandAreas.size());
      m_IslandAreas.push_back(FloodIsland(mesh.getPolyRefBase(mesh.getTile(i)) | polygon, island));
    }
  }
}

float WalkMesh::FloodIsland(dtPolyRef seed, int island) {
  float area = 0;
  std::vector<dtPolyRef> open{seed};
  while (!open.empty()) {
    const dtPolyRef next = open.back();
    open.pop_back();
    // A polygon is pushed once for each neighbour that reaches it, but counts towards the area
    // only the first time.
    if (IslandOf(next) == island) continue;
    m_Islands[m_Mesh.decodePolyIdTile(next)][m_Mesh.decodePolyIdPoly(next)] = island;
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    m_Mesh.getTileAndPolyByRefUnsafe(next, &tile, &polygon);
    area += AreaOf(*tile, *polygon);
    for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
      open.push_back(tile->links[link].ref);
    }
  }
  return area;
}

int WalkMesh::IslandOf(dtPolyRef polygon) const {
  return m_Islands[m_Mesh.decodePolyIdTile(polygon)][m_Mesh.decodePolyIdPoly(polygon)];
}

std::vector<Spot> WalkMesh::SpotsAround(int island, Vec2 point, float reach) const {
  // The box is centred inside the plan so that a point far outside still finds ground, while
  // distances are taken from the point itself. Detour picks polygons by their bounds, so a spot
  // may lie further off than the reach.
  const Vec3 centre = OnMesh(glm::clamp(point, m_Plan.Area().min, m_Plan.Area().max));
  const Vec3 halfSize(reach);
  const Vec3 from = OnMesh(point);
  Gatherer gatherer;
  m_Query.queryPolygons(&centre.x, &halfSize.x, &m_Filter, &gatherer);
  std::vector<Spot> spots;
  for (const dtPolyRef polygon : gatherer.found) {
    if (island != kAnyIsland && IslandOf(polygon) != island) continue;
    Vec3 closest;
    // For a point within the polygon this gives the point itself, not one on its edge.
    m_Query.closestPointOnPolyBoundary(polygon, &from.x, &closest.x);
    spots.push_back({polygon, Flat(closest)});
  }
  return spots;
}

std::optional<Spot> WalkMesh::NearestOn(int island, Vec2 point) const {
  for (const Spot& spot : SpotsAround(island, point, kOnTheSpot)) {
    if (glm::distance(spot.point, point) <= kOnTheSpot) return spot;
  }
  const float wholeArea = glm::length(m_Plan.Area().Size());
  // Ground outside the box is further off than the reach, so a cost within the reach cannot be
  // beaten. Say a spot 1 m away lies behind a wall and costs 4, and an open one lies 2 m away: the
  // first round settles nothing, and the second, with a reach of 4, takes the open one at 2.
  for (float reach = kFirstReach;; reach = std::min(reach * 4, wholeArea)) {
    auto walls = m_Plan.BlockersIn({point - reach, point + reach});
    // From inside a blocker every way out crosses it, which says nothing about which spot is
    // better.
    std::erase_if(walls, [&](const Footprint& wall) { return wall.Contains(point); });
    std::optional<Spot> best;
    float least = std::numeric_limits<float>::max();
    for (const Spot& spot : SpotsAround(island, point, reach)) {
      float cost = glm::distance(spot.point, point);
      if (m_IslandAreas[IslandOf(spot.polygon)] < kPocketArea) cost += kPocketPenalty;
      // Penalties only add to the cost, so a spot that has already lost is spared the wall test.
      if (cost >= least) continue;
      const auto between = [&](const Footprint& wall) { return wall.IsCrossedBy(point, spot.point); };
      if (std::ranges::any_of(walls, between)) cost += kWallPenalty;
      if (cost >= least) continue;
      best = spot;
      least = cost;
    }
    if (least <= reach || reach >= wholeArea) return best;
  }
}

std::optional<Route> WalkMesh::FindRoute(Vec2 from, Vec2 to) const {
  const auto start = Nearest(from);
  // Seeking the end on the island of the start is what makes it reachable.
  const auto end = start ? NearestOn(IslandOf(start->polygon), to) : std::nullopt;
  if (!end) return std::nullopt;
  // One short of the most polygons that a walker's corridor is set up to hold.
  Route route{*start, *end, std::vector<dtPolyRef>(kLongestRoute - 1)};
  const Vec3 a = OnMesh(start->point);
  const Vec3 b = OnMesh(end->point);
  int count = 0;
  m_Query.findPath(start->polygon, end->polygon, &a.x, &b.x, &m_Filter, route.polygons.data(), &count,
                   kLongestRoute - 1);
  if (count == 0) return std::nullopt;
  route.polygons.resize(count);
  if (route.polygons.back() != end->polygon) {  // The search ran out of room, so the way ends short.
    Vec3 closest;
    m_Query.closestPointOnPolyBoundary(route.polygons.back(), &b.x, &closest.x);
    route.end = {route.polygons.back(), Flat(closest)};
  }
  return route;
}

Vec2 WalkMesh::Slide(const Spot& from, Vec2 to) const {
  constexpr int kMostPolygons = 16;
  const Vec3 a = OnMesh(from.point);
  const Vec3 b = OnMesh(to);
  // Should the move fail, it ends where it began.
  Vec3 end = a;
  dtPolyRef crossed[kMostPolygons];
  int count = 0;
  m_Query.moveAlongSurface(from.polygon, &a.x, &b.x, &m_Filter, &end.x, crossed, &count, kMostPolygons);
  return Flat(end);
}

bool WalkMesh::InSight(const Spot& from, Vec2 to) const {
  constexpr float kWholeWay = 0.999f;  // Corners lie on the outline, so a ray may stop at the very end.
  const Vec3 a = OnMesh(from.point);
  const Vec3 b = OnMesh(to);
  dtRaycastHit hit{};
  // Detour sets t to a huge number when nothing is hit, and otherwise to the share of the way
  // covered, so one comparison serves both.
  return dtStatusSucceed(m_Query.raycast(from.polygon, &a.x, &b.x, &m_Filter, 0, &hit)) && hit.t >= kWholeWay;
}

std::vector<Vec3> WalkMesh::Corners(const Route& route) const {
  const Vec3 a = OnMesh(route.start.point);
  const Vec3 b = OnMesh(route.end.point);
  const auto polygonCount = static_cast<int>(route.polygons.size());
  std::vector<Vec3> points(polygonCount + 2);
  std::vector<dtPolyRef> polygons(points.size());
  int count = 0;
  m_Query.findStraightPath(&a.x, &b.x, route.polygons.data(), polygonCount, &points.front().x, nullptr, polygons.data(),
                           &count, polygonCount + 2);

  // The search goes by the middles of edges, which leaves needless corners in open ground.
  std::vector<Vec3> corners{m_Plan.Lift(route.start.point)};
  // From each corner kept, goes straight to the furthest one in sight. If point 0 sees 3 but not
  // 4, the corners are 0, 3 and 4. The very next point is taken without a test, so the loop always
  // moves on.
  for (int at = 0; at < count - 1;) {
    int next = count - 1;
    while (next > at + 1 && !InSight({polygons[at], Flat(points[at])}, Flat(points[next]))) --next;
    corners.push_back(m_Plan.Lift(Flat(points[next])));
    at = next;
  }
  return corners;
}

}  // namespace aisle::recast
