#pragma once

#include "core/save/element_records.h"
#include "core/singleton.h"

namespace aisle {

/// Lays a paid order down at the delivery point as one column of boxes: the product boxes, then the furniture boxes.
class DeliveryManager : public Singleton<DeliveryManager> {
 public:
  // Set by the scene.
  float space = 0.5f;  ///< Metres between one box of a delivery and the next, upwards.
  Ref<SceneObject> m_DeliveryPosition;

  void Delivery(const CartData& order);
};

}  // namespace aisle
