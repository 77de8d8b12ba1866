/*
 * Shows store points as a bar and a label, driven by the two events of StoreLevelManager. A plain
 * point change spawns a floating amount and moves the bar to the new share. A level change runs
 * the bar to its end first, then resets it and moves on from there.
 */
#include "core/store/store_point_slider.h"

#include "core/notices/in_game_text_indicator.h"
#include "core/store/store_level_manager.h"
#include "platform/pool.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace aisle {

void StorePointSlider::Start() {
  m_StoreLevelManager = StoreLevelManager::Instance();
  m_StoreLevelManager->onLevelChanged.Add(this, &StorePointSlider::StoreLevelChanged);
  m_StoreLevelManager->onPointChanged.Add(this, &StorePointSlider::StorePointChanged);
  UpdateLabel();
  m_StorePointSlider->SetValue(Progress());
}

void StorePointSlider::StorePointChanged(int amount, bool increased) {
  if (auto* indicator = Pool::Spawn<InGameTextIndicator>(m_StorePointIndicator, m_IndicatorPosition.Get())) {
    indicator->Setup(Concat(increased ? '+' : '-', amount, " SP"), increased);
  }
  // The level event comes first, so its run to the end of the bar is already under way; moving
  // here would cut it short.
  if (!m_ChangingBarForNewLevel) MoveBarTo(Progress());
}

void StorePointSlider::StoreLevelChanged(bool levelUp) {
  m_ChangingBarForNewLevel = true;
  MoveBarTo(levelUp ? 1 : 0).Then([this, levelUp] {
    m_StorePointSlider->SetValue(levelUp ? 0 : 1);
    UpdateLabel();
    m_ChangingBarForNewLevel = false;
    MoveBarTo(Progress());
  });
}

void StorePointSlider::UpdateLabel() {
  const auto& levels = *m_StoreLevelManager;
  m_StoreLevelText->SetText(levels.IsLastLevel() ? "MAX" : Concat("Supermarket lvl:", levels.CurrentLevel()));
}

float StorePointSlider::Progress() const {
  const auto& levels = *m_StoreLevelManager;
  // Dividing as floats keeps the fraction: 30 of 100 gives 0.3. A surplus, such as 120 of 100,
  // stays at 1.
  return Clamp01(static_cast<float>(levels.CurrentPoint()) / static_cast<float>(levels.NextLevelRequirement()));
}

Tween StorePointSlider::MoveBarTo(float value) {
  const auto get = [this] { return m_StorePointSlider->Value(); };
  const auto set = [this](float shown) { m_StorePointSlider->SetValue(shown); };
  m_FillingTween.Kill();
  m_FillingTween = Tween::Value(*this, get, set, value, std::abs(value - get()));
  return m_FillingTween;
}

}  // namespace aisle
