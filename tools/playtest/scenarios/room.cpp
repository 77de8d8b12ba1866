/*
 * Plays through a test room in one run: a box is pushed, a wall button sends an agent across, the
 * walker backs into a corner and a HUD button dims the picture. The steps share one room and are
 * not independent. Each starts from the position and view that the last one left, so their order
 * matters.
 */
#include "playtest/room/room.h"

#include "app/game.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "playtest/driver/driver.h"

namespace aisle::playtest {
namespace {

void Turn(Driver& driver, float degrees) {
  // Half the drag lies on either side of the screen's centre; negative degrees swap its ends and
  // turn the other way.
  const float reach = degrees / Room::kDegreesPerScreenWidth / 2;
  driver.Drag(ScreenPoint(0.5f - reach, 0.8f), ScreenPoint(0.5f + reach, 0.8f));
}

/// Of the picture, from 0 to 1.
double Brightness(Driver& driver) {
  const Bitmap picture = driver.GetGame().DrawFrame();
  driver.Expect(!picture.pixels.empty(), "a frame can be drawn");
  double sum = 0;
  // Green alone stands for brightness, which is enough to compare two frames.
  for (const Color32 pixel : picture.pixels) sum += pixel.g / 255.0;
  return sum / picture.pixels.size();
}

void PushTheBox(Driver& driver, Room& room) {
  driver.Say("walk into a box");
  // A box still falling would spoil both the height check and the starting point.
  driver.WaitUntil("the box has come to rest", [&] { return room.m_Box->Get<RigidBody>()->IsSleeping(); });
  driver.ExpectNear(room.m_Box->Position().y, 0.3, 0.03, "the box's height");
  driver.Photograph("room");
  const Vec3 start = room.m_Box->Position();
  driver.HoldKey(Key::W, 1.5f);
  driver.Expect(room.m_Box->Position().z > start.z + 0.5f, "the box was pushed along");
}

void SendTheAgent(Driver& driver, Room& room) {
  driver.Say("press the button on the wall");
  driver.Expect(!CanTap(room.m_WallButton), "the button is out of view at first");
  Turn(driver, 90);
  driver.Tap(room.m_WallButton);
  // With the 90 before, this leaves the view at -45, so walking backwards later leads into a
  // corner.
  Turn(driver, -135);
  driver.Photograph("room-agent");
  driver.WaitUntil("the agent has crossed the room", [&] {
    const Vec3 feet = room.m_Agent->Object().Position();
    // Checked at every poll, so a shortcut through the obstacle fails even if the goal is reached.
    driver.Expect(!Room::kObstacle.Contains(feet + kUp * 0.5f), "the agent keeps out of the obstacle");
    return glm::distance(feet, Room::kAgentGoal) < 0.2f;
  });
}

void WalkIntoTheWall(Driver& driver, Room& room) {
  driver.Say("walk backwards into the corner");
  driver.HoldKey(Key::S, 5);
  const Vec3 feet = room.m_Walker->Position();
  driver.ExpectNear(feet.x, Room::kHalfWidth - 0.3, 0.1, "the walker's place across the room");
  driver.ExpectNear(feet.z, 0.3 - Room::kHalfWidth, 0.1, "the walker's place along the room");
}

void SwitchTheLampOff(Driver& driver) {
  driver.Say("press the button on the HUD");
  const double lit = Brightness(driver);
  driver.TapText("Light");
  const double dark = Brightness(driver);
  // The lower bound rules out a black frame: from 0.4, only values between 0.1 and 0.35 pass.
  driver.Expect(dark > 0.1 && dark < lit - 0.05, "the picture darkens, but it went from ", lit, " to ", dark);
  driver.Photograph("room-dark");
}

void PlayRoom(Driver& driver) {
  Room::Load();
  driver.WaitForScene(Room::kSceneName);
  Room& room = driver.Find<Room>();
  PushTheBox(driver, room);
  SendTheAgent(driver, room);
  WalkIntoTheWall(driver, room);
  SwitchTheLampOff(driver);
}

const Register<Scenario> kRoom({.name = "room", .summary = "the platform alone, in a test room", .play = PlayRoom});

}  // namespace
}  // namespace aisle::playtest
