#pragma once

#include "platform/physics/character_controller.h"
#include "platform/scene.h"

namespace aisle {

/// Shoves the loose bodies that the character on its object walks into.
class BasicRigidBodyPush : public Component, public CharacterHitListener {
 public:
  // Set by the scene.
  LayerMask pushLayers;
  bool canPush = false;
  float strength = 1.1f;

  void OnCharacterHit(const CharacterHit& hit) override;
};

}  // namespace aisle
