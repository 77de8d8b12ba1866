/*
 * Queues raw input events and turns them, once per input phase, into one frame's touches, keys,
 * typed text and mouse movement. `Input::Feed` only appends to the queue. `InputState::BeginFrame`
 * clears what belonged to the last frame, then applies events until one returns false; that one
 * stays at the front, with those behind it, for the next frame. The static methods of `Input` read
 * and set the one `InputState` that the application holds.
 */
#include "platform/input.h"

#include <algorithm>
#include <bitset>
#include <deque>

#include "platform/application.h"

namespace aisle {
namespace {

// Fed fingers are numbered from 0, so the mouse's touch cannot collide with one of them.
constexpr int64_t kMouseFinger = -1;
constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisEasePerSecond = 3;

using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;

size_t Bit(Key key) { return static_cast<size_t>(key); }

const KeySet kMouseButtons = KeySet().set(Bit(Key::MouseLeft)).set(Bit(Key::MouseRight)).set(Bit(Key::MouseMiddle));

/// Turns finger events into one touch for each finger and frame.
class Fingers {
 public:
  bool multiTouch = true;

  std::span<const Touch> Touches() const { return m_Touches; }

  // Touches that ended stay visible for the rest of their frame and go here. Walking backwards
  // keeps the indices still to be visited valid, and both vectors must lose the same index because
  // they are matched by position.
  void BeginFrame() {
    for (size_t i = m_Touches.size(); i-- > 0;) {
      if (!m_Touches[i].Over()) continue;
      m_Touches.erase(m_Touches.begin() + i);
      m_Sources.erase(m_Sources.begin() + i);
    }
    for (Touch& touch : m_Touches) {
      touch.phase = TouchPhase::Stationary;
      touch.delta = {};
    }
  }

  /// False when it must wait for the next frame.
  bool Apply(const FingerEvent& event) {
    Touch* touch = Find(event.finger);
    if (!touch) {
      // A move or release of an unknown finger is consumed without effect, as is a finger refused
      // while multi-touch is off.
      if (event.kind == FingerEvent::Down && (multiTouch || m_Touches.empty())) Begin(event);
      return true;
    }
    // The same finger coming down again must wait until `BeginFrame` has removed its finished
    // touch; anything else for it is stale and dropped.
    if (touch->Over()) return event.kind != FingerEvent::Down;
    const bool moves = event.kind == FingerEvent::Move || event.kind == FingerEvent::Down;
    if (moves && event.position == touch->position) return true;
    // `Began` must last a whole frame, and a move must be seen before the end that follows it.
    // Further moves do merge: from x = 10 to 12 and then 15 in one frame gives a delta of 5.
    if (touch->phase == TouchPhase::Began || (touch->phase == TouchPhase::Moved && !moves)) return false;

    if (event.kind == FingerEvent::Cancel) {
      touch->phase = TouchPhase::Canceled;
      return true;
    }
    touch->phase = moves ? TouchPhase::Moved : TouchPhase::Ended;
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    return true;
  }

  bool CancelAll() {
    // Refuses before changing anything, so that the waiting focus event can be applied afresh in
    // the next frame.
    if (std::ranges::count(m_Touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : m_Touches) {
      if (!touch.Over()) touch.phase = TouchPhase::Canceled;
    }
    return true;
  }

 private:
  Touch* Find(int64_t source) {
    const auto found = std::ranges::find(m_Sources, source);
    return found == m_Sources.end() ? nullptr : &m_Touches[found - m_Sources.begin()];
  }

  // A finished touch keeps its id until the next frame. With ids 0 and 2 in use, the new finger
  // gets 1.
  void Begin(const FingerEvent& event) {
    int id = 0;
    while (std::ranges::count(m_Touches, id, &Touch::fingerId) > 0) ++id;
    m_Touches.push_back({.fingerId = id, .position = event.position});
    m_Sources.push_back(event.finger);
  }

  std::vector<Touch> m_Touches;
  std::vector<int64_t> m_Sources;  ///< The event's number for each touch.
};

struct InputState : Referable {
  InputState() { App().On(Phase::Input).Add(this, &InputState::BeginFrame); }

  void BeginFrame() {
    fingers.BeginFrame();
    pressed.reset();
    released.reset();
    typed.clear();
    mouseDelta = wheel = {};
    // Taken before the events are applied, so one capture state holds for the frame unless a
    // capture begins during it.
    capturedThisFrame = captured;
    while (!queue.empty() && std::visit([this](const auto& event) { return Apply(event); }, queue.front())) {
      queue.pop_front();
    }
    // Must follow the queue, so that the axes ease towards the keys as they are now. A captured
    // keyboard reads as 0 here, which lets them settle back.
    Ease(smoothKeys.x, Input::RawAxis(Axis::Horizontal));
    Ease(smoothKeys.y, Input::RawAxis(Axis::Vertical));
  }

  // A reversal starts from zero instead of easing back through the old direction: with 0.6 held
  // over, a target of -1 and a step of 0.1 s, the result is -0.3.
  static void Ease(float& value, float target) {
    if (value * target < 0) value = 0;
    value = MoveTowards(value, target, kAxisEasePerSecond * Time::Delta(Clock::Real));
  }

  // Each gives false when the event must wait for the next frame.

  bool Apply(const FingerEvent& event) { return fingers.Apply(event); }

