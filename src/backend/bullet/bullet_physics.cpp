/*
 * Keeps a simulation, a spatial index and the trigger pairs in line with the scene's colliders and
 * bodies. `Add` and `Changed` put entries on stale lists, and `ReadScene` empties those lists
 * before each step, interpolation, cast, overlap query or walk, so many changes in one frame cost
 * a single reading. A collider read this way ends up as part of a body's loose solid, as a fixed
 * solid of its own, or in the index alone. After a step the results flow back to the bodies, and
 * the triggers are reviewed last.
 */
#include "backend/bullet/bullet_physics.h"

#include "backend/bullet/body_entry.h"
#include "backend/bullet/character_walk.h"
#include "backend/bullet/geometry.h"
#include "backend/bullet/trigger_pairs.h"
#include "platform/application.h"
#include "platform/scene/scene_object.h"

namespace aisle::bullet {
namespace {

/// Mirrors the scene. Changes are only noted as they happen, and read just before a step or a question.
class BulletWorld final : public PhysicsWorld, public Referable {
 public:
  BulletWorld() {
    App().On(Phase::Simulate).Add(this, &BulletWorld::Step);
    App().On(Phase::Interpolate).Add(this, &BulletWorld::Interpolate);
  }

  void Add(Collider& collider) override {
    // The index, the stale list and the bodies all hold pointers to this entry. That works because
    // an `unordered_map` does not move its elements when it grows.
    m_Colliders[&collider].collider = &collider;
    Changed(collider);
  }

  void Changed(Collider& collider) override {
    const auto found = m_Colliders.find(&collider);
    if (found != m_Colliders.end()) MarkStale(found->second);
  }

  void Remove(Collider& collider) override {
    const auto found = m_Colliders.find(&collider);
    if (found == m_Colliders.end()) return;
    ColliderEntry& entry = found->second;
    // Every pointer to the entry has to go before the map drops it. `SetBody` also marks the
    // former body stale, so its shape is made again without this collider.
    if (entry.stale) std::erase(m_StaleColliders, &entry);
    SetBody(entry, nullptr);
    m_FixedSolids.erase(&entry);
    m_Index.Remove(entry);
    m_Triggers.Remove(entry);
    m_Colliders.erase(found);
    m_Triggers.TellLeaves();
  }

  void Add(RigidBody& body) override {
    m_BodyOrder.push_back(&m_Bodies.try_emplace(&body, body).first->second);
    Changed(body);
    // Colliders below may now belong to this body; their owner is looked up again when they are
    // read.
    for (const auto& collider : body.Object().ComponentsBelow<Collider>()) Changed(*collider);
  }

  void Changed(RigidBody& body) override {
    if (BodyEntry* entry = Find(&body)) MarkStale(*entry);
  }

  void Remove(RigidBody& body) override {
    BodyEntry* entry = Find(&body);
    if (!entry) return;
    for (ColliderEntry* collider : entry->colliders) {
      // Set directly and not through `SetBody`, which would erase from the very list being walked.
      // Marked stale, the collider finds its next owner, or becomes fixed, at the next reading.
      collider->body = nullptr;
      MarkStale(*collider);
    }
    std::erase(m_StaleBodies, entry);
    std::erase(m_BodyOrder, entry);
    m_Bodies.erase(&body);
  }

  std::optional<RayHit> Cast(const Ray& ray, float radius, float maxDistance, LayerMask layers,
                             Triggers triggers) override {
    ReadScene();
    std::optional<RayHit> nearest;
    for (const ColliderEntry* entry : m_Index.Along(ray, radius, maxDistance)) {
      if (!entry->Passes(layers, triggers)) continue;
      // Each hit shortens the search: after one at distance 3, later candidates are tested only up
      // to 3, so the last one kept is the nearest.
      if (const auto hit = bullet::Cast(ray, radius, nearest ? nearest->distance : maxDistance, entry->volume)) {
        nearest = RayHit{entry->collider, hit->point, hit->normal, hit->distance};
      }
    }
    return nearest;
  }

  std::vector<Ref<Collider>> Overlapping(const Volume& volume, LayerMask layers, Triggers triggers) override {
    ReadScene();
    std::vector<Ref<Collider>> found;
    for (const ColliderEntry* entry : m_Index.Within(volume.Extent())) {
      if (entry->Passes(layers, triggers) && Overlap(volume, entry->volume)) found.emplace_back(entry->collider);
    }
    return found;
  }

  CharacterMove Walk(CharacterController& character, Vec3 motion) override {
    ReadScene();
    const auto found = m_Colliders.find(&character);
    if (found == m_Colliders.end()) return {};
    return WalkCharacter(found->second, character.m_StepHeight, motion, m_Index);
  }

