#pragma once

// The cardboard box in which furniture travels: a body open at the top, and four flaps that close over it.

#include "core/enums.h"
#include "platform/animation/animation_clip.h"
#include "platform/rendering/mesh.h"

namespace aisle::art {

/// The flaps, by object name, each at its hinge on the body's rim and reaching along its own +Z when closed.
struct FurnitureBoxFlap {
  const char* name;
  Vec3 hinge;
  float yaw;
  MeshPtr mesh;
};

struct FurnitureBoxModel {
  Vec3 size;  ///< From outside, closed; it stands on its origin.
  MeshPtr body;
  std::vector<FurnitureBoxFlap> flaps;
  /// "Open" swings the flaps out; "Close" brings them back to rest.
  std::vector<AnimationClipPtr> clips;
};

/// Of the outside size that goods' boxes of that size have; its green tape tells it from them.
const FurnitureBoxModel& FurnitureBoxModelOf(BoxSize size);

}  // namespace aisle::art
