/*
 * Fills the tuning from its data file, checking values as they are read. Order matters twice:
 * walkSpeed is an argument to the reading of runSpeed, and both press times must be known before
 * they are compared.
 */
#include "content/templates/player_tuning.h"

namespace aisle {

void PlayerTuning::Read(const DataNode& file) {
  walkSpeed = file["WalkSpeed"].Positive();
  runSpeed = file["RunSpeed"].Float(walkSpeed);
  speedChangeRate = file["SpeedChangeRate"].Positive();
  jumpHeight = file["JumpHeight"].Positive();
  gravity = file["Gravity"].Positive();
  pushStrength = file["PushStrength"].Float();
  fieldOfView = file["FieldOfView"].Float(30, 110);
  swipeDegreesPerPixel = file["SwipeDegreesPerPixel"].Positive();
  mouseDegreesPerPixel = file["MouseDegreesPerPixel"].Positive();
  reach = file["Reach"].Positive();
  holdSeconds = file["HoldSeconds"].Positive();
  tapSeconds = file["TapSeconds"].Positive();
  // Equal times fail too: 0.2 against 0.5 passes, 0.5 against 0.5 does not.
  file["TapSeconds"].Require(tapSeconds < holdSeconds, "must be less than HoldSeconds");
  placingReach = file["PlacingReach"].Positive();
  placingAngleStep = file["PlacingAngleStep"].Float(1, 90);
}

}  // namespace aisle
