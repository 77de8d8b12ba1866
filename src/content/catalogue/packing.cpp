#include "content/catalogue/packing.h"

namespace aisle {
namespace {

/// Keeps neighbours' faces apart, so that they do not flicker through each other.
constexpr float kClearance = 0.002f;
/// Things spread out over spare room, but no further than this multiple of their size.
constexpr float kLoosestSpacing = 1.35f;

int DivideUp(int a, int b) { return (a + b - 1) / b; }

Packing Arrange(Vec3 cells, Vec3 size, Vec3 room) {
  const Vec3 cell = room / cells;
  const Vec3 fits = (cell - kClearance) / size;
  const float scale = std::min({fits.x, fits.y, fits.z, 1.f});
  Vec3 spacing = glm::min(cell, size * scale * kLoosestSpacing);
  spacing.y = size.y * scale;
  return {{spacing.x * (cells.x - 1) / 2, 0, (spacing.z - room.z) / 2}, spacing, {cells.x, cells.z}, scale};
}

}  // namespace

Packing Pack(int count, Vec3 size, Vec3 room) {
  Packing best;
  std::tuple<float, int, bool> bestRank;
  for (int columns = count; columns >= 1; --columns) {
    for (int rows = 1; rows <= DivideUp(count, columns); ++rows) {
      const int layers = DivideUp(count, columns * rows);
      const Packing packing = Arrange({columns, layers, rows}, size, room);
      const std::tuple rank(packing.scale, -layers, columns * rows * layers == count);
      if (rank <= bestRank) continue;
      best = packing;
      bestRank = rank;
    }
  }
  return best;
}

}  // namespace aisle
