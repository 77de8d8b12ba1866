#pragma once

#include <optional>

#include "platform/scene/scenes.h"
#include "platform/scene/scheduler.h"

namespace aisle::detail {

/// Owns the scenes of one run, and calls their components. Only the platform's own code uses it.
class Stage {
 public:
  static Stage& Get();

  void Open();
  /// Destroys every object.
  void Close();

  SceneObject& SceneRoot() const { return *m_Scene; }
  SceneObject& LastingRoot() const { return *m_Lasting; }
  Scheduler& Tasks() { return m_Tasks; }
  uint64_t NextSerial() { return ++m_Serial; }
  void CountObject(int change) { m_ObjectCount += change; }
  int ObjectCount() const { return m_ObjectCount; }

  void Enlist(Component& component);
  void Delist(Component& component);
  void Unlist(Component& component, Component::Tick tick);
  void StartNewComponents();
  void FixedUpdate() { Run(Component::kFixedUpdate, &Component::FixedUpdate); }
  void Update() { Run(Component::kUpdate, &Component::Update); }
  void LateUpdate() { Run(Component::kLateUpdate, &Component::LateUpdate); }
  void SendFocus(bool focused);

  void DestroyLater(SceneObject& object) { m_DoomedObjects.emplace_back(object); }
  void DestroyLater(Component& component) { m_DoomedComponents.emplace_back(component); }
  /// Keeps the memory of something destroyed until no code of this frame can still be using it.
  void Bury(std::unique_ptr<Referable> remains) { m_Graveyard.push_back(std::move(remains)); }
  /// Destroys what is doomed, and moves a pending load on.
  void EndFrame();

  void Register(std::string name, SceneRecipe recipe);
  std::string NameOf(int index) const;
  std::shared_ptr<SceneLoad> BeginLoad(std::string_view name, bool background);

  Event<> onLoaded;

 private:
  struct TickList {
    std::vector<Component*> components;
    bool hasGaps = false;
  };
  struct Loading {
    std::unique_ptr<SceneObject> root;
    std::vector<Builder> steps;
    size_t nextStep = 0;
    bool background = false;
    std::shared_ptr<SceneLoad> status;
  };

  static std::unique_ptr<SceneObject> HeldRoot(std::string name);
  void Run(Component::Tick tick, void (Component::*hook)());
  void AdvanceLoad();
  void AbandonLoad();
  void FreeTheDead();

  std::unique_ptr<SceneObject> m_Scene;
  std::unique_ptr<SceneObject> m_Lasting;
  std::vector<std::pair<std::string, SceneRecipe>> m_Recipes;
  std::optional<Loading> m_Loading;
  Scheduler m_Tasks;
  std::vector<Ref<Component>> m_Unstarted;
  std::array<TickList, Component::kTickCount> m_Ticks;
  std::vector<Ref<SceneObject>> m_DoomedObjects;
  std::vector<Ref<Component>> m_DoomedComponents;
  std::vector<std::unique_ptr<Referable>> m_Graveyard;
  uint64_t m_Serial = 0;
  int m_ObjectCount = 0;
};

}  // namespace aisle::detail
