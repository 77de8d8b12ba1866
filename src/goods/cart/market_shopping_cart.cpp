/*
 * Keeps the order as two lists of lines, one for products and one for furniture, and shows them as
 * pooled rows. A row shares its line with the list, so an edit in the row is at once an edit of
 * the cart. Changes to the lines end in UpdateTotalPrice, which sums them afresh and refreshes the
 * texts and the purchase button through UpdateUI and UpdateBalance. Purchase reads the same lines
 * for points, statistics, payment and delivery, and empties the cart only after that. Money, cost
 * and clock events keep the display current between edits.
 */
#include "goods/cart/market_shopping_cart.h"

#include "core/catalogue/id_manager.h"
#include "core/day/daily_statistics_manager.h"
#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "core/save/save_manager.h"
#include "core/store/store_level_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "goods/cart/cart_item.h"
#include "goods/cart/cart_maxed_indicator.h"
#include "goods/delivery/delivery_manager.h"
#include "goods/displays/display_manager.h"
#include "goods/pricing/price_manager.h"
#include "platform/pool.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

// The id is looked up among products or furniture according to the list that holds the line, and a
// count of zero or less also rules the line out.
bool KnownLine(const ItemQuantity& line, SalesType type) {
  const int id = line.FirstItemID();
  const IDManager& ids = *IDManager::Instance();
  const bool known = type == SalesType::PRODUCT ? ids.ProductSO(id) != nullptr : ids.FurnitureSO(id) != nullptr;
  if (known && line.FirstItemCount() > 0) return true;
  Log::Warning("The cart drops a line of ", line.FirstItemCount(), " of item ", id, ", which cannot be ordered");
  return false;
}

}  // namespace

// Waking and starting.

// A saved line that names nothing orderable, or nothing at all, is dropped, so that the rest of the cart loads; and
// what goes past the limit is cut off.
void MarketShoppingCart::Initialize() {
  // The saved cart is adopted by pointer, so later edits land in the progression directly. Without
  // a save manager the cart goes on using m_OwnCart.
  if (SaveManager* saves = SaveManager::Find()) m_CartData = &saves->Progression->CartData;
  // Both lists draw on the same room, products first: with a limit of 50 and 45 boxes saved, a
  // furniture line of 10 is cut to 5.
  int room = m_MaxItemCount;
  for (const SalesType type : {SalesType::PRODUCT, SalesType::SHELF}) {
    RecordList<ItemQuantity>& lines = LinesOf(type);
    // Lines that cannot be ordered go first, so that they use up none of the room.
    std::erase_if(lines, [type](const auto& line) { return !KnownLine(*line, type); });
    for (const auto& line : lines) {
      if (line->FirstItemCount() > room) {
        Log::Warning("The saved cart holds more than ", m_MaxItemCount, " items; the rest is left out");
        line->SetFirstItemCount(room);
      }
      room -= line->FirstItemCount();
    }
    // Lines that found no room were cut to 0 above, and must be gone before rows are spawned.
    std::erase_if(lines, [](const auto& line) { return line->FirstItemCount() <= 0; });
    for (const auto& line : lines) SpawnRow(line, type);
  }
  UpdateTotalPrice();
}

void MarketShoppingCart::Start() {
  UpdateTotalPrice();
  if (auto* prices = PriceManager::Find()) {
    prices->onCostsChanged.Add(this, &MarketShoppingCart::OnCostsChanged).Until(prices->onDisabled);
  }
  if (auto* money = MoneyManager::Find()) {
    money->onMoneyTransition.Add(this, &MarketShoppingCart::UpdateBalance).Until(money->onDisabled);
  }
  if (auto* clock = DayCycleManager::Find()) {
    // Kept together so that OnDayCycleDisabled can cancel all three, its own subscription
    // included.
    m_ClockSubscriptions = {
        clock->OnFullHour.Add(this, &MarketShoppingCart::TimeCheck),
        clock->OnStartedNewDay.Add(this, &MarketShoppingCart::TimeCheck),
        clock->OnDisabled.Add(this, &MarketShoppingCart::OnDayCycleDisabled),
    };
  }
  // Set directly because SetCloseMarket returns early when the flag does not change, which would
  // leave the notice unset for a market that starts open.
  m_MarketClosed = TooLateToOrderGoods();
  if (m_ClosedMarketText) m_ClosedMarketText->SetActive(m_MarketClosed);
  // The total at the top of Start set the button before the closing flag was known, so it is
  // worked out once more.
  UpdateBalance();
}

