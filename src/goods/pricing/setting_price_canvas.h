#pragma once

#include <string>

#include "core/singleton.h"
#include "platform/color.h"
#include "player/interaction/interaction.h"

namespace aisle {

class Image;
class InputField;
class PriceTag;
class Slider;
class Text;

/// The player's mode while the price menu is open.
class PricingInteraction : public Interaction {
 public:
  PricingInteraction() : Interaction(InteractactableType::PRICING) {}

  IInteractable* Interactable() const override;
  void SetInteractable(IInteractable* interactable) override;

  void ClosePricingMenu();

 private:
  void OnEnable() override;

  Ref<PriceTag> m_PriceTag;
};

/// Lets a price field take up to four digits, a point and two more.
struct PriceEntryValidator {
  /// Inserts the character and returns it, or returns 0 and changes nothing.
  static char32_t Validate(std::string& text, int& caret, char32_t typed);
};

/// The price menu. Every change in it is stored at once.
class SettingPriceCanvas : public Singleton<SettingPriceCanvas> {
 public:
  // Set by the scene.
  Ref<PricingInteraction> m_PricingInteraction;
  Ref<SceneObject> m_Menu;
  Ref<SceneObject> first_Selected;
  Ref<Image> m_ProductIcon;
  Ref<Text> m_ProductName;
  Ref<Text> m_AvgCostText;
  Ref<Text> m_MarketPriceText;
  Ref<Text> m_ProfitText;
  Color m_ProfitColor;
  Color m_LossColor;
  Ref<InputField> m_PriceInput;
  Ref<Slider> PriceSlider;
  float repeatRate = 0.1f;  ///< Seconds between the steps of a held plus or minus button.
  Ref<Text> m_VerdictText;  ///< Optional: what customers will make of the stored price, in the profit's colours.

  /// Gives a product that has no price its first one, and leaves any other price alone.
  void OpenMenu(PriceTag& tag);
  /// The same for a product alone, such as the tag's; an ID that nothing has opens nothing.
  void OpenMenu(int productID);
  /// Whether the menu shows.
  bool Enable() const;
  void SetEnable(bool enable);
  void CloseMenu();
  int CurrentProductID() const { return m_CurrentProductID; }

  void OnSliderChanged(float value);
  void SetPrice(const std::string& text);
  void OnPlusButtonDown();
  void OnMinusButtonDown();
  void OnButtonUp() { CancelCalls(); }

  /// With a price that is not above 0, it shows the stored one.
  void UpdateProfit(float price);
  void PriceCheck();
  void PriceSliderSetting();
  void IncreaseSliderValue();
  void DecreaseSliderValue();

 private:
  void Start() override;
  void Nudge(float step);
  void ShowVerdict();
  void RepeatWhileHeld(void (SettingPriceCanvas::*step)());

  Ref<PriceTag> m_CurrentPriceTag;
  int m_CurrentProductID = 0;
  float A = 0;  ///< The price that the entry field showed when the menu opened.
  float maxprice = 0;
  float minprice = 0;
  bool m_KeepingPrice = false;  ///< While the range is set on a product that has a price.
};

}  // namespace aisle
