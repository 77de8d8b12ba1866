// The driver's touches and keys. All of them go through `Input::Feed`, as the window's do.

#include "platform/ui.h"
#include "playtest/driver/driver.h"

namespace aisle::playtest {
namespace {

// Frames for which a tap stays down, and again for which the game may answer it after the lift.
constexpr int kTapFrames = 2;
/// A list forgets the speed of a finger that has rested this long.
constexpr int kRestFrames = 10;
/// Pixels in a frame, below which a control counts as standing still.
constexpr float kStill = 1.5f;
/// As a fraction of the screen's height: a shorter drag would be taken for a tap.
constexpr float kShortestDrag = 0.06f;
/// As a fraction of a list's window.
constexpr float kLongestDrag = 0.45f;
// Counted over one whole `Reach`, not for each frame of it.
constexpr int kMostDrags = 100;

// Relies on letters and digits being consecutive in `Key`: 'c' is A + 2. Both cases share a key,
// as the character itself travels in a `TextEvent`.
Key KeyThatTypes(char32_t character) {
  const auto after = [](Key first, char32_t places) { return static_cast<Key>(static_cast<char32_t>(first) + places); };
  if (character >= 'a' && character <= 'z') return after(Key::A, character - 'a');
  if (character >= 'A' && character <= 'Z') return after(Key::A, character - 'A');
  if (character >= '0' && character <= '9') return after(Key::Digit0, character - '0');
  constexpr std::pair<char32_t, Key> kOthers[] = {
      {'.', Key::Period}, {',', Key::Comma}, {' ', Key::Space}, {'\b', Key::Backspace}, {'\n', Key::Return}};
  for (const auto& [typed, key] : kOthers) {
    if (typed == character) return key;
  }
  return Key::Other;
}

std::string NameOf(Target target) { return target.Object() ? target.Object()->Path() : "a missing control"; }

/// A point across the middle of a list at which a finger would drag it, and not a slider in it or a cover over it.
std::optional<Vec2> GripOn(ScrollView& view) {
  const Rect window = view.GetRect().VisibleScreenRect();
  // Only the place across the list varies; along its axis the grip is halfway, leaving room to
  // drag either way. For a vertical list the second try is (0.25, 0.5) of the window.
  for (const float across : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
    Vec2 fractions(across);
    fractions[static_cast<int>(view.Axis())] = 0.5f;
    const Vec2 point = window.min + window.Size() * fractions;
    const SceneObject* hit = Pointers::HitAt(point);
    if (hit && hit->IsWithin(view.Object()) && !hit->Get<Slider>()) return point;
  }
  return std::nullopt;
}

}  // namespace

Finger::Finger(int id, Vec2 point, Lease run) : m_Id(id), m_Point(point), m_Down(std::move(run)) {
  Input::Feed(FingerEvent{FingerEvent::Down, m_Id, m_Point});
}

void Finger::MoveTo(Vec2 point) {
  // A finger that was lifted, or whose run has ended, moves nothing.
  if (!m_Down.Valid()) return;
  m_Point = glm::clamp(point, Vec2(0), Vec2(App().ScreenSize() - 1));
  Input::Feed(FingerEvent{FingerEvent::Move, m_Id, m_Point});
}

void Finger::End(FingerEvent::Kind kind) {
  // The lease is emptied first, so lifting twice, or lifting before destruction, feeds one event.
  // After `Shutdown` has ended the run's leases, nothing reaches the next game.
  if (std::exchange(m_Down, {}).Valid()) Input::Feed(FingerEvent{kind, m_Id, m_Point});
}

// The step lets the game see the finger down before the caller moves or lifts it. Each press takes
// a new id, so fingers held together stay distinct.
Finger Driver::PressAt(Vec2 point) {
  Finger finger(m_NextFinger++, point, ThisLife());
  Step();
  return finger;
}

void Driver::TapAt(Vec2 point) {
  Finger finger = PressAt(point);
  Step(kTapFrames - 1);
  finger.Lift();
  Step(kTapFrames);
}

void Driver::Glide(Finger& finger, Vec2 to, float seconds) {
  const Vec2 from = finger.Position();
  // At least one frame, so even 0 seconds reaches the goal. The default 0.2 s takes 10 moves, the
  // last exactly at `to`.
  const float frames = std::max(1.f, std::round(seconds / kFrame));
  for (int frame = 1; frame <= frames; ++frame) {
    finger.MoveTo(Lerp(from, to, frame / frames));
    Step();
  }
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
  Finger finger = PressAt(from);
  Glide(finger, to, seconds);
  Step(kRestFrames);
  finger.Lift();
  Step();
}

// Makes at most one drag, in the nearest enclosing list that has the centre outside its window and
// offers a grip. False means that no drag was made, which ends the loop in `Reach`.
bool Driver::ScrollTowards(SceneObject& object) {
  auto* rect = object.Get<UiRect>();
  if (!rect || !object.IsActive()) return false;
  const Vec2 centre = rect->ScreenRect().Centre();
  for (SceneObject* above = object.Parent(); above; above = above->Parent()) {
    auto* view = above->Get<ScrollView>();
    if (!view) continue;
    const Rect window = view->GetRect().ScreenRect();
    const int axis = static_cast<int>(view->Axis());
    if (centre[axis] > window.min[axis] && centre[axis] < window.max[axis]) continue;
    const auto grip = GripOn(*view);
    if (!grip) continue;

    // The content follows the finger, so this is the finger's way too. With a window from 200 to
    // 1000 and a centre at 1500, 900 pixels upwards are wanted but 360 are dragged; the centre
    // comes to 1140, then to 780, which is inside.
    const float wanted = window.Centre()[axis] - centre[axis];
    const float length = std::min(std::abs(wanted), window.Size()[axis] * kLongestDrag);
    Vec2 end = *grip;
    end[axis] += std::copysign(std::max(length, App().ScreenSize().y * kShortestDrag), wanted);
    Drag(*grip, end);
    return true;
  }
  return false;
}

// Waits until the control has a touchable point, is usable or greyed out as asked, and rests.
// Every attempt finds it anew, and the last obstacle explains a failure.
Vec2 Driver::Reach(const std::string& name, const std::function<SceneObject*()>& find, bool usable) {
  TouchSpot spot;
  int drags = 0;
  const bool reached = WaitAtMost(kPatience, [&] {
    const Ref<SceneObject> object = find();
    while (object && drags < kMostDrags && ScrollTowards(*object)) ++drags;
    // The first sighting has nothing to compare with, so at least one frame passes before a touch.
    // From 100 to 104 pixels is still moving; from 104 to 105 is at rest. Losing the point starts
    // this over.
    const std::optional<Vec2> before = spot.point;
    spot = FindTouchSpot(object);
    if (!spot.point) return false;
    if (IsUsable(object) != usable) {
      spot.obstacle = usable ? "it is greyed out" : "it is not greyed out";
    } else if (!before || glm::distance(*before, *spot.point) > kStill) {
      spot.obstacle = "it does not stand still";
    }
    return spot.obstacle.empty();
  });
  if (!reached) Fail("cannot touch ", name, ": ", spot.obstacle);
  Note("touch ", name);
  // Listeners hear of the touch before any finger is down.
  onReached(name, *spot.point);
  return *spot.point;
}

Vec2 Driver::Reach(Target target, bool usable) {
  const auto find = [&] { return target.Object(); };
  return Reach(NameOf(target), find, usable);
}

// Asks for the state that the control has now, so a greyed-out one can be brought into view as
// well.
Vec2 Driver::BringIntoView(Target target) { return Reach(target, IsUsable(target)); }
void Driver::Tap(Target target) { TapAt(Reach(target, /*usable=*/true)); }
void Driver::TapDisabled(Target target) { TapAt(Reach(target, /*usable=*/false)); }
Finger Driver::Press(Target target) { return PressAt(Reach(target, /*usable=*/true)); }

void Driver::TapText(std::string_view caption, SceneObject* within) {
  // Watches the object while frames pass. Once it is gone the search finds nothing, rather than
  // using a dead pointer or looking through the whole scene.
  const Ref<SceneObject> scope = within;
  const auto find = [&] { return within && !scope ? nullptr : FindCaptioned(caption, within); };
  TapAt(Reach(Concat('"', caption, '"'), find, /*usable=*/true));
}

void Driver::Hold(Target target, float seconds) {
  Finger finger = Press(target);
  Step(static_cast<int>(seconds / kFrame));
  finger.Lift();
  Step(kTapFrames);
}

void Driver::Slide(Slider& slider, float value) {
  const Vec2 grip = Reach(slider, /*usable=*/true);
  const Rect track = slider.Track().ScreenRect();
  // Only x changes. On a track from 100 to 500 with values from 0 to 10, 2.5 lies at x = 200.
  Drag(grip, {Lerp(track.min.x, track.max.x, InverseLerp(slider.MinValue(), slider.MaxValue(), value)), grip.y});
}

void Driver::Fill(InputField& field, std::string_view text) {
  Tap(field);
  Expect(field.Editing(), "a tap begins the edit of ", field.Object().Path());
  // Backspace removes what is before the caret, so the caret must be at the end for the old text
  // to go entirely.
  TapKey(Key::End);
  Type(Concat(std::string(field.GetText().size(), '\b'), text, '\n'));
}

void Driver::HoldKey(Key key, float seconds) {
  Note("hold key ", static_cast<int>(key), " for ", seconds, " s");
  Input::Feed(KeyEvent{key, true});
  // At least one frame passes between press and release, or the game would get both in the same
  // frame.
  Step(std::max(1, static_cast<int>(seconds / kFrame)));
  Input::Feed(KeyEvent{key, false});
  Step();
}

void Driver::Type(std::string_view text) {
  std::string printable(text);
  // Only the note loses its control characters; they are still typed below. The unsigned type
  // keeps the bytes of non-ASCII letters, which would be negative as signed chars.
  std::erase_if(printable, [](unsigned char c) { return c < ' '; });
  Note("type \"", printable, '"');
  for (const char32_t character : DecodeUtf8(text)) {
    const Key key = KeyThatTypes(character);
    Input::Feed(KeyEvent{key, true});
    // Backspace and Return act through their keys alone, while printable characters need the text
    // as well. Either way a character takes two frames.
    if (character >= ' ') Input::Feed(TextEvent{EncodeUtf8({&character, 1})});
    Step();
    Input::Feed(KeyEvent{key, false});
    Step();
  }
}

void Driver::SetFocus(bool focused) {
  Note(focused ? "come back to the game" : "switch away from the game");
  // Fed like a touch, so the game learns of it in the step that follows.
  Input::Feed(FocusEvent{focused});
  Step();
}

}  // namespace aisle::playtest
