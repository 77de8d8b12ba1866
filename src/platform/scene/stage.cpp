/*
 * Owns the current scene, the lasting objects and the load in progress, and drives components
 * through start, ticks and destruction. New components queue until StartNewComponents gives them
 * slots in the tick lists, which Run then walks. Destruction is deferred: EndFrame first destroys
 * what is doomed, then advances the load, and last frees ended tasks and the graveyard.
 */
#include "platform/scene/stage.h"

#include <algorithm>

#include "platform/application.h"
#include "platform/log.h"

namespace aisle::detail {

Stage& Stage::Get() { return *App().m_Stage; }

std::unique_ptr<SceneObject> Stage::HeldRoot(std::string name) {
  std::unique_ptr<SceneObject> root(new SceneObject(std::move(name)));
  root->m_Held = true;
  return root;
}

void Stage::Open() {
  m_Scene = HeldRoot("");
  m_Lasting = HeldRoot("Lasting");
  m_Scene->SetHeld(false);
  m_Lasting->SetHeld(false);
}

void Stage::Close() {
  m_Scene->DestroyNow();
  m_Lasting->DestroyNow();
  AbandonLoad();
  FreeTheDead();
  m_Scene.reset();
  m_Lasting.reset();
  m_Recipes.clear();
}

void Stage::Enlist(Component& component) {
  // A component passes here twice: unstarted, it only joins the queue; StartNewComponents then
  // marks it started and calls again for its tick slots.
  if (!component.m_Started) {
    m_Unstarted.emplace_back(component);
    return;
  }
  for (size_t tick = 0; tick < m_Ticks.size(); ++tick) {
    // Slots already held are kept, so enlisting twice never makes a component tick twice.
    if (component.m_TickSlots[tick] != Component::kUnlisted) continue;
    component.m_TickSlots[tick] = static_cast<int32_t>(m_Ticks[tick].components.size());
    m_Ticks[tick].components.push_back(&component);
  }
}

void Stage::Delist(Component& component) {
  for (const auto tick : {Component::kFixedUpdate, Component::kUpdate, Component::kLateUpdate}) Unlist(component, tick);
}

void Stage::Unlist(Component& component, Component::Tick tick) {
  int32_t& slot = component.m_TickSlots[tick];
  if (slot < 0) return;
  // The entry is blanked, not erased, because Run may be walking this list by index. Run closes
  // the gaps afterwards: with B unlisted, A, B, C becomes A, null, C and then A, C, and C's slot
  // goes from 2 to 1.
  m_Ticks[tick].components[slot] = nullptr;
  m_Ticks[tick].hasGaps = true;
  slot = Component::kUnlisted;
}

void Stage::StartNewComponents() {
  while (!m_Unstarted.empty()) {
    // The queue is swapped out before the walk, since Start may enlist more components; the outer
    // loop takes those in the same call.
    for (const auto& component : std::exchange(m_Unstarted, {})) {
      if (!component || !component->m_Live || component->m_Started) continue;
      component->m_Started = true;
      Enlist(*component);
      component->Start();
    }
  }
}

void Stage::Run(Component::Tick tick, void (Component::*hook)()) {
  auto& [components, hasGaps] = m_Ticks[tick];
  // The count is fixed up front, so components enlisted by a hook first tick in the next pass.
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    if (Component* component = components[i]) (component->*hook)();
  }
  if (!std::exchange(hasGaps, false)) return;
  std::erase(components, nullptr);
  for (size_t i = 0; i < components.size(); ++i) components[i]->m_TickSlots[tick] = static_cast<int32_t>(i);
}

void Stage::SendFocus(bool focused) {
  for (const auto& component : Scenes::FindAll<Component>()) {
    if (component && component->m_Live) component->OnFocus(focused);
  }
}

void Stage::EndFrame() {
  // Destroying may doom further objects or components, so this repeats until both lists stay
  // empty.
  while (!m_DoomedComponents.empty() || !m_DoomedObjects.empty()) {
    for (const auto& component : std::exchange(m_DoomedComponents, {})) {
      if (component) component->DestroyNow();
    }
    for (const auto& object : std::exchange(m_DoomedObjects, {})) {
      if (object) object->DestroyNow();
    }
  }
  if (m_Loading) AdvanceLoad();
  FreeTheDead();
}

void Stage::FreeTheDead() {
  m_Tasks.Sweep();
  m_Graveyard.clear();
}

void Stage::Register(std::string name, SceneRecipe recipe) {
  m_Recipes.emplace_back(std::move(name), std::move(recipe));
}

std::string Stage::NameOf(int index) const {
  return index >= 0 && index < std::ssize(m_Recipes) ? m_Recipes[index].first : Concat("number ", index);
}

std::shared_ptr<SceneLoad> Stage::BeginLoad(std::string_view name, bool background) {
  const auto scene = std::ranges::find_if(m_Recipes, [&](const auto& entry) { return entry.first == name; });
  if (scene == m_Recipes.end()) {
    Log::Error("There is no scene ", name);
    return nullptr;
  }
  // Comes after the lookup, so an unknown name leaves a pending load untouched.
  AbandonLoad();
  auto status = std::make_shared<SceneLoad>();
  m_Loading = Loading{HeldRoot(scene->first), scene->second(), 0, background, status};
  return status;
}

void Stage::AbandonLoad() {
  if (!m_Loading) return;
  m_Loading->root->DestroyNow();
  Bury(std::move(m_Loading->root));
  m_Loading.reset();
}

void Stage::AdvanceLoad() {
  Loading& load = *m_Loading;
  while (load.nextStep < load.steps.size()) {
    load.steps[load.nextStep++](*load.root);
    // With four steps, the first brings progress to 0.9 * 1/4 = 0.225. A background load returns
    // even after its last step, so it activates in a later frame at the earliest.
    const float built = static_cast<float>(load.nextStep) / static_cast<float>(load.steps.size());
    load.status->progress = SceneLoad::kBuilt * built;
    if (load.background) return;
  }
  load.status->progress = SceneLoad::kBuilt;
  // The load stays pending, and this is checked again at the end of each frame.
  if (!load.status->allowActivation) return;

  // Taken out of m_Loading first, so that code run by the teardown, onLoaded or Start can begin
  // another load without disturbing this one.
  Loading finished = std::move(load);
  m_Loading.reset();
  m_Scene->DestroyNow();
  Bury(std::exchange(m_Scene, std::move(finished.root)));
  FreeTheDead();
  *finished.status = {.progress = 1, .allowActivation = true, .done = true};
  m_Scene->SetHeld(false);
  onLoaded();
  StartNewComponents();
}

}  // namespace aisle::detail
