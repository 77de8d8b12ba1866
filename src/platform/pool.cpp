/*
 * Recycles objects built from templates. Take reuses an object that waits under the template's
 * recipe, or builds one and marks it with Pooled; Despawn retires it and parks it below the
 * inactive Pool object until Take wants it again. Pooled carries both the state to restore and the
 * waiting flag that keeps an object from being parked twice.
 */
#include "platform/pool.h"

#include <unordered_map>

#include "platform/application.h"
#include "platform/scene.h"

namespace aisle {
namespace {

/// Marks an object that came from a pool, and remembers how its builder left it.
struct Pooled : Component {
  Template origin;
  Pose localPose;
  Vec3 localScale;
  bool activeSelf = true;
  bool waiting = false;
};

/// The inactive object under which a scene's pooled objects wait.
struct WaitingRoom : Component {
  std::unordered_map<const void*, std::vector<Ref<Pooled>>> byTemplate;
};

WaitingRoom& Room() {
  // The room ends with its scene; the Ref then reads null and the next call makes a new room.
  auto& room = App().State<Ref<WaitingRoom>>();
  if (!room) room = Scenes::Root().AddChild("Pool").SetActive(false).Add<WaitingRoom>();
  return *room;
}

}  // namespace

SceneObject* Pool::Spawn(const Template& from, SceneObject* parent) { return Take(from, parent, nullptr); }

SceneObject* Pool::Spawn(const Template& from, Vec3 position, Quat rotation, SceneObject* parent) {
  const Pose pose{position, rotation};
  return Take(from, parent, &pose);
}

SceneObject* Pool::Take(const Template& from, SceneObject* parent, const Pose* worldPose) {
  if (!from) {
    Log::Error("Nothing can be spawned from an empty template");
    return nullptr;
  }
  // Only dead references at the end are dropped here; others go when they reach the end.
  auto& waiting = Room().byTemplate[from.m_Recipe.get()];
  while (!waiting.empty() && !waiting.back()) waiting.pop_back();
  if (waiting.empty()) {
    return &(parent ? *parent : Scenes::Root()).Build(from.Name(), [&](SceneObject& object) {
      from.m_Recipe->builder(object);
      auto& pooled = object.Add<Pooled>();
      pooled.SetEnabled(false);
      pooled.origin = from;
      // Recorded before any world pose is applied, so that later spawns start from the template's
      // own pose.
      pooled.localPose = {object.LocalPosition(), object.LocalRotation()};
      pooled.localScale = object.LocalScale();
      pooled.activeSelf = object.ActiveSelf();
      if (worldPose) object.SetPose(worldPose->position, worldPose->rotation);
    });
  }

  Pooled& pooled = *waiting.back();
  waiting.pop_back();
  pooled.waiting = false;
  SceneObject& object = pooled.Object();
  object.SetParent(parent, Keep::LocalPose);
  object.SetLocalPosition(pooled.localPose.position).SetLocalRotation(pooled.localPose.rotation);
  object.SetLocalScale(pooled.localScale).SetActive(pooled.activeSelf);
  if (worldPose) object.SetPose(worldPose->position, worldPose->rotation);
  object.SetHeld(false);
  return &object;
}

void Pool::Despawn(SceneObject& object) {
  auto* pooled = object.Get<Pooled>();
  if (!pooled) {
    object.SetActive(false).Destroy();
    return;
  }
  if (pooled->waiting || object.m_Destroyed) return;
  // Set before Retire, so that a Despawn of the same object from within it returns at once.
  pooled->waiting = true;
  object.Retire();
  // Passengers leave first, or they would be parked along with this object and come out still
  // below it.
  for (const auto& passenger : object.ComponentsBelow<Pooled>(Include::Inactive)) {
    if (passenger && passenger != pooled) Despawn(*passenger);
  }
  WaitingRoom& room = Room();
  object.SetParent(&room.Object(), Keep::LocalPose);
  room.byTemplate[pooled->origin.m_Recipe.get()].emplace_back(pooled);
}

bool Pool::IsWaiting(const SceneObject& object) {
  const auto* pooled = object.Get<Pooled>();
  return pooled && pooled->waiting;
}

}  // namespace aisle
