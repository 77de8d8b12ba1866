/*
 * Keeps the light fittings and the switch in one state, m_IsOn, held by the manager. Fittings
 * register on Start and take that state. A tap on the switch and the start of a new day both go
 * through SetTurnOn, which sets the fittings and then raises onSwitched, so that the switch's
 * animator follows.
 */
#include "management/lights/store_lights.h"

#include "core/day/day_cycle_manager.h"
#include "core/sound/sfx_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "platform/animation/animator.h"

namespace aisle {

// A fitting.

void InteriorSpotLight::SetTurnOn(bool on) const {
  if (m_EmissionOn) m_EmissionOn->SetActive(on);
  if (m_Light) m_Light->SetActive(on);
  if (m_EmissionOff) m_EmissionOff->SetActive(!on);
}

void InteriorSpotLight::Start() {
  if (auto* lights = StoreLightManager::Find()) lights->AddLight(*this);
}

// The manager.

void StoreLightManager::Awake() { m_InteriorLights = Object().ComponentsBelow<InteriorSpotLight>(Include::Inactive); }

void StoreLightManager::Start() {
  if (auto* clock = DayCycleManager::Find()) {
    clock->OnStartedNewDay.Add(this, [this] { SetTurnOn(false); }).Until(clock->OnDisabled);
  }
}

void StoreLightManager::SetTurnOn(bool on) {
  // Fittings that are gone are dropped first, since the loop below calls through each reference
  // unchecked.
  std::erase_if(m_InteriorLights, [](const Ref<InteriorSpotLight>& light) { return !light; });
  for (const auto& light : m_InteriorLights) light->SetTurnOn(on);
  // Stored before the event, so a listener that asks TurnOn gets the new state.
  m_IsOn = on;
  onSwitched(on);
}

void StoreLightManager::AddLight(InteriorSpotLight& light) {
  light.Object().SetParent(&Object());
  // A fitting found on waking starts too, and is listed once.
  if (std::ranges::find(m_InteriorLights, Ref<InteriorSpotLight>(light)) == m_InteriorLights.end()) {
    m_InteriorLights.emplace_back(light);
  }
  // Done for a fitting already listed too: while m_IsOn is false, whatever look the scene gave it
  // is replaced by the unlit one.
  light.SetTurnOn(m_IsOn);
}

// The switch.

void LightSwitch::Start() {
  auto* lights = StoreLightManager::Instance();
  if (!lights) return;
  // The event tells only of later switchings, so the present state is shown here.
  ShowState(lights->TurnOn());
  // The morning switches the lights off too, and the rocker follows.
  lights->onSwitched.Add(this, [this](bool on) { ShowState(on); });
}

std::string LightSwitch::InstantInteractionHint() const {
  const auto* lights = StoreLightManager::Find();
  return lights && lights->TurnOn() ? "_turnOff" : "_turnOn";
}

// Returns false after a switching as well as without a manager, so the result does not tell
// whether the lights changed.
bool LightSwitch::InstantInteract() {
  auto* lights = StoreLightManager::Instance();
  if (!lights) return false;
  const bool on = !lights->TurnOn();
  lights->SetTurnOn(on);
  if (auto* sounds = SFXManager::Find()) sounds->PlaySwitchSFX(on);
  auto* tutorial = OnboardingManager::Find();
  if (tutorial && !tutorial->Lights() && tutorial->ShowingLights()) tutorial->ShowLightsTutorial(false);
  return false;
}

void LightSwitch::ShowState(bool on) const {
  if (m_Anim) m_Anim->SetBool("On", on);
}

}  // namespace aisle