  bool Apply(const KeyEvent& event) {
    if (event.key == Key::None) return true;
    const size_t bit = Bit(event.key);
    // A key changes at most once in a frame, and no key goes down after text was typed in it. This
    // keeps the order of fast typing visible to readers, who see keys and text separately.
    if (pressed[bit] || released[bit] || (event.down && !typed.empty())) return false;
    // The finger goes first: if it has to wait, the key's state is still untouched and both are
    // retried together.
    if (event.key == Key::MouseLeft &&
        !fingers.Apply({event.down ? FingerEvent::Down : FingerEvent::Up, kMouseFinger, mousePosition})) {
      return false;
    }
    // A repeated "down" leaves `held` as it is and does not count as a new press, though it still
    // types its character below.
    if (held[bit] != event.down) (event.down ? pressed : released).set(bit);
    held[bit] = event.down;
    if (event.down && event.key == Key::Backspace) typed += U'\b';
    if (event.down && (event.key == Key::Return || event.key == Key::KeypadEnter)) typed += U'\n';
    return true;
  }

  bool Apply(const TextEvent& event) {
    typed += DecodeUtf8(event.utf8);
    return true;
  }

  bool Apply(const MouseMoveEvent& event) {
    // In relative mode the position and the finger stay put, and only the delta grows. A move that
    // has to wait returns before the delta is added, so the retry does not count it twice.
    if (!Input::MouseIsRelative()) {
      if (!fingers.Apply({FingerEvent::Move, kMouseFinger, event.position})) return false;
      mousePosition = event.position;
    }
    mouseDelta += event.delta;
    return true;
  }

  bool Apply(const WheelEvent& event) {
    wheel += event.notches;
    return true;
  }

  bool Apply(FocusEvent event) {
    if (!event.focused) {
      if (!fingers.CancelAll()) return false;
      // Held keys are reported as released in this frame. A later "up" for one of them then
      // changes nothing.
      released |= std::exchange(held, {});
    }
    App().SetFocused(event.focused);
    return true;
  }

  bool Hears(KeyReader reader) const { return reader == KeyReader::TextField || !capturedThisFrame; }
  // Capture silences the keyboard only: the game still hears the mouse buttons.
  KeySet HeardBy(KeyReader reader, const KeySet& keys) const { return Hears(reader) ? keys : keys & kMouseButtons; }

  std::deque<InputEvent> queue;
  Fingers fingers;
  KeySet held, pressed, released;
  std::u32string typed;
  Vec2 smoothKeys, mousePosition, mouseDelta, wheel;
  bool captured = false;
  bool capturedThisFrame = false;
  bool cursorLocked = false;
  bool cursorVisible = true;
};

InputState& State() { return App().State<InputState>(); }

// Two keys for one direction still give 1, and opposite directions cancel out in `RawAxis`.
float EitherHeld(Key first, Key second) { return Input::Held(first) || Input::Held(second) ? 1 : 0; }

}  // namespace

void Input::Feed(InputEvent event) { State().queue.push_back(std::move(event)); }

// The span is good only until the next frame begins, when touches are erased and added.
std::span<const Touch> Input::Touches() { return State().fingers.Touches(); }
void Input::SetMultiTouch(bool enabled) { State().fingers.multiTouch = enabled; }

bool Input::Held(Key key, KeyReader reader) { return State().HeardBy(reader, State().held)[Bit(key)]; }
bool Input::Pressed(Key key, KeyReader reader) { return State().HeardBy(reader, State().pressed)[Bit(key)]; }
bool Input::Released(Key key, KeyReader reader) { return State().HeardBy(reader, State().released)[Bit(key)]; }
bool Input::AnyPressed(KeyReader reader) { return State().HeardBy(reader, State().pressed).any(); }

std::u32string_view Input::TypedText(KeyReader reader) {
  return State().Hears(reader) ? State().typed : std::u32string_view();
}

// Capturing works at once, but letting go reaches the game only when the next `BeginFrame` copies
// the flag.
void Input::SetKeyboardCaptured(bool captured) {
  State().captured = captured;
  State().capturedThisFrame |= captured;
}

bool Input::KeyboardCaptured() { return State().captured; }

float Input::RawAxis(Axis axis) {
  switch (axis) {
    case Axis::Horizontal:
      return EitherHeld(Key::D, Key::Right) - EitherHeld(Key::A, Key::Left);
    case Axis::Vertical:
      return EitherHeld(Key::W, Key::Up) - EitherHeld(Key::S, Key::Down);
    case Axis::MouseX:
      return State().mouseDelta.x * kAxisPerPixel;
    case Axis::MouseY:
      return State().mouseDelta.y * kAxisPerPixel;
  }
  return 0;
}

float Input::SmoothAxis(Axis axis) {
  if (axis == Axis::Horizontal) return State().smoothKeys.x;
  if (axis == Axis::Vertical) return State().smoothKeys.y;
  return RawAxis(axis);
}

Vec2 Input::MousePosition() { return State().mousePosition; }
Vec2 Input::Wheel() { return State().wheel; }
void Input::SetCursorLocked(bool locked) { State().cursorLocked = locked; }
bool Input::CursorLocked() { return State().cursorLocked; }
void Input::SetCursorVisible(bool visible) { State().cursorVisible = visible; }
bool Input::CursorVisible() { return State().cursorVisible; }

}  // namespace aisle
