#pragma once

#include <typeinfo>

#include "platform/application.h"
#include "platform/scene.h"

namespace aisle {

namespace detail {

/// The components of one singleton type. Each enters when it is made, so no lookup walks the scene.
class SingletonSlot {
 public:
  void Enter(Component& component);
  Component* Find() {
    if (!m_Instance) m_Instance = FirstActive();
    return m_Instance;
  }
  void Claim(Component& component, bool persistent, const std::type_info& type);

 private:
  Component* FirstActive() const;

  Ref<Component> m_Instance;
  std::vector<Ref<Component>> m_Candidates;
};

void LogMissingSingleton(const std::type_info& type);

}  // namespace detail

/// Base of the managers, of which a scene holds one each.
template <class T>
class Singleton : public Component {
 public:
  /// The first active one, woken or not, and from then on that one while it exists. Logs an error when there is none.
  static T* Instance() {
    T* instance = Find();
    if (!instance) detail::LogMissingSingleton(typeid(T));
    return instance;
  }
  /// The same, for callers that can do without it: nothing is logged.
  static T* Find() {
    auto* slot = App().template Find<Slot>();
    return slot ? static_cast<T*>(slot->Find()) : nullptr;
  }

 protected:
  Singleton() { App().template State<Slot>().Enter(*this); }

  /// Makes this the instance, or destroys it when there already is one.
  void InitializeSingleton(bool persistent) { App().template State<Slot>().Claim(*this, persistent, typeid(T)); }

 private:
  struct Slot : detail::SingletonSlot {};
};

}  // namespace aisle
