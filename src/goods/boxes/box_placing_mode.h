#pragma once

#include "player/carrying/placing_mode.h"

namespace aisle {

class Box;

/// A product box's hologram: while it is being set down its units and its icon are hidden.
class BoxPlacingMode : public IPlacingMode {
 public:
  // Set by the template.
  Ref<SceneObject> m_ProductsParent;
  Ref<SceneObject> m_IconCanvas;
  Ref<Box> m_Box;

  void PlacingMode(bool on, const MaterialPtr& hologram) override;
};

}  // namespace aisle
