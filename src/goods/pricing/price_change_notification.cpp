/*
 * Opens a popup that lists the products whose market cost has changed, each with a marker for the
 * direction. The price manager's event brings the product IDs; the first fills a row that belongs
 * to the window, and the others get pooled rows. Those rows are handed back before a new list is
 * shown and by the callback given to the opening animation.
 */
#include "goods/pricing/price_change_notification.h"

#include "core/catalogue/id_manager.h"
#include "core/notices/popup.h"
#include "goods/pricing/price_manager.h"
#include "platform/pool.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace aisle {

float DynamicPriceProduct::FontSize() const { return m_ProductName ? m_ProductName->FontSize() : 0; }

void DynamicPriceProduct::Setup(std::string name, bool increased) {
  if (m_ProductName) m_ProductName->SetText(std::move(name));
  if (m_IndicatorIcon) m_Arrows.Show(*m_IndicatorIcon, increased);
}

void PriceChangeNotification::Start() {
  PriceManager* prices = PriceManager::Instance();
  if (!prices) return;
  prices->onCostsChanged.Add(this, &PriceChangeNotification::ShowNotification).Until(prices->onDisabled);
}

void PriceChangeNotification::ShowNotification(const std::vector<int>& productIDs) {
  PriceManager* prices = PriceManager::Find();
  if (productIDs.empty() || !prices || !m_FirstProduct || !m_NotificationWindow) return;
  // A popup that still shows from an earlier change gives way to this one, timers and all.
  Tween::KillAll(*m_NotificationWindow);
  ClearPreviousProducts();

  const IDManager& ids = *IDManager::Instance();
  const auto setUp = [&](DynamicPriceProduct& row, int id) {
    const ProductSO* product = ids.ProductSO(id);
    // Every name is fitted to the first row's font size. A product missing from the catalogue gets
    // an empty name.
    row.Setup(product ? product->ComplexName(m_FirstProduct->FontSize()) : std::string(),
              prices->CurrentCost(id) > prices->PreviousCost(id));
  };
  setUp(*m_FirstProduct, productIDs.front());
  // Starts at 1, as the fixed row holds the first product: three IDs spawn two rows.
  for (size_t i = 1; i < productIDs.size(); ++i) {
    auto* row = Pool::Spawn<DynamicPriceProduct>(m_FurtherProduct, m_Content.Get());
    if (!row) continue;
    setUp(*row, productIDs[i]);
    m_DynamicPriceProducts.emplace_back(row);
  }
  Extensions::OpenAnimation(*m_NotificationWindow, m_FadeInDuration, m_FadeOutDuration, m_WindowLifetime,
                            [self = Ref<PriceChangeNotification>(this)] {
                              // The component may be gone by the time the animation calls back, so
                              // the reference is tested first.
                              if (self) self->ClearPreviousProducts();
                            });
}

void PriceChangeNotification::ClearPreviousProducts() {
  for (const auto& row : m_DynamicPriceProducts) {
    // A row may have been destroyed since it was spawned; only live ones go back to the pool.
    if (row) Pool::Despawn(*row);
  }
  m_DynamicPriceProducts.clear();
  if (m_NotificationWindow) m_NotificationWindow->Object().SetActive(false);
}

}  // namespace aisle
