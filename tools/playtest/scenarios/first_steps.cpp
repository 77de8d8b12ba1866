/*
 * Plays a new game from the launch through day 1, into day 2, out to the main menu and back in
 * after a restart. PlayFirstSteps calls the helpers in a fixed order on one running game, and each
 * helper starts from where the one before left the player, the clock and the store. The day, the
 * clock, the balance and the settings that these steps leave behind are what the checks after the
 * restart expect. Body and StoreClock look their objects up at each call, so no reference to them
 * is carried over the restart.
 */
#include "content/art/store_plan.h"
#include "core/day/day_cycle_manager.h"
#include "core/save/save_manager.h"
#include "core/sound/pro_musicmanager.h"
#include "core/store/store_sign.h"
#include "core/store/store_status.h"
#include "player/controller/first_person_controller.h"
#include "player/highlight/highlightable.h"
#include "player/input/touch_controls.h"
#include "playtest/shopper/ground.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

// Levels count from 0, so the highest is one less than their number. A tap on "High" must lead
// here.
constexpr int kBestQuality = Application::kQualityLevels - 1;

// Find's result is used without a check, so call this only while a player is in the scene.
const FirstPersonController& Body() { return *FirstPersonController::Find(); }
const DayCycleManager& StoreClock() { return *DayCycleManager::Find(); }

// Comparing the clip as well as the playing state makes the wrong track fail too.
void ExpectMusic(Driver& play, size_t track) {
  const auto& music = *ProMusicmanager::Instance();
  play.Expect(music.Promusic->Playing() && music.Promusic->Clip() == music.Musics[track], "music ", track, " plays");
}

/// Metres a second along the pavement, once under way.
float MeasureSpeed(Driver& play, Shopper& me, float yaw) {
  me.Face(yaw);
  const Vec3 from = me.Feet();
  me.PushStick({0, 1}, 2);
  play.Wait(0.2f);
  // Divides by the 2 given to PushStick: 6 metres covered would give a speed of 3.
  return FlatDistance(from, me.Feet()) / 2;
}

void WalkRunAndJump(Driver& play, Shopper& me) {
  play.Say("walk, run and jump");
  me.WalkTo({2, 0, plan::kNearWalkZ});
  play.ExpectNear(MeasureSpeed(play, me, 90), Body().MoveSpeed, 0.3, "the walking speed");
  {
    // The finger has to stay down on Run while MeasureSpeed pushes the stick. The block ends its
    // life before the next one puts a thumb on the stick.
    const Finger thumb = play.Press(play.Find<RunButton>());
    play.ExpectNear(MeasureSpeed(play, me, -90), Body().SprintSpeed, 0.4, "the running speed");
  }
  {
    const Vec2 run = *FindTouchSpot(play.Find<RunButton>()).point;
    Finger thumb = play.Press(play.Find<Joystick>());
    play.Glide(thumb, run, 0.1f);
    // Half a second to get up to speed, left out of the measurement. The next half second is
    // measured and doubled, so 2.5 metres count as a speed of 5.
    play.Wait(0.5f);
    const Vec3 from = me.Feet();
    play.Wait(0.5f);
    play.ExpectNear(FlatDistance(from, me.Feet()) * 2, Body().SprintSpeed, 0.2,
                    "the speed with the stick pushed onto Run");
  }
  me.Jump();
  // Asks for 80% of the jump's height, as a check between frames can miss the very top. Both jump
  // checks take the ground to be at height 0.
  play.WaitUntil(
      "the jump lifts the player", [&] { return me.Feet().y > Body().JumpHeight * 0.8f; }, 1);
  play.WaitUntil(
      "the player lands", [&] { return me.Feet().y < 0.05f; }, 1);
}

void LookAround(Driver& play, Shopper& me) {
  play.Say("look around");
  const float yaw = me.Yaw();
  play.Drag(ScreenPoint(0.55f, 0.45f), ScreenPoint(0.75f, 0.55f));
  play.Wait(0.3f);
  // A turn to the right raises the yaw, and looking up makes the pitch negative.
  play.Expect(DeltaAngle(yaw, me.Yaw()) > 20 && Body().Pitch() < -5, "a swipe to the upper right looks there");
}

