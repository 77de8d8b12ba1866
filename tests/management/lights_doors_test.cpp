/*
 * Checks the shop's lighting and a hinged door by acting on their components and reading the scene
 * objects they move or toggle. For the lights, one switch drives a manager, which passes its state
 * on to the fittings it has adopted, including one that turns up later. For the door, trigger
 * calls stand in for the player walking in and out, and key events are fed to the input before a
 * step.
 */
#include "core/layers.h"
#include "management/doors/door.h"
#include "management/lights/store_lights.h"
#include "platform/input.h"
#include "platform/ui/text.h"
#include "support/core_managers.h"

namespace aisle {
namespace {

struct Fitting {
  Ref<InteriorSpotLight> light;
  Ref<SceneObject> lit, unlit, lamp;

  // On and Off each test all three objects, so a half-switched fitting is neither. Asserting one
  // is therefore stronger than denying the other.
  bool On() const { return lit->ActiveSelf() && lamp->ActiveSelf() && !unlit->ActiveSelf(); }
  bool Off() const { return !lit->ActiveSelf() && !lamp->ActiveSelf() && unlit->ActiveSelf(); }
};

Fitting AddFitting(SceneObject& parent) {
  SceneObject& object = parent.AddChild("Fitting");
  auto& light = object.Add<InteriorSpotLight>();
  light.m_EmissionOn = object.AddChild("Lit").SetActive(false);
  light.m_EmissionOff = object.AddChild("Unlit");
  light.m_Light = object.AddChild("Lamp").SetActive(false);
  return {light, light.m_EmissionOn, light.m_EmissionOff, light.m_Light};
}

TEST(StoreLights, TheSwitchTurnsEveryFittingAndTheMorningTurnsThemOff) {
  TestApp app;
  CoreManagers core(app);
  std::vector<Fitting> fittings;
  Fitting late;
  LightSwitch* button = nullptr;
  StoreLightManager* lights = nullptr;
  app.Build([&](SceneObject& root) {
    lights = &root.AddChild("Lights").Add<StoreLightManager>();
    // Each fitting starts under a hall of its own, so finding the manager as its parent later
    // proves that it was moved.
    for (int i = 0; i < 3; ++i) fittings.push_back(AddFitting(root.AddChild("Hall")));
    late = AddFitting(root);
    late.light->Object().SetActive(false);
    button = &root.AddChild("Switch").Add<LightSwitch>();
  });
  app.Step();
  EXPECT_EQ(button->InstantInteractionHint(), "_turnOn");
  for (const Fitting& fitting : fittings) {
    EXPECT_TRUE(fitting.Off());
    EXPECT_EQ(fitting.light->Object().Parent(), &lights->Object()) << "adopted by the manager";
  }

  // One fitting is destroyed before the switch is used, so the manager has to get past a fitting
  // that no longer exists.
  fittings[0].light->Object().Destroy();
  app.Step();
  EXPECT_FALSE(button->InstantInteract()) << "the switch has no mode";
  EXPECT_TRUE(lights->TurnOn());
  EXPECT_EQ(button->InstantInteractionHint(), "_turnOff");
  EXPECT_TRUE(fittings[1].On() && fittings[2].On());

  late.light->Object().SetActive(true);
  app.Step();
  EXPECT_TRUE(late.On()) << "a fitting that comes later takes the state at once";

  core.clock->OnStartedNewDay();
  EXPECT_FALSE(lights->TurnOn());
  EXPECT_TRUE(fittings[1].Off() && late.Off());
}

TEST(HingedDoor, EInsideTheZoneFlipsTheSwingAndLeavingBlanksThePrompt) {
  TestApp app;
  Door* door = nullptr;
  Collider* player = nullptr;
  Collider* box = nullptr;
  app.Build([&](SceneObject& root) {
    door = &root.AddChild("Gate").Add<Door>();
    door->txt = root.AddChild("Prompt").Add<Text>();
    player = &root.AddChild("Player").SetTag(tags::kPlayer).Add<BoxCollider>(Vec3(1));
    box = &root.AddChild("Box").Add<BoxCollider>(Vec3(1));
  });
  app.Step();
  // Taking the angle as a difference from 0 gives a signed yaw, so a small negative turn does not
  // read as nearly 360.
  const auto yaw = [&] { return DeltaAngle(0, ToEuler(door->Object().Rotation()).y); };
  // Press and release each get a step of their own. Without the release, the next call would not
  // count as a new press.
  const auto pressE = [&] {
    Input::Feed(KeyEvent{Key::E});
    app.Step();
    Input::Feed(KeyEvent{Key::E, false});
    app.Step();
  };

  pressE();
  EXPECT_FALSE(door->open) << "outside the zone, E does nothing";
  door->OnTriggerEnter(*box);
  EXPECT_FALSE(door->trig) << "only the player counts";
  door->OnTriggerEnter(*player);
  EXPECT_EQ(door->txt->GetText(), "Open E");
  pressE();
  EXPECT_TRUE(door->open);
  EXPECT_EQ(door->txt->GetText(), "Close E");
  app.Run(0.2f);
  const float midSwing = yaw();
  EXPECT_GT(midSwing, 5);
  EXPECT_LT(midSwing, 80);
  pressE();
  EXPECT_FALSE(door->open) << "a press mid-swing turns it back";
  app.Run(0.2f);
  EXPECT_LT(yaw(), midSwing);

  door->OnTriggerLeave(*player);
  EXPECT_EQ(door->txt->GetText(), " ");
  // The two presses in the zone left the door shut, so this tap opens it.
  EXPECT_FALSE(door->InstantInteract()) << "a tap opens it too, and enters no mode";
  app.Run(4);
  EXPECT_NEAR(yaw(), door->DoorOpenAngle, 1) << "it goes on swinging after the player has left";
}

}  // namespace
}  // namespace aisle
