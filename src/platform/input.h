#pragma once

#include <span>
#include <string>
#include <variant>

#include "platform/math.h"

namespace aisle {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Screen points are pixels from the bottom left.
struct Touch {
  int fingerId = 0;  ///< The lowest number that was free when the finger came down.
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};  ///< Since the previous frame.

  bool Over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
  KeypadPeriod, KeypadEnter,
  Period, Comma, Space, Return, Backspace, Delete, Tab, Escape,
  Left, Right, Up, Down, Home, End,
  LeftShift, RightShift, LeftControl, RightControl,
  MouseLeft, MouseRight, MouseMiddle,
  Other,  ///< Any key without a name here.
  Count
};
// clang-format on

enum class Axis {
  Horizontal,  ///< A and D, or the arrows: -1 to 1.
  Vertical,    ///< S and W, or the arrows.
  MouseX,      ///< A tenth of the pixels that the mouse moved in this frame.
  MouseY,
};

/// Who asks about the keyboard: while it is captured, only the text field hears it.
enum class KeyReader { Game, TextField };

/// What a window, a test or the playtest tool reports.
struct FingerEvent {
  enum Kind { Down, Move, Up, Cancel };
  Kind kind = Down;
  int64_t finger = 0;  ///< Any number from 0 that tells this finger from the others that are down.
  Vec2 position{};
};
/// Also for the mouse's buttons. Backspace and Return type their characters, again with each repeated "down".
struct KeyEvent {
  Key key = Key::None;
  bool down = true;
};
struct TextEvent {
  std::string utf8;
};
struct MouseMoveEvent {
  Vec2 position{};
  Vec2 delta{};
};
struct WheelEvent {
  Vec2 notches{};  ///< Up and right are positive.
};
/// Losing the focus cancels the touches and releases the keys.
struct FocusEvent {
  bool focused = true;
};
using InputEvent = std::variant<FingerEvent, KeyEvent, TextEvent, MouseMoveEvent, WheelEvent, FocusEvent>;

/// This frame's touches, keys and mouse. The left mouse button is also a finger.
class Input {
 public:
  /// Takes effect with the next frame. Events keep their order, and wait for a later frame rather than hide one
  /// another: the quickest tap is seen as `Began` and then `Ended`, and the quickest typing a key at a time.
  static void Feed(InputEvent event);

  /// In the order in which the fingers came down.
  static std::span<const Touch> Touches();
  /// While it is off, a finger that comes down beside another is ignored. It starts on.
  static void SetMultiTouch(bool enabled);

  static bool Held(Key key, KeyReader reader = KeyReader::Game);
  /// Went down in this frame.
  static bool Pressed(Key key, KeyReader reader = KeyReader::Game);
  static bool Released(Key key, KeyReader reader = KeyReader::Game);
  static bool AnyPressed(KeyReader reader = KeyReader::Game);
  /// Typed in this frame, with '\b' for Backspace and '\n' for Return.
  static std::u32string_view TypedText(KeyReader reader = KeyReader::Game);
  /// Set while a text field is edited. The key that ends the edit is not heard by the game either.
  static void SetKeyboardCaptured(bool captured);
  static bool KeyboardCaptured();

  static float RawAxis(Axis axis);
  /// The keys' axes ease towards their raw values; the mouse's are the same as raw.
  static float SmoothAxis(Axis axis);

  static Vec2 MousePosition();
  static Vec2 Wheel();
  /// A locked cursor stays where it is, so it cannot serve as a finger.
  static void SetCursorLocked(bool locked);
  static bool CursorLocked();
  static void SetCursorVisible(bool visible);
  static bool CursorVisible();
  /// Whether the mouse reports movement only: while it is locked or its right button is held.
  static bool MouseIsRelative() { return CursorLocked() || Held(Key::MouseRight); }
};

}  // namespace aisle
