#pragma once

#include "backend/recast/floor_plan.h"

class dtNavMesh;

namespace aisle::recast {

/// Replaces one tile of the mesh by the polygons of the plan's walkable cells. False leaves a hole there.
bool BuildTile(dtNavMesh& mesh, const FloorPlan& plan, Vec2i tile);

}  // namespace aisle::recast
