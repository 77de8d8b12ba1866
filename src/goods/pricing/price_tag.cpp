#include "goods/pricing/price_tag.h"

#include "core/money/money_format.h"
#include "goods/displays/display_slot.h"
#include "goods/pricing/price_manager.h"
#include "goods/pricing/setting_price_canvas.h"
#include "platform/application.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

/// The tags that are shown now, so that finding one walks no scene.
struct ShownTags {
  std::vector<Ref<PriceTag>> tags;
};

}  // namespace

PriceTag* PriceTag::AnyOnFilledSlot() {
  for (const auto& tag : App().State<ShownTags>().tags) {
    if (tag && tag->Object().IsActive() && tag->m_DisplaySlot && tag->m_DisplaySlot->Data()->HasProduct())
      return tag.Get();
  }
  return nullptr;
}

void PriceTag::OnEnable() { App().State<ShownTags>().tags.emplace_back(this); }

void PriceTag::OnDisable() {
  auto& tags = App().State<ShownTags>().tags;
  std::erase_if(tags, [this](const Ref<PriceTag>& tag) { return !tag || tag.Get() == this; });
}

bool PriceTag::Enabled() const { return Object().IsActive(); }

void PriceTag::EnableTag(aisle::DisplaySlot* displaySlot) {
  if (displaySlot != m_DisplaySlot.Get()) m_DisplaySlot = displaySlot;
  const PriceManager* prices = PriceManager::Instance();
  if (m_DisplaySlot && prices && prices->GetPriceSetByPlayer(m_DisplaySlot->Data()->FirstItemID())) {
    SetPrice(m_DisplaySlot->Price());
  } else if (m_PriceText) {
    m_PriceText->SetText(kNoPrice);
  }
  Object().SetActive(true);
}

void PriceTag::SetPrice(float price) {
  if (m_PriceText) m_PriceText->SetText(Extensions::ToMoneyText(price));
}

void PriceTag::DisableTag() { Object().SetActive(false); }

bool PriceTag::InstantInteract() {
  // A tag without a product has nothing to price; the slot hides such tags, but one may be aimed at as it goes.
  auto* menu = SettingPriceCanvas::Instance();
  if (!menu || !m_DisplaySlot || !m_DisplaySlot->Data()->HasProduct()) return false;
  menu->OpenMenu(*this);
  return true;
}

}  // namespace aisle
