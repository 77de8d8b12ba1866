/*
 * Carries one body's state between its scene object and its solid. `ReadScene` hands the game's
 * changes to the solid, `ReadSimulation` collects the pose after a step, and `Show` writes a blend
 * of the last two poses to the object. The pose last shown is kept, so that `ReadScene` can tell a
 * move by the game from one made by `Show`.
 */
#include "backend/bullet/body_entry.h"

#include "backend/bullet/geometry.h"
#include "platform/scene/scene_object.h"

namespace aisle::bullet {
namespace {

Pose PoseOf(const SceneObject& object) { return {object.Position(), object.Rotation()}; }

// Parts are kept relative to the body, so moving the whole body leaves its shape alike and
// rebuilds nothing. Unrotated, a part at x = 5 on a body at x = 3 is kept at 2.
Volume Relative(Volume volume, const Pose& frame) {
  const Quat inverse = glm::conjugate(frame.rotation);
  volume.pose = {inverse * (volume.pose.position - frame.position), inverse * volume.pose.rotation};
  return volume;
}

}  // namespace

void BodyEntry::ReadScene(Simulation& simulation) {
  const Pose pose = PoseOf(component.Object());
  std::vector<Volume> parts;
  Layer layer = Layer::Default;
  for (const ColliderEntry* collider : colliders) {
    if (!collider->loose) continue;
    // A solid has a single layer, so the first loose collider decides it for all.
    if (parts.empty()) layer = collider->layer;
    parts.push_back(Relative(collider->volume, pose));
  }
  if (parts.empty()) return solid.reset();

  const bool reshaped = !HasShape(parts, layer);
  if (reshaped) {
    m_Parts = std::move(parts);
    m_Layer = layer;
    m_Mass = component.Mass();
    solid = std::make_unique<LooseSolid>(simulation, m_Parts, m_Mass, pose, layer);
  }
  if (reshaped || !Alike(pose, m_Shown)) {
    solid->SetPose(pose);
    // Both ends of the blend are reset, or `Show` would glide the object over from its old place.
    m_Previous = m_Current = m_Shown = pose;
  }
  if (component.Velocity() != solid->Velocity() || component.AngularVelocity() != solid->AngularVelocity()) {
    solid->SetVelocities(component.Velocity(), component.AngularVelocity());
  }
}

bool BodyEntry::HasShape(const std::vector<Volume>& parts, Layer layer) const {
  const auto alike = [](const Volume& a, const Volume& b) { return Alike(a, b); };
  return solid && layer == m_Layer && component.Mass() == m_Mass && std::ranges::equal(parts, m_Parts, alike);
}

bool BodyEntry::ReadSimulation() {
  // A body that has just fallen asleep is read once more, so that its resting pose gets out.
  if (!solid || (solid->Sleeping() && !m_Moving)) return false;
  m_Moving = !solid->Sleeping();
  m_Previous = std::exchange(m_Current, solid->CurrentPose());
  return true;
}

void BodyEntry::Show(float fraction) {
  SceneObject& object = component.Object();
  object.SetPose(Lerp(m_Previous.position, m_Current.position, fraction),
                 Slerp(m_Previous.rotation, m_Current.rotation, fraction));
  m_Shown = PoseOf(object);
}

}  // namespace aisle::bullet
