#include "customers/checkout/queue.h"

#include "platform/log.h"
#include "platform/scene/scene_object.h"

namespace aisle {

// A queue of one place has nothing to divide the spline by: its place is the spline's start.
Vec3 Queue::Place(int index) const {
  const float fraction = m_QueueLength > 1 ? static_cast<float>(index) / static_cast<float>(m_QueueLength - 1) : 0.f;
  return Object().ToWorld(m_Spline.Position(fraction));
}

std::optional<TransformData> Queue::GetQueuePosition(int index) const {
  if (m_Spline.Empty() || index < 0 || m_QueueLength <= 0) {
    Log::Error("Invalid parameters or spline not assigned.");
    return std::nullopt;
  }
  if (index >= m_QueueLength) return std::nullopt;
  const Vec3 position = Place(index);
  if (index == 0) return TransformData(position, Object().Rotation());
  Vec3 ahead = Place(index - 1) - position;
  ahead.y = 0;
  const Quat rotation = glm::length(ahead) > 1e-4f ? LookRotation(glm::normalize(ahead)) : Object().Rotation();
  return TransformData(position, rotation);
}

}  // namespace aisle
