/*
 * Feeds finger, mouse and key events into the real input and checks what buttons, sliders, fields
 * and lists make of them. Listen writes a button's events into a string, and Heard returns and
 * empties it, so a comparison covers what happened since the one before. Finger runs a frame after
 * its event, while events fed directly need a step of their own before their effect is read.
 */
#include "backend/bullet/bullet_physics.h"
#include "platform/physics.h"
#include "platform/pool.h"
#include "platform/rendering/camera.h"
#include "ui_test_app.h"

namespace aisle {
namespace {

using UiTouch = UiTest;
using enum FingerEvent::Kind;

constexpr const char* kWholeTap = "enter down up click leave ";

TEST_F(UiTouch, OnlyAFingerLiftedOverAUsableButtonClicks) {
  UiRect& rect = At({}, {100, 100});
  Listen(On<Button>(rect));
  // Added later, so it lies in front of the button, but an image alone does not take touches.
  On<Image>(At({}, {500, 500}));  // Decoration in front.
  Tap(rect);
  EXPECT_EQ(Heard(), kWholeTap);

  Finger(Down, {50, 50});
  Finger(Up, {300, 50});
  // Lifted outside, the button still hears the release, but after the leave and without a click.
  EXPECT_EQ(Heard(), "enter down leave up ");
  Finger(Down, {50, 50});
  Finger(Cancel, {50, 50});
  EXPECT_EQ(Heard(), "enter down up leave ");

  screen.Add<CanvasGroup>().SetInteractable(false);
  Tap(rect);
  // The finger still enters and leaves a button that its group has made unusable; press and click
  // are withheld.
  EXPECT_EQ(Heard(), "enter leave ");
  At({}, {500, 500}).SetBlocksTouches();
  Tap(rect);
  EXPECT_EQ(Heard(), "");
}

TEST_F(UiTouch, EachFingerKeepsWhatItPressedEvenOnceThatIsPooled) {
  const Template action("Action", [&](SceneObject& object) {
    Listen(object.Add<Button>(), "a-").GetRect().Pin(anchor::kBottomLeft).SetSize({100, 100});
  });
  SceneObject& held = *Pool::Spawn(action, &screen);
  Listen(On<Button>(At({200, 0}, {100, 100})), "b-");
  Finger(Down, {50, 50}, 0);
  Finger(Down, {250, 50}, 1);
  Finger(Down, {900, 500}, 2);
  EXPECT_EQ(Heard(), "a-enter a-down b-enter b-down ");
  EXPECT_TRUE(Pointers::HeldByUi(1));
  EXPECT_FALSE(Pointers::HeldByUi(2));

  Pool::Despawn(held);
  // The pool has to hand back the very same object, or the lines below would not test a press that
  // outlives a despawn.
  ASSERT_EQ(Pool::Spawn(action, &screen), &held);
  Finger(Up, {250, 50}, 1);
  Finger(Up, {50, 50}, 0);
  // Finger 0 pressed the button before it went through the pool. Lifting it now ends that press
  // with up and leave but without a click, while finger 1 clicks as usual.
  EXPECT_EQ(Heard(), "b-up b-click b-leave a-up a-leave ");
}

// Sits on the crate while the collider sits on a child, so a tap on the collider has to find its
// handler further up. It keeps the click count that each click arrives with.
struct TapCounter : Component, PointerHandler {
  void OnPointerClick(const PointerEvent& event) override { counts.push_back(event.clickCount); }
  std::vector<int> counts;
};

TEST_F(UiTouch, OverlaysComeBeforeCanvasesInTheWorldAndThoseBeforeColliders) {
  InstallBulletPhysics();
  app.Add("Eye").Add<Camera>();
  SceneObject& crate = app.Add("Crate", {0, 0, 3});
  crate.AddChild("Shape").Add<BoxCollider>();
  const auto& taps = crate.Add<TapCounter>().counts;
  SceneObject& panel = app.Add("Panel", {0, 0, 2}).SetLocalScale(Vec3(0.001f));
  Canvas& canvas = panel.Add<Canvas>(CanvasMode::World);
  canvas.SetTouchReach(3);
  Button& inWorld = Listen(On<Button>(Child(canvas.GetRect().SetSize({400, 400})).Stretch()));
  UiRect& cover = At({}, {1280, 720}).SetBlocksTouches();

  Tap(inWorld.GetRect());
  EXPECT_EQ(Heard(), "");
  cover.Object().SetActive(false);
  Tap(inWorld.GetRect());
  EXPECT_EQ(Heard(), kWholeTap);
  EXPECT_TRUE(taps.empty());

  // The panel is 2 away, now beyond its reach, so touches pass through it to the crate behind.
  canvas.SetTouchReach(1);
  Tap({640, 360});
  Tap({640, 360});
  app.Run(1);
  Tap({640, 360});
  // The second tap follows at once and counts as a double one; after a second's pause the count
  // begins again at 1.
  EXPECT_EQ(taps, (std::vector{1, 2, 1}));

  canvas.SetMode(CanvasMode::Overlay);
  // As an overlay the canvas fills the screen, whatever size and scale it had in the world.
  EXPECT_TRUE(Covers(inWorld.GetRect(), {}, {1280, 720}));
}

TEST_F(UiTouch, ADragFromAButtonScrollsCoastsAndSpringsBack) {
  ScrollView& view = On<ScrollView>(At({0, 200}, {200, 200}));
  UiRect& content = Child(view.GetRect());
  On<Layout>(content);
  view.SetContent(content);
  Button& first = Listen(On<Button>(Child(content).SetHeight(200)));
  Button& second = On<Button>(Child(content).SetHeight(3800));
  EXPECT_EQ(Pointers::HitAt({100, 100}), nullptr) << "clipped";

  Finger(Down, {100, 220});
  for (const float y : {240.f, 260.f, 280.f, 300.f}) Finger(Move, {100, y});
  Finger(Up, {100, 320});
  // The moves turn the press into a drag, which takes it from the button: no click, and it no
  // longer counts as pressed.
  EXPECT_EQ(Heard().find("click"), std::string::npos);
  EXPECT_FALSE(first.Pressed());
  ASSERT_TRUE(app.RunUntil([&] { return !view.Moving(); }));
  // The finger itself moved only 100, so the rest of the way must come from coasting.
  EXPECT_GT(content.AnchoredPosition().y, 300);

  view.ScrollTo(first.GetRect());
  EXPECT_NEAR(view.NormalizedPosition(), 0, 1e-4f);
  // A wheel event carries no position, so the pointer is put over the view first.
  Input::Feed(MouseMoveEvent{{100, 300}, {}});
  Input::Feed(WheelEvent{{0, -2}});
  app.Step(2);
  EXPECT_GT(view.NormalizedPosition(), 0);
  // Only the 200 high button remains, just as high as the view, so the content must return exactly
  // to 0.
  second.Object().SetActive(false);
  app.Run(1);
  EXPECT_EQ(content.AnchoredPosition().y, 0);
}

TEST_F(UiTouch, ASliderFollowsTheFingerAndAnnouncesClamping) {
  Slider& slider = On<Slider>(At({100, 0}, {200, 50}));
  UiRect& handle = Child(slider.GetRect());
  slider.SetParts(nullptr, &handle);
  std::vector<float> values;
  slider.onValueChanged.Add(&app, [&](float value) { values.push_back(value); });
  slider.SetMinValue(4);
  slider.SetMaxValue(8);
  Finger(Down, {150, 25});
  EXPECT_FLOAT_EQ(handle.ScreenPosition().x, 150);
  Finger(Up, {900, 400});
  slider.SetValue(9);
  slider.SetValueWithoutNotify(7);
  slider.SetMaxValue(6);
  // Raising the minimum lifts the value to 4. The press lies a quarter along, 4 + 0.25 * 4 = 5,
  // and the far release gives 8. Setting 9 is clamped to 8 and changes nothing, 7 is set silently,
  // and the new maximum pulls it to 6.
  EXPECT_EQ(values, (std::vector<float>{4, 5, 8, 6}));
}

TEST_F(UiTouch, AFieldTakesKeysUntilAPressElsewhere) {
  InputField& field = On<InputField>(At({}, {300, 50}));
  Text& label = On<Text>(Child(field.GetRect()).Stretch());
  field.SetParts(label, nullptr, &Child(label.GetRect()));
  field.SetCharacterLimit(3);
  field.onEndEdit.Add(&app, [&](const std::string& text) { heard += text + ' '; });
  UiRect& key = At({400, 0}, {50, 50});
  On<KeepsEditing>(key);
  On<Button>(key).onClick.Add(&field, &InputField::Backspace);

  Tap(field.GetRect());
  Input::Feed(TextEvent{"aébc"});
  Input::Feed(KeyEvent{Key::Left});
  app.Step(6);
  Tap(key);
  // The limit of three characters keeps "aéb", counting é once despite its two bytes. Left puts
  // the caret before the b, and Backspace removes the whole é.
  EXPECT_EQ(label.GetText(), "ab");
  Tap({900, 500});
  EXPECT_EQ(Heard(), "ab ");

  field.SetReplaceOnType(true);
  // The validator inserts the character itself and moves the caret. Returning 0 rejects the
  // character, and what was inserted must then be dropped; an accepted one must not be inserted
  // twice.
  field.SetValidator([](std::string& text, int& caret, char32_t typed) -> char32_t {
    text.insert(caret++, 1, static_cast<char>(typed));
    return typed <= '9' ? typed : 0;
  });
  Tap(field.GetRect());
  Input::Feed(TextEvent{"x1y2"});
  app.Step(6);
  // Hiding the field has to end the edit as a press elsewhere does, and give the keyboard back.
  field.Object().SetActive(false);
  EXPECT_EQ(Heard(), "12 ");
  EXPECT_FALSE(Input::KeyboardCaptured());
}

TEST_F(UiTouch, AnOpenListLiesAboveItsNeighboursAndAPressElsewhereOnlyClosesIt) {
  DropDown& dropDown = On<DropDown>(At({0, 300}, {200, 50}));
  On<Clip>(dropDown.GetRect());
  UiRect& list = Child(dropDown.GetRect()).Pin(anchor::kTop, {0, -50}).SetWidth(200);
  On<Layout>(list);
  dropDown.SetParts(nullptr, list, list.Object(), [&](SceneObject&, const std::string&, bool) -> Button& {
    return On<Button>(Child(list).SetHeight(50));
  });
  dropDown.SetOptions({"All", "Shelf", "Fridge"});
  // Added after the drop-down and covering the place where its list opens, this button would take
  // the touches if the list kept its usual order or were clipped.
  Listen(On<Button>(At({}, {600, 300})));

  Tap(dropDown.GetRect());
  // The list begins at y = 300 and its rows are 50 high, so 175 falls in the third one.
  Tap({100, 175});
  EXPECT_EQ(dropDown.Value(), 2);
  Tap(dropDown.GetRect());
  Tap({500, 100});
  EXPECT_FALSE(dropDown.IsOpen());
  EXPECT_EQ(Heard().find("down"), std::string::npos);
}

}  // namespace
}  // namespace aisle
