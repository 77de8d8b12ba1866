/*
 * Works the price pad and moves the computer through taps and button presses, checking the placing
 * mode's state before the computer is set down.
 */
#include "playtest/goods/shop_hands.h"

#include <cstdio>

#include "goods/computer/computer.h"
#include "goods/computer/computer_interaction.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "platform/ui/input_field.h"

namespace aisle::playtest {

std::string Cents(float price) {
  // Room for 12 digits before the point; snprintf cuts off anything longer.
  char text[16];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(price));
  return text;
}

void TypeOnPad(Driver& play, std::string_view text) {
  SceneObject& pad = play.Find<KeepsEditing>().Object();
  // One tap per character, so "2.50" takes four taps before Done.
  for (const char key : text) play.TapText(std::string(1, key), &pad);
  play.TapText("Done", &pad);
}

void MoveTheComputer(Driver& play, Shopper& me) {
  auto& computer = play.Find<Computer>();
  me.HoldUse(computer);
  play.Expect(ComputerInteraction::Instance()->PlacingMode(), "the computer is being moved");
  me.Press(InputActionID::SCROLLRIGHT);
  for (const Vec3 spot : {Vec3(3.6f, 0, 4.6f), Vec3(2.6f, 0, 5.4f), Vec3(5.2f, 0, 4.8f), Vec3(3.2f, 0, 3.4f)}) {
    me.AimAt(spot);
    play.Wait(0.6f);
    // Stops at the first accepted spot, leaving the aim there for the Use press below.
    if (computer.PlacingMode()->AvailablePosition()) break;
  }
  play.Expect(computer.PlacingMode()->AvailablePosition(), "a free spot has been found");
  me.Press(InputActionID::USE);
  me.WaitUntilFree();
}

}  // namespace aisle::playtest
