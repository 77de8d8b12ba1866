#pragma once

#include <string>
#include <vector>

#include "goods/pricing/cost_arrows.h"
#include "platform/scene/component.h"
#include "platform/scene/template.h"

namespace aisle {

class CanvasGroup;
class Text;

/// A row of the cost-change popup.
class DynamicPriceProduct : public Component {
 public:
  // Set by the template.
  Ref<Text> m_ProductName;
  Ref<Image> m_IndicatorIcon;
  CostArrows m_Arrows;

  float FontSize() const;
  void Setup(std::string name, bool increased);
};

/// Lists, for a moment, the products whose market cost changed this morning.
class PriceChangeNotification : public Component {
 public:
  // Set by the scene.
  Ref<CanvasGroup> m_NotificationWindow;
  Ref<DynamicPriceProduct> m_FirstProduct;
  Template m_FurtherProduct;  ///< Looks like the first.
  Ref<SceneObject> m_Content;
  float m_FadeInDuration = 0.4f;
  float m_WindowLifetime = 8;
  float m_FadeOutDuration = 0.6f;

  void ShowNotification(const std::vector<int>& productIDs);

 private:
  void Start() override;
  void ClearPreviousProducts();

  std::vector<Ref<DynamicPriceProduct>> m_DynamicPriceProducts;
};

}  // namespace aisle
