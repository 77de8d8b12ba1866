/*
 * Runs in Phase::UiEvents and turns touches into calls on pointer and drag handlers. Press finds
 * the object under a new finger and records its handlers; Move offers the finger to the drag
 * handlers and tracks what it is over; Lift sends the up, perhaps a click, and the leave. This
 * state stays in m_Fingers from press to lift. Handlers are held by Ref and tested before use,
 * since a callback may remove objects. The wheel and the arrow keys come after the touches.
 */
#include "platform/ui/pointer_router.h"

#include "platform/application.h"
#include "platform/input.h"
#include "platform/physics/queries.h"
#include "platform/rendering/camera.h"
#include "platform/ui/canvas_list.h"
#include "platform/ui/handlers.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/walk.h"

namespace aisle {
namespace {

constexpr double kDoubleTapSeconds = 0.35;
/// How far a tap may wander, as a fraction of the screen's height.
constexpr float kSlop = 10.f / 720;

using Hook = void (PointerHandler::*)(const PointerEvent&);

// Tests only for null, not for being live, so an up or a leave still reaches a handler that was
// disabled after the down.
void Send(const std::vector<Ref<PointerHandler>>& handlers, Hook hook, const PointerEvent& event) {
  for (const auto& handler : handlers) {
    if (handler) (handler.Get()->*hook)(event);
  }
}

SceneObject* HitCanvas(Canvas& canvas, Vec2 screenPoint) {
  const auto point = canvas.FromScreen(screenPoint);
  const UiRect* rect = point ? UiWalk::Hit(canvas.GetRect(), *point) : nullptr;
  return rect ? &rect->Object() : nullptr;
}

SceneObject* HitOverlay(Vec2 point) {
  const auto overlays = CanvasList::Get().Overlays();
  for (auto canvas = overlays.rbegin(); canvas != overlays.rend(); ++canvas) {
    if (SceneObject* hit = HitCanvas(**canvas, point)) return hit;
  }
  return nullptr;
}

SceneObject* HitWorldCanvas(Vec2 point, Vec3 eye) {
  SceneObject* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::max();
  for (Canvas* canvas : CanvasList::Get().All()) {
    if (canvas->Mode() != CanvasMode::World || canvas->TouchReach() <= 0) continue;
    const auto onPlane = canvas->FromScreen(point);
    if (!onPlane) continue;
    const float distance = glm::distance(eye, canvas->Object().ToWorld(Vec3(*onPlane, 0)));
    // Compared before the hit test, with the canvas's own reach and with the best so far.
    // `nearest` changes only on a real hit, so a near canvas with nothing under the finger does
    // not hide one further away.
    if (distance > std::min(canvas->TouchReach(), nearestDistance)) continue;
    if (SceneObject* hit = HitCanvas(*canvas, point)) {
      nearest = hit;
      nearestDistance = distance;
    }
  }
  return nearest;
}

/// From the object upward. What floats on top does not drag what it floats over.
std::vector<Ref<DragHandler>> DragHandlersFrom(const SceneObject* object) {
  std::vector<Ref<DragHandler>> handlers;
  for (; object; object = object->Parent()) {
    for (auto& handler : LiveHandlers<DragHandler>(*object)) handlers.push_back(std::move(handler));
    const UiRect* rect = object->Get<UiRect>();
    // Tested after collecting, so the object that floats still offers its own handlers, while its
    // ancestors do not.
    if (rect && (rect->OnTop() || object->Get<Canvas>())) break;
  }
  return handlers;
}

void EndEditUnlessAt(const SceneObject* pressed) {
  InputField* field = InputField::Current();
  if (!field || (pressed && (pressed->IsWithin(field->Object()) || pressed->ComponentAbove<KeepsEditing>()))) return;
  field->EndEdit();
}

void Navigate() {
  if (Input::Pressed(Key::Up)) UiSelection::Move(NavigateDirection::Up);
  if (Input::Pressed(Key::Down)) UiSelection::Move(NavigateDirection::Down);
  if (Input::Pressed(Key::Left)) UiSelection::Move(NavigateDirection::Left);
  if (Input::Pressed(Key::Right)) UiSelection::Move(NavigateDirection::Right);
}

}  // namespace

bool Pointers::HeldByUi(int finger) {
  return std::ranges::any_of(PointerRouter::Get().m_Fingers,
                             [finger](const auto& held) { return held.event.finger == finger && held.press.onUi; });
}

SceneObject* Pointers::HitAt(Vec2 screenPoint) { return PointerRouter::Get().HitAt(screenPoint).object; }

void Pointers::SetWorldFilter(LayerMask mask, float reach) {
  PointerRouter::Get().m_WorldMask = mask;
  PointerRouter::Get().m_WorldReach = reach;
}

PointerRouter& PointerRouter::Get() { return App().State<PointerRouter>(); }

PointerRouter::PointerRouter() { App().On(Phase::UiEvents).Add(this, &PointerRouter::Route); }

void PointerRouter::Route() {
  // Fingers lifted in the last run were kept until now, so that HeldByUi still finds them in the
  // frame of the lift.
  std::erase_if(m_Fingers, [](const Finger& finger) { return finger.lifted; });
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) {
      Press(touch);
      continue;
    }
    const auto finger = std::ranges::find(m_Fingers, touch.fingerId, [](const Finger& f) { return f.event.finger; });
    if (finger == m_Fingers.end()) continue;
    finger->event.delta = touch.position - finger->event.position;
    finger->event.position = touch.position;
    if (touch.phase != TouchPhase::Canceled) Move(*finger);
    if (touch.Over()) Lift(*finger, touch.phase == TouchPhase::Canceled);
  }
  TurnWheel();
  Navigate();
}

