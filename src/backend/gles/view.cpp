/*
 * Answers whether a box can be seen, by the planes of the view's frustum and by a coarse map of
 * what occluders cover. Both are made once, when the view is constructed, so later changes to
 * occluders do not count. For the map, each occluder's rectangle is clipped in front of the eye,
 * filled row by row with its nearness, and narrow gaps are closed at the end. Every test leans
 * towards visible when it cannot be sure.
 */
#include "backend/gles/view.h"

#include <algorithm>

#include "platform/rendering/renderer.h"
#include "platform/scene/scene_object.h"

namespace aisle::gles {
namespace {

constexpr int kColumns = 192;
constexpr int kRows = 108;
constexpr float kNearest = 0.1f;
/// Something must be this far behind an occluder, so that the wall does not hide itself or what hangs on it.
constexpr float kClearance = 0.08f;
constexpr float kReferenceHeight = 720;

/// The map's column and row, counted between the centres of its cells, and the nearness.
Vec3 OnMap(const Vec4& clip) {
  // The inverse of w changes linearly across the screen, so it can be interpolated along edges and
  // rows; greater means closer. The middle of the screen falls on column 95.5, between two
  // centres.
  const float nearness = 1 / clip.w;
  return {(clip.x * nearness + 1) * (kColumns / 2.f) - 0.5f, (clip.y * nearness + 1) * (kRows / 2.f) - 0.5f, nearness};
}

// The first cell whose centre is at or past `at`. Used for both start and end, it makes a
// half-open range: from 2.3 to 5.1 it gives cells 3, 4 and 5.
int CellAbove(float at, int cells) { return static_cast<int>(std::ceil(std::clamp(at, 0.f, static_cast<float>(cells)))); }

}  // namespace

void OcclusionMap::Draw(const Mat4& viewProjection) {
  m_ViewProjection = viewProjection;
  if (Occluder::All().empty()) return;
  // Zero stands for endlessly far, so a cell that no occluder covers hides nothing.
  m_Nearness.assign(kColumns * kRows, 0);
  for (const Occluder* occluder : Occluder::All()) {
    const Mat4 toClip = viewProjection * occluder->Object().Matrix();
    const Vec4 centre = toClip * Vec4(occluder->m_Centre, 1);
    const Vec4 x = toClip[0] * (occluder->m_Size.x / 2);
    const Vec4 y = toClip[1] * (occluder->m_Size.y / 2);
    Fill({centre - x - y, centre + x - y, centre + x + y, centre - x + y});
  }
  CloseCracks();
}

void OcclusionMap::Fill(const std::array<Vec4, 4>& corners) {
  std::vector<Vec3> outline;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec4& a = corners[i];
    const Vec4& b = corners[(i + 1) % corners.size()];
    if (a.w >= kNearest) outline.push_back(OnMap(a));
    // An edge that crosses the near limit is cut there, since points at or behind the eye cannot
    // be projected. From w = 0.3 to w = -0.1 the cut lies halfway, at w = 0.1.
    if ((a.w >= kNearest) != (b.w >= kNearest)) outline.push_back(OnMap(glm::mix(a, b, (kNearest - a.w) / (b.w - a.w))));
  }
  if (!outline.empty()) FillEdges(outline);
}

void OcclusionMap::FillEdges(const std::vector<Vec3>& outline) {
  const auto [bottom, top] = std::ranges::minmax(outline, {}, [](const Vec3& point) { return point.y; });
  for (int row = CellAbove(bottom.y, kRows); row < CellAbove(top.y, kRows); ++row) {
    const auto y = static_cast<float>(row);
    Vec3 left(1e30f);
    Vec3 right(-1e30f);
    const Vec3* a = &outline.back();
    for (const Vec3& b : outline) {
      // Counting only one end as on the row takes a corner once, and leaves out level edges, which
      // would divide by zero.
      if ((a->y <= y) != (b.y <= y)) {
        const Vec3 crossing = glm::mix(*a, b, (y - a->y) / (b.y - a->y));
        if (crossing.x < left.x) left = crossing;
        if (crossing.x > right.x) right = crossing;
      }
      a = &b;
    }
    if (right.x <= left.x) continue;
    const float slope = (right.z - left.z) / (right.x - left.x);
    float* cells = &m_Nearness[row * kColumns];
    for (int x = CellAbove(left.x, kColumns), end = CellAbove(right.x, kColumns); x < end; ++x) {
      // Where occluders overlap, the nearest one counts.
      cells[x] = std::max(cells[x], left.z + slope * (static_cast<float>(x) - left.x));
    }
  }
}

