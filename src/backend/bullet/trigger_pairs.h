#pragma once

#include <deque>
#include <unordered_map>

#include "backend/bullet/collider_index.h"

namespace aisle::bullet {

/// Keeps track of what overlaps a trigger, and tells the listeners. Only colliders that changed are looked at.
class TriggerPairs {
 public:
  void Changed(ColliderEntry& entry);
  /// Finds the overlaps that began and ended.
  void Review(const ColliderIndex& index);
  /// Ends its overlaps.
  void Remove(ColliderEntry& entry);
  /// Listeners may change the scene, so call this with no entry in hand.
  void TellLeaves();
  void TellAll();

 private:
  struct Overlaps {
    std::vector<ColliderEntry*> others;
    bool changed = false;
  };
  struct Pair {
    bool Is(const Collider* one, const Collider* other) const {
      return (a == one && b == other) || (a == other && b == one);
    }

    Ref<Collider> a;
    Ref<Collider> b;
  };

  void Review(ColliderEntry& entry, const ColliderIndex& index);
  void Begin(ColliderEntry& a, ColliderEntry& b);
  void End(ColliderEntry& a, ColliderEntry& b);
  void TellEnter(const Pair& pair);

  std::unordered_map<const ColliderEntry*, Overlaps> m_Overlaps;
  std::vector<ColliderEntry*> m_Changed;
  std::deque<Pair> m_Enters;
  std::deque<Pair> m_Leaves;
};

}  // namespace aisle::bullet
