/*
 * Mirrors the prompt's enabled state on the HUD and, while enabled, passes the player's finish-day
 * action on to the clock.
 */
#include "core/day/next_day_interaction.h"

#include "core/day/day_cycle_manager.h"
#include "player/interaction/player_interaction.h"

namespace aisle {

void DayCycleCanvas::SetFinishTheDay(bool shown) {
  if (m_FinishTheDayIndicator) m_FinishTheDayIndicator->SetActive(shown);
}

void NextDayInteraction::OnEnable() {
  auto* player = PlayerInteraction::Instance();
  if (!player) return;
  player->onFinishDay.Add(this, &NextDayInteraction::FinishTheDay).While(ThisEnabling()).Until(player->onDisable);
  ShowIndicator(true);
}

void NextDayInteraction::FinishTheDay() {
  // Taken down before the clock is told, so the indicator doesn't wait for this component to be
  // disabled.
  ShowIndicator(false);
  m_DayCycleManager->FinishTheDay();
}

void NextDayInteraction::ShowIndicator(bool shown) {
  if (m_DayCycleCanvas) m_DayCycleCanvas->SetFinishTheDay(shown);
}

}  // namespace aisle
