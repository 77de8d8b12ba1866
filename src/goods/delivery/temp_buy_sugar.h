#pragma once

#include "core/catalogue/definitions.h"
#include "core/save/element_records.h"
#include "platform/scene.h"

namespace aisle {

/// For trying the stock out: each press of X delivers a fixed order, free of charge. No shipped scene has one.
class Temp_BuySugar : public Component {
 public:
  // Set by the scene; the first that is set decides the order.
  const DisplaySO* display = nullptr;
  const ProductSO* product = nullptr;
  const ProductLicenseSO* productLicense = nullptr;
  int count = 0;  ///< Boxes, or pieces of the display.

  const ItemQuantity& SalesItem() const { return salesItem; }
  /// What a press of X does.
  void Deliver();

 private:
  void Start() override;
  void Update() override;

  ItemQuantity salesItem;
};

}  // namespace aisle
