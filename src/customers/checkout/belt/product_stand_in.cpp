// A plain body for the product unit, for a tree in which the goods' own source has not arrived yet; the build
// defines AISLE_PRODUCT_STAND_IN only then. It knows what the belt needs and nothing more: no outline, no tap.
// Delete this file once src/goods/products/product.cpp is in the tree.

#ifdef AISLE_PRODUCT_STAND_IN

#include "goods/products/product.h"
#include "platform/rendering/renderer.h"

namespace aisle {

void Product::Awake() {
  m_Highlightable = Object().Get<aisle::Highlightable>();
  m_Renderers = Object().ComponentsBelow<Renderer>(Include::Inactive);
}

void Product::SetCheckout(ICheckoutCounter* checkout) { m_Checkout = checkout; }

void Product::SetVisible(bool visible) {
  for (const auto& renderer : m_Renderers) {
    if (renderer) renderer->SetEnabled(visible);
  }
  m_Visible = visible;
}

void Product::AddOccupiedGrid(CheckoutBeltGrid& grid) { m_OccupiedGrids.push_back(&grid); }

void Product::Scan() {
  if (m_Checkout) m_Checkout->ProductScanned(*this, false);
}

void Product::ResetProduct() { m_OccupiedGrids = {}; }

bool Product::InstantInteract() {
  Scan();
  return false;
}

AimResult Product::WhenAimedAt() const { return m_Checkout ? AimResult::Itself : AimResult::Ignored; }

void Product::OnDespawn() {
  m_Checkout = nullptr;
  m_OccupiedGrids = {};
  m_Price = 0;
  m_Size = {};
  m_BaseGrid = {};
  if (!m_Visible) SetVisible(true);
}

}  // namespace aisle

#endif
