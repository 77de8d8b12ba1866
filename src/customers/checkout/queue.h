#pragma once

#include <optional>

#include "core/save/element_records.h"
#include "platform/scene/component.h"
#include "platform/spline.h"

namespace aisle {

/// The places at which customers wait for a counter. The first faces as this object does, the others the one ahead.
class Queue : public Component {
 public:
  // Set by the template.
  Spline m_Spline;  ///< In this object's space.
  int m_QueueLength = 0;

  int Length() const { return m_QueueLength; }
  /// In the world. Nothing beyond the last place.
  std::optional<TransformData> GetQueuePosition(int index) const;

 private:
  Vec3 Place(int index) const;
};

}  // namespace aisle
