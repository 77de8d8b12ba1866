/*
 * Runs the price menu, from filtering typed characters to storing the price. Opening it fills the
 * fields from PriceManager, reads the entry field back into A and places the slider from that.
 * Afterwards the slider, the held buttons and the typed text all end in SetPrice, which stores the
 * price first and then refreshes profit and verdict from what is stored. Closing normally goes
 * through PricingInteraction, so that the menu and the player's mode end together.
 */
#include "goods/pricing/setting_price_canvas.h"

#include <algorithm>
#include <charconv>

#include "core/catalogue/id_manager.h"
#include "core/money/money_format.h"
#include "goods/displays/display_slot.h"
#include "goods/pricing/price_manager.h"
#include "goods/pricing/price_tag.h"
#include "platform/log.h"
#include "platform/ui.h"
#include "player/controller/player_controller.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

constexpr float kSliderStep = 0.1f;

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }

}  // namespace

// The mode.

IInteractable* PricingInteraction::Interactable() const { return m_PriceTag.Get(); }

void PricingInteraction::SetInteractable(IInteractable* interactable) {
  // Anything that is not a price tag, null included, leaves the mode without a tag.
  m_PriceTag = dynamic_cast<PriceTag*>(interactable);
}

void PricingInteraction::OnEnable() { Listen(Player().onCancel, &PricingInteraction::ClosePricingMenu); }

void PricingInteraction::ClosePricingMenu() {
  if (auto* menu = SettingPriceCanvas::Find()) menu->SetEnable(false);
  // The cancel action and CloseMenu both lead here; the check keeps a mode that is not running
  // from being ended.
  if (Enabled()) End();
}

// The entry filter.

char32_t PriceEntryValidator::Validate(std::string& text, int& caret, char32_t typed) {
  const bool hasSeparator = text.find_first_of(".,") != std::string::npos;
  if (!IsDigit(typed)) {
    if ((typed != ',' && typed != '.') || hasSeparator) return 0;
    typed = '.';
  }

  // The edits are made on a copy, so a refused character leaves the text and the caret as they
  // were, with the "$" still in place.
  std::string edited = text;
  int at = std::clamp(caret, 0, static_cast<int>(edited.size()));
  // A money text starts with "$", which goes as soon as the player types into it.
  if (!edited.empty() && !IsDigit(static_cast<unsigned char>(edited.front()))) {
    edited.erase(0, 1);
    // The caret moves with the text: typing 1 at caret 1 of "$4.50" gives "14.50" with the caret
    // at 1.
    at = std::max(at - 1, 0);
  }
  // So does one rich-text tag.
  if (const size_t close = edited.find('>'); close != std::string::npos) {
    if (const size_t open = edited.rfind('<', close); open != std::string::npos) {
      const int span = static_cast<int>(close - open + 1);
      edited.erase(open, static_cast<size_t>(span));
      // A caret behind the tag moves back by its length, and one inside it lands where the tag
      // began. In "4<b>5", caret 5 becomes 2 and caret 2 becomes 1.
      if (static_cast<int>(open) < at) at = std::max(at - span, static_cast<int>(open));
    }
  }
  at = std::min(at, static_cast<int>(edited.size()));

  std::string candidate = edited;
  candidate.insert(static_cast<size_t>(at), 1, static_cast<char>(typed));
  const size_t point = candidate.find('.');
  const size_t whole = point == std::string::npos ? candidate.size() : point;
  const bool secondPoint = point != std::string::npos && candidate.find('.', point + 1) != std::string::npos;
  const size_t cents = point == std::string::npos ? 0 : candidate.size() - point - 1;
  // The limits apply to the whole result, not just to the typed character. "1234.56" passes, while
  // a point typed after the 1 of "1234" is refused, as it would leave three digits behind it.
  if (secondPoint || whole > 4 || cents > 2) return 0;

  text = std::move(candidate);
  caret = at + 1;
  return typed;
}

// The menu.

void SettingPriceCanvas::Start() {
  if (PriceSlider) PriceSlider->onValueChanged.Add(this, &SettingPriceCanvas::OnSliderChanged);
  if (m_PriceInput) {
    m_PriceInput->SetValidator(&PriceEntryValidator::Validate);
    // Typed text is stored when the edit ends, not at each key.
    m_PriceInput->onEndEdit.Add(this, &SettingPriceCanvas::SetPrice);
  }
}

