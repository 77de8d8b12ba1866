#pragma once

#include <memory>

#include "platform/event.h"
#include "platform/scene/scene_object.h"

namespace aisle {

/// Gives the steps that build a scene under its root, afresh for each load. A background load runs one step a frame.
using SceneRecipe = std::function<std::vector<Builder>()>;

/// A scene on its way in.
struct SceneLoad {
  /// Building takes the progress this far; activation takes it to 1.
  static constexpr float kBuilt = 0.9f;

  float progress = 0;
  bool allowActivation = true;
  bool done = false;
};

/// One scene runs at a time, beside the objects that are kept across loads.
class Scenes {
 public:
  /// Scenes get their index in the order of registration.
  static void Register(std::string name, SceneRecipe recipe);

  /// Replaces the current scene at the end of the frame. A later request replaces an earlier one.
  /// An unknown scene logs an error and changes nothing.
  static void Load(std::string_view name);
  static void Load(int index);
  /// Null for an unknown scene.
  static std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);
  /// Raised when a new scene has woken, before it starts.
  static Event<>& OnLoaded();

  /// Empty before the first load.
  static const std::string& CurrentName();
  /// The parent of the current scene's top objects.
  static SceneObject& Root();
  /// The parent of the objects that are kept across loads.
  static SceneObject& LastingRoot();
  /// All that exist, pooled ones included.
  static int ObjectCount();

  /// The first component of that type on an active object, woken or not. This walks the scene: keep the result.
  template <class T>
  static T* FindFirst(Include include = Include::Active) {
    T* found = LastingRoot().ComponentBelow<T>(include);
    return found ? found : Root().ComponentBelow<T>(include);
  }
  template <class T>
  static std::vector<Ref<T>> FindAll(Include include = Include::Active) {
    auto found = LastingRoot().ComponentsBelow<T>(include);
    for (auto& component : Root().ComponentsBelow<T>(include)) found.push_back(std::move(component));
    return found;
  }
  /// The first active object with that tag.
  static SceneObject* FindWithTag(std::string_view tag);
};

}  // namespace aisle
