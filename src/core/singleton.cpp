/*
 * Finds and settles the one instance of each singleton type, from candidates that enter on
 * construction.
 */
#include "core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace aisle::detail {
namespace {

/// Without its namespaces.
std::string NameOf(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                        std::free);
  const std::string name = readable ? readable.get() : type.name();
  // Starts after the last colon: "aisle::SaveManager" has it at 6 and gives "SaveManager". Without
  // a colon, npos + 1 wraps to 0 and the whole name stays.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace

void SingletonSlot::Enter(Component& component) {
  // Drops candidates that no longer exist, so the list does not grow with every scene.
  std::erase_if(m_Candidates, [](const Ref<Component>& candidate) { return !candidate; });
  m_Candidates.emplace_back(component);
}

Component* SingletonSlot::FirstActive() const {
  for (const auto& candidate : m_Candidates) {
    if (candidate && candidate->Object().IsActive()) return candidate;
  }
  return nullptr;
}

void SingletonSlot::Claim(Component& component, bool persistent, const std::type_info& type) {
  // A component that `Find` has already picked may claim its own place.
  if (m_Instance && m_Instance != &component) {
    Log::Warning("Another instance of Singleton<", NameOf(type), "> detected on GO ", component.Object().Name(),
                 ". Destroyed");
    component.Destroy();
    return;
  }
  m_Instance = component;
  if (persistent) component.Object().KeepAcrossScenes();
}

void LogMissingSingleton(const std::type_info& type) {
  Log::Error("Singleton of type : ", NameOf(type), " not found on scene");
}

}  // namespace aisle::detail