void SettingPriceCanvas::OpenMenu(PriceTag& tag) {
  OpenMenu(tag.DisplaySlot() ? tag.DisplaySlot()->Data()->FirstItemID() : 0);
  if (m_CurrentProductID > 0 && Enable()) m_CurrentPriceTag = &tag;
}

void SettingPriceCanvas::OpenMenu(int productID) {
  const ProductSO* product = IDManager::Instance()->ProductSO(productID);
  // An unknown product returns before any state changes, so a menu that is already open keeps its
  // product.
  if (!product) return;
  PriceManager& prices = *PriceManager::Instance();
  m_CurrentProductID = productID;

  if (m_ProductIcon) m_ProductIcon->SetSprite(product->ProductIcon);
  if (m_ProductName) m_ProductName->SetText(product->ProductName);
  if (m_AvgCostText) m_AvgCostText->SetText(Extensions::ToMoneyText(prices.AverageCost(productID)));
  const float optimum = prices.OptimumPrice(productID);
  if (m_MarketPriceText) m_MarketPriceText->SetText(Concat("Average price: ", optimum));

  // This must come before PriceCheck, since it writes the stored price into the entry field that
  // PriceCheck then parses. It also needs the product ID set above.
  UpdateProfit(-1);
  SetEnable(true);
  PriceCheck();

  // Setting the slider's range and value stores what it clamps them to. A price that the player has set stays as it
  // is, though: the slider only shows where it lies.
  const bool keep = prices.HasPriceSetByPlayer(productID);
  // While this is set, OnSliderChanged returns at once. Otherwise a price of 20 on a slider from 5
  // to 12 would be clamped to 12 and stored as that.
  m_KeepingPrice = keep;
  PriceSliderSetting();
  m_KeepingPrice = false;
  if (keep) {
    PriceSlider->SetValueWithoutNotify(A);
    UpdateProfit(-1);
  } else if (!prices.HasPriceSetByPlayer(productID)) {
    // The slider already stood at that value, so nothing was stored; the first opening always gives a price.
    OnSliderChanged(PriceSlider->Value());
  }
}

void SettingPriceCanvas::SetEnable(bool enable) {
  if (!enable) {
    if (m_PriceInput && m_PriceInput->Editing()) m_PriceInput->EndEdit();
    // Stops the repeat of a plus or minus button that is still held, which could otherwise go on
    // changing the price after the menu has closed.
    OnButtonUp();
  }
  if (m_Menu) m_Menu->SetActive(enable);
  if (auto* controller = PlayerController::Find()) controller->EnableController(!enable, true);
  if (enable) {
    UiSelection::Select(first_Selected.Get());
  } else {
    // The tag is dropped but the product ID stays, so CurrentProductID still names the last
    // product after closing.
    m_CurrentPriceTag = nullptr;
    UiSelection::Select(nullptr);
  }
}

bool SettingPriceCanvas::Enable() const { return m_Menu && m_Menu->ActiveSelf(); }

void SettingPriceCanvas::CloseMenu() {
  if (m_PricingInteraction) {
    m_PricingInteraction->ClosePricingMenu();
  } else {
    SetEnable(false);
  }
}

void SettingPriceCanvas::PriceCheck() {
  std::string text = m_PriceInput ? m_PriceInput->GetText() : std::string();
  std::erase(text, '$');
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, value);
  // The whole text has to be a number. "$12.50" gives 12.5, but "12.50x" stops the parser before
  // the end and "$-" has no digits; both leave A at 0, and PriceSliderSetting then does not move
  // the knob.
  if (error != std::errc() || ptr != end || text.empty()) {
    Log::Error("Failed to convert the input text to an integer.");
    A = 0;
    return;
  }
  A = value;
  Log::Info("The value of A is: ", A);
}

void SettingPriceCanvas::PriceSliderSetting() {
  PriceManager& prices = *PriceManager::Instance();
  // The range runs from the average cost to the optimum price, so it covers the CHEAP band and
  // ends at the first EXPENSIVE price. Prices outside it have to be typed.
  maxprice = prices.OptimumPrice(m_CurrentProductID);
  minprice = prices.AverageCost(m_CurrentProductID);
  PriceSlider->SetMinValue(minprice);
  PriceSlider->SetMaxValue(maxprice);
  if (A > 0) PriceSlider->SetValue(A);
}

