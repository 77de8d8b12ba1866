/*
 * Holds the numbers from which the player is built; the fields stay zero until Read has filled
 * them, so an unread instance describes a player that cannot walk.
 */
#pragma once

#include "content/catalogue/tuning.h"

namespace aisle {

struct PlayerTuning {
  static constexpr const char* kFile = "tuning/player.json";

  float walkSpeed = 0;
  float runSpeed = 0;
  float speedChangeRate = 0;
  float jumpHeight = 0;
  float gravity = 0;
  float pushStrength = 0;
  float fieldOfView = 0;
  float swipeDegreesPerPixel = 0;  ///< On a screen 720 pixels high.
  float mouseDegreesPerPixel = 0;
  float reach = 0;
  float holdSeconds = 0;
  float tapSeconds = 0;
  float placingReach = 0;
  float placingAngleStep = 0;

  void Read(const DataNode& file);
};

}  // namespace aisle
