/*
 * Gives a random spot across a waypoint's width and an intersection's exits minus a given one.
 */
#include "street/pedestrians/waypoint.h"

#include "platform/random.h"
#include "platform/scene/scene_object.h"

namespace aisle {

Vec3 Waypoint::GetPosition() const {
  // Half the width to each side: a width of 3 reaches 1.5 from the centre.
  const Vec3 halfAcross = Object().Right() * (m_Width / 2);
  const float t = Random::Range(0.f, 1.f);
  return glm::mix(Object().Position() + halfAcross, Object().Position() - halfAcross, t);
}

std::vector<Ref<Waypoint>> Waypoint::IntersectionExitsBeside(const Waypoint* waypoint) const {
  std::vector<Ref<Waypoint>> exits;
  for (const Ref<Waypoint>& exit : m_IntersectionExits) {
    if (exit.Get() != waypoint) exits.push_back(exit);
  }
  return exits;
}

}  // namespace aisle
