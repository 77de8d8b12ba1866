/*
 * Chooses the canvases a frame shows, settles how many pixels a unit of each gets, and joins their
 * triangles into one mesh for the overlays and one for the world. Each canvas keeps its own
 * painted mesh, reused until the canvas goes stale, its pixel density changes or the shared atlas
 * has another generation. If painting fills the atlas, it is restarted and the list is gathered
 * once more.
 */
#include "platform/ui/drawing/ui_drawing.h"

#include "platform/application.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_list.h"
#include "platform/ui/drawing/painter.h"

namespace aisle {
namespace {

/// In pixels: a canvas whose shorter side is less than this is not drawn.
constexpr float kSmallestCanvas = 4;
/// The cosine of the flattest view that still counts towards the level of detail.
constexpr float kFlattestView = 0.25f;
constexpr float kNearestView = 0.2f;
/// Makes up for the softening of glyphs that do not lie on the pixel grid.
constexpr float kOversampling = 1.25f;
constexpr float kDetailStepsPerOctave = 2;

// True if the box lies wholly beyond one side of the view; near and far are not tested. The planes
// need no normalising, since only the sign of the centre's distance plus the box's reach counts.
bool OutsideView(const Mat4& viewProjection, const Bounds& bounds) {
  const Mat4 rows = glm::transpose(viewProjection);
  const std::array<Vec4, 4> sides = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]};
  return std::ranges::any_of(sides, [&](Vec4 side) {
    return glm::dot(side, Vec4(bounds.Centre(), 1)) + glm::dot(glm::abs(Vec3(side)), bounds.Size() * 0.5f) < 0;
  });
}

/// Rounded up to a step, so that a walking player makes a canvas repaint only now and then.
float DetailStep(float pixelsPerUnit) {
  // With two steps to an octave, 100 gives 2^(14/2) = 128, as does everything from just above 90.5
  // up to 128.
  return std::exp2(std::ceil(std::log2(pixelsPerUnit) * kDetailStepsPerOctave) / kDetailStepsPerOctave);
}

}  // namespace

void UiMesh::Clear() {
  vertices.clear();
  batches.clear();
}

void UiMesh::Extend(const Batch& batch) {
  // Only the last batch may grow; joining an earlier one would change the drawing order.
  if (!batches.empty() && batches.back().shading == batch.shading && batches.back().picture == batch.picture) {
    batches.back().vertexCount += batch.vertexCount;
  } else if (batch.vertexCount > 0) {
    batches.push_back(batch);
  }
}

void UiMesh::Append(const UiMesh& other) {
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (const Batch& batch : other.batches) Extend(batch);
}

const UiMesh& UiDrawing::Overlays() {
  std::vector<Shown> shown;
  for (Canvas* canvas : CanvasList::Get().Overlays()) shown.push_back({canvas, canvas->ScaleFactor()});
  return Gather(shown, m_Overlays);
}

const UiMesh& UiDrawing::World(const Mat4& viewProjection, Vec3 eye, const Visibility& isVisible) {
  const Mat4 rows = glm::transpose(viewProjection);
  // The row's length is the vertical zoom, whichever way the camera is turned: 1.5 on a screen
  // 1080 high gives 810 pixels to a metre at a depth of 1.
  const float pixelsAtOneMetre = glm::length(Vec3(rows[1])) * static_cast<float>(App().ScreenSize().y) / 2;
  std::vector<Shown> shown;
  CanvasList& list = CanvasList::Get();
  const auto& spots = list.Spots();
  for (size_t i = 0; i < spots.size(); ++i) {
    const CanvasList::Spot& spot = spots[i];
    if (!spot.world) continue;
    const Vec3 sight = spot.position - eye;
    const float distance = glm::length(sight);
    const float facing = glm::dot(sight, spot.forward);
    // Drops canvases seen from behind or edge on. It also rules out a distance of zero, which is a
    // divisor further down.
    if (facing <= 0 || distance > spot.drawDistance) continue;
    // Spots and canvases share their indices.
    Canvas* canvas = list.All()[i];
    const SceneObject& object = canvas->Object();

    const Rect area = canvas->GetRect().LocalRect();
    // The depth of the object's origin can be tiny or negative for a canvas beside the eye, so
    // half the distance serves as a floor.
    const float depth = std::max({glm::dot(rows[3], Vec4(object.Position(), 1)), distance / 2, kNearestView});
    const float pixelsPerUnit = std::abs(object.Scale().y) * pixelsAtOneMetre / depth;
    if (std::min(area.Size().x, area.Size().y) * pixelsPerUnit < kSmallestCanvas) continue;
    const Bounds bounds = Bounds{Vec3(area.min, 0), Vec3(area.max, 0)}.Transformed(object.Matrix());
    if (OutsideView(viewProjection, bounds) || (isVisible && !isVisible(bounds))) continue;

    // Seen from the side it is squeezed; coarser glyphs keep thin strokes from falling between the pixels.
    const float squeeze = std::sqrt(std::max(facing / distance, kFlattestView));
    shown.push_back({canvas, DetailStep(pixelsPerUnit * squeeze * kOversampling), distance});
  }
  // Nearer canvases must blend over farther ones; equal distances keep the list's order.
  std::ranges::stable_sort(shown, std::greater(), &Shown::distance);
  return Gather(shown, m_World);
}

const UiMesh& UiDrawing::Gather(const std::vector<Shown>& shown, UiMesh& into) {
  const auto gather = [&] {
    into.Clear();
    for (const Shown& item : shown) into.Append(MeshOf(*item.canvas, item.pixelsPerUnit));
  };
  gather();
  if (m_Atlas.Full()) {
    m_Atlas.Restart();
    gather();
  }
  return into;
}

const UiMesh& UiDrawing::MeshOf(Canvas& canvas, float pixelsPerUnit) {
  const Rect area = canvas.GetRect().LocalRect();
  if (!canvas.m_Mesh) canvas.m_Mesh = std::make_unique<CanvasMesh>();
  auto& [mesh, paintedAt, generation] = *canvas.m_Mesh;
  if (!canvas.m_MeshStale && paintedAt == pixelsPerUnit && generation == m_Atlas.Generation()) return mesh;
  // Cleared before painting, so that a mark set meanwhile is not lost.
  canvas.m_MeshStale = false;
  paintedAt = pixelsPerUnit;
  generation = m_Atlas.Generation();

  const bool overlay = canvas.Mode() == CanvasMode::Overlay;
  // An overlay's lowest corner lands on pixel zero. A world canvas is only scaled, so that
  // dividing by the same number below gives its own units back.
  UiWalk::State start{ScaleThenMove(Vec2(pixelsPerUnit), overlay ? -area.min * pixelsPerUnit : Vec2())};
  if (overlay) start.clip = {Vec2(-1), Vec2(App().ScreenSize() + 1)};
  mesh.Clear();
  UiPainter painter(mesh, m_Atlas, pixelsPerUnit, overlay);
  UiWalk::Paint(canvas.GetRect(), start, painter);
  if (!overlay) {
    for (UiVertex& vertex : mesh.vertices) vertex.position = canvas.Object().ToWorld(vertex.position / pixelsPerUnit);
  }
  return mesh;
}

}  // namespace aisle
