#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>

#include "backend/recast/floor_plan.h"

namespace aisle::recast {

/// A point on the mesh.
struct Spot {
  dtPolyRef polygon = 0;
  Vec2 point{};
};

struct Route {
  Spot start;
  Spot end;
  std::vector<dtPolyRef> polygons;
};

/// The walkable polygons of a floor plan, and the ways across them.
class WalkMesh {
 public:
  static constexpr int kLongestRoute = 512;  ///< Polygons.

  explicit WalkMesh(const NavSurface& surface);

  FloorPlan& Plan() { return m_Plan; }
  /// Catches up with the plan. True when something changed, which voids all spots and routes.
  bool Refresh();

  /// Somewhat further is preferred to behind a wall, or in a pocket between furniture.
  std::optional<Spot> Nearest(Vec2 point) const { return NearestOn(kAnyIsland, point); }
  /// To the nearest point to `to` that can be reached.
  std::optional<Route> FindRoute(Vec2 from, Vec2 to) const;
  std::vector<Vec3> Corners(const Route& route) const;
  /// Where a short move ends that slides along walls.
  Vec2 Slide(const Spot& from, Vec2 to) const;

  dtNavMeshQuery* Query() { return &m_Query; }
  const dtQueryFilter* Filter() const { return &m_Filter; }

 private:
  static constexpr int kAnyIsland = -1;

  /// Islands are the parts of the mesh between which there is no way.
  void FindIslands();
  float FloodIsland(dtPolyRef seed, int island);
  int IslandOf(dtPolyRef polygon) const;
  std::optional<Spot> NearestOn(int island, Vec2 point) const;
  std::vector<Spot> SpotsAround(int island, Vec2 point, float reach) const;
  bool InSight(const Spot& from, Vec2 to) const;

  FloorPlan m_Plan;
  dtNavMesh m_Mesh;
  dtNavMeshQuery m_Query;
  dtQueryFilter m_Filter;
  std::vector<std::vector<int>> m_Islands;  ///< By tile and polygon.
  std::vector<float> m_IslandAreas;
};

}  // namespace aisle::recast
