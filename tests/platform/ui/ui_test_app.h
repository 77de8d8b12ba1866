#pragma once

#include "platform/input.h"
#include "platform/ui.h"
#include "support/test_app.h"

namespace aisle {

/// A run with one overlay of 1280x720, touched through the real input. Text has its estimated size: 0.56 em a letter.
class UiTest : public testing::Test {
 protected:
  UiTest() { screen.Add<Canvas>(); }

  static UiRect& Child(const UiRect& parent) { return parent.Object().AddChild("Child").Add<UiRect>(); }
  /// With its bottom left corner at that point of the screen.
  UiRect& At(Vec2 corner, Vec2 size) { return Child(*screen.Get<UiRect>()).Pin(anchor::kBottomLeft, corner).SetSize(size); }
  template <class T, class... Args>
  static T& On(const UiRect& rect, Args... args) {
    return rect.Object().Add<T>(args...);
  }

  void Finger(FingerEvent::Kind kind, Vec2 point, int finger = 0) {
    Input::Feed(FingerEvent{kind, finger, point});
    app.Step();
  }
  void Tap(Vec2 point) {
    Finger(FingerEvent::Down, point);
    Finger(FingerEvent::Up, point);
  }
  void Tap(UiRect& rect) { Tap(rect.ScreenRect().Centre()); }

  /// Notes the button's events in `heard`, each after that name.
  Button& Listen(Button& button, const std::string& name = "") {
    const auto note = [&](Event<>& event, const char* what) {
      event.Add(&app, [this, name, what] { heard += name + what; });
    };
    note(button.onEnter, "enter ");
    note(button.onDown, "down ");
    note(button.onUp, "up ");
    note(button.onClick, "click ");
    note(button.onLeave, "leave ");
    return button;
  }
  std::string Heard() { return std::exchange(heard, ""); }

  std::string heard;
  TestApp app;
  SceneObject& screen = app.Add("Screen");
};

inline testing::AssertionResult Covers(UiRect& rect, Vec2 corner, Vec2 size) {
  const Rect actual = rect.ScreenRect();
  const auto placed = Near(Vec3(actual.min, 0), Vec3(corner, 0), 0.05f);
  return placed ? Near(Vec3(actual.Size(), 0), Vec3(size, 0), 0.05f) : placed;
}

}  // namespace aisle