 private:
  // Runs at the fixed step, whatever the frame rate.
  void Step() {
    ReadScene();
    m_Simulation.Step(Time::kFixedStep);
    for (BodyEntry* body : m_BodyOrder) {
      if (!body->ReadSimulation()) continue;
      const LooseSolid& solid = *body->solid;
      Report(body->component, solid.Velocity(), solid.AngularVelocity(), solid.Sleeping());
      // Interpolated bodies that are still moving wait for `Interpolate`. The others are put at
      // the end of the step now, which also gives a body falling asleep its exact resting place.
      if (solid.Sleeping() || !body->component.Interpolated()) body->Show(1);
    }
    // Showing the bodies has moved their objects, so the scene is read again to review the
    // triggers at the new places.
    ReadScene();
    m_Triggers.Review(m_Index);
    m_Triggers.TellAll();
  }

  void Interpolate() {
    ReadScene();
    for (BodyEntry* body : m_BodyOrder) {
      if (body->solid && !body->solid->Sleeping() && body->component.Interpolated()) body->Show(Time::StepFraction());
    }
  }

  BodyEntry* Find(const RigidBody* body) {
    const auto found = m_Bodies.find(body);
    return found == m_Bodies.end() ? nullptr : &found->second;
  }

  void MarkStale(ColliderEntry& entry) {
    // The flag tells whether the entry is already listed, so no entry is listed twice.
    if (!std::exchange(entry.stale, true)) m_StaleColliders.push_back(&entry);
  }

  void MarkStale(BodyEntry& entry) {
    if (!std::exchange(entry.stale, true)) m_StaleBodies.push_back(&entry);
  }

  void SetBody(ColliderEntry& entry, BodyEntry* body) {
    // Marked even when the owner stays the same, since the collider may have a new size or place
    // within the body.
    if (entry.body) MarkStale(*entry.body);
    if (entry.body == body) return;
    if (entry.body) std::erase(entry.body->colliders, &entry);
    entry.body = body;
    if (!body) return;
    body->colliders.push_back(&entry);
    MarkStale(*body);
  }

  void ReadScene() {
    for (BodyEntry* body : m_StaleBodies) {
      // Whether a collider is loose depends on its body being kinematic, so when that has flipped
      // all of the body's colliders are read again. This has to come before the colliders' own
      // pass.
      if (std::exchange(body->kinematic, body->component.IsKinematic()) == body->component.IsKinematic()) continue;
      for (ColliderEntry* collider : body->colliders) MarkStale(*collider);
    }
    // Colliders go before bodies: this pass settles which parts are loose, and may add bodies to
    // the list that the next pass walks.
    for (ColliderEntry* entry : m_StaleColliders) Read(*entry);
    m_StaleColliders.clear();
    for (BodyEntry* body : m_StaleBodies) {
      body->stale = false;
      body->ReadScene(m_Simulation);
    }
    m_StaleBodies.clear();
  }

  void Read(ColliderEntry& entry) {
    // The old state is kept to find out below whether the fixed solid must be replaced, moved or
    // left alone.
    const ColliderEntry before = entry;
    entry.stale = false;
    entry.volume = entry.collider->WorldVolume();
    entry.layer = entry.collider->Object().GetLayer();
    entry.trigger = entry.collider->IsTrigger();
    SetBody(entry, Find(entry.collider->Body()));
    // `Present` looks at the leaf that `Place` sets, and `loose` also needs the owner from
    // `SetBody`, so both calls come first.
    m_Index.Place(entry);
    entry.loose = entry.Present() && !entry.trigger && entry.body && !entry.body->kinematic;
    PlaceFixedSolid(entry, before);
    m_Triggers.Changed(entry);
  }

  void PlaceFixedSolid(const ColliderEntry& entry, const ColliderEntry& before) {
    // What remains is solid but not moved by the simulation: colliders without a body, and those
    // of kinematic bodies.
    if (!entry.Present() || entry.trigger || entry.loose) {
      m_FixedSolids.erase(&entry);
      return;
    }
    auto& solid = m_FixedSolids[&entry];
    // A new size or layer needs a new solid, while a mere change of pose moves the one there is.
    if (!solid || entry.layer != before.layer || entry.volume.halfSize != before.volume.halfSize) {
      solid = std::make_unique<FixedSolid>(m_Simulation, entry.volume, entry.layer);
    } else if (entry.volume.pose.position != before.volume.pose.position ||
               entry.volume.pose.rotation != before.volume.pose.rotation) {
      solid->Teleport(entry.volume.pose);
    }
  }

  // Declared before the maps that own the solids, so it is destroyed after them.
  Simulation m_Simulation;
  ColliderIndex m_Index;
  TriggerPairs m_Triggers;
  // The maps are for looking up only: going through them would make a run depend on addresses.
  std::unordered_map<const Collider*, ColliderEntry> m_Colliders;
  std::unordered_map<const ColliderEntry*, std::unique_ptr<FixedSolid>> m_FixedSolids;
  std::unordered_map<const RigidBody*, BodyEntry> m_Bodies;
  // In the order of adding, which keeps the order of reports the same from run to run.
  std::vector<BodyEntry*> m_BodyOrder;
  std::vector<ColliderEntry*> m_StaleColliders;
  std::vector<BodyEntry*> m_StaleBodies;
};

}  // namespace
}  // namespace aisle::bullet

void aisle::InstallBulletPhysics() { App().Provide<PhysicsWorld>(std::make_unique<bullet::BulletWorld>()); }
