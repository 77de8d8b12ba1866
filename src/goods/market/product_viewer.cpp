/*
 * Fills the market's product page with cards and decides which of them show. Cards are spawned for
 * the owned products at the start and for a licence's products when it is bought. The search bar
 * and the two drop-downs each set or clear their own flag on a card, and a card is listed in
 * m_FilteredProducts while a flag hides it. Each card follows cost changes by itself, through the
 * price manager's event.
 */
#include "goods/market/product_viewer.h"

#include <algorithm>
#include <cctype>

#include "core/catalogue/id_manager.h"
#include "core/money/money_format.h"
#include "core/save/save_manager.h"
#include "goods/cart/market_shopping_cart.h"
#include "goods/licences/product_license_manager.h"
#include "goods/pricing/price_manager.h"
#include "platform/pool.h"
#include "platform/ui/drop_down.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

/// Ordinal, ignoring the case of Latin letters.
bool Contains(std::string_view text, std::string_view part) {
  // tolower is undefined for negative values, which a plain char can hold, hence the casts.
  const auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  // The empty part needs its own test: in an empty text, std::search returns the end even for an
  // empty part, which would read as not found.
  return part.empty() || std::search(text.begin(), text.end(), part.begin(), part.end(), same) != text.end();
}

}  // namespace

// A card.

const ProductSO& SalesItem::Product() const { return *IDManager::Instance()->ProductSO(m_ProductID); }

void SalesItem::Setup(int productID, ProductViewer& viewer) {
  m_ProductViewer = viewer;
  // The base sets m_ProductID, which Product() looks up on the lines below, so it has to run
  // first.
  SalesUIElement::Setup(productID, SalesType::PRODUCT);
  if (m_ProductIcon) m_ProductIcon->SetSprite(Product().ProductIcon);
  if (m_ProductAmountText) m_ProductAmountText->SetText(std::to_string(UnitsPerBox(productID)));
  // A card spawned after the day's cost event has missed it, so it reads the saved changes
  // instead.
  LoadCostChangesData();
}

void SalesItem::Start() {
  if (auto* prices = PriceManager::Find()) {
    // The subscription is kept so that it can be cancelled when the price manager is disabled.
    m_CostChanges = prices->onCostsChanged.Add(this, [this](const std::vector<int>& ids) { CostChanged(ids); });
    prices->onDisabled.Add(this, &SalesItem::OnPriceManagerDisabled).Until(prices->onDisabled);
  }
}

void SalesItem::OnPriceManagerDisabled() { m_CostChanges.Cancel(); }

void SalesItem::AddToCart() {
  if (!m_ProductQuantity || ItemID() == -1 || ItemCount() <= 0 || !m_ProductViewer) return;
  if (MarketShoppingCart* cart = m_ProductViewer->ShoppingCart()) {
    cart->TryAddProduct(std::make_shared<ItemQuantity>(*m_ProductQuantity), SalesType::PRODUCT);
  }
}

void SalesItem::LoadCostChangesData() {
  const SaveManager* saves = SaveManager::Find();
  if (!saves) return;
  const auto& changes = saves->Price->DailyPriceChanges;
  // Without a saved change for this product the marker is left as it is.
  if (std::ranges::any_of(changes, [this](const auto& change) { return change->ProductID == m_ProductID; })) {
    CostChanged();
  }
}

bool SalesItem::ShowsCostChange() const { return m_PriceChangeIndicator && m_PriceChangeIndicator->Object().ActiveSelf(); }

void SalesItem::CostChanged() {
  auto* prices = PriceManager::Find();
  if (!prices) return;
  // A cost that went from 2.00 to 1.50 counts as decreased; equal costs take the increased look.
  const bool decreased = prices->PreviousCost(m_ProductID) > prices->CurrentCost(m_ProductID);
  if (m_PriceChangeIndicator) {
    m_PriceChangeIndicator->Object().SetActive(true);
    m_PriceChangeIndicator->SetColor(decreased ? m_DecreasedPriceColor : m_IncreasedPriceColor);
  }
  if (m_PriceChangeArrow) m_PriceChangeArrow->SetIcon(decreased ? m_DecreasedPriceArrow : m_IncreasedPriceArrow);
  // The cost of one unit, while the total below covers whole boxes.
  m_UnitPriceText->SetText(Extensions::ToMoneyText(prices->CurrentCost(m_ProductID)));
  UpdateTotalPrice();
}

void SalesItem::CostChanged(const std::vector<int>& productIDs) {
  // A product missing from the new list loses its marker, so the one from an earlier change does
  // not linger. Its price texts need no update.
  if (std::ranges::count(productIDs, m_ProductID) > 0) return CostChanged();
  if (m_PriceChangeIndicator) m_PriceChangeIndicator->Object().SetActive(false);
}

// The page.

void ProductViewer::Start() {
  if (auto* licences = ProductLicenseManager::Find()) {
    // The licence manager rebuilds its product list before it raises this event, so the handler
    // and the indicator's count see the new products.
    licences->onLicensePurchased.Add(this, &ProductViewer::UpdateUnlockedProducts).Until(licences->onDisabled);
  }
  SpawnUnlockedProducts();
  if (m_SearchBar) m_SearchBar->onValueChanged.Add(this, &ProductViewer::Search);
  if (m_StorageTypeDropdown) m_StorageTypeDropdown->onValueChanged.Add(this, &ProductViewer::FilterByStorageType);
  if (m_ProductTypeDropdown) m_ProductTypeDropdown->onValueChanged.Add(this, &ProductViewer::FilterByProductType);
}

