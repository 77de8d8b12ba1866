#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layer.h"

namespace aisle {

enum class Include { Active, Inactive };
enum class Keep { WorldPose, LocalPose };

/// Fills an object with components and children. Nothing that it adds wakes before it returns.
using Builder = std::function<void(SceneObject&)>;

/// A node of the scene: a name, a pose, components and children. Its parent owns it; everyone else holds a `Ref`.
class SceneObject final : public Referable {
 public:
  ~SceneObject() override;

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  /// "Untagged" unless set.
  const std::string& Tag() const { return m_Tag; }
  SceneObject& SetTag(std::string tag);
  Layer GetLayer() const { return m_Layer; }
  /// Of this object only. A new object is on the default layer, whatever its parent's.
  SceneObject& SetLayer(Layer layer);

  // Active state.

  /// Its own flag.
  bool ActiveSelf() const { return m_ActiveSelf; }
  /// It and everything above it are active.
  bool IsActive() const { return m_Active; }
  SceneObject& SetActive(bool active);

  // Hierarchy.

  /// A new last child. Under an active parent its components wake as they are added; see `Build`.
  SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
  /// A new last child, wired in full before anything in it wakes.
  SceneObject& Build(std::string name, const Builder& builder);
  /// Null at the top of a scene.
  SceneObject* Parent() const { return m_Parent && m_Parent->m_Parent ? m_Parent : nullptr; }
  /// Null moves it to the top of the current scene.
  void SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  SceneObject& Child(int index) const { return *m_Children[index]; }
  /// A copy, so the hierarchy may change while it is walked.
  std::vector<SceneObject*> Children() const;
  /// By a path of names such as "Body/Head", active or not.
  SceneObject* Find(std::string_view path) const;
  int SiblingIndex() const;
  /// Clamped to the number of siblings.
  void SetSiblingIndex(int index);
  /// True also for `ancestor` itself.
  bool IsWithin(const SceneObject& ancestor) const;
  /// The names from the top of the scene down to it, joined by "/".
  std::string Path() const;

  /// Moves it out of its scene, to last until the run ends.
  void KeepAcrossScenes();
  /// With everything below it, at the end of the frame.
  void Destroy();
  /// Its hooks run and its `Ref`s go null at once; its memory lasts until the end of the frame.
  void DestroyNow();

  // Pose relative to the parent.

  Vec3 LocalPosition() const { return m_LocalPosition; }
  Quat LocalRotation() const { return m_LocalRotation; }
  Vec3 LocalEuler() const { return ToEuler(m_LocalRotation); }
  Vec3 LocalScale() const { return m_LocalScale; }
  SceneObject& SetLocalPosition(Vec3 position);
  SceneObject& SetLocalRotation(Quat rotation);
  SceneObject& SetLocalEuler(Vec3 degrees) { return SetLocalRotation(Euler(degrees)); }
  SceneObject& SetLocalScale(Vec3 scale);
  /// Turns it about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(m_LocalRotation * Euler(degrees))); }

  // Pose in the world.

  const Mat4& Matrix() const { return World().matrix; }
  Vec3 Position() const { return Vec3(World().matrix[3]); }
  Quat Rotation() const { return World().rotation; }
  /// Exact unless a turned object stands under an unevenly scaled one.
  Vec3 Scale() const { return World().scale; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  SceneObject& SetPosition(Vec3 position);
  SceneObject& SetRotation(Quat rotation);
  SceneObject& SetPose(Vec3 position, Quat rotation) { return SetPosition(position).SetRotation(rotation); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }
  Vec3 ToWorld(Vec3 localPoint) const { return Vec3(Matrix() * Vec4(localPoint, 1)); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Components. `T` may be a base class or an interface.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
  }
  template <class T>
  T* Get() const {
    for (const auto& component : m_Components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> Components() const {
    std::vector<Ref<T>> found;
    AppendComponents(found);
    return found;
  }
  /// The nearest on this object or above it.
  template <class T>
  T* ComponentAbove() const {
    T* found = Get<T>();
    return found || !m_Parent ? found : m_Parent->ComponentAbove<T>();
  }
  /// The first on this object or below it, depth first. `Include::Active` skips children that are switched off.
  template <class T>
  T* ComponentBelow(Include include = Include::Active) const {
    T* found = Get<T>();
    for (size_t i = 0; !found && i < m_Children.size(); ++i) {
      if (m_Children[i]->Counts(include)) found = m_Children[i]->ComponentBelow<T>(include);
    }
    return found;
  }
  template <class T>
  std::vector<Ref<T>> ComponentsBelow(Include include = Include::Active) const {
    std::vector<Ref<T>> found;
    Visit(include, [&](const SceneObject& object) { object.AppendComponents(found); });
    return found;
  }
  /// This object and those below it, depth first. The visitor must not change the hierarchy.
  void Visit(Include include, const std::function<void(SceneObject&)>& visitor) const;

 private:
  friend class Component;
  friend class Pool;
  friend class detail::Stage;

  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale{1};
  };

  explicit SceneObject(std::string name);

  bool Counts(Include include) const { return m_ActiveSelf || include == Include::Inactive; }
  template <class T>
  void AppendComponents(std::vector<Ref<T>>& found) const {
    for (const auto& component : m_Components) {
      if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }
  }
  std::vector<Component*> AllComponents() const;
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Component> Detach(Component& component);
  std::unique_ptr<SceneObject> LeaveParent();
  void Notify(void (Component::*hook)());

  /// While held, it counts as inactive whatever its own flag says.
  void SetHeld(bool held);
  void RefreshActive();
  void SpreadActive(bool active, std::vector<Component*>& changed);
  /// Runs `OnDespawn`, and ends the tweens and timed calls of everything in it.
  void Retire();

  const WorldPose& World() const {
    if (m_WorldStale) RefreshWorld();
    return m_World;
  }
  void RefreshWorld() const;
  void MarkMoved();

  std::string m_Name;
  std::string m_Tag = "Untagged";
  SceneObject* m_Parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;
  Vec3 m_LocalPosition;
  Quat m_LocalRotation;
  Vec3 m_LocalScale{1};
  mutable WorldPose m_World;
  mutable bool m_WorldStale = true;
  Layer m_Layer = Layer::Default;
  bool m_ActiveSelf = true;
  bool m_Active = false;
  bool m_Held = false;
  bool m_Destroyed = false;
};

}  // namespace aisle
