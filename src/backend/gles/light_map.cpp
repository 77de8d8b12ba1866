/*
 * Paints the light of lamps and rooms into a texture seen from above. `Refresh` gathers both and
 * paints only if they differ from what was painted last. `Paint` lays a grid over them, marks the
 * rooms, blurs their inside into a measure of openness, adds the lamps and turns each cell into a
 * pixel. Rooms must come first, since the blur and the lamps both go by `indoors`.
 */
#include "backend/gles/light_map.h"

#include <algorithm>

#include "platform/rendering/lighting.h"
#include "platform/scene/scene_object.h"

namespace aisle::gles {
namespace {

constexpr float kCell = 0.2f;
constexpr float kMostCells = 1024;
/// How far from a wall the room begins to darken, and how dark it is in a corner.
constexpr float kCornerReach = 1.1f;
constexpr float kCornerShade = 0.62f;
/// How fast overlapping lamps approach their full brightness.
constexpr float kSaturation = 1.7f;
constexpr float kFullLight = 1.08f;

struct Cell {
  Vec3 ambient;
  Vec3 lamps;  ///< Their light, weighted.
  float weight = 0;
  float inside = 0;  ///< 1 in a room, until it is blurred into how open the spot is.
  bool indoors = false;
};

Vec2 Ground(Vec3 point) { return {point.x, point.z}; }

class Grid {
 public:
  /// It gets a border that stays dark and outdoors, for everything beyond it.
  explicit Grid(const Bounds& area)
      : step(std::max(kCell, std::max(area.Size().x, area.Size().z) / kMostCells)),
        origin(Ground(area.min) - 3 * step),
        size(Vec2i(Ground(area.Size()) / step) + 7),
        cells(static_cast<size_t>(size.x) * size.y) {}

  /// Visits the cells whose centres lie in the rectangle.
  template <class Visitor>
  void Within(Vec2 min, Vec2 max, Visitor visit) {
    // Cell i has its centre at i + 0.5 steps from the origin, hence the half. The clamping leaves
    // nothing to visit for a rectangle beyond the grid.
    const Vec2i first = glm::max(Vec2i(glm::ceil((min - origin) / step - 0.5f)), 0);
    const Vec2i last = glm::min(Vec2i(glm::floor((max - origin) / step - 0.5f)), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
      for (int x = first.x; x <= last.x; ++x) visit(cells[y * size.x + x], origin + (Vec2(x, y) + 0.5f) * step);
    }
  }

  /// Averages `inside` along one axis, with weights that fall off to `reach` cells.
  void Blur(int stride, int reach) {
    std::vector<float> sharp(cells.size());
    std::ranges::transform(cells, sharp.begin(), &Cell::inside);
    const int count = static_cast<int>(cells.size());
    for (int i = 0; i < count; ++i) {
      if (!cells[i].indoors) continue;
      float sum = 0;
      for (int k = 1 - reach; k < reach; ++k) {
        const int at = i + k * stride;
        // Only the ends of the list are checked. Past the end of a row this reads the next row's
        // border, where `inside` is 0, so a longer reach needs a wider border.
        if (at >= 0 && at < count) sum += sharp[at] * static_cast<float>(reach - std::abs(k));
      }
      cells[i].inside = sum / static_cast<float>(reach * reach);
    }
  }

