/*
 * Opens the storage room's two doors from the saved state when the scene starts, or else waits for
 * the purchase event that unlocks each.
 */
#include "management/sections/storage_doors.h"

#include "core/save/save_manager.h"
#include "management/sections/section_manager.h"
#include "management/sections/section_rows.h"
#include "platform/tween.h"

namespace aisle {

void StorageDoor::Start() {
  if (!SaveManager::Instance()->Storage->Purchased) {
    if (auto* sections = StorageSectionManager::Find()) {
      // Only the notice is left to this handler: StorageTab::Purchase turns the door it holds.
      sections->onStoragePurchased.Add(this, &StorageDoor::Unlock).Until(sections->onDisabled);
    }
    return;
  }
  Object().SetLocalEuler(StorageTab::kOpenDoorEuler);
  Unlock();
}

void StorageDoor::Unlock() const {
  if (m_LockedNotice) m_LockedNotice->SetActive(false);
}

void DoorToStore::Start() {
  if (SaveManager::Instance()->Storage->StorageLevel >= m_SectionIndexToOpenDoor) return Open(true, false);
  if (auto* sections = StorageSectionManager::Find()) {
    m_Waiting = sections->onStorageSectionPurchased.Add(this, &DoorToStore::StoreSectionPurchased);
  }
}

void DoorToStore::StoreSectionPurchased(int storageUpgradeLevel) {
  // The level rises by one with each purchase, so an exact match can't be stepped over: from 0,
  // the first purchase sends 1.
  if (storageUpgradeLevel != m_SectionIndexToOpenDoor) return;
  Open(true, true);
  m_Waiting.Cancel();
}

void DoorToStore::Open(bool open, bool playAnimation) {
  if (m_LockedText) m_LockedText->SetActive(!open);
  if (!m_Door) return;
  const Quat target = Euler(0, open ? m_OpenDoorAngle : 0, 0);
  if (!playAnimation) {
    m_Door->SetLocalRotation(target);
    return;
  }
  // A turn still running would fight the new one over the same rotation.
  Tween::KillAll(*m_Door);
  Tween::LocalRotate(*m_Door, target, m_DoorAnimationDuration).Eased(Ease::InOutQuad);
}

}  // namespace aisle
