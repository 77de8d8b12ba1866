/*
 * Keeps the tree of scene objects: ownership, active state and poses. A change of active state is
 * spread down the tree before any component hears of it. World poses are computed lazily: a move
 * marks the object and everything below it stale, and the next read recomputes what it needs up
 * through the parents. What is destroyed leaves the tree at once but is handed to the stage, which
 * frees it later.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene/stage.h"

namespace aisle {
namespace {

using detail::Stage;

/// An axis that is scaled to nothing has no way back, and gives 0.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) v[axis] = scale[axis] == 0 ? 0 : v[axis] / scale[axis];
  return v;
}

// `item` must be in the list. Ownership is moved out before the erase, so the erase removes only
// an empty pointer.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
  // What came last tends to leave first.
  const auto at = std::find_if(list.rbegin(), list.rend(), [&](const auto& owned) { return owned.get() == &item; });
  auto taken = std::move(*at);
  // A reverse iterator's base is one element further on, so stepping once first gives the forward
  // iterator to the same element.
  list.erase(std::next(at).base());
  return taken;
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) { Stage::Get().CountObject(+1); }

SceneObject::~SceneObject() { Stage::Get().CountObject(-1); }

SceneObject& SceneObject::SetTag(std::string tag) {
  m_Tag = std::move(tag);
  return *this;
}

SceneObject& SceneObject::SetLayer(Layer layer) {
  if (std::exchange(m_Layer, layer) != layer) Notify(&Component::OnLayerChanged);
  return *this;
}

SceneObject& SceneObject::SetActive(bool active) {
  if (std::exchange(m_ActiveSelf, active) == active) return *this;
  if (m_Parent) m_Parent->Notify(&Component::OnChildrenChanged);
  RefreshActive();
  return *this;
}

// Kept apart from m_ActiveSelf, so a SetActive(false) made during the hold still counts when the
// hold ends.
void SceneObject::SetHeld(bool held) {
  m_Held = held;
  if (m_Parent) m_Parent->Notify(&Component::OnChildrenChanged);
  RefreshActive();
}

void SceneObject::RefreshActive() {
  const bool active = m_ActiveSelf && !m_Held && !m_Destroyed && (!m_Parent || m_Parent->m_Active);
  if (active == m_Active) return;
  // All flags are set before any hook runs, so that a waking component finds those that have not woken yet.
  std::vector<Component*> changed;
  SpreadActive(active, changed);
  // Orders 0, -1 and 0 with serials 7, 8 and 9 give the sequence 8, 7, 9.
  std::ranges::sort(changed, {}, [](const Component* c) { return std::pair(c->WakeOrder(), c->m_Serial); });
  // Sync reads the flags afresh, so a component whose object an earlier hook switched off does not
  // wake.
  for (Component* component : changed) component->Sync();
}

void SceneObject::SpreadActive(bool active, std::vector<Component*>& changed) {
  m_Active = active;
  for (const auto& component : m_Components) {
    // Done for disabled components too, and before any OnDisable runs.
    if (!active) component->StopRoutines();
    changed.push_back(component.get());
  }
  for (const auto& child : m_Children) {
    // A child that is switched off, held or destroyed is already inactive with all below it, so
    // the spread can stop there.
    if (child->m_ActiveSelf && !child->m_Held && !child->m_Destroyed) child->SpreadActive(active, changed);
  }
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
  SceneObject& child = *m_Children.emplace_back(new SceneObject(std::move(name)));
  child.m_Parent = this;
  // It has no components yet, so the state can be copied without running hooks.
  child.m_Active = m_Active;
  child.m_LocalPosition = localPosition;
  child.m_LocalRotation = localRotation;
  Notify(&Component::OnChildrenChanged);
  return child;
}

SceneObject& SceneObject::Build(std::string name, const Builder& builder) {
  SceneObject& child = AddChild(std::move(name));
  // The hold makes the child inactive, and whatever the builder adds below it starts inactive as
  // well. Releasing it wakes everything in one sorted batch.
  child.SetHeld(true);
  builder(child);
  child.SetHeld(false);
  return child;
}

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (!parent) parent = &Stage::Get().SceneRoot();
  if (parent == m_Parent || m_Destroyed) return;
  // A root has no parent to be taken from, and a target inside this object would cut a loop off
  // from the tree.
  if (!m_Parent || parent->IsWithin(*this)) {
    Log::Error(m_Name, " cannot be put under ", parent->m_Name);
    return;
  }
  if (keep == Keep::WorldPose) {
    const WorldPose world = World();
    m_LocalPosition = parent->ToLocal(Vec3(world.matrix[3]));
    m_LocalRotation = glm::conjugate(parent->Rotation()) * world.rotation;
    m_LocalScale = Unscaled(world.scale, parent->Scale());
  }
  // The old parent's components are told while the object is in neither list; the new parent's are
  // told once it has arrived.
  parent->m_Children.push_back(LeaveParent());
  m_Parent = parent;
  parent->Notify(&Component::OnChildrenChanged);
  // Needed even if the local values stay the same, because the cached world pose was built on the
  // old parent.
  MarkMoved();
  // Sent while m_Active still has its old value: components that the move switches off hear of it
  // before OnDisable, and those that it wakes are not told.
  if (m_Active) Visit(Include::Active, [](SceneObject& object) { object.Notify(&Component::OnReparented); });
  RefreshActive();
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
  auto self = TakeOut(m_Parent->m_Children, *this);
  std::exchange(m_Parent, nullptr)->Notify(&Component::OnChildrenChanged);
  return self;
}

std::vector<SceneObject*> SceneObject::Children() const {
  std::vector<SceneObject*> children;
  children.reserve(m_Children.size());
  for (const auto& child : m_Children) children.push_back(child.get());
  return children;
}

SceneObject* SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : m_Children) {
    // "Body/Head" compares "Body" here and passes "Head" down. If siblings share a name and the
    // first has no match below it, the next is tried.
    if (child->m_Name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child.get();
    if (SceneObject* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  if (!m_Parent) return 0;
  const auto& siblings = m_Parent->m_Children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  if (!m_Parent) return;
  auto& siblings = m_Parent->m_Children;
  auto self = TakeOut(siblings, *this);
  // The index counts places after the object was taken out: in A, B, C, moving A to 1 gives B, A,
  // C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), std::move(self));
  m_Parent->Notify(&Component::OnChildrenChanged);
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

// Parent() hides the root, so its name never appears in the path.
std::string SceneObject::Path() const { return Parent() ? Parent()->Path() + '/' + m_Name : m_Name; }

void SceneObject::KeepAcrossScenes() { SetParent(&Stage::Get().LastingRoot()); }

void SceneObject::Destroy() { Stage::Get().DestroyLater(*this); }

void SceneObject::DestroyNow() {
  if (m_Destroyed) return;
  m_Destroyed = true;
  // Every live component below gets OnDisable here, before the first OnDestroy.
  RefreshActive();
  const std::vector<Component*> components = AllComponents();
  for (Component* component : components) {
    // An earlier hook may have destroyed this one already, and its OnDestroy must not run twice.
    if (std::exchange(component->m_Destroyed, true)) continue;
    component->Sync();
    if (component->m_Woken) component->OnDestroy();
  }
  // Waits until all OnDestroy hooks are done, so that things destroyed together can still reach
  // one another.
  for (Component* component : components) component->ExpireRefs();
  Visit(Include::Inactive, [](SceneObject& object) {
    object.m_Destroyed = true;
    object.ExpireRefs();
  });
  if (m_Parent) Stage::Get().Bury(LeaveParent());
}

void SceneObject::Retire() {
  for (Component* component : AllComponents()) {
    if (component->m_Woken && !component->m_Destroyed) component->OnDespawn();
  }
  // Comes after OnDespawn, so those hooks run before anything is disabled. The hold stays in force
  // on return.
  SetHeld(true);
  Visit(Include::Inactive, [](SceneObject& object) {
    object.EndThisLife();
    for (const auto& component : object.m_Components) {
      component->EndThisLife();
      component->CancelCalls();
    }
  });
}

SceneObject& SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(m_LocalPosition, position) != position) MarkMoved();
  return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(m_LocalRotation, rotation) != rotation) MarkMoved();
  return *this;
}

SceneObject& SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(m_LocalScale, scale) != scale) MarkMoved();
  return *this;
}

SceneObject& SceneObject::SetPosition(Vec3 position) {
  return SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quat rotation) {
  // The conjugate undoes the parent's turn only for unit quaternions; normalizing keeps rounding
  // errors from piling up.
  return SetLocalRotation(glm::normalize(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation));
}

Vec3 SceneObject::ToLocal(Vec3 worldPoint) const {
  // Takes off position, turn and scale in that order: for an unturned object at x = 1 with scale
  // 2, world x = 7 gives 3.
  return Unscaled(glm::conjugate(Rotation()) * (worldPoint - Position()), Scale());
}

void SceneObject::RefreshWorld() const {
  m_World = {Compose(m_LocalPosition, m_LocalRotation, m_LocalScale), m_LocalRotation, m_LocalScale};
  if (m_Parent) {
    // Reading the parent refreshes it too, so a fresh object never has a stale ancestor. MarkMoved
    // needs this to stop early at a stale object.
    const WorldPose& above = m_Parent->World();
    m_World = {above.matrix * m_World.matrix, above.rotation * m_LocalRotation, above.scale * m_LocalScale};
  }
  m_WorldStale = false;
}

void SceneObject::MarkMoved() {
  // Everything below a stale object is stale too, and has been told.
  if (m_WorldStale) return;
  m_WorldStale = true;
  for (const auto& child : m_Children) child->MarkMoved();
  // Everything below is marked by now, so these hooks read new poses there.
  Notify(&Component::OnMoved);
}

// `include` is tested on children only; the starting object is visited even if it is switched off.
void SceneObject::Visit(Include include, const std::function<void(SceneObject&)>& visitor) const {
  visitor(const_cast<SceneObject&>(*this));
  for (const auto& child : m_Children) {
    if (child->Counts(include)) child->Visit(include, visitor);
  }
}

std::vector<Component*> SceneObject::AllComponents() const {
  std::vector<Component*> components;
  Visit(Include::Inactive, [&](const SceneObject& object) {
    for (const auto& component : object.m_Components) components.push_back(component.get());
  });
  return components;
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->m_Object = this;
  component->m_Serial = Stage::Get().NextSerial();
  // Object and serial are set first because Sync may run Awake. The component is already listed,
  // so Get finds it from there.
  m_Components.emplace_back(std::move(component))->Sync();
}

std::unique_ptr<Component> SceneObject::Detach(Component& component) { return TakeOut(m_Components, component); }

void SceneObject::Notify(void (Component::*hook)()) {
  for (const auto& component : m_Components) {
    // The loop walks the list itself, so a hook that added or removed components here would
    // invalidate it.
    if (component->m_Live) (component.get()->*hook)();
  }
}

}  // namespace aisle
