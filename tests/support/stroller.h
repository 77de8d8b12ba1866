#pragma once

#include "core/people/walk.h"
#include "platform/navigation.h"
#include "platform/scene/scene_object.h"

namespace aisle {

/// Walks its object's agent to a point, as a shopper or a worker does, and tells when the walk has ended.
class Stroller : public Component {
 public:
  void Go(Vec3 target) {
    arrived = false;
    StartRoutine([](Stroller& self, Vec3 where) -> Routine {
      co_await WalkTo(self.Object().Get<NavAgent>(), where);
      self.arrived = true;
    }(*this, target));
  }
  bool arrived = false;
};

}  // namespace aisle
