/*
 * Answers what a player could see or touch by asking the scene itself. A target is first led to
 * the object that handles its touches; that object's outline on the screen is worked out, and
 * points in it are tried until the hit test gives the same object back. Searches by caption or
 * words start from the texts that are shown, and those by caption then go through the same touch
 * test.
 */
#include "playtest/driver/screen.h"

#include "platform/application.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/ui.h"

namespace aisle::playtest {
namespace {

/// Where a player would try, as fractions of a thing's outline: the middle first.
constexpr float kTries[] = {0.5f, 0.25f, 0.75f};

Rect WholeScreen() { return {{}, App().ScreenSize()}; }

Rect OutlineOf(const Collider& collider) {
  const Camera* camera = Camera::Current();
  if (!camera) return {};
  const Bounds bounds = collider.WorldBounds();
  // Starts inside out, so that the first corner sets both ends.
  Rect outline{Vec2(1e9f), Vec2(-1e9f)};
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of `corner` choose the low or high end of each axis: 5 is 101 in binary,
    // which gives (1, 0, 1).
    const Vec3 point = camera->WorldToScreen(bounds.min + bounds.Size() * Vec3(corner & 1, corner >> 1 & 1, corner >> 2));
    // A corner level with the camera or behind it has no usable place on the screen, so the whole
    // thing gets an empty outline, which `IsOnScreen` turns down.
    if (point.z <= 0) return {};
    outline = {glm::min(outline.min, Vec2(point)), glm::max(outline.max, Vec2(point))};
  }
  return outline;
}

Rect OutlineOf(SceneObject& object) {
  if (auto* rect = object.Get<UiRect>()) return rect->VisibleScreenRect();
  const auto* collider = object.ComponentBelow<Collider>();
  return collider ? OutlineOf(*collider) : Rect{};
}

bool IsOnScreen(const Rect& rect) { return rect.Size().x > 0 && rect.Size().y > 0 && rect.Overlaps(WholeScreen()); }

bool IsShown(Text& text) {
  const Canvas* canvas = text.GetRect().GetCanvas();
  if (!text.Live() || text.Alpha() <= 0 || !canvas || !canvas->Live()) return false;
  // One live group at zero alpha anywhere above the text is enough to hide it.
  for (const SceneObject* object = &text.Object(); object; object = object->Parent()) {
    const auto* group = object->Get<CanvasGroup>();
    if (group && group->Live() && group->Alpha() <= 0) return false;
  }
  return true;
}

}  // namespace

SceneObject* ReceiverOf(SceneObject& object) {
  auto* handler = object.Get<PointerHandler>();
  // What lies below is searched before what lies above, so an object that holds a control gives
  // that control rather than one around it.
  if (!handler) handler = object.ComponentBelow<PointerHandler>();
  if (!handler) handler = object.ComponentAbove<PointerHandler>();
  return handler ? &dynamic_cast<Component&>(*handler).Object() : nullptr;
}

TouchSpot FindTouchSpot(Target target) {
  if (!target.Object()) return {.obstacle = "it does not exist"};
  if (!target.Object()->IsActive()) return {.obstacle = "it is not shown"};
  SceneObject* receiver = ReceiverOf(*target.Object());
  if (!receiver) return {.obstacle = "it takes no touches"};
  const Rect outline = OutlineOf(*receiver);
  if (!IsOnScreen(outline)) return {.obstacle = "it is out of view"};

  // Nine points, middle row first: in an outline from 100 to 200 across, x is tried at 150, 125
  // and 175. A thing that is partly covered or cut off by the screen's edge can so still be
  // touched.
  for (const float up : kTries) {
    for (const float across : kTries) {
      const Vec2 point = outline.min + outline.Size() * Vec2(across, up);
      if (WholeScreen().Contains(point) && Pointers::HitAt(point) == receiver) return {point};
    }
  }
  // Only the centre is asked about for the message, though all nine points have failed.
  const SceneObject* cover = Pointers::HitAt(outline.Centre());
  return {.obstacle = cover ? "a touch there goes to " + cover->Path() : "a touch there goes to nothing"};
}

bool IsUsable(Target target) {
  const SceneObject* receiver = target.Object() ? ReceiverOf(*target.Object()) : nullptr;
  const auto* control = receiver ? receiver->Get<Selectable>() : nullptr;
  // A receiver without a `Selectable` has nothing that could grey it out, so it counts as usable.
  return receiver && (!control || control->Usable());
}

bool CanTap(Target target) { return IsUsable(target) && FindTouchSpot(target).point; }

std::vector<Ref<Text>> ShownTexts(SceneObject* within) {
  auto texts = within ? within->ComponentsBelow<Text>() : Scenes::FindAll<Text>();
  std::erase_if(texts, [](const Ref<Text>& text) { return !IsShown(*text); });
  return texts;
}

bool Sees(std::string_view words, SceneObject* within) {
  return std::ranges::any_of(ShownTexts(within), [&](const Ref<Text>& text) {
    // Part of the text is enough here, and something lying over it is not noticed.
    return text->PlainText().find(words) != std::string::npos && IsOnScreen(text->GetRect().VisibleScreenRect());
  });
}

SceneObject* FindCaptioned(std::string_view caption, SceneObject* within) {
  SceneObject* found = nullptr;
  for (const auto& text : ShownTexts(within)) {
    SceneObject* control = text->PlainText() == caption ? ReceiverOf(text->Object()) : nullptr;
    if (control && CanTap(control)) return control;
    // Remembers the first match that cannot be tapped, so that the caller can still ask why; a
    // later one that can be tapped wins over it.
    if (!found) found = control;
  }
  return found;
}

Vec2 ScreenPoint(float across, float up) { return Vec2(App().ScreenSize()) * Vec2(across, up); }

}  // namespace aisle::playtest
