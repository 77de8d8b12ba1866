/*
 * Builds the player's rig from the player tuning: an input hub, two outline managers, and a body
 * with eyes, walking, interaction and hands. BuildPlayer runs the steps in an order that matters,
 * since each part hands objects to the next: the hub and the interaction component meet in
 * BindKeys, and AddHands needs the body, eyes and hologram already stored in PlayerParts. Keys
 * reach the game by two paths: jump and sprint go through EventManager, while use and cancel call
 * PlayerInteraction directly. The layer masks near the top decide what counts as ground, target or
 * placing surface.
 */
#include "content/templates/player.h"

#include "content/art/kit/palette.h"
#include "content/templates/player_tuning.h"
#include "core/layers.h"
#include "core/people/give_way.h"
#include "platform/audio.h"
#include "platform/rendering/camera.h"
#include "player/carrying/player_object_holder.h"
#include "player/controller/basic_rigid_body_push.h"
#include "player/controller/first_person_controller.h"
#include "player/controller/player_controller.h"
#include "player/highlight/highlight_manager.h"
#include "player/input/desktop_input.h"
#include "player/input/input_actions.h"
#include "player/input/input_manager.h"
#include "player/input/touch_swipe_input.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

constexpr float kBodyHeight = 1.8f;
// Degrees, applied upwards and downwards alike, so the view stops short of the vertical.
constexpr float kSteepestLook = 85;
/// Narrower than the body, so that a wall never counts as ground.
constexpr float kGroundProbeRadius = kPlayerRadius - 0.03f;
constexpr float kGroundProbeDepth = 0.05f;
constexpr float kPixelsPerMouseUnit = 10;
const Vec3 kHands{0, -0.62f, 0.75f};  ///< From the eyes.
constexpr Color kTargetOutline = palette::kOrange;
constexpr Color kCounterOutline = Color::Hex(0x5BE38B);

// The base of the three wider masks below and in AddHands: a layer added here also becomes
// footing, a target and a place to set things down.
constexpr LayerMask kSurfaces{layers::kGround, layers::kWall, layers::kFurniture, layers::kBox};
// The player's own layer is left out, so the body does not count as the ground it stands on.
constexpr LayerMask kFooting =
    kSurfaces.With({Layer::Default, layers::kInteractable, layers::kVehicle, layers::kCharacter});
/// Walls and floors are among them so that nothing is used through one.
constexpr LayerMask kTargets = kSurfaces.With({layers::kInteractable, layers::kSlot, layers::kProduct});

InputManager& BuildInput(SceneObject& parent) {
  auto& object = parent.AddChild("Input").SetTag(tags::kInputManager);
  auto& hub = object.Add<InputManager>();
  object.AddChild("Swipe").Add<TouchSwipeInput>();
  auto& keyboard = object.AddChild("Keyboard").Add<KeyboardInput>();
  keyboard.jump = Key::Space;
  keyboard.interact = Key::F;
  object.AddChild("Wheel").Add<WheelTurning>();
  return hub;
}

void BindKeys(InputManager& hub, PlayerInteraction& player) {
  hub.onJumpInputDown.Add(&hub, [] { EventManager::Get().OnJump(); });
  // Both edges of the key are passed on, as Started and Canceled, because a use can be a tap or a
  // hold. Escape passes on its press alone.
  hub.onInteractInputDown.Add(&player, [&player] { player.OnUse(CallbackContext::Started); });
  hub.onInteractInputUp.Add(&player, [&player] { player.OnUse(CallbackContext::Canceled); });
  auto& escape = hub.Object().Add<KeyBinding>(Key::Escape);
  escape.onDown.Add(&player, [&player] { player.OnCancel(CallbackContext::Started); });
  // Shift runs while it is held, as the runner does while a finger is on it.
  for (const Key shift : {Key::LeftShift, Key::RightShift}) {
    auto& run = hub.Object().Add<KeyBinding>(shift);
    run.onDown.Add(&hub, [] { EventManager::Get().Sprint = true; });
    run.onUp.Add(&hub, [] { EventManager::Get().Sprint = false; });
  }
}

SceneObject& BuildEyes(SceneObject& body, const PlayerTuning& tuning) {
  auto& eyes = body.AddChild("Eyes", kUp * kEyeHeight).SetTag("MainCamera");
  eyes.Add<Camera>().m_FieldOfView = tuning.fieldOfView;
  eyes.Add<AudioListener>();
  return eyes;
}

