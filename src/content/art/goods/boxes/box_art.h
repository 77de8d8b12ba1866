#pragma once

#include <array>

#include "core/enums.h"
#include "platform/animation/animation_clip.h"
#include "platform/rendering/mesh.h"

namespace aisle::art {

/// The tape that holds a shut box's lid: a square over the seam in the middle of the top, and tails down the front and
/// the back.
inline constexpr float kBoxTapeWidth = 0.05f;

/// A cardboard box of one size, as parts: the open body and the four flaps, each hinged at its own object's origin.
/// The body stands on its origin with its front towards -Z; a flap lies flat, closed, and reaches along its +Z.
/// The shell is the same box shut, as one closed mesh in the body's space: it shows what the body and the shut flaps
/// show from outside, with a fraction of their triangles, and stands in for them while the box is shut.
struct BoxModel {
  static constexpr std::array<const char*, 4> kFlapNames{"Front flap", "Back flap", "Left flap", "Right flap"};

  MeshPtr body;
  MeshPtr shell;
  std::array<MeshPtr, 4> flaps;
  std::array<Vec3, 4> hinges;  ///< Where each flap's object stands, in the body's space.
  std::array<float, 4> yaws;   ///< Its heading there.
  AnimationClipPtr open;       ///< "Open", which ends open; the box's default clip.
  AnimationClipPtr close;      ///< "Close".
};

/// The same for every box of that size.
const BoxModel& ProductBoxModel(BoxSize size);

}  // namespace aisle::art
