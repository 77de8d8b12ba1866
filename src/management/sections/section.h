#pragma once

#include <vector>

#include "platform/scene.h"

namespace aisle {

/// An area of the building that a purchase opens: what closes it off sinks out of sight, and what stands in it rises
/// into place. Store and storage areas differ only in which manager holds them.
class SectionArea : public Component {
 public:
  // Set by the scene.
  std::vector<Ref<SceneObject>> m_ToBeDisabled;  ///< Deactivated when it opens.
  std::vector<Ref<SceneObject>> m_ToBeEnabled;   ///< Activated when it opens.
  float m_AnimationHeightDifference = 0;         ///< A world height, to which and from which the objects move.
  float m_Speed = 1;                             ///< Seconds of game time for each move.

  /// Both moves run at once, for every object.
  void OpenSection(bool playAnimation);
};

/// An area of the shop floor.
class Section final : public SectionArea {};

/// An area of the storage room.
class StorageSection final : public SectionArea {};

}  // namespace aisle
