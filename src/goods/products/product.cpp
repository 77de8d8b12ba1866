/*
 * Handles a product unit at the checkout: a click or an interaction becomes a scan, which is
 * passed on to the counter set by SetCheckout. Awake gathers the renderers that visibility and
 * outlines work on. Units are reused through a pool, so state added here also needs a reset in
 * OnDespawn.
 */
#include "goods/products/product.h"

#include "platform/physics.h"
#include "platform/rendering/renderer.h"
#include "player/controller/first_person_controller.h"
#include "player/highlight/highlight_manager.h"
#include "player/input/input_actions.h"

namespace aisle {

void Product::Awake() {
  m_Highlightable = Object().Get<aisle::Highlightable>();
  m_Renderers = Object().ComponentsBelow<Renderer>(Include::Inactive);
  if (m_Highlightable) m_Highlightable->AddOrRemoveRenderer(m_Renderers, true);
}

void Product::SetCheckout(ICheckoutCounter* checkout) { m_Checkout = checkout; }

void Product::SetVisible(bool visible) {
  for (const auto& renderer : m_Renderers) {
    // The list dates from Awake, so a renderer may have gone since.
    if (renderer) renderer->SetEnabled(visible);
  }
  // Remembered so that OnDespawn can show a unit that was hidden when it went back.
  m_Visible = visible;
}

void Product::AddOccupiedGrid(CheckoutBeltGrid& grid) {
  m_OccupiedGrids.push_back(&grid);
  Log::Info("ON GRID = ", Object().Name());
  if (auto* outlines = HighlightManager2::Find()) outlines->SetHighlight(m_Highlightable);
}

void Product::Scan() {
  if (!m_Checkout) {
    Log::Warning("Product on belt has no CheckoutBelt assigned");
    return;
  }
  const auto* controller = FirstPersonController::Find();
  // Away from the checkout position, or without a controller, the scan is dropped silently.
  if (controller && controller->Actions().isCheckoutPosition) m_Checkout->ProductScanned(*this, false);
}

// Forgets the belt cells but keeps the counter, so the unit can still be scanned.
void Product::ResetProduct() { m_OccupiedGrids = {}; }

bool Product::InstantInteract() {
  Scan();
  return false;
}

// A unit without a counter cannot be scanned, so aiming ignores it.
AimResult Product::WhenAimedAt() const { return m_Checkout ? AimResult::Itself : AimResult::Ignored; }

void Product::OnPointerClick(const PointerEvent& /*event*/) { Scan(); }

// A unit back from its pool is nobody's: no counter, no belt cells, no outline, no collider, shown, at no price.
void Product::OnDespawn() {
  if (m_Highlightable) {
    if (auto* outlines = HighlightManager2::Find()) outlines->RemoveHighlight(m_Highlightable);
    if (auto* outlines = HighlightManager::Find(); outlines && outlines->Current() == m_Highlightable) {
      outlines->SetHighlight(nullptr);
    }
  }
  m_Checkout = nullptr;
  m_OccupiedGrids = {};
  // Only a belt switches a unit's collider on.
  for (const auto& collider : Object().ComponentsBelow<Collider>(Include::Inactive)) collider->SetEnabled(false);
  m_Price = 0;
  m_Size = {};
  m_BaseGrid = {};
  if (!m_Visible) SetVisible(true);
}

}  // namespace aisle
