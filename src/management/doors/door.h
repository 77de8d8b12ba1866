#pragma once

#include "platform/physics/collider.h"
#include "platform/scene.h"
#include "player/interaction/interactable.h"

namespace aisle {

class Text;

/// A hinged door that swings smoothly towards open or shut. Inside its trigger zone, the E key flips it, and so does a
/// tap on the door, so that a touch player can open it too.
class Door final : public Component, public IInteractable, public TriggerListener {
 public:
  // Set by the scene.
  bool trig = false;  ///< The player is inside the zone.
  bool open = false;  ///< Where it is heading.
  float smooth = 2;   ///< How fast it swings: the share of the way covered in a second.
  float DoorOpenAngle = 85;
  Vec3 defaulRot{};  ///< World Euler angles, in degrees, taken when it starts.
  Vec3 openRot{};
  Ref<Text> txt;            ///< The prompt on the screen.
  Ref<SceneObject> m_Leaf;  ///< What swings; this object when not set.

  InteractactableType Type() const override { return InteractactableType::DOOR; }
  bool ContinousInteraction() const override { return false; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::INSTANT; }
  std::string InstantInteractionHint() const override { return open ? "_closeDoor" : "_openDoor"; }
  /// Flips it; no mode is entered.
  bool InstantInteract() override;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerLeave(Collider& other) override;

 private:
  void Start() override;
  void Update() override;
  SceneObject& Leaf() const { return m_Leaf ? *m_Leaf : Object(); }
  void ShowPrompt() const;
};

}  // namespace aisle
