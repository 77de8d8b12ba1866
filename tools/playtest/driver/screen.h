#pragma once

// What a player can see and touch, as the scene stands now. Nothing here acts or lets time pass.

#include <optional>

#include "platform/scene.h"

namespace aisle {
class Text;
}

namespace aisle::playtest {

/// Something to touch, given as an object, a component, or a pointer or `Ref` to either.
class Target {
 public:
  Target(SceneObject* object) : m_Object(object) {}
  Target(SceneObject& object) : m_Object(object) {}
  Target(const Component* component) : m_Object(component ? &component->Object() : nullptr) {}
  Target(const Component& component) : m_Object(component.Object()) {}
  template <class T>
  Target(const Ref<T>& ref) : Target(ref.Get()) {}

  SceneObject* Object() const { return m_Object; }

 private:
  Ref<SceneObject> m_Object;
};

/// Where a touch would reach something, or why none would.
struct TouchSpot {
  std::optional<Vec2> point{};
  std::string obstacle{};
};

/// The object that gets the touches meant for this one: itself, the control that it is part of, or the first in it.
SceneObject* ReceiverOf(SceneObject& object);
TouchSpot FindTouchSpot(Target target);
/// A touch would reach it without scrolling, and it is not greyed out.
bool CanTap(Target target);
/// False for a control that is greyed out.
bool IsUsable(Target target);

/// The texts that are being shown, in the whole scene or below one object. Some may be scrolled out of view or covered.
std::vector<Ref<Text>> ShownTexts(SceneObject* within = nullptr);
/// Whether a text that holds these words lies on the screen.
bool Sees(std::string_view words, SceneObject* within = nullptr);
/// The control with exactly this caption, if possible one that a touch would reach. Null when none is shown.
SceneObject* FindCaptioned(std::string_view caption, SceneObject* within = nullptr);

/// The point at these fractions of the screen, from the bottom left.
Vec2 ScreenPoint(float across, float up);

}  // namespace aisle::playtest
