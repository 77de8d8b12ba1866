#pragma once

#include <vector>

#include "core/singleton.h"
#include "player/interaction/interactable.h"
#include "player/interaction/interaction.h"

namespace aisle {

class Animator;

/// One light fitting of the store: its lit and unlit looks, and its light.
class InteriorSpotLight final : public Component {
 public:
  // Set by the scene.
  Ref<SceneObject> m_EmissionOn;
  Ref<SceneObject> m_EmissionOff;
  Ref<SceneObject> m_Light;

  void SetTurnOn(bool on) const;

 private:
  void Start() override;
};

/// The store's interior lights, switched all together. They are off whenever a scene loads and at each new day, and
/// a fitting that comes later, with a section, takes the current state at once.
class StoreLightManager final : public Singleton<StoreLightManager> {
 public:
  std::vector<Ref<InteriorSpotLight>> m_InteriorLights;

  /// Whether they are on; after every switching, including the morning's.
  Event<bool> onSwitched;

  bool TurnOn() const { return m_IsOn; }
  void SetTurnOn(bool on);
  /// Takes the fitting under the manager, and gives it the current state.
  void AddLight(InteriorSpotLight& light);

 private:
  void Awake() override;
  void Start() override;

  bool m_IsOn = false;
};

/// The switch by the door. A tap turns the lights on or off; it has no mode.
class LightSwitch final : public Component, public IInteractable {
 public:
  Ref<Animator> m_Anim;  ///< Set by the scene: its bool "On" follows the lights.

  InteractactableType Type() const override { return InteractactableType::LIGHT_SWITCH; }
  bool ContinousInteraction() const override { return false; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::INSTANT; }
  std::string InstantInteractionHint() const override;
  std::string HoldingInteractionHint() const override { return {}; }
  bool InstantInteract() override;
  bool HoldingInteract() override { return false; }

 private:
  void Start() override;
  void ShowState(bool on) const;
};

/// The player's mode of the light switch, which nothing enters.
class LightSwitchInteraction final : public Interaction {
 public:
  LightSwitchInteraction() : Interaction(InteractactableType::LIGHT_SWITCH) {}

  IInteractable* Interactable() const override { return nullptr; }
  void SetInteractable(IInteractable* /*interactable*/) override {}
};

}  // namespace aisle
