#pragma once

#include "platform/physics/collider.h"

namespace aisle {

struct CharacterHit {
  Ref<Collider> collider;
  Vec3 point{};
  Vec3 normal{};
  Vec3 moveDirection{};  ///< Of the part of the move that was stopped: level when walking, down when landing.
};

/// For components on a character's object. They are told at the end of `Move`, once for each collider that it hit.
class CharacterHitListener {
 public:
  virtual void OnCharacterHit(const CharacterHit& hit) = 0;

 protected:
  ~CharacterHitListener() = default;
};

/// An upright capsule that walks: it slides along walls and steps up kerbs, but never up onto a loose body.
/// By default its object's position is at its feet. Setting that position teleports it.
class CharacterController : public CapsuleCollider {
 public:
  explicit CharacterController(float radius = 0.3f, float height = 1.8f)
      : CapsuleCollider(radius, height, {0, height / 2, 0}) {}

  // Set by the scene.
  float m_StepHeight = 0.25f;

  /// Moves the object as far as it can go. Gravity is the caller's to add. Does nothing while switched off.
  void Move(Vec3 motion);
  /// What the last `Move` achieved, over the length of its frame.
  Vec3 Velocity() const { return m_Velocity; }
  /// The last `Move` ended on something.
  bool IsGrounded() const { return m_Grounded; }
  Volume WorldVolume() const override;

 private:
  void OnDisable() override;

  Vec3 m_Velocity;
  bool m_Grounded = false;
};

}  // namespace aisle
