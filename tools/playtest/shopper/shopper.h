#pragma once

#include "platform/scene/layer.h"
#include "player/interaction/input_action.h"
#include "playtest/driver/driver.h"

namespace aisle::playtest {

/// The player's thumbs: walks by the stick, aims by swiping and presses the buttons on the screen. It keeps nothing of
/// a scene, so one lasts through restarts. Whatever it cannot do ends the story, unless the call's name says "Try".
///
///   Shopper me(play);
///   me.StartNewGame();
///   me.Use(play.Find<StoreStatusSign>());
class Shopper {
 public:
  explicit Shopper(Driver& driver) : m_Play(driver) {}

  Driver& Play() const { return m_Play; }

  // How things stand.

  Vec3 Feet() const;
  Vec3 Eyes() const;
  /// Degrees from +Z, in (-180, 180].
  float Yaw() const;
  bool CanWalk() const;
  /// Walking and looking, in no mode.
  bool IsFree() const;
  void WaitUntilFree();

  // Walking.

  /// To the point, or to within a step of it where it cannot be stood on. It goes round boxes and people.
  void WalkTo(Vec3 point);
  /// The same with a thumb on the run button.
  void RunTo(Vec3 point);
  /// Empty on arrival; otherwise why it gave up.
  std::string TryWalkTo(Vec3 point);
  /// Holds the stick for a while, whatever is in the way: right and forward, within the unit disc.
  void PushStick(Vec2 deflection, float seconds);
  void Jump();

  // Looking.

  /// Positive pitch looks down.
  void Face(float yaw, float pitch = 0);
  void AimAt(Vec3 point);
  /// At a part of it that can be seen from here, or else at its middle.
  void AimAt(Target target);
  /// Walks to the nearest place from which it can be targeted, and puts the crosshair on it. For what a mode aims at
  /// (a display slot, the bin), give the layers of that mode's ray.
  void Approach(Target target, std::optional<LayerMask> layers = {});
  bool TryApproach(Target target, std::optional<LayerMask> layers = {});

  // Action buttons. Each waits for its button to be offered. CANCEL falls back on the HUD's fixed button.

  bool Offered(InputActionID action) const;
  void Press(InputActionID action);
  void Hold(InputActionID action, float seconds);
  /// `what` completes "waited in vain until ...".
  void HoldUntil(InputActionID action, std::string_view what, const Driver::Condition& done, float seconds = 30);
  /// Approaches it and taps Use.
  void Use(Target target);
  /// Approaches it and holds Use until its mode begins.
  void HoldUse(Target target);
  /// The same, but the thumb lifts and it gives false when no mode has begun within so long: someone may have walked
  /// across the crosshair.
  bool TryHoldUse(Target target, float seconds = 3);

  // Menus and days.

  /// From a fresh launch or the main menu, to the store of a new game whose first day's lessons are behind it, as a
  /// player who has been through them would find it: the game is saved, and continued with the tutorial over.
  void StartNewGame();
  /// From a fresh launch or the main menu, to the store of a new game, at the first of the tutorial's steps.
  void StartTutorial();
  void ContinueGame();
  void Pause();
  void Resume();
  /// Through the pause menu, and back to the game.
  void Save();
  /// Through the pause menu, which saves.
  void LeaveToMainMenu();
  /// Shuts the application down without saving, starts it again and continues.
  void Restart();
  /// At its sign, unless it is so already.
  void SetStoreOpen(bool open);
  void WaitForClosingTime();
  /// Presses the prompt; the day's report is then showing.
  void FinishDay();
  void StartNextDay();

 private:
  /// A wait that leaves no trace among the last actions when there is nothing to wait for.
  void Await(std::string_view what, const Driver::Condition& done, float seconds = 30) {
    if (!done()) m_Play.WaitUntil(what, done, seconds);
  }
  Finger PressStick();
  void Deflect(Finger& thumb, Vec2 deflection);
  void Swipe(Vec2 pixels);
  SceneObject& AwaitButton(InputActionID action);
  void ReachMainMenu();
  void ReachStore();

  Driver& m_Play;
};

/// "(1.5, 0, -2)"
std::string Describe(Vec3 point);

}  // namespace aisle::playtest
