#pragma once

// The whole-scene searches that reflexes make before every frame, made only when the scene changes and every few
// frames.

#include "platform/application.h"
#include "platform/scene.h"

namespace aisle::playtest {

/// Which search a list of what was seen in the scene needs now.
class SceneStamp {
 public:
  /// Half a second: about as long as a player takes to notice a screen that was not there before.
  static constexpr uint64_t kFramesKept = 25;

  enum class Due {
    None,
    /// Of the active objects: new ones may have come.
    Active,
    /// Of all objects, hidden ones too: the run or the scene is new.
    All,
  };

  /// Renews the stamp for the search that it gives.
  Due Next();

 private:
  const Application* m_Application = nullptr;
  std::string m_Scene;
  uint64_t m_Frame = 0;
};

/// The components of one type on active objects, in the order in which `Scenes::FindAll` gives them, for a reflex
/// that looks before every frame. When the scene changes, its components are gathered, hidden ones too; every
/// `SceneStamp::kFramesKept` frames the active objects are searched for new ones; and each call checks those gathered
/// for being alive, in the scene and active. So a screen that is shown or hidden is seen at once, and one that is made
/// later within those frames. A story that expects something at once searches the scene itself.
template <class T>
class Sightings {
 public:
  static std::vector<Ref<T>> All() {
    std::vector<Ref<T>> seen;
    for (const Ref<T>& found : Refreshed()) {
      if (Shows(found)) seen.push_back(found);
    }
    return seen;
  }

  /// As `Scenes::FindFirst`.
  static T* First() {
    for (const Ref<T>& found : Refreshed()) {
      if (Shows(found)) return found.Get();
    }
    return nullptr;
  }

 private:
  struct Kept {
    SceneStamp stamp;
    std::vector<Ref<T>> found;
  };

  static const std::vector<Ref<T>>& Refreshed() {
    static Kept kept;
    switch (kept.stamp.Next()) {
      case SceneStamp::Due::None: break;
      case SceneStamp::Due::All: kept.found = Scenes::FindAll<T>(Include::Inactive); break;
      case SceneStamp::Due::Active:
        std::erase_if(kept.found, [](const Ref<T>& found) { return !found; });
        for (Ref<T>& found : Scenes::FindAll<T>()) {
          if (std::ranges::find(kept.found, found) == kept.found.end()) kept.found.push_back(std::move(found));
        }
        break;
    }
    return kept.found;
  }

  static bool Shows(const Ref<T>& found) {
    if (!found) return false;
    const SceneObject& object = found->Object();
    return object.IsActive() && (object.IsWithin(Scenes::Root()) || object.IsWithin(Scenes::LastingRoot()));
  }
};

}  // namespace aisle::playtest
