/*
 * Routes the player's button presses at a counter to the `Checkout` being worked or moved, and
 * keeps the hints on screen in step with it. One registered instance holds the counter in
 * `m_Checkout` and a copy of its state in `m_State`. `SetInteractable` fills both,
 * `CheckoutStateChanged` refreshes the copy, and the input handlers branch on it. `m_PlacingMode`
 * splits the component into two modes, serving and moving, with different hints and different ways
 * out. Each way out takes `m_Checkout` away first and finishes on a local reference.
 */
#include "customers/checkout/checkout_interaction.h"

#include "customers/checkout/card/pos_terminal.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout_customer.h"
#include "platform/physics/character_controller.h"
#include "player/controller/first_person_controller.h"
#include "player/controller/player_controller.h"
#include "player/highlight/highlight_manager.h"
#include "player/hints/interaction_hints_manager.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

/// The cover stays this long after the request.
constexpr float kAdCoverSeconds = 1;

struct TheCheckoutMode {
  Ref<CheckoutInteraction> instance;
};

InteractionHintsManager* FindHints() { return InteractionHintsManager::Find(); }

}  // namespace

CheckoutInteraction::CheckoutInteraction()
    : MovingInteraction(InteractactableType::CHECKOUT), AdBreak(*this, kAdCoverSeconds) {}

CheckoutInteraction* CheckoutInteraction::Instance() { return App().State<TheCheckoutMode>().instance; }

// Compares the counter alone and does not look at `Enabled()`, so unlike `CurrentCheckout` it can
// also answer while the component is disabled.
CheckoutInteraction* CheckoutInteraction::At(const Checkout* counter) {
  CheckoutInteraction* mode = Instance();
  return mode && counter && mode->m_Checkout.Get() == counter ? mode : nullptr;
}

void CheckoutInteraction::Awake() {
  auto& mode = App().State<TheCheckoutMode>();
  // The first to wake keeps the place; a later copy switches itself off and leaves the registered
  // one untouched.
  if (mode.instance && mode.instance.Get() != this) return SetEnabled(false);
  mode.instance = this;
}

void CheckoutInteraction::OnDestroy() {
  auto& mode = App().State<TheCheckoutMode>();
  // A copy that `Awake` turned away must not clear the registration of the one that holds it.
  if (mode.instance.Get() == this) mode.instance = nullptr;
}

void CheckoutInteraction::SetInteractable(IInteractable* interactable) {
  m_Checkout = dynamic_cast<Checkout*>(interactable);
  // Null, or an interactable of another kind, ends up as no counter and IDLE. Copying the state
  // here means that `CheckoutStateChanged` reacts only to what changes afterwards.
  m_State = m_Checkout ? m_Checkout->CurrentState() : Checkout::State::IDLE;
}

void CheckoutInteraction::SetEnable(bool enable) {
  SetEnabled(enable);
  if (m_PlacingMode) return;
  // At the counter the player's body stands aside, so that customers and units are not pushed by it.
  if (auto* body = Object().Get<CharacterController>()) body->SetEnabled(!enable);
}

void CheckoutInteraction::OnEnable() {
  Listen(Player().onUse, &CheckoutInteraction::OnUse);
  Listen(Player().onTake, &CheckoutInteraction::OnTake);
  Listen(Player().onCancel, &CheckoutInteraction::OnCancel);
  Listen(Player().onApproveCheckout, &CheckoutInteraction::OnApproveCheckout);
  Listen(Player().onRotate, &CheckoutInteraction::OnRotate);
  Listen(Player().onClose, &CheckoutInteraction::OnClose);
  // The hints follow `m_PlacingMode` as it stands at this moment; a later switch through
  // `SetPlacingMode` swaps them itself.
  if (m_PlacingMode) {
    MovingHints(true);
  } else {
    DefaultHint(true);
  }
}

void CheckoutInteraction::OnDisable() {
  // Covers a move that is cut short by disabling. `Place` and `OnClose` clear the flag through
  // `SetPlacingMode` beforehand, so the end of a move is not announced a second time here.
  if (m_PlacingMode) AnnounceMoving(false);
}

bool CheckoutInteraction::Serving(Checkout::State state) const {
  return m_State == state && m_Checkout && m_Checkout->ServedCustomer();
}

// Input.

void CheckoutInteraction::OnUse(bool down) {
  if (!down || !m_Checkout) return;
  switch (m_State) {
    case Checkout::State::CUSTOMER_HANDING_CASH:
    case Checkout::State::CUSTOMER_HANDING_CARD:
      // What the customer holds out replaces whatever piece was current, so the button works
      // without aiming at the payment. With nothing offered the old piece stays, and
      // `InteractWithCustomerPayment` turns it down.
      if (MoneyPack* offered = m_Checkout->OfferedPayment()) m_CurrentMoney = offered;
      InteractWithCustomerPayment();
      break;
    case Checkout::State::PAYMENT_CREDIT_CARD:
      if (!m_Checkout->PosInteraction()) InteractWithPosTerminal();
      break;
    case Checkout::State::PLACING:
      Place();
      break;
    case Checkout::State::PAYMENT_CASH:
      InteractWithMoney(true);
      break;
    default:
      break;  // Units are scanned by tapping them.
  }
}