void MarketShoppingCart::OnDayCycleDisabled() {
  for (Subscription& subscription : m_ClockSubscriptions) subscription.Cancel();
}

// Counts and prices.

int MarketShoppingCart::ItemCountInCart() const {
  int count = 0;
  for (const auto& line : m_CartData->ProductInCarts) count += line->FirstItemCount();
  for (const auto& line : m_CartData->FurnituresInCarts) count += line->FirstItemCount();
  return count;
}

// The first tier that holds the count wins. With tiers of 1 to 10 and 11 to 20, an empty cart
// matches none and costs 0, while 25 items pay the price of the last tier.
float MarketShoppingCart::CurrentShippingCost() const {
  if (m_ShippingCosts.empty()) return 0;
  const int count = ItemCountInCart();
  for (const ShippingCost& tier : m_ShippingCosts) {
    if (tier.ItemCount.x <= count && count <= tier.ItemCount.y) return tier.ShippingPrice;
  }
  const ShippingCost& last = m_ShippingCosts.back();
  return count <= last.ItemCount.y ? 0 : last.ShippingPrice;
}

bool MarketShoppingCart::TooLateToOrderGoods() const {
  const DayCycleManager* clock = DayCycleManager::Find();
  return clock && clock->HasReached(m_LatestTimeForOrdering, m_AM);
}

void MarketShoppingCart::SetCloseMarket(bool closed) {
  // TimeCheck comes here on every full hour, mostly with nothing changed.
  if (std::exchange(m_MarketClosed, closed) == closed) return;
  UpdateBalance();
  if (m_ClosedMarketText) m_ClosedMarketText->SetActive(closed);
}

void MarketShoppingCart::SetEnableCartWindow(bool show) {
  if (m_CartWindow) m_CartWindow->SetActive(show);
}

// Summing from the lines, rather than adjusting the old total, also takes in new unit costs and
// counts that a row has edited in place.
void MarketShoppingCart::UpdateTotalPrice() {
  float total = 0;
  for (const auto& line : m_CartData->ProductInCarts) {
    total += OrderCost(SalesType::PRODUCT, line->FirstItemID(), line->FirstItemCount());
  }
  for (const auto& line : m_CartData->FurnituresInCarts) {
    total += OrderCost(SalesType::SHELF, line->FirstItemID(), line->FirstItemCount());
  }
  m_OrderTotalPrice = total;
  UpdateUI();
}

// The order total is the one last summed, while the count and shipping are read afresh. After a
// change to the lines, call UpdateTotalPrice instead.
void MarketShoppingCart::UpdateUI(bool refreshBalance) {
  const float shipping = CurrentShippingCost();
  for (const auto& text : m_OrderTotalTexts) text->SetText(Extensions::ToMoneyText(m_OrderTotalPrice));
  for (const auto& text : m_TotalPriceTexts) text->SetText(Extensions::ToMoneyText(m_OrderTotalPrice + shipping));
  if (m_CartItemCountText) m_CartItemCountText->SetText(std::to_string(ItemCountInCart()));
  if (CurrentShippingCostText) CurrentShippingCostText->SetText(Extensions::ToMoneyText(shipping));
  if (refreshBalance) UpdateBalance();
}

// Both arguments are ignored, since the balance is read from the manager; they let the money event
// call this directly. With a balance of 100, an order of 90 and shipping of 15, the remainder
// shows as -5 and the button is disabled.
void MarketShoppingCart::UpdateBalance(float /*amount*/, MoneyManager::TransitionType /*type*/) {
  const MoneyManager* money = MoneyManager::Find();
  const float balance = money ? money->Money() : 0;
  const float due = m_OrderTotalPrice + CurrentShippingCost();
  if (m_BalanceText) m_BalanceText->SetText(Extensions::ToMoneyText(balance));
  const Color color = balance >= due ? m_EnoughMoneyTextColor : m_NotEnoughMoneyTextColor;
  if (m_RemainingMoneyText) m_RemainingMoneyText->SetText(Extensions::ToMoneyText(balance - due)).SetColor(color);
  for (const auto& text : m_TotalPriceTexts) text->SetColor(color);
  // An empty cart may have nothing due, which a balance of zero covers, so the price check alone
  // would not disable the button.
  const bool anything = !m_CartData->ProductInCarts.empty() || !m_CartData->FurnituresInCarts.empty();
  if (m_PurchaseButton) m_PurchaseButton->SetInteractable(balance >= due && anything && !m_MarketClosed);
}

