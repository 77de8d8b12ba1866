/*
 * Converts points between the screen and a canvas, and keeps the list of enabled canvases with a
 * cached pose for each. A canvas joins the list in `OnEnable` and leaves it in `OnDisable`; in
 * between, moves and changed settings only mark its spot stale, and the next `Spots` call reads
 * the pose again. Each canvas stores its own index into two parallel vectors, so these must change
 * together.
 */
#include "platform/ui/canvas.h"

#include "platform/application.h"
#include "platform/rendering/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas_list.h"
#include "platform/ui/drawing/ui_mesh.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/selectable.h"

namespace aisle {

Canvas::Canvas(CanvasMode mode, int sortOrder)
    : m_Mode(mode), m_SortOrder(sortOrder), m_Birth(CanvasList::Get().NextBirth()) {}

Canvas::~Canvas() = default;

void Canvas::SetMode(CanvasMode mode) {
  ChangeLayout(m_Mode, mode);
  CanvasList::Get().Update(*this);
}

void Canvas::SetDrawDistance(float metres) {
  m_DrawDistance = metres;
  CanvasList::Get().Update(*this);
}

float Canvas::ScaleFactor() const {
  if (m_Mode == CanvasMode::World || !m_Reference) return 1;
  // The smaller ratio lets the whole reference fit: 1280 by 720 on a 1600 by 720 screen gives 1.25
  // and 1, so the factor is 1.
  const Vec2 ratio = Vec2(App().ScreenSize()) / *m_Reference;
  return std::min(ratio.x, ratio.y);
}

std::optional<Vec2> Canvas::ToScreen(Vec2 canvasPoint) {
  if (m_Mode == CanvasMode::Overlay) return (canvasPoint - GetRect().LocalRect().min) * ScaleFactor();
  const Camera* camera = Camera::Current();
  if (!camera) return {};
  const Vec3 point = camera->WorldToScreen(Object().ToWorld(Vec3(canvasPoint, 0)));
  return point.z > 0 ? std::optional(Vec2(point)) : std::nullopt;
}

std::optional<Vec2> Canvas::FromScreen(Vec2 screenPoint) {
  if (m_Mode == CanvasMode::Overlay) return screenPoint / ScaleFactor() + GetRect().LocalRect().min;
  const Camera* camera = Camera::Current();
  if (!camera) return {};
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  const float approach = glm::dot(ray.direction, Object().Forward());
  const float gap = glm::dot(Object().Position() - ray.origin, Object().Forward());
  // Along the ray, the plane lies at `gap / approach`: a gap of 2 met at an approach of 0.5 is 4
  // away. A canvas seen from behind or edge-on, or one behind the ray's start, gives nothing,
  // which also rules out a division by zero.
  if (approach <= 0 || gap <= 0) return {};
  return Vec2(Object().ToLocal(ray.At(gap / approach)));
}

void Canvas::Awake() {
  GetRect().m_OwnCanvas = this;
  GetRect().OnReparented();
  PointerRouter::Get();
}

void Canvas::OnEnable() {
  UiElement::OnEnable();
  CanvasList::Get().Add(*this);
}

void Canvas::OnDisable() {
  UiElement::OnDisable();
  CanvasList::Get().Remove(*this);
  m_Mesh.reset();
}

void Canvas::OnMoved() {
  UiElement::OnMoved();
  CanvasList::Get().Moved(*this);
}

void CanvasScaler::OnEnable() {
  UiElement::OnEnable();
  if (auto* canvas = Object().Get<Canvas>()) canvas->m_Reference = m_Reference;
}

void CanvasScaler::OnDisable() {
  UiElement::OnDisable();
  if (auto* canvas = Object().Get<Canvas>()) canvas->m_Reference.reset();
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (std::exchange(m_Interactable, interactable) == interactable) return;
  for (const auto& control : Object().ComponentsBelow<Selectable>()) {
    if (control) control->onStateChanged();
  }
}

void CanvasGroup::Affect(Influence& influence) const {
  // Multiplying lets nested groups combine, and a group can only take touchability away, not give
  // it back.
  influence.alpha *= m_Alpha;
  influence.touchable = influence.touchable && m_BlocksTouches;
}

CanvasList& CanvasList::Get() { return App().State<CanvasList>(); }

void CanvasList::Add(Canvas& canvas) {
  canvas.m_ListIndex = m_Canvases.size();
  canvas.m_Listed = true;
  m_Canvases.push_back(&canvas);
  m_Spots.emplace_back();
  Update(canvas);
}

// The last canvas fills the gap, which avoids shifting the rest but changes the order. The canvas
// must be listed, or its index would point at another's entry. Removing the last one just writes
// it onto itself before the pop.
void CanvasList::Remove(Canvas& canvas) {
  m_Canvases.back()->m_ListIndex = canvas.m_ListIndex;
  m_Canvases[canvas.m_ListIndex] = m_Canvases.back();
  m_Spots[canvas.m_ListIndex] = m_Spots.back();
  m_Canvases.pop_back();
  m_Spots.pop_back();
  canvas.m_Listed = false;
}

CanvasList::Spot& CanvasList::SpotOf(const Canvas& canvas) { return m_Spots[canvas.m_ListIndex]; }

void CanvasList::Update(const Canvas& canvas) {
  if (!canvas.m_Listed) return;
  Spot& spot = SpotOf(canvas);
  spot.world = canvas.m_Mode == CanvasMode::World;
  spot.drawDistance = canvas.m_DrawDistance;
  // This also raises `m_AnyStale`, without which `Spots` would return early and leave a newly
  // added canvas at its default pose.
  Moved(canvas);
}

void CanvasList::Moved(const Canvas& canvas) {
  if (!canvas.m_Listed) return;
  SpotOf(canvas).stale = true;
  m_AnyStale = true;
}

const std::vector<CanvasList::Spot>& CanvasList::Spots() {
  if (!std::exchange(m_AnyStale, false)) return m_Spots;
  for (size_t i = 0; i < m_Spots.size(); ++i) {
    Spot& spot = m_Spots[i];
    if (!spot.stale) continue;
    const SceneObject& object = m_Canvases[i]->Object();
    spot.position = object.Position();
    spot.forward = object.Forward();
    spot.stale = false;
  }
  return m_Spots;
}

std::vector<Canvas*> CanvasList::Overlays() const {
  std::vector<Canvas*> overlays;
  for (size_t i = 0; i < m_Canvases.size(); ++i) {
    if (!m_Spots[i].world) overlays.push_back(m_Canvases[i]);
  }
  // Births are unique, so equal sort orders still give a fixed result.
  std::ranges::sort(overlays, {}, [](const Canvas* canvas) { return std::pair(canvas->m_SortOrder, canvas->m_Birth); });
  return overlays;
}

}  // namespace aisle