void OpenTheStore(Driver& play, Shopper& me) {
  play.Say("open the store");
  me.WalkTo(plan::OnGround(plan::kStartingShop.Centre()));
  // Checked after the walk, so time has passed in which a running clock would have left 0.
  play.Expect(StoreClock().CurrentTime() == 0, "the clock waits for the opening");
  auto& sign = play.Find<StoreStatusSign>();
  me.Approach(sign);
  play.Expect(sign.Object().Get<Highlightable>()->Highlighted(), "the sign is outlined");
  play.WaitForText("Open the store");
  me.Press(InputActionID::USE);
  play.Expect(StoreStatus::Find()->IsOpen(), "the store is open");
  play.WaitForText("Close the store");
  play.WaitForText("08:05");
}

void FinishTheDay(Driver& play, Shopper& me) {
  play.Say("let the day run out, and finish it");
  // Has to be asked before the closing time, while the day still runs.
  play.Expect(!me.Offered(InputActionID::FINISHDAY), "the day cannot be finished early");
  me.WaitForClosingTime();
  play.WaitForText("09:00");
  play.Photograph("closing-time");
  me.FinishDay();
  play.Photograph("day-finished");

  // Two presses, enough to open a pause menu and close it again. Closing it must not set the time
  // scale back to running while the night's report is up.
  play.TapKey(Key::Escape);
  play.TapKey(Key::Escape);
  play.Expect(Time::Scale() == 0 && !Body().MovementInteraction(), "the pause menu does not end the night");

  me.StartNextDay();
  me.WaitUntilFree();
  play.Expect(StoreClock().CurrentDay() == 2 && !StoreStatus::Find()->IsOpen(), "day 2 begins with the store closed");
  play.Expect(FlatDistance(me.Feet(), plan::kPlayerStart.position) < 0.1f, "the player is back at the start");
}

void PauseSaveAndChangeSettings(Driver& play, Shopper& me) {
  play.Say("pause, save and change the settings");
  me.SetStoreOpen(true);
  // Lets the clock run, so that the time read in the pause is above 0 and its standing still means
  // something.
  play.Wait(10);
  me.Pause();
  const float time = StoreClock().CurrentTime();
  play.TapText("Save");
  play.WaitForText("Game saved");
  play.Wait(2);
  play.Expect(time > 0 && StoreClock().CurrentTime() == time, "the clock stands in the pause");

  play.TapText("Settings");
  play.TapText("High");
  play.TapText("Sound");
  play.Expect(App().QualityLevel() == kBestQuality && Audio::MasterVolume() == 0, "the settings take effect at once");
  play.TapText("Done");
}

void PlayFirstSteps(Driver& play) {
  Shopper me(play);
  play.Say("boot, and start a new game");
  me.StartNewGame();
  ExpectMusic(play, ProMusicmanager::kStoreMusic);
  WalkRunAndJump(play, me);
  LookAround(play, me);
  OpenTheStore(play, me);
  FinishTheDay(play, me);
  PauseSaveAndChangeSettings(play, me);

  play.Say("go back to the menu, restart and continue");
  // Read before leaving the store; the restarted game must show the same two values.
  const float time = StoreClock().CurrentTime();
  const float money = SaveManager::Find()->Progression->Money;
  me.LeaveToMainMenu();
  play.Wait(0.1f);
  ExpectMusic(play, ProMusicmanager::kMenuMusic);
  me.Restart();
  me.WaitUntilFree();
  // Compared without a tolerance: the save must give back the very same float.
  play.Expect(StoreClock().CurrentDay() == 2 && StoreClock().CurrentTime() == time,
              "the day goes on where it was left");
  play.Expect(SaveManager::Find()->Progression->Money == money, "the balance is as it was");
  play.Expect(App().QualityLevel() == kBestQuality && Audio::MasterVolume() == 0, "the settings were kept");
  me.SetStoreOpen(true);
  play.WaitUntil(
      "the clock runs on", [&] { return StoreClock().CurrentTime() > time; }, 1);
}

// Built during static initialization, which registers the scenario without a call from elsewhere.
const Register<Scenario> kFirstSteps({.name = "first-steps",
                                      .summary = "from the launch through a whole day, the menus and a restart",
                                      .play = PlayFirstSteps,
                                      .inGallery = true});

}  // namespace
}  // namespace aisle::playtest
