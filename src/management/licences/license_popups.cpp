/*
 * Shows two kinds of popup when a licence is bought: the list of its products, and a short notice
 * with its name. Both work alike: m_AlreadyEnabled marks a running popup, and ids that arrive
 * meanwhile go into a queue. The end of the animation clears the flag and, after a pause in real
 * time, sends the next id through the same handler that the purchase event calls.
 */
#include "management/licences/license_popups.h"

#include "core/catalogue/id_manager.h"
#include "core/notices/popup.h"
#include "core/text/rich_text.h"
#include "goods/licences/product_license_manager.h"
#include "platform/pool.h"
#include "platform/strings.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace aisle {

void NewProductLicenseCanvas::Start() {
  auto& licences = *ProductLicenseManager::Instance();
  licences.onLicensePurchased.Add(this, &NewProductLicenseCanvas::OnProductLicensePurchased)
      .Until(licences.onDisabled)
      .While(ThisEnabling());
}

std::string NewProductLicenseCanvas::ProductLine(const ProductSO& product, float fontSize) const {
  // The closing bracket is cut off and put back with a space behind it, which parts brand from
  // name. A font size of 20 and a factor of 1.5 give a size tag of 30. The tags follow the brand,
  // so it keeps the label's own look.
  std::string hex = ColorTag(m_ProductTypeColor);  // "<color=#RRGGBB>"
  return Concat(product.ProductBrand, "<size=", fontSize * m_ProductTypeTextSize, ">", hex.substr(0, hex.size() - 1),
                "> ", product.ProductName);
}

void NewProductLicenseCanvas::OnProductLicensePurchased(int id) {
  const ProductLicenseSO* licence = IDManager::Instance()->ProductLicenseSO(id);
  // Both checks come before the queue, so a licence without products never takes a turn, and
  // products[0] below exists.
  if (!licence) return;
  if (licence->Products.empty()) {
    Log::Error("Purchased product license has no products");
    return;
  }
  if (m_AlreadyEnabled) {
    m_PurchasedLicenseQueue.push_back(id);
    return;
  }
  m_ShownLicense = id;
  const auto& products = licence->Products;
  m_FirstProductName->SetText(ProductLine(*products[0], m_FirstProductName->FontSize()));
  for (size_t i = 1; i < products.size(); ++i) {
    auto* label = Pool::Spawn<Text>(m_ProductNameTemplate, m_NewProductsContent.Get());
    if (!label) continue;
    // Scaled from the first label's font size, not this label's own, so the size tags agree on all
    // lines.
    label->SetText(ProductLine(*products[i], m_FirstProductName->FontSize()));
    m_ProductNames.emplace_back(label->Object());
  }
  // From here until ResetContent, further purchases are queued.
  m_AlreadyEnabled = true;
  Extensions::OpenAnimation(*m_NewProductsMenu, m_FadeInDuration, m_FadeOutDuration, m_WindowLifetime,
                            [self = Ref<NewProductLicenseCanvas>(this)] {
                              if (self) self->ResetContent();
                            });
}

void NewProductLicenseCanvas::ResetContent() {
  for (const auto& label : m_ProductNames) {
    if (label) Pool::Despawn(*label);
  }
  m_ProductNames.clear();
  if (m_NewProductsMenu) m_NewProductsMenu->Object().SetActive(false);
  m_AlreadyEnabled = false;
  m_ShownLicense = -1;
  if (m_PurchasedLicenseQueue.empty()) return;
  Tween::After(*this, m_LicenseQueueInterval, [this] {
    // The flag is down during the pause, so a new purchase can show at once. If 7 is queued and 9
    // is bought in the pause, 9 shows first, this call returns, and the end of 9's popup schedules
    // 7 again.
    if (m_PurchasedLicenseQueue.empty() || m_AlreadyEnabled) return;
    const int next = m_PurchasedLicenseQueue.front();
    m_PurchasedLicenseQueue.pop_front();
    OnProductLicensePurchased(next);
  }).On(Clock::Real);
}

void PurchasedLicenseIndicator::Start() {
  auto& licences = *ProductLicenseManager::Instance();
  licences.onLicensePurchased.Add(this, &PurchasedLicenseIndicator::OnPurchasedLicense).Until(licences.onDisabled);
}

void PurchasedLicenseIndicator::OnPurchasedLicense(int id) {
  if (m_AlreadyEnabled) {
    m_PurchasedLicenseQueue.push_back(id);
    return;
  }
  m_AlreadyEnabled = true;
  // Made transparent before it is activated, so that it does not appear at full strength ahead of
  // the fade-in.
  m_CanvasGroup->SetAlpha(0);
  m_CanvasGroup->Object().SetActive(true);
  Extensions::OpenAnimation(*m_CanvasGroup, m_FadeInDuration, m_FadeOutDuration, m_TextLifetime,
                            [self = Ref<PurchasedLicenseIndicator>(this)] {
                              if (self) self->FinishCanvasPopup();
                            });
  if (!m_Text) {
    Log::Info("!!Text is null!!");
    return;
  }
  if (const ProductLicenseSO* licence = IDManager::Instance()->ProductLicenseSO(id)) {
    m_Text->SetText(licence->LicenseName());
  }
}

void PurchasedLicenseIndicator::FinishCanvasPopup() {
  m_CanvasGroup->Object().SetActive(false);
  m_AlreadyEnabled = false;
  if (m_PurchasedLicenseQueue.empty()) return;
  Tween::After(*this, m_QueueInterval, [this] {
    // Checked again for the same reason as in the product popup: a purchase during the pause may
    // have taken the turn.
    if (m_PurchasedLicenseQueue.empty() || m_AlreadyEnabled) return;
    const int next = m_PurchasedLicenseQueue.front();
    m_PurchasedLicenseQueue.pop_front();
    OnPurchasedLicense(next);
  }).On(Clock::Real);
}

}  // namespace aisle