void PointerRouter::Press(const Touch& touch) {
  Finger& finger = m_Fingers.emplace_back();
  finger.event = {.finger = touch.fingerId, .position = touch.position, .pressPosition = touch.position};
  finger.press = HitAt(touch.position);
  const Ref<SceneObject>& object = finger.press.object;
  // Comes before the return below, so that a press on empty space ends an edit too.
  EndEditUnlessAt(object);
  if (!object) return;

  // The time runs from the lift of the last tap to this press. Lifted at 1.0 s and pressed again
  // at 1.3 s counts as 2; at 1.4 s it is a first tap again.
  if (m_LastTap.object.Get() == object.Get() && Time::Now(Clock::Real) - m_LastTap.time <= kDoubleTapSeconds) {
    finger.event.clickCount = m_LastTap.count + 1;
  }
  // Lift checks this lease, so that no click goes to an object whose life at the time of the press
  // has ended.
  finger.pressedLife = object->ThisLife();
  finger.pressed = LiveHandlers<PointerHandler>(*object);
  finger.mayDrag = DragHandlersFrom(object);
  for (const auto& handler : finger.mayDrag) {
    if (handler) handler->OnDragPossible(finger.event);
  }
  Hover(finger, object);
  Send(finger.pressed, &PointerHandler::OnPointerDown, finger.event);
}

void PointerRouter::Move(Finger& finger) {
  if (finger.event.delta != Vec2()) {
    if (!finger.dragging) OfferDrag(finger);
    if (finger.dragging && AsComponent(*finger.dragging).Live()) finger.dragging->OnDrag(finger.event);
  }
  // Done for a resting finger too, since what lies under it may change.
  Hover(finger, Under(finger));
}

void PointerRouter::OfferDrag(Finger& finger) {
  const float travel = glm::distance(finger.event.position, finger.event.pressPosition);
  // Measured straight from the press, not along the path. On a screen 1440 pixels high, a finger
  // is past the slop beyond 20 pixels.
  const bool pastSlop = travel > kSlop * static_cast<float>(App().ScreenSize().y);
  // The list runs from the pressed object upward, so the innermost handler that accepts wins, and
  // the others get no more offers.
  const auto taker = std::ranges::find_if(finger.mayDrag, [&](const Ref<DragHandler>& handler) {
    return handler && AsComponent(*handler).Live() && handler->AcceptsDrag(finger.event, pastSlop);
  });
  if (taker == finger.mayDrag.end()) return;
  finger.dragging = *taker;
  finger.mayDrag.clear();
  // A drag taken by the pressed object itself leaves its press alone, and a click may still
  // follow. Otherwise the pressed handlers get a cancelled up now, and the list is emptied so that
  // Lift sends them neither a second up nor a click.
  if (&AsComponent(*finger.dragging).Object() != finger.press.object) {
    PointerEvent cancelled = finger.event;
    cancelled.cancelled = true;
    Send(std::exchange(finger.pressed, {}), &PointerHandler::OnPointerUp, cancelled);
  }
  if (finger.dragging) finger.dragging->OnDragBegin(finger.event);
}