void CheckoutInteraction::OnTake(bool down) {
  if (down && m_State == Checkout::State::PAYMENT_CASH) InteractWithMoney(false);
}

void CheckoutInteraction::OnApproveCheckout() {
  // A refused approval leaves the hints as they are; the redraw below follows only a payment that
  // went through.
  if (!m_Checkout || !m_Checkout->TryFinishingCashPayment()) return;
  DefaultHint(false);
  DefaultHint(true);
}

void CheckoutInteraction::OnCancel() {
  if (!m_Checkout) return;
  // Cancel backs out one level at a time: with the reader open it closes the reader and stays at
  // the counter, and the next press can leave.
  if (m_Checkout->PosInteraction()) {
    m_Checkout->SetPosInteraction(false);
    return ShowStateHints();
  }
  if (m_PlacingMode) return;
  // While a customer holds out a card, or change is being counted, the sale must be finished first. A counter with
  // nobody to serve can always be left.
  if (Serving(Checkout::State::CUSTOMER_HANDING_CARD) || Serving(Checkout::State::PAYMENT_CASH)) return;
  Leave();
}

void CheckoutInteraction::OnRotate(bool clockwise) {
  if (m_PlacingMode) TurnPiece(clockwise);
}

void CheckoutInteraction::OnClose() {
  if (!m_PlacingMode || !m_Checkout) return;
  // From here on `At` and the input handlers find no counter, while the local reference still
  // serves the steps below.
  const Ref<Checkout> counter = std::exchange(m_Checkout, nullptr);
  SetPlacingMode(false);
  counter->BoxUp();
  BoxPiece(*counter);
  onCheckoutBoxed(*counter);
}

// Leaving, and setting the counter down.

void CheckoutInteraction::StepAway() {
  if (!m_Checkout) return;
  if (m_Checkout->PosInteraction()) m_Checkout->SetPosInteraction(false);
  // A counter being moved is not let go here; `Place` and `OnClose` end that mode.
  if (m_PlacingMode) return;
  m_State = Checkout::State::IDLE;
  // Taken away before the counter is told, so that a `CheckoutStateChanged` arriving during the
  // steps below returns at once instead of drawing hints again.
  const Ref<Checkout> counter = std::exchange(m_Checkout, nullptr);
  counter->SetInInteraction(false);
  if (counter->m_CheckoutCam) counter->m_CheckoutCam->SetActive(false);
  if (counter->Cash_m_PosCam) counter->Cash_m_PosCam->SetActive(false);
  if (auto* body = FirstPersonController::Find()) {
    body->SetControlForCheckoutPosition(false);
    body->SetCameraInteraction(true);
  }
  if (auto* outlines = HighlightManager::Find()) outlines->SetHighlight(nullptr);
  if (auto* hints = FindHints()) hints->Clear();
  if (auto* aim = PlayerAimCanvas::Find()) aim->EnableIndicator(true);
  if (Enabled()) End();
}

void CheckoutInteraction::Leave() {
  // Stepping away does not give the controls back, so that follows here, and the ad break begins
  // last, when the counter is already released.
  StepAway();
  if (auto* controller = PlayerController::Find()) controller->EnableController(true, false);
  Log::Info("Leave Checkout.....................");
  BeginAdBreak();
}

void CheckoutInteraction::Place() {
  // The counter is tested first, so nothing is set down without one. If the piece cannot be set
  // down, the move simply goes on with its hints and its counter.
  if (!m_Checkout || !SetPieceDown()) return;
  const Ref<Checkout> counter = std::exchange(m_Checkout, nullptr);
  counter->PlaceCheckout();
  m_State = Checkout::State::IDLE;
  counter->SetInInteraction(false);
  SetPlacingMode(false);
  End();
}

void CheckoutInteraction::SetPlacingMode(bool placing) {
  // `exchange` yields the old value: asking for the mode already in force draws no hints and
  // announces nothing.
  if (std::exchange(m_PlacingMode, placing) == placing) return;
  if (placing) {
    MovingHints(true);
  } else {
    MovingHints(false);
  }
  AnnounceMoving(placing);
}

// What the counter and the money ask for.