void MarketShoppingCart::OnCostsChanged(const std::vector<int>& /*productIDs*/) {
  // Every row is repriced, whichever products changed.
  for (const auto& row : m_CartItems) row->UpdateUnitPrice();
  UpdateTotalPrice();
}

// Lines.

bool MarketShoppingCart::CartMaxed(bool willBeAddedMore) {
  const int count = ItemCountInCart();
  // With a limit of 50, a cart of 50 is full when asked before an addition, but still within the
  // limit when asked after an edit.
  const bool full = willBeAddedMore ? count >= m_MaxItemCount : count > m_MaxItemCount;
  if (full) ShowPopup();
  return full;
}

void MarketShoppingCart::ShowPopup() {
  // A popup that is already up is left to finish, so repeated refusals do not restart its rise.
  if (m_CartMaxedIndicator && !m_CartMaxedIndicator->Showing()) m_CartMaxedIndicator->Show();
}

bool MarketShoppingCart::TryAddProduct(std::shared_ptr<ItemQuantity> line, SalesType type) {
  if (!line || CartMaxed(true)) return false;
  const int count = ItemCountInCart();
  if (count + line->FirstItemCount() <= m_MaxItemCount) {
    AddProduct(std::move(line), type);
    return true;
  }
  // With 48 of 50 items held, a line of 5 is cut to 2 and added, and the result is still false.
  // The caller's own record is changed by this.
  line->SetFirstItemCount(m_MaxItemCount - count);
  AddProduct(std::move(line), type);
  ShowPopup();
  return false;
}

RecordList<ItemQuantity>& MarketShoppingCart::LinesOf(SalesType type) const {
  // Any type other than PRODUCT falls to the furniture list.
  return type == SalesType::PRODUCT ? m_CartData->ProductInCarts : m_CartData->FurnituresInCarts;
}

CartItem* MarketShoppingCart::RowOf(int id, SalesType type) const {
  for (const auto& row : m_CartItems) {
    if (row->ItemID() == id && row->ItemType() == type) return row;
  }
  return nullptr;
}

// Does not check the limit; TryAddProduct does that first. An id that is already listed has its
// count raised instead of getting a second line.
void MarketShoppingCart::AddProduct(std::shared_ptr<ItemQuantity> line, SalesType type) {
  RecordList<ItemQuantity>& lines = LinesOf(type);
  const int id = line->FirstItemID();
  const auto same = std::ranges::find_if(lines, [id](const auto& listed) { return listed->FirstItemID() == id; });
  if (same != lines.end()) {
    (*same)->SetFirstItemCount((*same)->FirstItemCount() + line->FirstItemCount());
    UpdateTotalPrice();
    if (CartItem* row = RowOf(id, type == SalesType::PRODUCT ? SalesType::PRODUCT : SalesType::SHELF)) {
      row->UpdateTotalPrice();
      ShowRow(*row);
    }
    return;
  }
  // The row gets a copy of the pointer before the line is moved into the list, so that both hold
  // the same record.
  CartItem* row = SpawnRow(line, type);
  if (type == SalesType::PRODUCT || type == SalesType::SHELF) lines.push_back(std::move(line));
  UpdateTotalPrice();
  if (row) ShowRow(*row);
}

void MarketShoppingCart::ShowRow(CartItem& row) const {
  // The list has room for a row or two: what was just added would otherwise change nothing that the player sees but
  // the count and the totals.
  ScrollView* list = m_ContentParent ? m_ContentParent->ComponentAbove<ScrollView>() : nullptr;
  if (UiRect* rect = row.Object().Get<UiRect>(); list && rect && row.Object().IsActive()) list->ScrollTo(*rect);
}

