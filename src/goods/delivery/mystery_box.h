#pragma once

#include "core/catalogue/definitions.h"
#include "platform/scene.h"

namespace aisle {

/// Where a new game finds its first boxes, once: a column of full boxes of one product, a metre apart.
class MysteryBox : public Component {
 public:
  // Set by the scene.
  const ProductSO* m_Product = nullptr;
  int m_Count = 0;

 private:
  void Start() override;
};

}  // namespace aisle
