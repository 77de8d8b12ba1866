#include "management/sections/section_manager.h"

#include "core/save/save_manager.h"
#include "goods/computer/computer_interaction.h"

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

template class SectionLadder<SectionManager, Section>;
template class SectionLadder<StorageSectionManager, StorageSection>;

int& SectionManager::Level() const { return SaveManager::Instance()->Progression->StoreUpgradeLevel; }

int& StorageSectionManager::Level() const { return SaveManager::Instance()->Storage->StorageLevel; }

}  // namespace aisle
