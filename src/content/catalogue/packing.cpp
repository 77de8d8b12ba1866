/*
 * Finds the grid in which a number of equal things can stay largest within a room, and separately
 * checks a finished grid layout. Pack tries the possible columns and rows, lets Arrange work out
 * scale and spacing for each, and keeps the best.
 */
#include "content/catalogue/packing.h"

#include "goods/boxes/item_position.h"

namespace aisle {
namespace {

/// Keeps neighbours' faces apart, so that they do not flicker through each other.
constexpr float kClearance = 0.002f;
/// Things spread out over spare room, but no further than this multiple of their size.
constexpr float kLoosestSpacing = 1.35f;

int DivideUp(int a, int b) { return (a + b - 1) / b; }

// `cells` holds columns, layers and rows. The tightest axis sets the scale: a cell 0.302 wide
// leaves 0.3 for a thing 0.4 wide, so it shrinks to 0.75.
Packing Arrange(Vec3 cells, Vec3 size, Vec3 room) {
  const Vec3 cell = room / cells;
  const Vec3 fits = (cell - kClearance) / size;
  const float scale = std::min({fits.x, fits.y, fits.z, 1.f});
  Vec3 spacing = glm::min(cell, size * scale * kLoosestSpacing);
  // Layers get no spare room, because each has to rest on the one below.
  spacing.y = size.y * scale;
  return {{spacing.x * (cells.x - 1) / 2, 0, (spacing.z - room.z) / 2}, spacing, {cells.x, cells.z}, scale};
}

}  // namespace

Packing Pack(int count, Vec3 size, Vec3 room) {
  Packing best;
  std::tuple<float, int, bool> bestRank;
  for (int columns = count; columns >= 1; --columns) {
    for (int rows = 1; rows <= DivideUp(count, columns); ++rows) {
      // Just enough layers for the rest: 7 things in 3 columns and 2 rows need 2.
      const int layers = DivideUp(count, columns * rows);
      const Packing packing = Arrange({columns, layers, rows}, size, room);
      const std::tuple rank(packing.scale, -layers, columns * rows * layers == count);
      // Ranks by scale, then fewer layers, then a grid without gaps. A tie keeps the earlier one,
      // which has more columns. No count, or a room without space beyond the clearance, leaves the
      // default with scale 0.
      if (rank <= bestRank) continue;
      best = packing;
      bestRank = rank;
    }
  }
  return best;
}

// Checked against the positions that the game itself will use, not against the packing that made them.
std::string GridFault(const ProductGridLayout& grid, Vec3 size, Vec3 room) {
  constexpr float kSlack = 1e-4f;
  const Vec3 unit = size * grid.scaleMultiplier;
  const Vec2i placement = grid.productPlacement;
  if (grid.productCount > 1 && placement.x > 1 && grid.spacing.x < unit.x - kSlack) return "would overlap in a row";
  // Rows matter only once there are more units than one row takes.
  if (grid.productCount > placement.x && placement.y > 1 && grid.spacing.z < unit.z - kSlack) {
    return "would overlap from row to row";
  }
  const int perLayer = std::max(placement.x * placement.y, 1);
  if (grid.productCount > perLayer && std::abs(grid.spacing.y - unit.y) > kSlack) {
    return grid.spacing.y < unit.y ? "would overlap from layer to layer" : "would float above the layer below";
  }
  const Vec3 halfRoom(room.x / 2, room.y, room.z / 2);
  for (int i = 0; i < grid.productCount; ++i) {
    const Vec3 at = ItemPosition::GetPosition(grid, i);
    if (i < perLayer && std::abs(at.y) > kSlack) return "would float above the floor";
    // A position is the middle of the unit's base, so the height is added on top only.
    const Vec3 low = at - Vec3(unit.x / 2, 0, unit.z / 2);
    const Vec3 high = at + Vec3(unit.x / 2, unit.y, unit.z / 2);
    if (low.x < -halfRoom.x - kSlack || low.z < -halfRoom.z - kSlack || low.y < -kSlack ||
        high.x > halfRoom.x + kSlack || high.z > halfRoom.z + kSlack || high.y > halfRoom.y + kSlack) {
      return "would poke out of the room";
    }
  }
  return {};
}

}  // namespace aisle
