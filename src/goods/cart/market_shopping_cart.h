#pragma once

#include <vector>

#include "core/money/money_manager.h"
#include "core/save/element_records.h"
#include "platform/event.h"
#include "platform/color.h"
#include "platform/scene/template.h"

namespace aisle {

class Button;
class CartItem;
class CartMaxedIndicator;
class Text;

/// The market's order cart. Its lines are the saved cart itself; buying pays for them, books the day's costs and
/// store points, and hands them to the delivery.
class MarketShoppingCart : public Component {
 public:
  /// One step of the shipping price, by the number of items in the cart.
  struct ShippingCost {
    Vec2i ItemCount;  ///< The least and the most items, both included.
    float ShippingPrice = 0;
  };

  // Set by the scene.
  Template m_CartItemTemplate;  ///< A row, with a `CartItem`.
  Ref<SceneObject> m_ContentParent;
  std::vector<ShippingCost> m_ShippingCosts;  ///< In order; at least one.
  int m_MaxItemCount = 50;                    ///< Boxes and pieces of furniture together.
  Ref<SceneObject> m_CartWindow;
  std::vector<Ref<Text>> m_OrderTotalTexts;
  Ref<Text> CurrentShippingCostText;
  std::vector<Ref<Text>> m_TotalPriceTexts;  ///< The order with its shipping.
  Ref<Text> m_BalanceText;
  Ref<Text> m_RemainingMoneyText;
  Ref<Text> m_CartItemCountText;
  Ref<Button> m_PurchaseButton;
  Ref<CartMaxedIndicator> m_CartMaxedIndicator;
  Ref<SceneObject> m_ClosedMarketText;
  Color m_EnoughMoneyTextColor;
  Color m_NotEnoughMoneyTextColor;
  int m_StorePointPerEachItemPurchased = 1;
  int m_LatestTimeForOrdering = 8;  ///< On the 12-hour clock, where 12 counts as 0.
  bool m_AM = false;

  int ItemCountInCart() const;
  int ExcessItemsCount() const { return ItemCountInCart() - m_MaxItemCount; }
  float CurrentShippingCost() const;
  bool TooLateToOrderGoods() const;
  bool MarketClosed() const { return m_MarketClosed; }
  void SetCloseMarket(bool closed);
  void SetEnableCartWindow(bool show);
  float OrderTotalPrice() const { return m_OrderTotalPrice; }
  const std::vector<Ref<CartItem>>& CartItems() const { return m_CartItems; }
  const CartData& Data() const { return *m_CartData; }

  /// `willBeAddedMore`: whether the cart is full, rather than over full. Shows the popup when it is.
  bool CartMaxed(bool willBeAddedMore);
  /// False when the line did not go in whole: the cart was full, or took only what fitted.
  bool TryAddProduct(std::shared_ptr<ItemQuantity> line, SalesType type);
  void AddProduct(std::shared_ptr<ItemQuantity> line, SalesType type);
  void RemoveProduct(const ItemQuantity& line, SalesType type);
  void CleanCart();

  void UpdateTotalPrice();
  void UpdateUI(bool refreshBalance = true);
  void UpdateBalance(float amount = 0, MoneyManager::TransitionType type = {});
  /// Does nothing after the closing hour. It does not look at the balance: the button does.
  void Purchase();
  void UpdateAverageCosts();
  void TimeCheck() { SetCloseMarket(TooLateToOrderGoods()); }
  void OnCostsChanged(const std::vector<int>& productIDs);
  void OnDayCycleDisabled();

 private:
  void Awake() override { Initialize(); }
  void Start() override;

  void Initialize();
  RecordList<ItemQuantity>& LinesOf(SalesType type) const;
  CartItem* SpawnRow(std::shared_ptr<ItemQuantity> line, SalesType type);
  /// Scrolls the list to the row that was just added to.
  void ShowRow(CartItem& row) const;
  CartItem* RowOf(int id, SalesType type) const;
  void ShowPopup();

  std::vector<Ref<CartItem>> m_CartItems;
  std::vector<Subscription> m_ClockSubscriptions;
  CartData m_OwnCart;  ///< Serves until the saved cart is adopted.
  CartData* m_CartData = &m_OwnCart;
  float m_OrderTotalPrice = 0;
  bool m_MarketClosed = false;
};

}  // namespace aisle
