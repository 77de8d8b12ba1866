/*
 * Hides units and icon under the hologram; afterwards the icon returns only on a closed box with a
 * product.
 */
#include "goods/boxes/box_placing_mode.h"

#include "goods/boxes/box.h"

namespace aisle {

void BoxPlacingMode::PlacingMode(bool on, const MaterialPtr& hologram) {
  IPlacingMode::PlacingMode(on, hologram);
  if (m_ProductsParent) m_ProductsParent->SetActive(!on);
  if (m_Box && m_Box->Product() && m_IconCanvas) m_IconCanvas->SetActive(!on && !m_Box->IsOpen());
}

}  // namespace aisle
