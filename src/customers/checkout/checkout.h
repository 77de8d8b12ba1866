#pragma once

#include <vector>

#include "core/save/element_records.h"
#include "goods/furniture/movable_piece.h"
#include "goods/products/product.h"
#include "platform/color.h"

namespace aisle {

class Animator;
class AutomatedCheckout;
class CashRegisterScreen;
class Cashier;
class CheckoutBelt;
class CheckoutChangeManager;
class CheckoutCustomer;
class CheckoutDrawer;
class CheckoutScreen;
class MoneyPack;
class PosTerminal;
class Queue;

/// One counter: its queue, and the sale at the head of it, from the belt to the booking.
class Checkout : public MovablePiece, public ICheckoutCounter {
 public:
  enum class State {
    IDLE,
    SCANNING,
    CUSTOMER_HANDING_CASH,
    CUSTOMER_HANDING_CARD,
    PAYMENT_CREDIT_CARD,
    PLACING,
    PAYMENT_CASH,
    CASHIER
  };

  // Set by the template.
  Ref<Queue> m_Queue;
  Ref<CheckoutBelt> m_Belt;
  Ref<CheckoutScreen> m_CheckoutScreen;
  Ref<CheckoutDrawer> m_CheckoutDrawer;
  Ref<CheckoutChangeManager> m_ChangeManager;
  Ref<Animator> m_CashRegisterAnimator;  ///< Its flag "Open" opens the drawer.
  Ref<SceneObject> Cash_m_PosCam;        ///< The view of the drawer.
  Ref<SceneObject> m_CheckoutCam;
  Ref<SceneObject> m_ShoppingBag;  ///< Scanned units fly to it.
  Ref<AutomatedCheckout> m_AutomatedCheckout;
  Ref<CashRegisterScreen> m_RegisterScreen;
  Color m_CorrectChangeColor;
  Color m_WrongChangeColor;
  Ref<SceneObject> m_NoEnoughMoneyIndicator;
  float m_NoEnoughMoneyIndicatorLifetime = 2;  ///< Real seconds.
  Ref<PosTerminal> m_PosTerminal;
  int m_StorePointPerCheckout = 1;
  int m_PointPenaltyOnLowChange = 1;
  float m_PointPenaltyChanceOnLowChange = 50;  ///< Percent.

  State CurrentState() const { return m_State; }
  CheckoutBelt& Belt() const { return *m_Belt; }
  /// The player works here.
  bool InInteraction() const { return m_InInteraction; }
  void SetInInteraction(bool inInteraction) { m_InInteraction = inInteraction; }
  /// The player types on the card reader.
  bool PosInteraction() const { return m_PosInteraction; }
  void SetPosInteraction(bool open);

  // The queue.

  /// The first is the one to be served.
  const std::vector<Ref<CheckoutCustomer>>& Customers() const { return m_Customers; }
  /// The served customer's cart as it came to the belt; empty without a sale.
  const ItemQuantity& CurrentShoppingCart() const { return m_CurrentShoppingCart; }
  /// The first customer, from when its goods are on the belt until the sale is over; otherwise null.
  CheckoutCustomer* ServedCustomer() const;
  bool Full() const;
  void Subscribe(CheckoutCustomer& customer);
  void Unsubscribe(CheckoutCustomer& customer);
  /// Fills the free places with customers who wait for one.
  void AskForCustomer();

  // The sale.

  void StartCheckout(ItemQuantity cart);
  /// Nothing for a unit that has left the belt, or for a player who does not work this counter.
  void ProductScanned(Product& product, bool cashier) override;
  void FinishedScanning();
  /// The notes or the card that the served customer holds out, or null.
  MoneyPack* OfferedPayment() const;
  void TookCustomersCash(float payment);
  void TookCustomersCard();
  void AddOrRemoveChange(const MoneyPack& money, bool add);
  bool TryFinishingCashPayment();
  bool TryFinishingCardPayment(float posTotal);
  void ResetCashRegister();
  /// Drops the sale and the queue.
  void ClearCheckout();

  float TotalPrice() const { return m_TotalPrice; }
  void SetTotalPrice(float total) { m_TotalPrice = total; }
  float ReceivedPayment() const { return m_ReceivedPayment; }
  float CorrectChange() const { return m_CorrectChange; }
  float CollectedChange() const { return m_CollectedChange; }
  bool CollectingChange() const { return m_CollectingChange; }
  bool m_ReachedMinChange() const;
  /// At least half of the change is there, and no more than half of the total is missing.
  bool m_CanApproveChange() const;

  // The cashier.

  bool HasCashier() const { return m_HasCashier; }
  int CashierID() const;
  void AddCashier(Cashier& cashier);
  void RemoveCashier();
  /// Takes on a hired cashier who is not at work, if there is one.
  void RequestCashier();
  void CashierTookPayment(bool paymentViaCreditCard);
  void CashierCompletedCheckout();

  // As furniture.

  InteractactableType Type() const override { return InteractactableType::CHECKOUT; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::BOTH; }
  std::string InstantInteractionHint() const override { return "_interact"; }
  /// Takes the till.
  bool InstantInteract() override;
  bool HoldingInteract() override;

  /// Made from where it stands, when it has none.
  std::shared_ptr<CheckoutData> Data();
  /// Also puts the counter at the record's pose.
  void SetData(std::shared_ptr<CheckoutData> data);
  void PlaceCheckout();
  void BoxUp();
  void OnUnboxed() override;
  void Despawn() override;

 private:
  void OnEnable() override;
  void Start() override { ResetCashRegister(); }
  void OnDespawn() override;

  void ChangeState(State state);
  void StartPlacingMode();
  void SendToPlace(size_t index);
  void UpdateQueue();
  void RefreshCurrentCheckout();
  void OnDayFinished();

  void FlyToBag(Product& product);
  void ShowChange();
  void ShowNoEnoughMoney();
  void SetDrawerOpen(bool open);
  bool NoticesShortChange();
  void BookSale(float income, bool shortchange);
  void CountCompletedCheckout();
  void AbandonSale();

  std::vector<Ref<CheckoutCustomer>> m_Customers;
  ItemQuantity m_CurrentShoppingCart;  ///< What the served customer brought, as it came to the belt.
  std::shared_ptr<CheckoutData> m_CheckoutData;
  State m_State = State::IDLE;
  State m_StateBeforeMoving = State::IDLE;
  float m_TotalPrice = 0;
  float m_ReceivedPayment = 0;
  float m_CorrectChange = 0;
  float m_CollectedChange = 0;
  bool m_SaleOpen = false;  ///< The state cannot tell: a moved counter keeps it, and loses its sale.
  bool m_InInteraction = false;
  bool m_CollectingChange = false;
  bool m_PosInteraction = false;
  bool m_HasCashier = false;
};

}  // namespace aisle
