/*
 * Turns changes of colliders into enter and leave calls on trigger listeners, in two stages.
 * Changed queues an entry, and Review compares its present overlaps with the recorded ones and
 * queues a pair for each difference; TellLeaves and TellAll then empty those queues and call the
 * listeners. Each overlap is recorded under both entries, so that either side can end it.
 */
#include "backend/bullet/trigger_pairs.h"

#include "backend/bullet/geometry.h"
#include "platform/scene/scene_object.h"

namespace aisle::bullet {
namespace {

bool Holds(const std::vector<ColliderEntry*>& entries, const ColliderEntry* entry) {
  return std::ranges::find(entries, entry) != entries.end();
}

std::vector<ColliderEntry*> FindOverlaps(const ColliderEntry& entry, const ColliderIndex& index) {
  // An entry that is not present overlaps nothing, so a review ends whatever it had.
  if (!entry.Present()) return {};
  const LayerMask layers = Physics::LayersMeeting(entry.layer);
  auto found = index.Within(entry.volume.Extent());
  std::erase_if(found, [&](const ColliderEntry* other) {
    const bool sameThing = other == &entry || (entry.body && entry.body == other->body);
    const bool reported = (entry.trigger || other->trigger) && layers.Has(other->layer);
    return sameThing || !reported || !Overlap(entry.volume, other->volume);
  });
  return found;
}

std::vector<Ref<TriggerListener>> ListenersOf(const Collider* collider) {
  if (!collider) return {};
  auto listeners = collider->Object().Components<TriggerListener>();
  const RigidBody* body = collider->Body();
  // A collider on the body's own object would otherwise give the same listeners twice.
  if (body && &body->Object() != &collider->Object()) {
    for (const auto& listener : body->Object().Components<TriggerListener>()) listeners.push_back(listener);
  }
  return listeners;
}

}  // namespace

void TriggerPairs::Changed(ColliderEntry& entry) {
  // The exchange returns the old flag, so an entry changed several times before a review is queued
  // once.
  if (!std::exchange(m_Overlaps[&entry].changed, true)) m_Changed.push_back(&entry);
}

void TriggerPairs::Review(const ColliderIndex& index) {
  for (ColliderEntry* entry : m_Changed) Review(*entry, index);
  m_Changed.clear();
}

void TriggerPairs::Review(ColliderEntry& entry, const ColliderIndex& index) {
  m_Overlaps[&entry].changed = false;
  // A copy, because End and Begin edit the recorded list during the loops.
  const auto before = m_Overlaps[&entry].others;
  const auto now = FindOverlaps(entry, index);
  for (ColliderEntry* other : before) {
    if (!Holds(now, other)) End(entry, *other);
  }
  for (ColliderEntry* other : now) {
    if (!Holds(before, other)) Begin(entry, *other);
  }
}

// Must run before the entry is destroyed, since the map, m_Changed and the lists of other entries
// hold plain pointers to it.
void TriggerPairs::Remove(ColliderEntry& entry) {
  const Overlaps overlaps = m_Overlaps[&entry];
  for (ColliderEntry* other : overlaps.others) End(entry, *other);
  if (overlaps.changed) std::erase(m_Changed, &entry);
  m_Overlaps.erase(&entry);
}

void TriggerPairs::Begin(ColliderEntry& a, ColliderEntry& b) {
  m_Overlaps[&a].others.push_back(&b);
  m_Overlaps[&b].others.push_back(&a);
  m_Enters.push_back({a.collider, b.collider});
}

void TriggerPairs::End(ColliderEntry& a, ColliderEntry& b) {
  std::erase(m_Overlaps[&a].others, &b);
  std::erase(m_Overlaps[&b].others, &a);
  // An enter that nobody has heard yet is withdrawn, and then no leave is queued: a pair that
  // begins and ends between two tellings stays silent.
  const bool untold = std::erase_if(m_Enters, [&](const Pair& pair) { return pair.Is(a.collider, b.collider); }) > 0;
  if (!untold) m_Leaves.push_back({a.collider, b.collider});
}

void TriggerPairs::TellLeaves() {
  const auto tell = [](const Ref<Collider>& own, const Ref<Collider>& other) {
    for (const auto& listener : ListenersOf(own)) {
      if (listener && other) listener->OnTriggerLeave(*other);
    }
  };
  while (!m_Leaves.empty()) {
    const Pair pair = m_Leaves.front();
    // Taken off before the listeners run, because they may cause more pairs to be queued.
    m_Leaves.pop_front();
    tell(pair.a, pair.b);
    tell(pair.b, pair.a);
  }
}

void TriggerPairs::TellAll() {
  // Leaves go first, so a pair that ended and began again is heard in that order.
  TellLeaves();
  while (!m_Enters.empty()) {
    const Pair pair = m_Enters.front();
    m_Enters.pop_front();
    TellEnter(pair);
  }
}

void TriggerPairs::TellEnter(const Pair& pair) {
  // A listener may switch either collider off, and then the rest have heard the leave and must not hear the enter.
  const Lease a = pair.a->ThisEnabling();
  const Lease b = pair.b->ThisEnabling();
  const auto tell = [&](const Ref<Collider>& own, const Ref<Collider>& other) {
    for (const auto& listener : ListenersOf(own)) {
      if (listener && a.Valid() && b.Valid()) listener->OnTriggerEnter(*other);
    }
  };
  tell(pair.a, pair.b);
  tell(pair.b, pair.a);
}

}  // namespace aisle::bullet
