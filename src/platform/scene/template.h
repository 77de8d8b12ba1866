#pragma once

#include <memory>

#include "platform/scene/scene_object.h"

namespace aisle {

/// How to build a spawnable thing. Copies of a template are the same template, and share one pool.
class Template {
 public:
  Template() = default;
  Template(std::string name, Builder builder)
      : m_Recipe(std::make_shared<const Recipe>(Recipe{std::move(name), std::move(builder)})) {}

  explicit operator bool() const { return m_Recipe != nullptr; }
  bool operator==(const Template&) const = default;
  const std::string& Name() const { return m_Recipe->name; }

  /// A copy that belongs to no pool, at the local pose that its builder gives it. A null parent is the current scene.
  SceneObject& Instantiate(SceneObject* parent) const;
  /// The same, at a pose in the world.
  SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

 private:
  friend class Pool;

  struct Recipe {
    std::string name;
    Builder builder;
  };

  std::shared_ptr<const Recipe> m_Recipe;
};

}  // namespace aisle