void AddWalking(SceneObject& body, SceneObject& eyes, const PlayerTuning& tuning) {
  body.Add<CharacterController>(kPlayerRadius, kBodyHeight);
  auto& space = body.Add<PersonalSpace>();  // Walkers keep out of it.
  space.m_Radius = kPlayerRadius;
  space.m_Height = kBodyHeight;
  // The swipe rate is divided out here because RotationSpeed below contains it, so retuning swipes
  // leaves the mouse as it was. With 0.1 degrees per mouse pixel and 0.2 per swipe pixel the scale
  // is 10 * 0.1 / 0.2 = 5, and 5 * 0.2 gives 1 degree for a mouse unit, which is ten pixels'
  // worth.
  body.Add<InputActions>().m_MouseLookScale =
      kPixelsPerMouseUnit * tuning.mouseDegreesPerPixel / tuning.swipeDegreesPerPixel;

  auto& controller = body.Add<FirstPersonController>();
  controller.MoveSpeed = tuning.walkSpeed;
  controller.SprintSpeed = tuning.runSpeed;
  controller.SpeedChangeRate = tuning.speedChangeRate;
  controller.RotationSpeed = tuning.swipeDegreesPerPixel / InputActions::kReferenceFrame;
  controller.JumpHeight = tuning.jumpHeight;
  // The tuning holds gravity as a positive amount and the controller takes it negative: 15 becomes
  // -15.
  controller.m_Gravity = -tuning.gravity;
  controller.GroundedRadius = kGroundProbeRadius;
  // 0.05 - 0.25 = -0.20. Counted downwards from the feet, this puts the probe's centre 0.20 above
  // them and its lowest point 0.05 below.
  controller.GroundedOffset = kGroundProbeDepth - kGroundProbeRadius;
  controller.GroundLayers = kFooting;
  controller.m_CameraTarget = eyes;
  controller.TopClamp = kSteepestLook;
  controller.BottomClamp = -kSteepestLook;

  auto& push = body.Add<BasicRigidBodyPush>();
  push.canPush = true;
  push.pushLayers = layers::kBox;
  push.strength = tuning.pushStrength;
}

PlayerInteraction& AddInteraction(SceneObject& body, const PlayerTuning& tuning) {
  auto& interaction = body.Add<PlayerInteraction>();
  interaction.m_InteractableLayer = kTargets;
  interaction.m_InteractionDistance = tuning.reach;
  interaction.m_HoldingInteractionTime = tuning.holdSeconds;
  // PlayerTuning::Read requires this to be less than the holding time, so a press cannot count as
  // a tap and a completed hold at once.
  interaction.m_MaxHoldingTimeForInstantInteraction = tuning.tapSeconds;
  return interaction;
}

void AddHands(const PlayerParts& player, const PlayerTuning& tuning) {
  auto& holder = player.body->Add<PlayerObjectHolder>();
  // A child of the eyes, so what is held follows the look up and down. With a level view the hands
  // are 1.65 - 0.62 = 1.03 above the feet.
  holder.m_ObjectHolder = player.eyes->AddChild("Hands", kHands);
  holder.m_MaxDistance = tuning.placingReach;
  holder.m_AngleSnapValue = tuning.placingAngleStep;
  holder.m_HologramMaterial = player.hologram;
  holder.m_PlacingLayer = kSurfaces;
  holder.m_CloseInFrontLayer = kSurfaces.With(layers::kInteractable);
}

}  // namespace

// The lambda fills `player` by reference, so the rig must be complete before the parts are
// returned.
PlayerParts BuildPlayer(SceneObject& parent, const Pose& start) {
  const auto& tuning = Tuning<PlayerTuning>();
  PlayerParts player{.hologram = MakeMaterial({.emission = Color::Hex(0x202020), .blend = Blend::Alpha})};
  parent.Build("Player rig", [&](SceneObject& rig) {
    InputManager& hub = BuildInput(rig);
    rig.Add<HighlightManager>().m_OutlineColor = kTargetOutline;
    rig.Add<HighlightManager2>().m_OutlineColor = kCounterOutline;

    auto& body = rig.AddChild("Player", start.position, start.rotation).SetTag(tags::kPlayer).SetLayer(layers::kPlayer);
    player.body = body;
    player.eyes = BuildEyes(body, tuning);
    AddWalking(body, *player.eyes, tuning);
    // The marker is a sibling of the body, not its child, so it stays at the start pose while the
    // player walks away.
    body.Add<PlayerController>().m_PlayerResetTransform = rig.AddChild("Start", start.position, start.rotation);
    BindKeys(hub, AddInteraction(body, tuning));
    AddHands(player, tuning);
  });
  return player;
}

}  // namespace aisle