void PointerRouter::Lift(Finger& finger, bool cancelled) {
  finger.lifted = true;
  finger.event.cancelled = cancelled;
  const Ref<SceneObject>& object = finger.press.object;
  const bool tapped = !cancelled && finger.pressedLife.Valid() && finger.over.Get() == object.Get();
  Send(finger.pressed, &PointerHandler::OnPointerUp, finger.event);
  // Asked again, because the up handlers have just run and may have ended the object's life or
  // deactivated it.
  if (tapped && finger.pressedLife.Valid() && object->IsActive()) {
    m_LastTap = {object, Time::Now(Clock::Real), finger.event.clickCount};
    std::erase_if(finger.pressed, [](const auto& handler) { return !handler || !AsComponent(*handler).Live(); });
    Send(finger.pressed, &PointerHandler::OnPointerClick, finger.event);
  }
  if (finger.dragging) finger.dragging->OnDragEnd(finger.event);
  Hover(finger, nullptr);
}

void PointerRouter::Hover(Finger& finger, SceneObject* object) {
  if (object == finger.over) return;
  finger.over = object;
  // The leave goes to the handlers that got the enter, even if the object has others by now.
  Send(std::exchange(finger.entered, {}), &PointerHandler::OnPointerLeave, finger.event);
  if (finger.over) finger.entered = LiveHandlers<PointerHandler>(*finger.over);
  Send(finger.entered, &PointerHandler::OnPointerEnter, finger.event);
}

void PointerRouter::TurnWheel() const {
  const Vec2 wheel = Input::Wheel();
  if (wheel == Vec2()) return;
  for (const auto& handler : DragHandlersFrom(HitAt(Input::MousePosition()).object)) {
    // The innermost view takes the whole turn. Both axes become one number: (0, 1) gives 1 and (1,
    // 0) gives -1.
    if (auto* view = dynamic_cast<ScrollView*>(handler.Get())) return view->ScrollByWheel(wheel.y - wheel.x);
  }
}

PointerRouter::Hit PointerRouter::HitAt(Vec2 point) const {
  if (SceneObject* hit = HitOverlay(point)) return {hit, true, true};
  // Overlays need no camera. Without one nothing in the world can be hit, and HitCollider relies
  // on this test.
  const Camera* camera = Camera::Current();
  if (!camera) return {};
  if (SceneObject* hit = HitWorldCanvas(point, camera->Object().Position())) return {hit, true};
  return {HitCollider(point)};
}

SceneObject* PointerRouter::Under(const Finger& finger) const {
  const Vec2 point = finger.event.position;
  return finger.press.object && !finger.press.onOverlay ? HitAt(point).object.Get() : HitOverlay(point);
}

SceneObject* PointerRouter::HitCollider(Vec2 point) const {
  const Ray ray = Camera::Current()->ScreenPointToRay(point);
  // A trigger can be pressed, but one without a handler hides nothing.
  for (const Triggers triggers : {Triggers::Hit, Triggers::Ignore}) {
    const auto hit = Physics::Raycast(ray, m_WorldReach, m_WorldMask, triggers);
    // When neither the object of the first ray nor its ancestors take touches, the second ray
    // looks past triggers. A solid collider without a handler stops both rays, and so hides what
    // is behind it.
    for (SceneObject* object = hit ? &hit->Object() : nullptr; object; object = object->Parent()) {
      if (TakesTouches(*object)) return object;
    }
  }
  return nullptr;
}

}  // namespace aisle
