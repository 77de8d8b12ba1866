/*
 * Builds a small playable world around one player: physics, a floor, input, body, eyes and HUD,
 * with the core managers beside them. The constructor wires the parts inside a single Build call
 * and then runs 0.3 s, so a test begins with its references filled and the first frames behind it.
 * Tests act through Feed or LookAt and read the outcome from the body and its components.
 */
#pragma once

#include "backend/bullet/bullet_physics.h"
#include "core/layers.h"
#include "core/notices/warning_system.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "player/carrying/player_object_holder.h"
#include "player/controller/first_person_controller.h"
#include "player/controller/player_controller.h"
#include "player/highlight/highlight_manager.h"
#include "player/hints/interact_buttons.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/input/desktop_input.h"
#include "player/input/input_actions.h"
#include "player/input/input_manager.h"
#include "player/input/touch_swipe_input.h"
#include "player/interaction/player_interaction.h"
#include "support/core_managers.h"

namespace aisle {

/// A mode that only remembers what it was given.
class PlainMode : public Interaction {
 public:
  explicit PlainMode(InteractactableType type) : Interaction(type) {}

  IInteractable* Interactable() const override { return m_Interactable; }
  void SetInteractable(IInteractable* interactable) override { m_Interactable = interactable; }

 private:
  // Cancel is the one event it reacts to, by ending itself.
  void OnEnable() override { Listen(Player().onCancel, &PlainMode::Leave); }
  void Leave() { End(); }

  Ref<IInteractable> m_Interactable;
};

/// A player with the components' own defaults, on a wide floor at the origin, looking along +Z.
class PlayerTest : public testing::Test {
 protected:
  static constexpr float kEyes = 1.6f;
  static constexpr float kDegreesPerPixel = 0.2f;

  // A null function becomes an empty std::function, which the other constructor tests before
  // calling.
  PlayerTest() : PlayerTest(nullptr) {}
  /// `addToBody` adds further modes to the player's body, which must have them before it wakes.
  explicit PlayerTest(const std::function<void(SceneObject& body)>& addToBody) {
    // Physics comes first, because the floor on the next line already adds a collider.
    InstallBulletPhysics();
    // One metre thick around y = -0.5, so its top is at y = 0, the height at which tests expect a
    // standing player.
    AddBlock({0, -0.5f, 0}, {200, 1, 200}, layers::kGround).SetTag("Floor");
    app.Build([this, &addToBody](SceneObject& root) {
      BuildInput(root.AddChild("Input"));
      BuildBody(root.AddChild("Player"));
      // Must follow BuildBody, which sets the reference that is dereferenced here.
      if (addToBody) addToBody(*body);
      BuildHud(root.AddChild("HUD"));
      // Left at the origin, so a player sent back to the start is expected at (0, 0, 0).
      switcher->m_PlayerResetTransform = root.AddChild("Start");
      root.Add<HighlightManager>();
      root.Add<HighlightManager2>();
      root.Add<WarningSystem>();
    });
    app.Run(0.3f);
  }

  // The position is the centre of the box: one 0.5 high needs y = 0.25 to rest on the floor. The
  // object is returned so that a test can add a RigidBody or change its layer later.
  SceneObject& AddBlock(Vec3 centre, Vec3 size, Layer layer = layers::kWall) {
    SceneObject& block = app.Add("Block", centre).SetLayer(layer);
    block.Add<BoxCollider>(size);
    return block;
  }
  // The submeshes are empty and share one material, so just their number matters.
  static Renderer& AddRenderer(SceneObject& object, int submeshes = 1) {
    return object.Add<Renderer>(MakeMesh({.submeshes = std::vector<Submesh>(submeshes)}), MakeMaterial());
  }
  // With 0 frames the event waits for the next step, which lets a test put two events into the
  // same frame.
  void Feed(InputEvent event, int frames = 1) {
    Input::Feed(std::move(event));
    app.Step(frames);
  }
  // Turns the eyes and not the body, so Yaw(), which reads the body, does not report this turn.
  // The step lets the components react to the new view.
  void LookAt(Vec3 point) {
    eyes->LookAt(point);
    app.Step();
  }
  // Signed, so a body turned to 340 degrees reads as -20 and small turns either way compare with
  // 0.
  float Yaw() const { return DeltaAngle(0, body->LocalEuler().y); }

  TestApp app;
  // Declared after app because it is built from it. The references below are filled by the Build
  // functions and are empty before that.
  CoreManagers core{app};
  Ref<SceneObject> body, eyes, hud;
  Ref<InputManager> hub;
  Ref<FirstPersonController> controller;
  Ref<PlayerController> switcher;
  Ref<PlayerInteraction> player;
  Ref<PlayerObjectHolder> holder;
  Ref<InteractionHintsManager> hints;
  Ref<PlainMode> boxMode, checkoutMode;

 private:
  void BuildInput(SceneObject& object) {
    hub = object.SetTag(tags::kInputManager).Add<InputManager>();
    object.AddChild("Swipe").Add<TouchSwipeInput>();
    object.AddChild("Keyboard").Add<KeyboardInput>();
  }

  void BuildBody(SceneObject& object) {
    body = object.SetTag(tags::kPlayer).SetLayer(layers::kPlayer);
    eyes = object.AddChild("Eyes", kUp * kEyes).SetTag("MainCamera");
    eyes->Add<Camera>();
    object.Add<CharacterController>();
    object.Add<InputActions>();
    controller = object.Add<FirstPersonController>();
    controller->m_CameraTarget = eyes;
    // Blocks from AddBlock are in the wall layer by default, which is not among these ground
    // layers.
    controller->GroundLayers = layers::kGround;
    controller->GroundedRadius = 0.25f;
    controller->GroundedOffset = -0.2f;
    // Dividing by the reference frame makes one pixel of finger travel turn the view by
    // kDegreesPerPixel, the factor tests multiply by: 300 pixels give 60 degrees.
    controller->RotationSpeed = kDegreesPerPixel / InputActions::kReferenceFrame;
    switcher = object.Add<PlayerController>();
    player = object.Add<PlayerInteraction>();
    holder = object.Add<PlayerObjectHolder>();
    // A child of the eyes, half a metre below and one ahead, so whatever is held follows the view
    // up and down as well.
    holder->m_ObjectHolder = eyes->AddChild("Hands", {0, -0.5f, 1});
    holder->m_HologramMaterial = MakeMaterial();
    boxMode = object.Add<PlainMode>(InteractactableType::BOX);
    checkoutMode = object.Add<PlainMode>(InteractactableType::CHECKOUT);
  }

  void BuildHud(SceneObject& object) {
    hud = object;
    object.Add<Canvas>();
    hints = object.Add<InteractionHintsManager>();
    hints->m_HintsWindow = object.AddChild("Hints");
    // On a screen 1280 wide this covers x from 1180 to 1280 and y from 0 to 100. Touch tests aim
    // at its centre, (1230, 50), so moving it breaks them.
    hints->m_HintsWindow->Add<UiRect>().Pin(anchor::kBottomRight).SetSize({100, 100});
    hints->m_HintButton = Template("Hint", [](SceneObject& hint) {
      hint.Add<UiRect>().SetSize({100, 100});
      auto& button = hint.Add<HintInteractionButton>();
      button.gamePadButton_Icon = hint.AddChild("Icon").Add<Image>();
      button.m_Label = hint.AddChild("Label").Add<Text>();
      button.m_Caption = hint.AddChild("Caption").Add<Text>();
    });
  }
};

}  // namespace aisle
