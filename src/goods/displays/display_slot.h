#pragma once

#include "core/save/element_records.h"
#include "platform/scene.h"

namespace aisle {

class Display;
class Highlightable;
class Label;
class PriceTag;
class Product;

/// One place on a display that holds units of one product, with its label, its price tag, and the spot where
/// customers and restockers stand to use it. Its content record is the display record's entry at its index.
class DisplaySlot : public Component {
 public:
  // Set by the template.
  Ref<PriceTag> m_PriceTag;
  Ref<Label> m_Label;
  Ref<aisle::Highlightable> m_Highlightable;  ///< Carries the renderers of the units on the slot.
  Ref<SceneObject> m_InteractionPosition;     ///< Faces along its forward axis.
  Vec2 m_InteractionPositionMargin{};         ///< Metres: half the spread across, and half the spread along.

  /// 0 when unlabelled.
  int ProductID() const;
  bool HasProduct() const;
  /// An unlabelled slot is never full.
  bool Full() const;
  const std::shared_ptr<ItemQuantity>& Data() const { return m_ProductCountData; }
  /// Binds a content record and shows it: units, price tag, label.
  void SetData(std::shared_ptr<ItemQuantity> data);
  aisle::Display* Display() const { return m_Display; }
  float Price() const { return m_CurrentPrice; }
  const std::vector<Ref<Product>>& Products() const { return m_Products; }

  /// A new random spot on each call.
  Vec3 InteractionPosition() const;
  Quat InteractionRotation() const;
  Vec3 InteractionPositionForward() const;
  SceneObject* PriceTagTransform() const;

  /// The caller has checked the display type, the product and `Full`.
  void AddProduct(int productID, Product& item);
  /// The unit placed last, or null.
  Product* TakeProductFromDisplay();
  /// Unlists the slot and empties its content record.
  void ClearProductData();
  /// Returns every unit to its pool and lowers the displayed count.
  void Clear();

  void EnablePriceTagCollider(bool enable);
  void EnableLabelCollider(bool enable);
  void RemoveFromDisplayManagerWhileCarrying();
  void AddBackToDisplayManagerAfterPlaced();

 private:
  void Awake() override;
  void Start() override;
  void OnDespawn() override;

  void Initialize();
  void SpawnProducts(int count);
  void SetPriceTag();
  void SetLabel();
  void OnPriceSet(int productID);

  std::vector<Ref<Product>> m_Products;  ///< In the order they were put there.
  Ref<aisle::Display> m_Display;
  float m_CurrentPrice = 0;
  std::shared_ptr<ItemQuantity> m_ProductCountData = std::make_shared<ItemQuantity>();
};

}  // namespace aisle