void CheckoutInteraction::InteractWithCustomerPayment() {
  // The current money may be a piece from the till, so it must be the very object that the
  // customer holds out.
  if (!m_CurrentMoney || !m_Checkout || m_Checkout->OfferedPayment() != m_CurrentMoney.Get()) return;
  if (m_State == Checkout::State::CUSTOMER_HANDING_CASH) {
    m_Checkout->TookCustomersCash(m_CurrentMoney->Value());
  } else if (m_State == Checkout::State::CUSTOMER_HANDING_CARD) {
    // Forgotten before the counter takes it, so that nothing later acts on a card that is no
    // longer offered.
    m_CurrentMoney = nullptr;
    m_Checkout->TookCustomersCard();
    // Opens the reader in the same press if taking the card has already brought `m_State` to
    // PAYMENT_CREDIT_CARD; otherwise the call returns and Use opens it later.
    if (!m_Checkout->PosInteraction()) InteractWithPosTerminal();
  }
}

void CheckoutInteraction::InteractWithMoney(bool add) {
  if (m_CurrentMoney && m_Checkout && m_Checkout->CollectingChange()) m_Checkout->AddOrRemoveChange(*m_CurrentMoney, add);
}

void CheckoutInteraction::InteractWithPosTerminal() {
  if (!m_CurrentPosTerminal || !m_Checkout || m_State != Checkout::State::PAYMENT_CREDIT_CARD) return;
  m_Checkout->SetPosInteraction(true);
  // The hints depend on `PosInteraction` as well as on the state, so opening the reader needs its
  // own redraw.
  ShowStateHints();
}

void CheckoutInteraction::CheckoutStateChanged() {
  if (!m_Checkout || m_Checkout->CurrentState() == m_State) return;
  m_State = m_Checkout->CurrentState();
  StopRoutines();
  // While disabled or moving, the state is still recorded but nothing is drawn; `OnEnable` draws
  // the hints for it later.
  if (Enabled() && !m_PlacingMode) ShowStateHints();
}

// Hints.

void CheckoutInteraction::ShowStateHints() {
  InteractionHintsManager* hints = FindHints();
  if (!hints || !m_Checkout) return;
  hints->Clear();
  switch (m_State) {
    case Checkout::State::CUSTOMER_HANDING_CASH:
    case Checkout::State::CUSTOMER_HANDING_CARD:
      if (m_Checkout->ServedCustomer()) hints->AddHint(InputActionID::USE, "Take", "_takePayment");
      // Matches `OnCancel`, which refuses to leave a customer who holds out a card; a hint for
      // Exit would offer a button that does nothing.
      if (m_State == Checkout::State::CUSTOMER_HANDING_CASH || !m_Checkout->ServedCustomer()) {
        hints->AddHint(InputActionID::CANCEL, "Exit", "_back");
      }
      break;
    case Checkout::State::PAYMENT_CREDIT_CARD:
      if (m_Checkout->PosInteraction()) {
        hints->AddHint(InputActionID::CANCEL, "Close", "_close");
      } else {
        hints->AddHint(InputActionID::USE, "Card reader", "_openReader");
        hints->AddHint(InputActionID::CANCEL, "Exit", "_back");
      }
      break;
    case Checkout::State::PAYMENT_CASH:
      ApproveHint(true);
      if (!m_Checkout->ServedCustomer()) hints->AddHint(InputActionID::CANCEL, "Exit", "_back");
      break;
    default:
      hints->AddHint(InputActionID::CANCEL, "Exit", "_back");
      break;
  }
}

void CheckoutInteraction::DefaultHint(bool show) {
  if (InteractionHintsManager* hints = FindHints(); hints && !show) return hints->Clear();
  ShowStateHints();
}

void CheckoutInteraction::ApproveHint(bool show) {
  InteractionHintsManager* hints = FindHints();
  if (!hints) return;
  if (!show) return hints->RemoveHint(InputActionID::APPROVE);
  if (Enabled()) hints->AddHint(InputActionID::APPROVE, "Approve", "_approve");
}

void CheckoutInteraction::ScanningHint(bool show) {
  // Showing adds nothing, because units are scanned by tapping; hiding takes Use away.
  if (InteractionHintsManager* hints = FindHints(); hints && !show) hints->RemoveHint(InputActionID::USE);
}

void CheckoutInteraction::ChangeHints(bool show) {
  InteractionHintsManager* hints = FindHints();
  if (!hints || show) return;
  hints->RemoveHint(InputActionID::USE);
  hints->RemoveHint(InputActionID::TAKE);
}

void CheckoutInteraction::TakingPaymentHint(bool show) {
  InteractionHintsManager* hints = FindHints();
  if (!hints) return;
  // Removes a hint either way and adds none: true drops Cancel, false drops Use.
  hints->RemoveHint(show ? InputActionID::CANCEL : InputActionID::USE);
}

// Moving a counter offers Close, without which a counter could not be boxed by touch.
void CheckoutInteraction::MovingHints(bool show) {
  InteractionHintsManager* hints = FindHints();
  if (!hints) return;
  hints->Clear();
  if (show) AddMovingHints(Boxable::Yes, "Place");
}

}  // namespace aisle
