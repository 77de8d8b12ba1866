#pragma once

#include "core/catalogue/definitions.h"
#include "platform/scene.h"
#include "platform/ui/pointer.h"
#include "player/highlight/highlightable.h"
#include "player/interaction/interactable.h"

namespace aisle {

class Product;
class Renderer;

/// One cell of a checkout belt. A plain value, so that a long belt costs nothing.
struct CheckoutBeltGrid {
  Vec2i Matrix{};  ///< Column and line.
  bool Occupied = false;
};

/// The counter whose belt holds a unit; the checkout implements it, so that a tapped unit can be scanned there.
class ICheckoutCounter {
 public:
  virtual ~ICheckoutCounter() = default;
  virtual void ProductScanned(Product& product, bool cashier) = 0;
};

/// One unit of a product in the world: in an open box, on a display slot, in a customer's hands or on a checkout belt.
/// Off the belt it is passive; on the belt a tap scans it.
class Product : public Component, public IInteractable, public PointerHandler {
 public:
  const aisle::ProductSO* ProductSO() const { return m_ProductSO; }
  void SetProductSO(const aisle::ProductSO* product) { m_ProductSO = product; }

  /// What the customer pays for this unit, in dollars.
  float Price() const { return m_Price; }
  void SetPrice(float price) { m_Price = price; }
  ICheckoutCounter* Checkout() const { return m_Checkout; }
  /// Null takes it off every counter.
  void SetCheckout(ICheckoutCounter* checkout);
  /// Cells of the belt that holds it, which outlives them.
  const std::vector<CheckoutBeltGrid*>& OccupiedGrids() const { return m_OccupiedGrids; }
  /// In belt cells.
  Vec2i Size() const { return m_Size; }
  void SetSize(Vec2i size) { m_Size = size; }
  Vec2i BaseGrid() const { return m_BaseGrid; }
  void SetBaseGrid(Vec2i grid) { m_BaseGrid = grid; }
  bool Visible() const { return m_Visible; }
  /// Switches every renderer, inactive children's included.
  void SetVisible(bool visible);
  const std::vector<Ref<Renderer>>& Renderers() const { return m_Renderers; }
  aisle::Highlightable* Highlightable() const { return m_Highlightable; }

  void AddOccupiedGrid(CheckoutBeltGrid& grid);
  /// Scans it at its counter, only while the player stands at the counter.
  void Scan();
  void ResetProduct();

  InteractactableType Type() const override { return InteractactableType::SCAN; }
  bool ContinousInteraction() const override { return false; }
  aisle::InteractionType InteractionType() const override { return aisle::InteractionType::INSTANT; }
  std::string InstantInteractionHint() const override { return "_interact"; }
  bool InstantInteract() override;
  /// Only a unit on a belt can be aimed at.
  AimResult WhenAimedAt() const override;
  /// A tap on the unit, on the screen or with the mouse.
  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Awake() override;
  void OnDespawn() override;

  const aisle::ProductSO* m_ProductSO = nullptr;
  std::vector<Ref<Renderer>> m_Renderers;
  Ref<aisle::Highlightable> m_Highlightable;
  float m_Price = 0;
  Ref<ICheckoutCounter> m_Checkout;
  std::vector<CheckoutBeltGrid*> m_OccupiedGrids;
  Vec2i m_Size{};
  Vec2i m_BaseGrid{};
  bool m_Visible = true;
};

}  // namespace aisle
