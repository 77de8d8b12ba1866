/*
 * Shows the player what a button does or how far a hold has come. The ring listens to the player's
 * holding events: one switches its object on and off, the other fills it and sets its opacity.
 */
#include "player/hints/indicators.h"

#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "player/interaction/player_interaction.h"

namespace aisle {

void HoldingInteractionIndicator::Start() {
  auto& player = *PlayerInteraction::Instance();
  player.onHoldingStateChanged.Add(this, [this](bool started) { m_Indicator->Object().SetActive(started); })
      .Until(player.onDisable);
  // Both subscriptions end when the player is disabled.
  player.onHolding.Add(this, &HoldingInteractionIndicator::OnHolding).Until(player.onDisable);
}

void HoldingInteractionIndicator::OnHolding(float percentage) {
  // Visibility goes through alpha while the object stays active. With the default threshold of
  // 0.2, a hold at 0.1 is invisible and one at 0.2 shows already a fifth full.
  m_IndicatorCanvasGroup->SetAlpha(percentage >= m_MinHoldingPercentageToShowIndicator ? 1 : 0);
  m_Indicator->SetFillAmount(percentage);
}

void InteractionHint::SetHintText(const std::string& text) {
  SceneObject& label = m_HintText->Object();
  const bool hide = text.empty() && label.ActiveSelf();
  // A label that is being hidden keeps its old text.
  if (!hide) m_HintText->SetText(text);
  label.SetActive(!hide);
}

}  // namespace aisle