SalesItem* ProductViewer::SpawnCard(int productID) {
  // Checked before spawning, since Setup dereferences the product's definition.
  if (!IDManager::Instance()->ProductSO(productID)) return nullptr;
  auto* card = Pool::Spawn<SalesItem>(m_SalesItemTemplate, m_ProductsContent.Get());
  if (!card) return nullptr;
  card->Setup(productID, *this);
  m_SalesItems.emplace_back(*card);
  return card;
}

void ProductViewer::SpawnUnlockedProducts() {
  m_SalesItems.clear();
  const auto* licences = ProductLicenseManager::Find();
  if (!licences) return;
  for (const int id : licences->UnlockedProducts()) SpawnCard(id);
}

void ProductViewer::UpdateUnlockedProducts(int licenseID) {
  const auto* licences = ProductLicenseManager::Find();
  if (!licences) return;
  const ProductLicenseSO* licence = WithID(licences->Licenses(), licenseID);
  if (!licence) return;
  // Only the new licence's cards are added; the existing ones keep their flags and their places.
  for (const ProductSO* product : licence->Products) SpawnCard(product->ID);
}

void ProductViewer::Search(const std::string& text) {
  for (const auto& card : m_SalesItems) {
    // Either the name or the brand may match. An empty text matches both, so clearing the search
    // bar lifts the name filter from every card.
    if (Contains(card->ProductName(), text) || Contains(card->ProductBrand(), text)) {
      RemoveFilter(*card, FilterType::NAME);
    } else {
      AddFilter(*card, FilterType::NAME);
    }
  }
}

void ProductViewer::FilterByStorageType(int option) {
  Filter(m_StorageTypeDropdown, option, m_CurrentStorageTypeFilter, FilterType::STORAGE_TYPE,
         [](const SalesItem& card) { return std::string(ToString(card.StorageType())); });
}

void ProductViewer::FilterByProductType(int option) {
  Filter(m_ProductTypeDropdown, option, m_CurrentProductTypeFilter, FilterType::PRODUCT_TYPE,
         [](const SalesItem& card) { return std::string(ToString(card.ProductType())); });
}

void ProductViewer::Filter(DropDown* dropDown, int option, int& remembered, FilterType filter,
                           const std::function<std::string(const SalesItem&)>& valueOf) {
  // Picking the same option again would set the same flags, so the pass over the cards is skipped.
  if (option == remembered) return;
  const std::vector<std::string>* options = dropDown ? &dropDown->Options() : nullptr;
  // Guards the index below. With 4 options, 3 is known, while -1 and 4 are not; an unknown option
  // matches no card and hides them all.
  const bool known = options && option >= 0 && option < static_cast<int>(options->size());
  for (const auto& card : m_SalesItems) {
    if (option == 0 || (known && valueOf(*card) == (*options)[option])) {
      RemoveFilter(*card, filter);
    } else {
      AddFilter(*card, filter);
    }
  }
  remembered = option;
}

// The pointer leads into m_FilteredProducts, so it is valid only until an entry is added or
// erased.
ProductViewer::FilteredItem* ProductViewer::IsFiltered(const SalesItem& card) {
  const auto found = std::ranges::find_if(m_FilteredProducts, [&](const auto& item) { return item.Product.Get() == &card; });
  return found == m_FilteredProducts.end() ? nullptr : &*found;
}

namespace {

// Returns a reference so that callers can set the flag in place. PRODUCT_TYPE leaves the switch
// for the last return, which gives every path a value.
bool& FlagOf(ProductViewer::FilteredItem& item, ProductViewer::FilterType filter) {
  switch (filter) {
    case ProductViewer::FilterType::NAME:
      return item.FilteredByName;
    case ProductViewer::FilterType::STORAGE_TYPE:
      return item.FilteredByStorageType;
    case ProductViewer::FilterType::PRODUCT_TYPE:
      break;
  }
  return item.FilteredByProductType;
}

}  // namespace

void ProductViewer::AddFilter(SalesItem& card, FilterType filter) {
  if (FilteredItem* item = IsFiltered(card)) {
    // The card is hidden already; the flag only records one more reason.
    FlagOf(*item, filter) = true;
  } else {
    FilteredItem& added = m_FilteredProducts.emplace_back(FilteredItem{.Product = card});
    FlagOf(added, filter) = true;
    card.Object().SetActive(false);
  }
  ShowNoProductIndicator();
}

void ProductViewer::RemoveFilter(SalesItem& card, FilterType filter) {
  if (FilteredItem* item = IsFiltered(card)) {
    FlagOf(*item, filter) = false;
    // The card comes back when its last flag falls. Hidden by both name and storage type, it stays
    // hidden when the search is cleared and returns once the storage filter is lifted too.
    if (!item->Filtered() && !card.Object().ActiveSelf()) {
      card.Object().SetActive(true);
      // This ends the life of the entry that item points to, so item must not be used after it.
      std::erase_if(m_FilteredProducts, [&](const auto& listed) { return listed.Product.Get() == &card; });
    }
  }
  ShowNoProductIndicator();
}

void ProductViewer::ShowNoProductIndicator() {
  if (!m_NoProductIndicator) return;
  const auto* licences = ProductLicenseManager::Find();
  const size_t unlocked = licences ? licences->UnlockedProducts().size() : m_SalesItems.size();
  // With 12 unlocked products, the notice shows at 12 hidden cards and not at 11. The unlocked
  // list may repeat a product, but each entry has its own card, so both sides count repeats.
  m_NoProductIndicator->SetActive(m_FilteredProducts.size() >= unlocked);
}

}  // namespace aisle