void OcclusionMap::CloseCracks() {
  for (int row = 0; row < kRows; ++row) {
    float* cells = &m_Nearness[row * kColumns];
    // A cell rises to the lesser of its two neighbours: 0.5, 0, 0.4 becomes 0.5, 0.4, 0.4. Gaps
    // two cells wide stay open.
    for (int x = 1; x + 1 < kColumns; ++x) cells[x] = std::max(cells[x], std::min(cells[x - 1], cells[x + 1]));
  }
}

bool OcclusionMap::Hides(const Bounds& bounds) const {
  if (m_Nearness.empty()) return false;
  const Vec3 size = bounds.Size();
  const Vec4 origin = m_ViewProjection * Vec4(bounds.min, 1);
  const Vec4 sides[] = {m_ViewProjection[0] * size.x, m_ViewProjection[1] * size.y, m_ViewProjection[2] * size.z};
  Vec3 low(1e30f);
  Vec3 high(-1e30f);
  for (int corner = 0; corner < 8; ++corner) {
    Vec4 clip = origin;
    for (int axis = 0; axis < 3; ++axis) {
      // The bits of `corner` choose the sides to add: corner 5 adds x and z.
      if (corner >> axis & 1) clip += sides[axis];
    }
    if (clip.w < kNearest) return false;
    const Vec3 point = OnMap(clip);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // Taken from the box's nearest corner: at distance 2 an occluder must be within 1.92. The near
  // limit exceeds the clearance, so the divisor stays positive.
  const float needed = 1 / (1 / high.z - kClearance);
  // Less one, this gives the cell at or before the edge, so the range encloses the box: 4.3 to 7.2
  // tests cells 4 to 8.
  const int left = CellAbove(low.x - 1, kColumns - 1);
  const int right = CellAbove(high.x, kColumns - 1);
  for (int row = CellAbove(high.y, kRows - 1), last = CellAbove(low.y - 1, kRows - 1); row >= last; --row) {
    for (int x = left; x <= right; ++x) {
      if (m_Nearness[row * kColumns + x] < needed) return false;
    }
  }
  return true;
}

View::View(const Viewpoint& viewpoint, float aspect, float detail, float figureDetail)
    : m_ViewProjection(viewpoint.ViewProjection(aspect)),
      m_Eye(viewpoint.pose.position),
      m_PixelAngle(2 * std::tan(glm::radians(viewpoint.fieldOfView) / 2) / kReferenceHeight),
      m_Detail(detail),
      m_FigureDetail(figureDetail) {
  const Mat4 rows = glm::transpose(m_ViewProjection);
  // Each plane is one side of -w <= x, y, z <= w, with its inside positive. They are not
  // normalised, as only the sign is used.
  m_Planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
  m_Occlusion.Draw(m_ViewProjection);
}

bool View::InFrustum(const Bounds& bounds) const {
  if (bounds.Empty()) return false;
  const Vec3 centre = bounds.Centre();
  const Vec3 half = bounds.max - centre;
  // Adding the half size's reach tests the corner furthest inside each plane. A box beyond the
  // frustum's edges may still pass.
  return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
    return glm::dot(Vec3(plane), centre) + glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
  });
}

bool View::WhollyInFrustum(const Bounds& bounds) const {
  if (bounds.Empty()) return false;
  const Vec3 centre = bounds.Centre();
  const Vec3 half = bounds.max - centre;
  // Here the reach is subtracted, so even the outermost corner must be inside.
  return std::ranges::all_of(m_Planes, [&](const Vec4& plane) {
    return glm::dot(Vec3(plane), centre) - glm::dot(glm::abs(Vec3(plane)), half) + plane.w >= 0;
  });
}

}  // namespace aisle::gles
