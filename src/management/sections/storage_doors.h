#pragma once

#include "platform/scene.h"

namespace aisle {

/// The storage room's door from the street: it stands open in a game in which the room is bought.
class StorageDoor final : public Component {
 public:
  Ref<SceneObject> m_LockedNotice;  ///< Set by the scene, if the leaf carries one: hidden once the room is bought.

  /// Hides the notice, whenever the room is bought.
  void Unlock() const;

 private:
  void Start() override;
};

/// The door between the storage room and the shop, which opens once so many storage sections are bought.
class DoorToStore final : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> m_LockedText;  ///< Shown while it is shut.
  Ref<SceneObject> m_Door;        ///< The leaf.
  float m_OpenDoorAngle = -94;    ///< Degrees about the vertical axis.
  float m_DoorAnimationDuration = 1;
  int m_SectionIndexToOpenDoor = 1;  ///< The storage level at which it opens.

  void Open(bool open, bool playAnimation);
  void StoreSectionPurchased(int storageUpgradeLevel);

 private:
  void Start() override;

  Subscription m_Waiting;
};

}  // namespace aisle
