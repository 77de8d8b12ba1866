/*
 * Polls the keyboard and mouse each frame and passes them on. Movement, camera and action keys go
 * into the `InputManager` found above the component, whereas the wheel goes straight to the player
 * and a bound key raises its own events. The cursor lock follows the hub's inventory event, so
 * whatever raises that event also switches the lock.
 */
#include "player/input/desktop_input.h"

#include "platform/ui/pointer.h"
#include "platform/ui/ui_rect.h"
#include "player/input/input_manager.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

using HubAction = void (InputManager::*)();

void Forward(Key key, InputManager& hub, HubAction down, HubAction up) {
  // Two separate checks, so a key pressed and released within one frame sends both calls, down
  // first.
  if (Input::Pressed(key)) (hub.*down)();
  if (Input::Released(key)) (hub.*up)();
}

}  // namespace

void KeyboardInput::Awake() { m_InputManager = Object().ComponentAbove<InputManager>(); }

void KeyboardInput::Update() {
  InputManager& hub = *m_InputManager;
  moveInput = {Input::RawAxis(Axis::Horizontal), Input::RawAxis(Axis::Vertical)};
  // Offered at rest too: a zero offer is what stops the movement once the keys are up.
  hub.OfferMove(moveInput);
  Forward(jump, hub, &InputManager::JumpInputDown, &InputManager::JumpInputUp);
  Forward(crouch, hub, &InputManager::CrouchInputDown, &InputManager::CrouchInputUp);
  Forward(reload, hub, &InputManager::ReloadInputDown, &InputManager::ReloadInputUp);
  Forward(interact, hub, &InputManager::InteractInputDown, &InputManager::InteracInputUp);
}

void MouseCameraInput::Awake() {
  m_InputManager = Object().ComponentAbove<InputManager>();
  // Subscribed in `Awake`, so the inventory key in `Update` needs only to tell the hub and the
  // lock changes through the event.
  m_InputManager->toggleInventoryUI.Add(this, &MouseCameraInput::ToggleLockCursor);
}

void MouseCameraInput::Start() {
  // Starting from unlocked, the toggle below leaves the cursor locked and hidden, whatever value
  // the field had.
  cursorLocked = false;
  ToggleLockCursor();
}

void MouseCameraInput::ToggleLockCursor() {
  cursorLocked = !cursorLocked;
  Input::SetCursorLocked(cursorLocked);
  Input::SetCursorVisible(!cursorLocked);
}

void MouseCameraInput::Update() {
  InputManager& hub = *m_InputManager;
  // The axes are crossed on purpose: the hub's x holds the vertical part.
  hub.cameraInput = {Input::RawAxis(Axis::MouseY), Input::RawAxis(Axis::MouseX)};
  Forward(ADS, hub, &InputManager::ADSInputDown, &InputManager::ADSInputUp);
  Forward(fire, hub, &InputManager::FireInputDown, &InputManager::FireInputUp);
  if (Input::Pressed(inventory)) hub.ToggleInventoryUI();
}

void WheelTurning::Update() {
  const float notches = Input::Wheel().y;
  if (notches == 0) return;
  const SceneObject* under = Pointers::HitAt(Input::MousePosition());
  // Only a hit with a `UiRect` counts as UI; the wheel still turns things when the pointer is over
  // any other object.
  if (under && under->Get<UiRect>()) return;
  // The sign is kept, so two notches down arrive as -2.
  if (auto* player = PlayerInteraction::Find()) player->OnScroll(notches);
}

void KeyBinding::Update() {
  if (Input::Pressed(m_Key)) onDown();
  if (Input::Released(m_Key)) onUp();
}

}  // namespace aisle
