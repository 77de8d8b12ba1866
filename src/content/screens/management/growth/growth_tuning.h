#pragma once

#include "content/catalogue/tuning.h"

namespace aisle {

/// The storage room's price, and how the building opens up.
struct GrowthTuning {
  static constexpr const char* kFile = "tuning/growth.json";

  float storageRoomCost = 0;
  float riseSeconds = 0;     ///< Each closing wall's sinking, and each new thing's rise.
  float secondsBetween = 0;  ///< After the player leaves the computer, and between two areas.
  int shopDoorLevel = 0;     ///< The storage level at which the storage room's door to the shop opens.
  float shopDoorSeconds = 0;

  void Read(const DataNode& file) {
    storageRoomCost = file["StorageRoomCost"].Positive();
    riseSeconds = file["SectionOpening"]["RiseSeconds"].Positive();
    secondsBetween = file["SectionOpening"]["SecondsBetween"].Positive();
    // At 0 the door would let everyone into a room that nobody has bought.
    shopDoorLevel = file["StorageShopDoor"]["OpensAtStorageLevel"].Int(1, 100);
    shopDoorSeconds = file["StorageShopDoor"]["SwingSeconds"].Positive();
  }
};

}  // namespace aisle
