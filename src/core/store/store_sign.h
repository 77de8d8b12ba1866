#pragma once

#include "platform/scene.h"
#include "platform/tween.h"
#include "player/interaction/interactable.h"

namespace aisle {

/// The sign by the entrance, at which the player opens and closes the store.
class StoreStatusSign : public Component, public IInteractable {
 public:
  InteractactableType Type() const override { return InteractactableType::STORE_STATUS; }
  bool ContinousInteraction() const override { return false; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::INSTANT; }
  std::string InstantInteractionHint() const override;
  bool InstantInteract() override;
};

/// The sign has no mode of its own, so this does nothing.
class StoreStatusInteraction : public Component {};

/// Swaps the sign's two boards when the store opens or closes.
class OpenCloseSignAnimation : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> m_OpenSign;
  Ref<SceneObject> m_CloseSign;
  Vec3 m_DefaultScale{1};
  float m_PunchForce = 0.12f;  ///< A fraction of the default scale.
  float m_PunchDuration = 0.12f;
  float m_ScaleDuration = 0.1f;

 private:
  void Start() override;
  void ChangeSign(bool opened);

  Tween m_Swap;
};

}  // namespace aisle
