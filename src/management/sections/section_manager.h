#pragma once

#include <deque>

#include "core/singleton.h"
#include "management/sections/section.h"
#include "platform/tween.h"

namespace aisle {

/// What the shop's and the storage room's managers share: the areas in buying order, the saved count of those bought,
/// and the queue of those bought at the computer, which open one by one once the player has left it.
template <class Self, class Area>
class SectionLadder : public Singleton<Self> {
 public:
  /// Buys the next area, whichever row asked: it waits in the queue. With every area open, nothing happens.
  void UpgradeStore() {
    int& level = Level();
    if (level >= static_cast<int>(m_Areas.size())) return;
    m_Queue.push_back(level);
    Queued();
    ++level;
    m_Purchased(level);
  }

  /// Opens the bought areas at once.
  void LoadUpgrade() {
    const int bought = std::min(Level(), static_cast<int>(m_Areas.size()));
    for (int i = 0; i < bought; ++i) {
      if (m_Areas[i]) m_Areas[i]->OpenSection(false);
    }
  }

  /// A pause, then each queued area with a pause after it.
  void PlayAnimations() {
    Tween sequence = Tween::Sequence(*this).Wait(m_Interval);
    while (!m_Queue.empty()) {
      const int position = m_Queue.front();
      m_Queue.pop_front();
      sequence.Call([this, position] {
        if (position < static_cast<int>(m_Areas.size()) && m_Areas[position]) m_Areas[position]->OpenSection(true);
      });
      sequence.Wait(m_Interval);
    }
  }

  /// Whether an area is left for the next purchase to open.
  bool AreaLeft() const { return Level() < static_cast<int>(m_Areas.size()); }

  /// Positions of the bought areas that wait for the player to leave the computer, first to open first.
  const std::deque<int>& QueuedPositions() const { return m_Queue; }

  Event<> onDisabled;

 protected:
  SectionLadder(float& interval, std::vector<Ref<Area>>& areas, Event<int>& purchased)
      : m_Interval(interval), m_Areas(areas), m_Purchased(purchased) {}

  /// The saved count of areas bought.
  virtual int& Level() const = 0;
  virtual void Queued() const {}

  void Awake() override { m_Areas = this->Object().template ComponentsBelow<Area>(); }
  void Start() override;
  void OnDisable() override { onDisabled(); }

 private:
  float& m_Interval;
  std::vector<Ref<Area>>& m_Areas;
  Event<int>& m_Purchased;
  std::deque<int> m_Queue;
};

/// The shop's sections. Their count, the store upgrade level, raises the rent.
class SectionManager final : public SectionLadder<SectionManager, Section> {
 public:
  SectionManager() : SectionLadder(m_SectionAnimationInterval, m_Sections, onSectionPurchased) {}

  float m_SectionAnimationInterval = 0.6f;  ///< Set by the scene: game seconds before and between openings.
  std::vector<Ref<Section>> m_Sections;     ///< Its own and those below it, in buying order.
  Event<int> onSectionPurchased;            ///< The new store upgrade level.

  /// The store upgrade level, straight on the saved record: the rent counts the sections that it says are bought.
  int m_StoreUpgradeLevel() const { return Level(); }
  const std::deque<int>& m_SectionAnimationQueue() const { return QueuedPositions(); }
  void SetStoreUpgradeLevel(int level) { Level() = level; }

 private:
  int& Level() const override;
};

/// The storage room's sections. The room itself is bought on the storage tab, which raises `onStoragePurchased`.
class StorageSectionManager final : public SectionLadder<StorageSectionManager, StorageSection> {
 public:
  StorageSectionManager()
      : SectionLadder(m_StorageSectionAnimationInterval, m_StorageSections, onStorageSectionPurchased) {}

  float m_StorageSectionAnimationInterval = 0.6f;  ///< Set by the scene.
  std::vector<Ref<StorageSection>> m_StorageSections;
  Event<> onStoragePurchased;
  Event<int> onStorageSectionPurchased;  ///< The new storage level.

  int m_StorageUpgradeLevel() const { return Level(); }
  const std::deque<int>& m_StorageSectionAnimationQueue() const { return QueuedPositions(); }
  void SetStorageUpgradeLevel(int level) { Level() = level; }

 private:
  int& Level() const override;
  /// Logs the queue of the areas waiting to open.
  void Queued() const override;
};

}  // namespace aisle
