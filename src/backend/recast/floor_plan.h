#pragma once

#include <vector>

#include "backend/recast/footprint.h"

namespace aisle {
class NavSurface;
}

namespace aisle::recast {

/// A surface seen from above: the height of its ground, cell by cell, and what stands in the way.
class FloorPlan {
 public:
  static constexpr float kCell = 0.1f;
  static constexpr int kTileCells = 48;
  static constexpr float kTileSize = kCell * kTileCells;

  explicit FloorPlan(const NavSurface& surface);

  const Rect& Area() const { return m_Area; }
  Vec2i TileCount() const { return (m_Cells + kTileCells - 1) / kTileCells; }
  /// How far a walker's centre stays from a blocker.
  float Clearance() const { return m_Clearance; }
  bool IsOverhead(const Volume& volume) const { return volume.Extent().min.y >= m_Headroom; }
  void AddBlocker(const Footprint& footprint);
  void RemoveBlocker(const Footprint& footprint);
  std::vector<Footprint> BlockersIn(const Rect& area) const;
  /// The tiles whose walkable cells may differ since this was last called; at first, all.
  std::vector<Vec2i> TakeChangedTiles();

  /// Row by row: `walkable` where a walker's centre may be, else zero.
  std::vector<uint8_t> TileCells(Vec2i tile, uint8_t walkable) const;
  /// The point of the ground there.
  Vec3 Lift(Vec2 point) const;

 private:
  void AddGround(const Volume& volume);
  void MarkChanged(const Footprint& footprint);
  Vec2i CellAt(Vec2 point) const { return Vec2i(glm::floor((point - m_Area.min) / kCell)); }
  Vec2 CentreOf(Vec2i cell) const { return m_Area.min + (Vec2(cell) + 0.5f) * kCell; }
  float HeightOf(Vec2i cell) const;
  /// Visits the cells from `first` to `last` whose centres lie in the footprint.
  template <class Visitor>
  void ForCellsIn(const Footprint& footprint, Vec2i first, Vec2i last, Visitor visit) const;

  Rect m_Area;
  Vec2i m_Cells;
  float m_HighestGround;
  float m_Headroom;
  float m_Clearance;
  std::vector<float> m_Heights;
  std::vector<Footprint> m_Blockers;
  std::vector<bool> m_TileChanged;
};

}  // namespace aisle::recast