CartItem* MarketShoppingCart::SpawnRow(std::shared_ptr<ItemQuantity> line, SalesType type) {
  auto* row = Pool::Spawn<CartItem>(m_CartItemTemplate, m_ContentParent.Get());
  if (!row) return nullptr;
  row->Setup(std::move(line), *this, type);
  m_CartItems.emplace_back(*row);
  return row;
}

void MarketShoppingCart::RemoveProduct(const ItemQuantity& line, SalesType type) {
  RecordList<ItemQuantity>& lines = LinesOf(type);
  // Copied because the argument may be the very record that is let go when the row is despawned
  // and the entry erased.
  const int id = line.FirstItemID();
  const auto saved = std::ranges::find_if(lines, [id](const auto& listed) { return listed->FirstItemID() == id; });
  if (saved == lines.end()) return;
  CartItem* row = RowOf(id, type);
  if (!row) return;
  // The row leaves the list before it returns to the pool, so that repricing and lookups never
  // meet a pooled row.
  std::erase_if(m_CartItems, [row](const Ref<CartItem>& listed) { return listed.Get() == row; });
  Pool::Despawn(*row);
  lines.erase(saved);
  UpdateTotalPrice();
}

void MarketShoppingCart::CleanCart() {
  // The list is emptied first, so it holds none of these rows while they are being despawned.
  for (const auto& row : std::exchange(m_CartItems, {})) {
    if (row) Pool::Despawn(*row);
  }
  m_CartData->ProductInCarts.clear();
  m_CartData->FurnituresInCarts.clear();
  UpdateTotalPrice();
}

// Buying.

void MarketShoppingCart::UpdateAverageCosts() {
  auto* prices = PriceManager::Find();
  if (!prices) return;
  for (const auto& line : m_CartData->ProductInCarts) {
    const int id = line->FirstItemID();
    // Lines count boxes, while the average is kept by units: 3 boxes of 12 go in as 36.
    prices->UpdateAverageCost(id, line->FirstItemCount() * UnitsPerBox(id), prices->CurrentCost(id));
  }
}

void MarketShoppingCart::Purchase() {
  // Asks the clock itself, since m_MarketClosed may lag behind it between the hourly checks.
  if (TooLateToOrderGoods()) return;
  UpdateAverageCosts();
  if (auto* level = StoreLevelManager::Find()) level->AddPoint(m_StorePointPerEachItemPurchased * ItemCountInCart());

  // Products and furniture are summed apart because the statistics book them apart, with shipping
  // on the side of supplies. For products of 80, furniture of 200 and shipping of 5, supplies fall
  // by 85, upgrades by 200, and the player pays 285.
  float products = 0;
  for (const auto& line : m_CartData->ProductInCarts) {
    products += OrderCost(SalesType::PRODUCT, line->FirstItemID(), line->FirstItemCount());
  }
  float furniture = 0;
  for (const auto& line : m_CartData->FurnituresInCarts) {
    furniture += OrderCost(SalesType::SHELF, line->FirstItemID(), line->FirstItemCount());
  }
  const float shipping = CurrentShippingCost();
  if (auto* statistics = DailyStatisticsManager::Find()) {
    statistics->DailyStatisticsData().SupplyCosts -= products + shipping;
    statistics->DailyStatisticsData().UpgradeCosts -= furniture;
  }
  if (auto* money = MoneyManager::Find()) {
    money->MoneyTransition(-(m_OrderTotalPrice + shipping), MoneyManager::TransitionType::SUPPLY_COSTS);
  }
  // The cart is passed by reference and must still hold its lines here; CleanCart clears them
  // below.
  if (auto* delivery = DeliveryManager::Find()) delivery->Delivery(*m_CartData);

  for (const auto& line : m_CartData->FurnituresInCarts) {
    if (!dynamic_cast<const DisplaySO*>(IDManager::Instance()->FurnitureSO(line->FirstItemID()))) continue;
    if (auto* displays = DisplayManager::Find()) displays->onPurchasedDisplay();
    // The event is raised once for a purchase, however many displays it contains.
    break;
  }
  CleanCart();
  // Only a tutorial that stands at step 0 is moved on, so purchases at later steps leave it alone.
  if (auto* tutorial = OnboardingManager::Find(); tutorial && tutorial->Step() == 0) tutorial->NextStep(0);
}

}  // namespace aisle