  // Initialised in this order: `origin` and `size` are worked out from `step`, and `cells` from
  // `size`.
  float step;
  Vec2 origin;
  Vec2i size;
  std::vector<Cell> cells;
};

void AddRoom(Grid& grid, const LightMap::Room& room) {
  // A room reaches a cell into its walls, so that no daylight is filtered in along them.
  grid.Within(Ground(room.min) - grid.step, Ground(room.max) + grid.step, [&](Cell& cell, Vec2) {
    cell.indoors = true;
    cell.ambient = room.ambient;
  });
  grid.Within(Ground(room.min), Ground(room.max), [](Cell& cell, Vec2) { cell.inside = 1; });
}

void AddLamp(Grid& grid, const LightMap::Lamp& lamp, bool indoors) {
  const Vec2 centre = Ground(lamp.position);
  grid.Within(centre - lamp.range, centre + lamp.range, [&](Cell& cell, Vec2 at) {
    const float near = 1 - glm::dot(at - centre, at - centre) / (lamp.range * lamp.range);
    // Lamplight does not cross between indoors and outdoors, but walls between rooms do not stop
    // it.
    if (near <= 0 || cell.indoors != indoors) return;
    cell.lamps += lamp.light * (near * near);
    cell.weight += near * near;
  });
}

Color32 Shade(const Cell& cell) {
  Vec3 light = cell.ambient;
  if (cell.weight > 0) {
    // The lamps' mean colour, by weight, times a brightness that levels off: a weight of 1 gives
    // 0.82 and 2 gives 0.97.
    const Vec3 lamps = cell.lamps / cell.weight * (1 - std::exp(-kSaturation * cell.weight));
    light += lamps * (kFullLight - cell.ambient);
  }
  if (cell.indoors) light *= Lerp(kCornerShade, 1.f, std::sqrt(InverseLerp(0.4f, 1, cell.inside)));
  light /= LightMap::kBrightest;
  return Color{light.r, light.g, light.b, cell.indoors ? 1.f : 0.f};
}

}  // namespace

void LightMap::Refresh() {
  std::vector<Lamp> lamps;
  for (const Light* light : Light::All()) {
    if (light->m_Kind != Light::Kind::Lamp || light->m_Range <= 0) continue;
    lamps.push_back({light->Object().Position(), ToLight(light->m_Color) * light->m_Intensity, light->m_Range});
  }
  std::vector<Room> rooms;
  for (const IndoorVolume* volume : IndoorVolume::All()) {
    const Bounds bounds = volume->WorldBounds();
    rooms.push_back({bounds.min, bounds.max, ToLight(volume->m_Ambient)});
  }
  // Without `m_Painted`, a scene with no lamps or rooms would match the empty lists at the start
  // and never be painted.
  if (m_Painted && lamps == m_Lamps && rooms == m_Rooms) return;
  m_Lamps = std::move(lamps);
  m_Rooms = std::move(rooms);
  m_Painted = true;
  ++m_Paintings;
  Paint();
}

void LightMap::Paint() {
  Bounds area;
  for (const Room& room : m_Rooms) area.Add(Bounds{room.min, room.max});
  // Taken before the lamps widen the area, so that it spans the rooms alone.
  m_Storey = area.Empty() ? Vec2(0) : Vec2(area.min.y, area.max.y);
  for (const Lamp& lamp : m_Lamps) area.Add(Bounds::Around(lamp.position, Vec3(2 * lamp.range)));
  if (area.Empty()) area.Add(Vec3(0));

  Grid grid(area);
  for (const Room& room : m_Rooms) AddRoom(grid, room);
  const int reach = static_cast<int>(std::ceil(kCornerReach / grid.step));
  // Along x, then along z. With a reach of 6 cells, a cell beside a long wall keeps 21/36, about
  // 0.58, and one in a corner the square of that, 0.34.
  grid.Blur(1, reach);
  grid.Blur(grid.size.x, reach);
  for (const Lamp& lamp : m_Lamps) {
    const auto holdsIt = [&](const Room& room) {
      return Rect{Ground(room.min), Ground(room.max)}.Contains(Ground(lamp.position));
    };
    AddLamp(grid, lamp, std::ranges::any_of(m_Rooms, holdsIt));
  }

  std::vector<Color32> pixels(grid.cells.size());
  std::ranges::transform(grid.cells, pixels.begin(), Shade);
  const Vec2 scale = 1.f / (Vec2(grid.size) * grid.step);
  m_Mapping = Vec4(scale, -grid.origin * scale);
  glBindTexture(GL_TEXTURE_2D, m_Texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, grid.size.x, grid.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  SetSampling(GL_TEXTURE_2D, GL_LINEAR, Wrap::Clamp);
}

}  // namespace aisle::gles
