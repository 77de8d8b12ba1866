#pragma once

#include "platform/ui/image.h"

namespace aisle {

/// The two looks of a marker that says which way a market cost went.
struct CostArrows {
  Sprite m_IncreasedPriceArrow{};
  Sprite m_DecreasedPriceArrow{};
  Color m_IncreasedPriceColor{};
  Color m_DecreasedPriceColor{};

  void Show(Image& marker, bool increased) const {
    marker.SetSprite(increased ? m_IncreasedPriceArrow : m_DecreasedPriceArrow);
    marker.SetColor(increased ? m_IncreasedPriceColor : m_DecreasedPriceColor);
  }
};

}  // namespace aisle
