/*
 * Turns the walkable cells of one tile of the floor plan into Detour polygons and puts them in the
 * mesh. Cells are grouped into regions, regions get outlines, outlines become polygons, and these
 * are packed into the data that the mesh takes over. The working memory lasts for one tile, so
 * nothing carries over to the next.
 */
#include "backend/recast/tile_builder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

namespace aisle::recast {
namespace {

constexpr int kSide = FloorPlan::kTileCells;
/// How far an outline may stray from its cells, in cells.
constexpr float kOutlineError = 1.1f;
constexpr unsigned short kWalkableFlag = 1;

/// For each cell, a bit for each direction (-x, +z, +x, -z): in the low half where a cell of this tile lies, and in the
/// high half where the next tile does.
constexpr auto kConnections = [] {
  std::array<uint8_t, kSide * kSide> connections{};
  for (int i = 0; i < kSide * kSide; ++i) {
    const int x = i % kSide;
    const int z = i / kSide;
    // The corner cell x = 0, z = 0 has edges 1 | 8 = 9 and so the value 0x96. The high half turns
    // edges on the border into portals, by which Detour links neighbouring tiles; without it no
    // way would lead from tile to tile.
    const int edges = (x == 0 ? 1 : 0) | (z == kSide - 1 ? 2 : 0) | (x == kSide - 1 ? 4 : 0) | (z == 0 ? 8 : 0);
    connections[i] = static_cast<uint8_t>(edges << 4 | (~edges & 0xF));
  }
  return connections;
}();

class Polygons {
 public:
  Polygons() = default;
  Polygons(const Polygons&) = delete;
  Polygons& operator=(const Polygons&) = delete;
  ~Polygons() {
    dtFreeTileCacheContourSet(&m_Memory, m_Outlines);
    dtFreeTileCachePolyMesh(&m_Memory, m_Mesh);
  }

  bool Trace(std::vector<uint8_t> cells) {
    dtTileCacheLayerHeader header{};
    header.width = header.height = kSide;
    auto connections = kConnections;
    std::vector<uint8_t> heights(cells.size());
    std::vector<uint8_t> regions(cells.size());
    dtTileCacheLayer layer{&header, 0, heights.data(), cells.data(), connections.data(), regions.data()};
    return dtStatusSucceed(dtBuildTileCacheRegions(&m_Memory, layer, 0)) &&
           dtStatusSucceed(dtBuildTileCacheContours(&m_Memory, layer, 0, kOutlineError, *m_Outlines)) &&
           dtStatusSucceed(dtBuildTileCachePolyMesh(&m_Memory, *m_Outlines, *m_Mesh));
  }

  bool AddTo(dtNavMesh& mesh, Vec2i tile, Vec2 corner) {
    // No ground is no failure: Detour refuses to pack zero polygons, so the place just stays
    // empty.
    if (m_Mesh->npolys == 0) return true;
    // The default query filter passes over polygons that have no flag set, so without this no
    // search would find them.
    std::fill_n(m_Mesh->flags, m_Mesh->npolys, kWalkableFlag);
    dtNavMeshCreateParams params{
        .verts = m_Mesh->verts,
        .vertCount = m_Mesh->nverts,
        .polys = m_Mesh->polys,
        .polyFlags = m_Mesh->flags,
        .polyAreas = m_Mesh->areas,
        .polyCount = m_Mesh->npolys,
        .nvp = DT_VERTS_PER_POLYGON,
        .tileX = tile.x,
        .tileY = tile.y,
        .bmin = {corner.x, 0, corner.y},
        .bmax = {corner.x + FloorPlan::kTileSize, 1, corner.y + FloorPlan::kTileSize},
        .walkableClimb = 1,
        .cs = FloorPlan::kCell,
        .ch = FloorPlan::kCell,
    };
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return false;
    const bool added = dtStatusSucceed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr));
    // The mesh owns the data only once the tile is in.
    if (!added) dtFree(data);
    return added;
  }

 private:
  dtTileCacheAlloc m_Memory;
  dtTileCacheContourSet* m_Outlines = dtAllocTileCacheContourSet(&m_Memory);
  dtTileCachePolyMesh* m_Mesh = dtAllocTileCachePolyMesh(&m_Memory);
};

}  // namespace

bool BuildTile(dtNavMesh& mesh, const FloorPlan& plan, Vec2i tile) {
  // addTile refuses a place that is taken, so the old tile must go first.
  mesh.removeTile(mesh.getTileRefAt(tile.x, tile.y, 0), nullptr, nullptr);
  Polygons polygons;
  return polygons.Trace(plan.TileCells(tile, DT_TILECACHE_WALKABLE_AREA)) &&
         polygons.AddTo(mesh, tile, plan.Area().min + Vec2(tile) * FloorPlan::kTileSize);
}

}  // namespace aisle::recast
