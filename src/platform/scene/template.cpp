/*
 * Builds a template's recipe under the given parent, or under the current scene's root when that
 * is null.
 */
#include "platform/scene/template.h"

#include "platform/scene/scenes.h"

namespace aisle {

SceneObject& Template::Instantiate(SceneObject* parent) const {
  return (parent ? *parent : Scenes::Root()).Build(m_Recipe->name, m_Recipe->builder);
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, SceneObject* parent) const {
  return (parent ? *parent : Scenes::Root()).Build(m_Recipe->name, [&](SceneObject& object) {
    // The builder runs first, so the pose given here replaces any that it sets.
    m_Recipe->builder(object);
    object.SetPose(position, rotation);
  });
}

}  // namespace aisle
