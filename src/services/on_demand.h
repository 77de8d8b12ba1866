#pragma once

#include "platform/scene.h"

namespace aisle {

/// The first live `T` in the loaded scenes, else a new one on an object of that name that is kept across scene loads.
/// `T` keeps its own instance: `T::sInstance`.
template <class T>
T& FindOrCreate(std::string_view name) {
  if (auto* found = Scenes::FindFirst<T>()) return *found;
  SceneObject& object = Scenes::LastingRoot().AddChild(std::string(name));
  return object.Add<T>();
}

}  // namespace aisle
