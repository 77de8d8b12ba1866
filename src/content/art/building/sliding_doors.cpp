/*
 * Parts two door leaves while a visitor is within the sensor's range, and shuts them again
 * afterwards.
 */
#include "content/art/building/sliding_doors.h"

#include "platform/clock.h"
#include "platform/physics/queries.h"

namespace aisle::art {

void SlidingDoors::Update() {
  const bool visited = Physics::AnyInSphere(Object().Position() + kUp, m_SensorRange, m_Visitors);
  const float openness = MoveTowards(m_Openness, visited ? 1 : 0, Time::Delta() / m_SlideSeconds);
  // The openness changes at an even pace and only the slide is eased. Once it rests, the leaves
  // are left alone.
  if (std::exchange(m_Openness, openness) == openness) return;
  const Vec3 slide = kRight * (m_Travel * glm::smoothstep(0.f, 1.f, openness));
  m_Leaves[0]->SetLocalPosition(-slide);
  m_Leaves[1]->SetLocalPosition(slide);
}

}  // namespace aisle::art
