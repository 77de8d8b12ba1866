/*
 * Plays the store with keys and mouse, judging each input by how the player's feet, heading or
 * state changed. Each step releases what it pressed, since a key left down would carry into the
 * next measurement.
 */
#include "content/art/store_plan.h"
#include "content/templates/player_tuning.h"
#include "core/store/store_sign.h"
#include "core/store/store_status.h"
#include "player/controller/first_person_controller.h"
#include "player/input/input_manager.h"
#include "player/interaction/player_interaction.h"
#include "playtest/shopper/ground.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

void WalkByKeys(Driver& play, Shopper& me) {
  const struct {
    Key key;
    float heading;
  } keys[] = {{Key::W, 0},  {Key::A, -90},    {Key::S, 180},    {Key::D, 90},
              {Key::Up, 0}, {Key::Left, -90}, {Key::Down, 180}, {Key::Right, 90}};
  for (const auto& [key, heading] : keys) {
    const Vec3 from = me.Feet();
    play.HoldKey(key, 0.4f);
    play.Wait(0.1f);
    // Headings are relative to the player's yaw. At yaw 30 the S key should walk at 210, which is
    // the same direction as -150, so the comparison goes through DeltaAngle instead of
    // subtracting.
    const float astray = DeltaAngle(me.Yaw() + heading, YawOf(me.Feet() - from));
    play.Expect(FlatDistance(from, me.Feet()) > 0.5f && std::abs(astray) < 5, "a key walks at ", heading, " degrees");
  }
}

void RunByShift(Driver& play, Shopper& me) {
  me.WalkTo({2, 0, plan::kNearWalkZ});
  me.Face(90);
  Input::Feed(KeyEvent{Key::LeftShift, true});
  Input::Feed(KeyEvent{Key::W, true});
  play.Wait(0.5f);
  // Measured after half a second of running, so getting up to speed does not count. The distance
  // of the next half second is doubled: 2.5 units make a speed of 5.
  const Vec3 from = me.Feet();
  play.Wait(0.5f);
  const float speed = FlatDistance(from, me.Feet()) * 2;
  Input::Feed(KeyEvent{Key::W, false});
  Input::Feed(KeyEvent{Key::LeftShift, false});
  play.Wait(0.2f);
  play.ExpectNear(speed, FirstPersonController::Find()->SprintSpeed, 0.2, "the speed with Shift held");
  play.Expect(!EventManager::Get().Sprint, "letting go of Shift walks again");
}

void LookByMouse(Driver& play, Shopper& me) {
  constexpr float kPixels = 200;
  const float yaw = me.Yaw();
  for (const InputEvent& event :
       {InputEvent(KeyEvent{Key::MouseRight, true}), InputEvent(MouseMoveEvent{{}, {kPixels, 0}}),
        InputEvent(KeyEvent{Key::MouseRight, false})}) {
    Input::Feed(event);
    // The pauses keep the three events apart, so the button is already down when the mouse moves
    // and still down while the move is read.
    play.Wait(0.2f);
  }
  // At 0.1 degrees a pixel, for example, 200 pixels would have to turn the player by 20.
  const float wanted = kPixels * Tuning<PlayerTuning>().mouseDegreesPerPixel;
  play.ExpectNear(DeltaAngle(yaw, me.Yaw()), wanted, 0.1, "the mouse's turn");
}

void PlayDesktopControls(Driver& play) {
  Shopper me(play);
  me.StartNewGame();
  me.WaitUntilFree();
  WalkByKeys(play, me);
  RunByShift(play, me);
  LookByMouse(play, me);

  play.TapKey(Key::Space);
  play.WaitUntil(
      "Space jumps", [&] { return me.Feet().y > 0.3f; }, 1);
  // Time to land before walking to the sign.
  play.Wait(1);

  me.Approach(play.Find<StoreStatusSign>());
  play.TapKey(Key::F);
  play.Expect(StoreStatus::Find()->IsOpen(), "F uses the sign");

  play.TapKey(Key::Escape);
  play.TapKey(Key::F);
  // The sign was opened just before the pause, so it must still be open after this second F.
  play.Expect(PlayerInteraction::Find()->Pause() && StoreStatus::Find()->IsOpen(),
              "Escape pauses, and F then does nothing");
  play.TapKey(Key::Escape);
  me.WaitUntilFree();
}

const Register<Scenario> kDesktop({.name = "desktop-controls",
                                   .summary = "the keys and the mouse in the store",
                                   .play = PlayDesktopControls});

}  // namespace
}  // namespace aisle::playtest
