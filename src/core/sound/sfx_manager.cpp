/*
 * Plays each sound through its own source, some at a random pitch. Every path ends in the local
 * `Play`, which skips a missing source.
 */
#include "core/sound/sfx_manager.h"

#include "platform/audio.h"
#include "platform/random.h"

namespace aisle {
namespace {

void Play(AudioSource* source) {
  if (source) source->Play();
}

}  // namespace

void SFXManager::PlayDroppingBoxSFX() { Play(m_DroppingBoxSFX); }
void SFXManager::PlayCoinSFX() { PlayAtRandomPitch(m_CoinSFX); }
void SFXManager::PlayMoneyPaperSFX() { PlayAtRandomPitch(m_MoneyPaperSFX); }
void SFXManager::PlayCashRegister(bool open) { Play(open ? m_CashRegisterOpen : m_CashRegisterClose); }
void SFXManager::PlayPickingUpBoxSFX() { Play(m_PickingUpBox); }
void SFXManager::PlayScanningProductSFX() { Play(m_ScanningProduct); }
void SFXManager::PlayCheckoutSFX() { Play(m_Checkout); }
void SFXManager::PlayPlacingProductSFX() { PlayAtRandomPitch(m_PlacingProduct); }
void SFXManager::PlayMouseClickSFX() { Play(m_MouseClick); }
void SFXManager::PlayCheckoutWarningSFX() { Play(m_CheckoutWarning); }
void SFXManager::PlaySwitchSFX(bool on) { Play(on ? m_SwitchOn : m_SwitchOff); }

void SFXManager::PlayAtRandomPitch(AudioSource* source) const {
  // The pitch is drawn anew for each playing and set before it starts. With the default range of 1
  // to 1 it stays 1.
  if (source) source->SetPitch(Random::Range(m_RandomPitchRange));
  Play(source);
}

void SFXInstance::PlayScanningProductSFX() { Play(m_ScanningProduct); }
void SFXInstance::PlayCheckoutSFX() { Play(m_Checkout); }

void MouseClickSFX::Click() {
  // `Find` rather than `Instance`, so a click in a scene without the manager stays silent and logs
  // no error.
  if (auto* sounds = SFXManager::Find()) sounds->PlayMouseClickSFX();
}

}  // namespace aisle
