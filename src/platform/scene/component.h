#pragma once

#include <array>
#include <functional>

#include "platform/ref.h"
#include "platform/routine.h"

namespace aisle {

class SceneObject;

namespace detail {
class Stage;
}

/// A piece of behaviour on a scene object. It overrides the hooks that it needs; the others cost nothing.
class Component : public Referable {
 public:
  /// Not yet known in the constructor.
  SceneObject& Object() const { return *m_Object; }

  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  /// Woken, enabled, and on an active object: between `OnEnable` and `OnDisable`.
  bool Live() const { return m_Live; }
  bool Started() const { return m_Started; }
  /// Valid until the next `OnDisable`: `onUse.Add(this, &Mode::OnUse).While(ThisEnabling())`.
  Lease ThisEnabling() const { return {*this, m_Enabling}; }

  /// At the end of the frame.
  void Destroy();
  /// Its hooks run and its `Ref`s go null at once; its memory lasts until the end of the frame.
  void DestroyNow();

  /// Runs it at once, up to its first wait. It ends when the object is deactivated, but not when only this component
  /// is disabled. On an inactive object nothing starts, and an error is logged.
  TaskHandle StartRoutine(Routine routine);
  void StopRoutines() { ++m_Routines; }

  /// Timed calls outlast deactivation, and end when the object is destroyed or goes back to its pool.
  TaskHandle CallAfter(float seconds, std::function<void()> call, Clock clock = Clock::Game);
  TaskHandle CallEvery(float firstAfter, float interval, std::function<void()> call, Clock clock = Clock::Game);
  void CancelCalls() { ++m_Calls; }

 protected:
  /// Among the components that wake together, lower orders go first; equal ones go as they were built.
  virtual int WakeOrder() const { return 0; }

  /// Once, when the object first becomes active, even if the component is disabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  /// Once, before the first update, and only while enabled.
  virtual void Start() {}
  /// Overrides must not call these three, which take the component off the list that called them.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  /// Only if it has woken. Everything destroyed along with it can still be reached through its `Ref`s.
  virtual void OnDestroy() {}

  /// The application gained or lost the focus.
  virtual void OnFocus(bool /*focused*/) {}
  /// The object, or one above it, is about to go back to its pool: forget this life.
  virtual void OnDespawn() {}

  // For services that mirror the scene. Sent to live components only, which must not change the scene in them.

  /// The world pose changed. Not sent again until someone has read the new pose.
  virtual void OnMoved() {}
  /// The object, or one above it, has a new parent.
  virtual void OnReparented() {}
  /// A child came, went, moved in the order, or was activated or deactivated.
  virtual void OnChildrenChanged() {}
  virtual void OnLayerChanged() {}

 private:
  friend class SceneObject;
  friend class detail::Stage;

  enum Tick : uint8_t { kFixedUpdate, kUpdate, kLateUpdate, kTickCount };
  static constexpr int32_t kUnlisted = -1;
  static constexpr int32_t kNotOverridden = -2;

  /// Brings the hooks in step with the flags.
  void Sync();
  void DropTick(Tick tick);

  SceneObject* m_Object = nullptr;
  uint64_t m_Serial = 0;
  std::array<int32_t, kTickCount> m_TickSlots{kUnlisted, kUnlisted, kUnlisted};
  uint32_t m_Enabling = 0;
  uint32_t m_Routines = 0;
  uint32_t m_Calls = 0;
  bool m_Enabled = true;
  bool m_Woken = false;
  bool m_Waking = false;
  bool m_Live = false;
  bool m_Started = false;
  bool m_Destroyed = false;
};

}  // namespace aisle
