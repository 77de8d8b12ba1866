/*
 * Feeds raw finger, mouse, key, text and focus events into Input and checks what the game sees in
 * each later frame. Events wait in a queue that a step draws from, and quick ones are spread over
 * several frames so that no press or release goes unseen. TouchesOver turns the touches of some
 * frames into a short string for comparison. Other tests cover the axes, the loss of focus and the
 * captured keyboard.
 */
#include "platform/input.h"

#include "support/test_app.h"

namespace aisle {
namespace {

using enum FingerEvent::Kind;

/// The touches of the next frames, such as "B0 | M0 B1": the phase's initial and the finger.
std::string TouchesOver(TestApp& app, int frames) {
  // The letters must stand in the order of the phase enum, as the phase is the index. A frame
  // without touches leaves only its bar. The story must not be empty at the end, because substr(1)
  // throws on an empty string.
  std::string story;
  for (int frame = 0; frame < frames; ++frame) {
    app.Step();
    if (frame > 0) story += " |";
    for (const Touch& touch : Input::Touches()) story += Concat(' ', "BMSEC"[static_cast<int>(touch.phase)], touch.fingerId);
  }
  return story.substr(1);
}

TEST(Input, NoPhaseOfATouchIsLostHoweverQuickTheEvents) {
  const FingerEvent down{Down, 7}, move{Move, 7, {5, 0}}, up{Up, 7, {5, 0}}, other{Down, 3};
  const struct {
    std::vector<InputEvent> events;
    const char* seen;
  } cases[] = {
      {{down}, "B0 | S0 | S0 | S0"},
      {{down, up}, "B0 | E0 | |"},
      {{down, move, up}, "B0 | M0 | E0 |"},
      {{down, up, down, up}, "B0 | E0 | B0 | E0"},
      {{down, other, FingerEvent{Cancel, 7}}, "B0 B1 | C0 S1 | S1 | S1"},
      {{down, other, up, down}, "B0 B1 | E0 S1 | S1 B0 | S1 S0"},
      {{down, other, FocusEvent{false}, move, up}, "B0 B1 | C0 C1 | |"},
      {{move, up, other}, "B0 | S0 | S0 | S0"},
      {{KeyEvent{Key::MouseLeft}, MouseMoveEvent{{5, 5}}, KeyEvent{Key::MouseLeft, false}}, "B0 | M0 | E0 |"},
  };
  for (const auto& c : cases) {
    TestApp app;
    for (const auto& event : c.events) Input::Feed(event);
    EXPECT_EQ(TouchesOver(app, 4), c.seen);
  }
}

TEST(Input, MovesWithinAFrameAddUp) {
  TestApp app;
  for (const FingerEvent& event : {FingerEvent{Down, 0, {10, 10}}, {Move, 0, {14, 10}}, {Move, 0, {20, 7}}}) {
    Input::Feed(event);
  }
  // The first step shows the press and the second both moves as one: from (10, 10) to (20, 7) is a
  // delta of (10, -3).
  app.Step(2);
  EXPECT_EQ(Input::Touches()[0].position, Vec2(20, 7));
  EXPECT_EQ(Input::Touches()[0].delta, Vec2(10, -3));
  app.Step();
  EXPECT_EQ(Input::Touches()[0].delta, Vec2());
}

TEST(Input, WithoutMultiTouchASecondFingerIsIgnored) {
  TestApp app;
  Input::SetMultiTouch(false);
  // The second finger is still ignored after the first has lifted, because its press was never
  // accepted.
  for (const FingerEvent& event : {FingerEvent{Down, 0}, {Down, 1}, {Up, 0}, {Move, 1, {9, 9}}}) Input::Feed(event);
  EXPECT_EQ(TouchesOver(app, 3), "B0 | E0 |");
}

TEST(Input, QuickTypingArrivesAKeyAtATime) {
  TestApp app;
  const InputEvent events[] = {KeyEvent{Key::Digit1},    TextEvent{"1"},           KeyEvent{Key::Other}, TextEvent{"é"},
                               KeyEvent{Key::Backspace}, KeyEvent{Key::Backspace}, KeyEvent{Key::Return}};
  for (const auto& event : events) Input::Feed(event);
  // Backspace arrives twice without a release between, so the second one types again but does not
  // count as a new press.
  const std::pair<std::u32string_view, bool> frames[] = {{U"1", true},   {U"é", true},  {U"\b", true},
                                                         {U"\b", false}, {U"\n", true}, {U"", false}};
  for (const auto& [typed, pressed] : frames) {
    app.Step();
    EXPECT_TRUE(Input::TypedText() == typed) << EncodeUtf8(typed);
    EXPECT_EQ(Input::AnyPressed(), pressed) << EncodeUtf8(typed);
  }
}

TEST(Input, LosingTheFocusReleasesTheKeys) {
  TestApp app;
  Input::Feed(KeyEvent{Key::A});
  app.Run(0.1f);
  EXPECT_EQ(Input::RawAxis(Axis::Horizontal), -1);
  // The smooth axis moves by 3 a second, so 0.1 seconds take it to -0.3 while the raw axis is at
  // -1 already.
  EXPECT_NEAR(Input::SmoothAxis(Axis::Horizontal), -0.3f, 1e-4f);

  Input::Feed(FocusEvent{false});
  app.Step();
  EXPECT_TRUE(Input::Released(Key::A));
  EXPECT_EQ(Input::RawAxis(Axis::Horizontal), 0);
  EXPECT_FALSE(App().Focused());
}

TEST(Input, ACapturedKeyboardReachesOnlyTheTextField) {
  TestApp app;
  Input::SetKeyboardCaptured(true);
  Input::Feed(KeyEvent{Key::W});
  Input::Feed(KeyEvent{Key::Return});
  app.Step();
  EXPECT_EQ(Input::RawAxis(Axis::Vertical), 0);
  EXPECT_TRUE(Input::Pressed(Key::Return, KeyReader::TextField));

  // Freeing the keyboard must not hand the game the key that closed the text field, so this frame
  // stays silent. W is still held and counts from the next step.
  Input::SetKeyboardCaptured(false);
  EXPECT_FALSE(Input::AnyPressed());
  EXPECT_TRUE(Input::TypedText().empty());
  app.Step();
  EXPECT_EQ(Input::RawAxis(Axis::Vertical), 1);
}

TEST(Input, TheRightButtonTurnsMouseMovesIntoAxesAlone) {
  TestApp app;
  Input::Feed(MouseMoveEvent{{100, 100}});
  Input::Feed(KeyEvent{Key::MouseRight});
  Input::Feed(MouseMoveEvent{{640, 360}, {20, -10}});
  app.Step();
  // While the right button is held the cursor stays put and only the movement counts, at a tenth
  // of its size: 20 becomes 2.
  EXPECT_EQ(Input::MousePosition(), Vec2(100, 100));
  EXPECT_FLOAT_EQ(Input::SmoothAxis(Axis::MouseX), 2);
  EXPECT_FLOAT_EQ(Input::RawAxis(Axis::MouseY), -1);
  EXPECT_TRUE(Input::Touches().empty());
}

}  // namespace
}  // namespace aisle
