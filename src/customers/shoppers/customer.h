#pragma once

#include "core/enums.h"
#include "core/save/element_records.h"
#include "customers/checkout/checkout_customer.h"
#include "platform/scene.h"

namespace aisle {

class Checkout;
class CustomerAnimator;
class Display;
class DisplaySlot;
class NavAgent;
class Product;

/// One shopper's visit: to the door, along the shelves, through a queue and out again.
class Customer : public CheckoutCustomer {
 public:
  static constexpr float kCardPaymentChance = 0.5f;

  // Set by the template.
  FloatRange m_ExtraPurchaseAmount{0, 1};  ///< The factor by which a bargain changes the wanted count.
  FloatRange m_WaitingIdleRange{2, 8};     ///< Seconds of each wait while no counter has room.
  Ref<CustomerAnimator> m_Animator;
  Ref<NavAgent> m_Agent;
  Ref<SceneObject> m_RightHand;
  Ref<SceneObject> m_ShoppingBag;
  int m_StorePointPenalty = 1;

  ItemQuantity& ShoppingList() { return m_ShoppingList; }
  ItemQuantity& ShoppingCart() override { return m_ShoppingCart; }
  /// It has taken something.
  bool IsShopping() const { return !m_ShoppingCart.Products.empty(); }
  void SetIsShopping(bool shopping);
  bool PurchasedProductOnce(int productID) const { return m_ShoppingCart.ProductPrice.contains(productID); }
  void SetIsSatisfied(bool satisfied) override { m_IsSatisfiedCustomer = satisfied; }
  bool IsSatisfied() const { return m_IsSatisfiedCustomer; }
  bool StartedShopping() const { return m_StartedShopping; }
  bool InCheckout() const { return m_InCheckout; }
  bool IsPlayingAnimation() const { return m_IsPlayingAnimation; }
  void SetIsPlayingAnimation(bool playing) { m_IsPlayingAnimation = playing; }
  bool PaymentViaCreditCard() const { return m_PaymentViaCreditCard; }
  bool HandingPayment() const { return m_HandingPayment; }
  /// The banknotes or the card that it holds out, or null.
  SceneObject* OfferedPayment() const override;
  /// The counter in whose queue it stands, or null.
  Checkout* CurrentCheckout() const { return m_Checkout; }
  /// The display of the slot that it heads for, or null.
  Display* TargetDisplay() const { return m_TargetDisplay; }
  /// Its visit is over, paid or empty-handed, and it walks home.
  bool FinishedShopping() const { return m_Finished; }

  // At the shelves.

  void GoToStore(Vec3 doorPosition);
  void StartShopping();
  /// Judges the price, and takes what it wants. It must be standing at the slot that it headed for.
  Routine TakeProductsFromDisplay(Ref<DisplaySlot> slot, int productID);
  bool TakeProduct(DisplaySlot& slot, int productID);
  /// Moments of the reaching clips.
  void HoldProduct();
  void ReleaseProduct();

  // At the counter.

  void GoToCheckout();
  void MoveCheckoutPosition(Checkout& checkout, const TransformData& queuePosition, bool firstCustomer) override;
  void DoPayment(bool viaCreditCard) override;
  void HandMoney(bool hand) override;
  /// Gives the card. Once withdrawn it is the caller's, to lay down or to return to its pool.
  SceneObject* HandCard(bool hand) override;
  /// Ends the handing pose, and returns the banknotes or the card in the hand, if any, to their pool.
  void WithdrawPayment() override;
  void FinishShopping(bool shortchange) override;
  void OnCheckoutMoved(Checkout& checkout);
  void OnCheckoutBoxed(Checkout& checkout) { OnCheckoutMoved(checkout); }

 private:
  void OnEnable() override;
  void OnDespawn() override;
  void OnPlayerInteractionDisabled() { m_DisplayMoved.Cancel(); }

  bool GoneHome() const;
  /// Ends whatever it was doing, and does this.
  void Begin(Routine errand);
  Routine MoveTo(Vec3 target);
  Routine WalkToDoor(Vec3 doorPosition);
  Routine Shopping();
  Routine ProcessShoppingList();
  Routine WalkAroundIdle(Ref<DisplaySlot> slot);
  void OnDisplayMoved(const Display* display);
  bool Wants(int productID) const;
  /// What it says against the price; nothing when it buys. A bargain changes the wanted count.
  std::optional<CustomerSpeechType> JudgePrice(int productID);
  Routine Refuse(CustomerSpeechType objection, int productID);
  Routine PickSeries(Ref<DisplaySlot> slot, int productID);
  void TakeStorePoints();
  void LeaveEmptyHanded();
  void CheckForProductsMissing(bool shortchange);
  void Disappoint();
  void Say(CustomerSpeechType speech, std::optional<int> aboutProduct = {});
  Routine ExitStore();

  Routine WaitForAvailableCheckout();
  Routine TakeQueuePlace(TransformData place, bool first);
  void InteractWithCheckout();
  void SetHandingPayment(bool handing);
  void ListenToCheckout();
  /// Stops listening to its counter's announcements.
  void LeaveCheckout();

  ItemQuantity m_ShoppingList;
  ItemQuantity m_ShoppingCart;
  Ref<Product> m_CurrentItem;
  Ref<Display> m_TargetDisplay;
  Ref<Checkout> m_Checkout;
  Ref<SceneObject> m_PaymentMoney;
  Ref<SceneObject> m_PaymentCard;
  Subscription m_CheckoutMoved;
  Subscription m_CheckoutBoxed;
  Subscription m_DisplayMoved;
  bool m_IsPickingUp = false;
  bool m_IsPlayingAnimation = false;
  bool m_IsSatisfiedCustomer = true;
  bool m_StartedShopping = false;
  bool m_InCheckout = false;  ///< Its cart is on the belt.
  bool m_HandingPayment = false;
  bool m_PaymentViaCreditCard = false;
  bool m_Finished = false;
  /// Products whose wanted count a bargain has already changed: a second slot of one does not change it again.
  std::vector<int> m_Bargains;
};

}  // namespace aisle
