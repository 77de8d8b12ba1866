#pragma once

#include "core/singleton.h"

namespace aisle {

class AudioSource;

/// The store's one-shot sounds, a source for each. A source that the scene leaves out is silent.
class SFXManager : public Singleton<SFXManager> {
 public:
  // Set by the scene.
  FloatRange m_RandomPitchRange{1, 1};  ///< For coins, notes and shelved products.
  Ref<AudioSource> m_DroppingBoxSFX;
  Ref<AudioSource> m_CoinSFX;
  Ref<AudioSource> m_MoneyPaperSFX;
  Ref<AudioSource> m_CashRegisterOpen;
  Ref<AudioSource> m_CashRegisterClose;
  Ref<AudioSource> m_PickingUpBox;
  Ref<AudioSource> m_ScanningProduct;
  Ref<AudioSource> m_Checkout;
  Ref<AudioSource> m_PlacingProduct;
  Ref<AudioSource> m_MouseClick;
  Ref<AudioSource> m_CheckoutWarning;
  Ref<AudioSource> m_SwitchOn;
  Ref<AudioSource> m_SwitchOff;

  void PlayDroppingBoxSFX();
  void PlayCoinSFX();
  void PlayMoneyPaperSFX();
  void PlayCashRegister(bool open);
  void PlayPickingUpBoxSFX();
  void PlayScanningProductSFX();
  void PlayCheckoutSFX();
  void PlayPlacingProductSFX();
  void PlayMouseClickSFX();
  void PlayCheckoutWarningSFX();
  void PlaySwitchSFX(bool on);

 private:
  void PlayAtRandomPitch(AudioSource* source) const;
};

/// The sounds of one cashier-run counter.
class SFXInstance : public Component {
 public:
  // Set by the template.
  Ref<AudioSource> m_ScanningProduct;
  Ref<AudioSource> m_Checkout;

  void PlayScanningProductSFX();
  void PlayCheckoutSFX();
};

/// For the store's buttons to bind to.
class MouseClickSFX : public Component {
 public:
  void Click();
};

}  // namespace aisle
