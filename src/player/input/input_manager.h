#pragma once

#include "platform/scene.h"

namespace aisle {

/// The hub that the stick, the keyboard, the mouse and the swipe write into. The scene binds its events.
class InputManager : public Component {
 public:
  /// The hub on the object tagged "InputManager", if any.
  static InputManager* FindTagged();

  Event<> onJumpInputDown, onJumpInputUp;
  Event<> onCrouchInputDown, onCrouchInputUp;
  Event<> onInteractInputDown, onInteractInputUp;
  Event<> onFireInputDown, onFireInputUp;
  Event<> onADSInputDown, onADSInputUp;
  Event<> onReloadInputDown, onReloadInputUp;
  Event<> toggleInventoryUI;

  bool jump = false;
  bool crouch = false;
  bool interact = false;
  bool fire = false;
  bool aim = false;
  bool reload = false;
  Vec2 moveInput;    ///< Right and forward, within the unit disc.
  Vec2 cameraInput;  ///< x is the vertical part, y the horizontal.

  /// Each source of movement calls this every frame. The one that is in use wins over one at rest.
  void OfferMove(Vec2 move);

  void JumpInputDown() { Switch(onJumpInputDown, jump, true); }
  void JumpInputUp() { Switch(onJumpInputUp, jump, false); }
  void CrouchInputDown() { Switch(onCrouchInputDown, crouch, true); }
  void CrouchInputUp() { Switch(onCrouchInputUp, crouch, false); }
  void InteractInputDown() { Switch(onInteractInputDown, interact, true); }
  void InteracInputUp() { Switch(onInteractInputUp, interact, false); }
  void FireInputDown() { Switch(onFireInputDown, fire, true); }
  void FireInputUp() { Switch(onFireInputUp, fire, false); }
  void ADSInputDown() { Switch(onADSInputDown, aim, true); }
  void ADSInputUp() { Switch(onADSInputUp, aim, false); }
  void ReloadInputDown() { Switch(onReloadInputDown, reload, true); }
  void ReloadInputUp() { Switch(onReloadInputUp, reload, false); }
  void ToggleInventoryUI() { toggleInventoryUI(); }

 private:
  static void Switch(const Event<>& event, bool& flag, bool down);

  uint64_t m_MoveFrame = 0;
};

/// What the jump and run buttons tell the controller. It lasts for the whole run.
struct EventManager {
  static EventManager& Get();

  Event<> OnJump;
  bool Sprint = false;
};

}  // namespace aisle