void SettingPriceCanvas::UpdateProfit(float price) {
  PriceManager& prices = *PriceManager::Instance();
  if (price <= 0) price = prices.SellingPrice(m_CurrentProductID);
  if (price < 0) {
    if (m_PriceInput) m_PriceInput->SetTextWithoutNotify(PriceTag::kNoPrice);
    if (m_ProfitText) m_ProfitText->SetText(PriceTag::kNoPrice).SetColor(kWhite);
    return;
  }
  // The field is left alone during an edit, so that a refresh does not replace a half-typed
  // number.
  if (m_PriceInput && !m_PriceInput->Editing()) m_PriceInput->SetTextWithoutNotify(Extensions::ToMoneyText(price));
  // Profit is measured against the average paid, not today's market cost: a price of 5 with an
  // average of 3.80 shows 1.20.
  const float profit = price - prices.AverageCost(m_CurrentProductID);
  ShowVerdict();
  if (!m_ProfitText) return;
  m_ProfitText->SetText(Extensions::ToMoneyText(profit));
  m_ProfitText->SetColor(profit > 0 ? m_ProfitColor : profit < 0 ? m_LossColor : kWhite);
}

void SettingPriceCanvas::ShowVerdict() {
  if (!m_VerdictText) return;
  // Judges the stored price, not the one passed to UpdateProfit, so a new price must be stored
  // before the refresh.
  switch (PriceManager::Instance()->PricingState(m_CurrentProductID)) {
    case PricingState::LOSS:
      m_VerdictText->SetText("Below your cost: every sale loses money").SetColor(m_LossColor);
      return;
    case PricingState::CHEAP:
      m_VerdictText->SetText("A bargain: customers take extra").SetColor(m_ProfitColor);
      return;
    case PricingState::EXPENSIVE:
      m_VerdictText->SetText("Above the fair price: some customers pass").SetColor(kWhite);
      return;
    case PricingState::MAXED:
      m_VerdictText->SetText("Far too dear: nobody will buy it").SetColor(m_LossColor);
      return;
  }
}

void SettingPriceCanvas::OnSliderChanged(float value) {
  // Without a product there is nothing to price, so slider events before the first opening are
  // dropped.
  if (m_KeepingPrice || m_CurrentProductID <= 0) return;
  const std::string text = Concat(value);
  if (m_PriceInput) m_PriceInput->SetTextWithoutNotify(text);
  SetPrice(text);
}

void SettingPriceCanvas::SetPrice(const std::string& text) {
  if (m_CurrentProductID <= 0) return;
  const float price = Extensions::TryParseToFloat(text);
  PriceManager::Instance()->PriceSet(Pricing(m_CurrentProductID, price));
  // The knob follows a typed price, as far as its range goes; that stores nothing more.
  if (PriceSlider) PriceSlider->SetValueWithoutNotify(price);
  UpdateProfit(price);
}

void SettingPriceCanvas::IncreaseSliderValue() { Nudge(kSliderStep); }
void SettingPriceCanvas::DecreaseSliderValue() { Nudge(-kSliderStep); }

void SettingPriceCanvas::Nudge(float step) {
  const float value = PriceSlider->Value() + step;
  PriceSlider->SetValue(step > 0 ? std::min(value, PriceSlider->MaxValue()) : std::max(value, PriceSlider->MinValue()));
  // SetValue gives no notice when the knob already stands at that value, so this call makes sure
  // that a press at either end of the range is stored too.
  OnSliderChanged(PriceSlider->Value());
}

void SettingPriceCanvas::OnPlusButtonDown() { RepeatWhileHeld(&SettingPriceCanvas::IncreaseSliderValue); }
void SettingPriceCanvas::OnMinusButtonDown() { RepeatWhileHeld(&SettingPriceCanvas::DecreaseSliderValue); }

void SettingPriceCanvas::RepeatWhileHeld(void (SettingPriceCanvas::*step)()) {
  // Drops an earlier repeat first, so that pressing one button while the other is held does not
  // leave both running. The first step then comes at once and the next after repeatRate seconds.
  CancelCalls();
  (this->*step)();
  CallEvery(repeatRate, repeatRate, [this, step] { (this->*step)(); });
}

}  // namespace aisle
