/*
 * Keeps a walkable surface as a grid of ground heights and a list of blockers. The constructor
 * sorts the surface's volumes into the two; afterwards the heights stay fixed and only blockers
 * come and go. Each such change marks the tiles that it may touch, for TakeChangedTiles() to hand
 * out and TileCells() to work out afresh.
 */
#include "backend/recast/floor_plan.h"

#include "platform/navigation.h"

namespace aisle::recast {
namespace {

constexpr float kNoGround = -1e30f;
/// Closes the seams between slabs that meet on a cell's centre.
constexpr float kSeam = 0.01f;
/// The upward part of the normal of the steepest ramp.
constexpr float kSteepestRamp = 0.7f;

}  // namespace

// m_Cells has to be declared before the two grids, which are sized from it. A side of 10.04 m
// gives 100 cells, and a very thin one still gets one.
FloorPlan::FloorPlan(const NavSurface& surface)
    : m_Area(Flat(surface.m_Bounds)),
      m_Cells(glm::max(Vec2i(glm::round(m_Area.Size() / kCell)), 1)),
      m_HighestGround(surface.m_HighestGround),
      m_Headroom(surface.m_Headroom),
      m_Clearance(surface.m_Clearance),
      m_Heights(m_Cells.x * m_Cells.y, kNoGround),
      m_TileChanged(TileCount().x * TileCount().y, true) {
  for (const Volume& volume : surface.Sources()) {
    if (volume.Extent().max.y <= m_HighestGround) {
      AddGround(volume);
    } else if (!IsOverhead(volume)) {
      m_Blockers.push_back(Footprint::Of(volume));
    }
  }
}

// Where the extent and the given range do not meet, last ends up below first and nothing is
// visited.
template <class Visitor>
void FloorPlan::ForCellsIn(const Footprint& footprint, Vec2i first, Vec2i last, Visitor visit) const {
  const Rect extent = footprint.Extent();
  first = glm::max(first, CellAt(extent.min));
  last = glm::min(last, CellAt(extent.max));
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      if (footprint.Contains(CentreOf({x, y}))) visit(Vec2i(x, y));
    }
  }
}

void FloorPlan::AddGround(const Volume& volume) {
  const float top = volume.Extent().max.y;
  const Vec3 up = volume.pose.rotation * kUp;
  const Vec3 face = volume.pose.position + up * volume.halfSize.y;
  ForCellsIn(Footprint::Of(volume).Grown(kSeam), {}, m_Cells - 1, [&](Vec2i cell) {
    // The height of the top face's plane over the cell. With up = (0.6, 0.8, 0), a cell 0.4 m
    // further along x lies 0.4 * 0.6 / 0.8 = 0.3 m lower. Faces steeper than kSteepestRamp take
    // the volume's top, which also keeps the division away from zero.
    const float height = up.y < kSteepestRamp ? top : face.y - glm::dot(CentreOf(cell) - Flat(face), Flat(up)) / up.y;
    float& highest = m_Heights[cell.y * m_Cells.x + cell.x];
    highest = std::max(highest, height);
  });
}

void FloorPlan::AddBlocker(const Footprint& footprint) {
  m_Blockers.push_back(footprint);
  MarkChanged(footprint);
}

void FloorPlan::RemoveBlocker(const Footprint& footprint) {
  // Matches exactly and removes one entry, so pass the footprint as it was added; two equal
  // blockers need two removals.
  const auto found = std::ranges::find(m_Blockers, footprint);
  if (found == m_Blockers.end()) return;
  m_Blockers.erase(found);
  MarkChanged(footprint);
}

std::vector<Footprint> FloorPlan::BlockersIn(const Rect& area) const {
  std::vector<Footprint> found;
  std::ranges::copy_if(m_Blockers, std::back_inserter(found),
                       [&](const Footprint& blocker) { return blocker.Grown(m_Clearance).Extent().Overlaps(area); });
  return found;
}

void FloorPlan::MarkChanged(const Footprint& footprint) {
  // A blocker also closes the cells within the clearance around it. An extent over cells 40 to 50
  // touches tiles 0 and 1.
  const Rect extent = footprint.Grown(m_Clearance).Extent();
  const Vec2i first = glm::max(CellAt(extent.min) / kTileCells, 0);
  const Vec2i last = glm::min(CellAt(extent.max) / kTileCells, TileCount() - 1);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) m_TileChanged[y * TileCount().x + x] = true;
  }
}

std::vector<Vec2i> FloorPlan::TakeChangedTiles() {
  std::vector<Vec2i> tiles;
  const int columns = TileCount().x;
  for (int i = 0; i < std::ssize(m_TileChanged); ++i) {
    if (m_TileChanged[i]) tiles.emplace_back(i % columns, i / columns);
    m_TileChanged[i] = false;
  }
  return tiles;
}

std::vector<uint8_t> FloorPlan::TileCells(Vec2i tile, uint8_t walkable) const {
  const Vec2i first = tile * kTileCells;
  const Vec2i last = first + kTileCells - 1;
  std::vector<uint8_t> cells(kTileCells * kTileCells);
  for (int i = 0; i < std::ssize(cells); ++i) {
    // Cells past the grid's edge, in a last tile that is only partly covered, have no ground and
    // stay zero.
    if (HeightOf(first + Vec2i(i % kTileCells, i / kTileCells)) != kNoGround) cells[i] = walkable;
  }
  for (const Footprint& blocker : BlockersIn({CentreOf(first), CentreOf(last)})) {
    ForCellsIn(blocker.Grown(m_Clearance), first, last,
               [&](Vec2i cell) { cells[(cell.y - first.y) * kTileCells + cell.x - first.x] = 0; });
  }
  return cells;
}

float FloorPlan::HeightOf(Vec2i cell) const {
  const bool inside = cell.x >= 0 && cell.y >= 0 && cell.x < m_Cells.x && cell.y < m_Cells.y;
  return inside ? m_Heights[cell.y * m_Cells.x + cell.x] : kNoGround;
}

Vec3 FloorPlan::Lift(Vec2 point) const {
  // The mesh's outline is simplified, and so may stray a cell past the ground's edge.
  for (const int y : {0, -1, 1}) {
    // The point's own cell comes first. With no ground in any of the nine, the point stays at
    // height zero.
    for (const int x : {0, -1, 1}) {
      const float height = HeightOf(CellAt(point) + Vec2i(x, y));
      if (height != kNoGround) return {point.x, height, point.y};
    }
  }
  return OnMesh(point);
}

}  // namespace aisle::recast
