#pragma once

#include "platform/scene/scene_object.h"

namespace aisle {

class PriceChangeNotification;
class PricingInteraction;
class SettingPriceCanvas;

/// The price menu: the product, its costs, the price by slider, buttons or number pad, and the profit it makes.
Ref<SettingPriceCanvas> BuildPriceMenu(SceneObject& parent, PricingInteraction& mode);

/// The morning's popup of the market costs that changed, as a card in a column of the HUD.
Ref<PriceChangeNotification> BuildCostChangePopup(SceneObject& column);

}  // namespace aisle
