/*
 * Start-up and saved levels of the two section managers, which share SectionLadder. Start loads
 * the upgrade, then has PlayAnimations run whenever the player stops using the computer.
 */
#include "management/sections/section_manager.h"

#include "core/save/save_manager.h"
#include "goods/computer/computer_interaction.h"
#include "platform/log.h"

namespace aisle {

template <class Self, class Area>
void SectionLadder<Self, Area>::Start() {
  LoadUpgrade();
  if (auto* computer = ComputerInteraction::Instance()) {
    computer->onComputerInteractionStopped.Add(this, &SectionLadder::PlayAnimations);
    computer->onDestroyed.Add(this, [this, computer] {
      computer->onComputerInteractionStopped.Remove(this, &SectionLadder::PlayAnimations);
    });
  }
}

// Start is defined in this source file, so it is instantiated here for both managers.
template class SectionLadder<SectionManager, Section>;
template class SectionLadder<StorageSectionManager, StorageSection>;

// A reference into the save's progression, so writing through it changes the saved level itself.
int& SectionManager::Level() const { return SaveManager::Instance()->Progression->StoreUpgradeLevel; }

void StorageSectionManager::Queued() const {
  std::string queue = "Storage sections waiting to open:";
  for (const int position : QueuedPositions()) queue += " " + std::to_string(position);
  Log::Info(queue);
}

int& StorageSectionManager::Level() const { return SaveManager::Instance()->Storage->StorageLevel; }

}  // namespace aisle
