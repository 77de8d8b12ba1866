#pragma once

#include "core/ads/ad_requests.h"
#include "customers/checkout/card/pos_terminal.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout.h"
#include "goods/furniture/moving_interaction.h"

namespace aisle {

/// The mode of working a counter, and of moving one.
class CheckoutInteraction : public MovingInteraction, public AdBreak {
 public:
  /// The counter has emptied its queue: those who stood in it look for another.
  Event<Checkout&> onCheckoutBoxed;
  Event<Checkout&> onCheckoutMoved;

  CheckoutInteraction();

  /// The first that woke; null when the scene has none.
  static CheckoutInteraction* Instance();
  /// The mode, while the player works or moves that counter; otherwise null.
  static CheckoutInteraction* At(const Checkout* counter);

  IInteractable* Interactable() const override { return m_Checkout.Get(); }
  void SetInteractable(IInteractable* interactable) override;
  void SetEnable(bool enable) override;

  /// The counter that the player works or moves, or null.
  Checkout* CurrentCheckout() const { return Enabled() ? m_Checkout.Get() : nullptr; }
  bool CollectingChange() const { return m_Checkout && m_Checkout->CollectingChange(); }
  bool PlacingMode() const { return m_PlacingMode; }
  void SetPlacingMode(bool placing);

  MoneyPack* CurrentMoney() const { return m_CurrentMoney; }
  void SetCurrentMoney(MoneyPack* money) { m_CurrentMoney = money; }
  /// The reader on which the card was laid.
  void SetCurrentPosTerminal(PosTerminal* reader) { m_CurrentPosTerminal = reader; }
  /// Only if the current money is what the served customer holds out.
  void InteractWithCustomerPayment();
  /// Lays one piece of the current money's value, or takes one back.
  void InteractWithMoney(bool add);
  /// Only while a card lies on the reader.
  void InteractWithPosTerminal();
  void CheckoutStateChanged();
  /// Ends the work at the counter, whatever its state, and leaves the player's body as it is.
  void StepAway();

  void DefaultHint(bool show);
  void ApproveHint(bool show);
  void ScanningHint(bool show);
  void ChangeHints(bool show);
  void TakingPaymentHint(bool show);
  void PosTerminalHint(bool show) { TakingPaymentHint(show); }
  void MovingHints(bool show);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// The buttons that the counter's state offers.
  void ShowStateHints();

  void OnUse(bool down);
  void OnTake(bool down);
  void OnApproveCheckout();
  void OnCancel();
  void OnRotate(bool clockwise);
  void OnClose();

  void Leave();
  void Place();
  /// In that state, and with a customer.
  bool Serving(Checkout::State state) const;

  Ref<Checkout> m_Checkout;
  Checkout::State m_State = Checkout::State::IDLE;  ///< As last seen.
  Ref<MoneyPack> m_CurrentMoney;
  Ref<PosTerminal> m_CurrentPosTerminal;
  bool m_PlacingMode = false;
};

}  // namespace aisle
