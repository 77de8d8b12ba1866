/*
 * Translates SDL's events into the game's own input events, one at a time and without keeping any
 * state. Positions come out in pixels counted from the bottom left, whereas SDL counts from the
 * top, in points for the mouse and in shares of the window for fingers.
 */
#include "backend/sdl/events.h"

namespace aisle {
namespace {

constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_PERIOD, Key::KeypadPeriod},
    {SDL_SCANCODE_KP_ENTER, Key::KeypadEnter},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Return},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
    {SDL_SCANCODE_LEFT, Key::Left},
    {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},
    {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
};

// Each run relies on Key listing its keys in the same order as SDL: the scancode of C is two past
// that of A, so it gives Key::A + 2. SDL puts 0 after 9, which is why the zeros are named singly
// above.
constexpr struct {
  SDL_Scancode first, last;
  Key key;
} kKeyRuns[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, Key::A},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, Key::Digit1},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, Key::Keypad1},
};

/// Keys go by their place, so that the walking keys lie together on any layout; the decimal signs go by their meaning.
Key KeyOf(const SDL_Keysym& symbol) {
  // Must come before the search by place: a French layout has its comma where the runs would find
  // M.
  if (symbol.sym == SDLK_PERIOD) return Key::Period;
  if (symbol.sym == SDLK_COMMA) return Key::Comma;
  for (const auto& run : kKeyRuns) {
    if (symbol.scancode < run.first || symbol.scancode > run.last) continue;
    return static_cast<Key>(static_cast<int>(run.key) + (symbol.scancode - run.first));
  }
  for (const auto& [code, key] : kNamedKeys) {
    if (code == symbol.scancode) return key;
  }
  return Key::Other;
}

Key ButtonOf(int button) {
  if (button == SDL_BUTTON_LEFT) return Key::MouseLeft;
  if (button == SDL_BUTTON_RIGHT) return Key::MouseRight;
  // Further buttons still make an event, with Key::None.
  return button == SDL_BUTTON_MIDDLE ? Key::MouseMiddle : Key::None;
}

// The mask clears the sign bit, so an id is never negative. In a window of 1000 by 800 pixels, a
// finger at (0.25, 0.25) comes out at (250, 600).
FingerEvent FingerOf(FingerEvent::Kind kind, const SDL_TouchFingerEvent& finger, WindowSize size) {
  return {kind, finger.fingerId & INT64_MAX, Vec2(finger.x, 1 - finger.y) * size.pixels};
}

// Rows of points run from 0 to height - 1, hence the 1 taken off: of 800 rows at double density,
// row 799 becomes 0 and row 0 becomes 1598. A relative motion only changes its sign.
MouseMoveEvent MoveOf(const SDL_MouseMotionEvent& motion, WindowSize size) {
  const Vec2 density = size.pixels / size.points;
  return {Vec2(motion.x, size.points.y - 1 - motion.y) * density, Vec2(motion.xrel, -motion.yrel) * density};
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, WindowSize size) {
  switch (event.type) {
    // The window's hints keep SDL from making mouse events out of touches, so a tap does not
    // arrive twice.
    case SDL_FINGERDOWN:
      return FingerOf(FingerEvent::Down, event.tfinger, size);
    case SDL_FINGERMOTION:
      return FingerOf(FingerEvent::Move, event.tfinger, size);
    case SDL_FINGERUP:
      return FingerOf(FingerEvent::Up, event.tfinger, size);
    case SDL_MOUSEMOTION:
      return MoveOf(event.motion, size);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return KeyEvent{ButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN};
    case SDL_MOUSEWHEEL:
      return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return KeyEvent{KeyOf(event.key.keysym), event.type == SDL_KEYDOWN};
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return FocusEvent{true};
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return FocusEvent{false};
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

}  // namespace aisle
