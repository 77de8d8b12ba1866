/*
 * Opens an area by deactivating one set of objects and activating another, either at once or with
 * vertical moves.
 */
#include "management/sections/section.h"

#include "platform/tween.h"

namespace aisle {

void SectionArea::OpenSection(bool playAnimation) {
  if (!playAnimation) {
    for (const auto& object : m_ToBeDisabled) {
      if (object) object->SetActive(false);
    }
    for (const auto& object : m_ToBeEnabled) {
      if (object) object->SetActive(true);
    }
    return;
  }
  for (const auto& object : m_ToBeDisabled) {
    if (!object) continue;
    // Stays active until its move ends, and the copied reference tells the callback whether the
    // object still exists.
    const Ref<SceneObject> sinking = object;
    Tween::MoveY(*object, m_AnimationHeightDifference, m_Speed).Eased(Ease::InOutQuad).Then([sinking] {
      if (sinking) sinking->SetActive(false);
    });
  }
  for (const auto& object : m_ToBeEnabled) {
    if (!object) continue;
    Vec3 position = object->Position();
    // Remembered before the object is lowered: one at height 0 with a difference of -4 starts at
    // -4 and rises to 0.
    const float height = position.y;
    position.y = m_AnimationHeightDifference;
    object->SetPosition(position);
    object->SetActive(true);
    Tween::MoveY(*object, height, m_Speed).Eased(Ease::InOutQuad);
  }
}

}  // namespace aisle
