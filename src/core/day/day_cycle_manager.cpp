/*
 * Runs the shop's clock from the morning to the closing hour and leads from one day to the next.
 * StartDayCycle starts a routine that advances the saved time and the displayed clock together,
 * frame by frame, until the day's length is passed and EndDayHours opens the way to finish.
 * FinishTheDay then freezes saving and game time, and StartNextDay resets the clock and thaws
 * saving; the new day's time stands still until StartDayCycle is called again.
 */
#include "core/day/day_cycle_manager.h"

#include "core/catalogue/settings.h"
#include "core/day/next_day_interaction.h"
#include "core/save/save_manager.h"
#include "platform/rendering/material.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

constexpr int kSecondsInMinute = 60;
constexpr int kMinutesInHour = 60;
constexpr int kNoon = 12;
constexpr float kSkySpeedSeconds = 1000;
constexpr const char* kSkyRotation = "_Rotation";

ProgressionContainer& Progress() { return *SaveManager::Instance()->Progression; }

}  // namespace

void DayCycleManager::Awake() {
  m_DayDurationInGameTimeInSeconds = static_cast<float>(m_DayDurationInGameTime * kMinutesInHour * kSecondsInMinute);
  m_DayDurationInReelTimeInSeconds = m_DayDurationInRealtime * kSecondsInMinute;
  // Game seconds per real second: 12 game hours in 10 real minutes give 43200 / 600 = 72.
  m_GameTimeScale = m_DayDurationInGameTimeInSeconds / m_DayDurationInReelTimeInSeconds;
  // A saved time far past the day's end would be counted into hours that no clock has.
  SetCurrentTime(std::min(CurrentTime(), m_DayDurationInGameTimeInSeconds + kSecondsInMinute));
  // The saved time is kept; DayCycle counts it back into the clock.
  ResetClock();
}

void DayCycleManager::Start() {
  ResetSky();
  OnTimeChanged();
}

void DayCycleManager::Update() {
  if (!m_SkyboxMaterial) return;
  const float turn = Time::Delta() * m_SkyboxRotationSpeed * m_GameTimeScale / kSkySpeedSeconds;
  m_SkyboxMaterial->SetFloat(kSkyRotation, m_SkyboxMaterial->GetFloat(kSkyRotation) + turn);
}

// Twelve counts as 0, so at 12:30 PM one o'clock has not been reached yet.
bool DayCycleManager::HasReached(int hour, bool am) const { return m_AM == am && m_CurrentTimeInHours % kNoon >= hour; }

float DayCycleManager::CurrentTime() const { return Progress().CurrentTime; }

void DayCycleManager::SetCurrentTime(float seconds) { Progress().CurrentTime = seconds; }

int DayCycleManager::CurrentDay() const { return Progress().CurrentDay; }

void DayCycleManager::SetCurrentDay(int day) { Progress().CurrentDay = day; }

int DayCycleManager::NumberOfDaysSinceLastPriceChange() const { return CurrentDay() - Progress().LastDayPricesChanged; }

void DayCycleManager::StartDayCycle() {
  // A second call during the day does nothing; StartNextDay clears the flag.
  if (std::exchange(m_DayCycling, true)) return;
  Time::SetScale(1);
  m_Run = StartRoutine(DayCycle(/*newDay=*/CurrentTime() <= 0));
}

Routine DayCycleManager::DayCycle(bool newDay) {
  ResetClock();
  if (newDay) {
    SetCurrentTime(0);
  } else {
    // The whole saved time is counted in one go: 5400 seconds after a start at 8 give 9:30.
    // OnFullHour is raised once, however many hours are passed.
    m_CurrentTimeInFloat = CurrentTime();
    CountGameTime();
    m_DayPercentage = CurrentTime() / m_DayDurationInGameTimeInSeconds;
  }
  // A day saved after its end is already above 1 here, so it skips the loop and ends again at
  // once.
  while (m_DayPercentage <= 1) {
    const float passed = Time::Delta() * m_GameTimeScale;
    SetCurrentTime(CurrentTime() + passed);
    m_CurrentTimeInFloat += passed;
    m_DayPercentage = CurrentTime() / m_DayDurationInGameTimeInSeconds;
    CountGameTime();
    co_await NextFrame();
  }
  EndDayHours();
}

void DayCycleManager::CountGameTime() {
  // Whole seconds move to the clock and the fraction waits for the next frame: 1.75 counts 1 and
  // keeps 0.75.
  const float whole = std::floor(m_CurrentTimeInFloat);
  m_CurrentTimeInFloat -= whole;
  m_CurrentTimeInSeconds += static_cast<int>(whole);
  if (m_CurrentTimeInSeconds < kSecondsInMinute) return;

  m_CurrentTimeInMinutes += m_CurrentTimeInSeconds / kSecondsInMinute;
  m_CurrentTimeInSeconds %= kSecondsInMinute;
  if (m_CurrentTimeInMinutes >= kMinutesInHour) {
    m_CurrentTimeInHours += m_CurrentTimeInMinutes / kMinutesInHour;
    m_CurrentTimeInMinutes %= kMinutesInHour;
    if (m_CurrentTimeInHours >= kNoon) m_AM = false;
    // Noon itself stays 12; 13 becomes 1.
    if (m_CurrentTimeInHours > kNoon) m_CurrentTimeInHours -= kNoon;
    OnFullHour();
  }
  OnTimeChanged();
}

void DayCycleManager::EndDayHours() {
  const int endHour = m_DayStartingTime + m_DayDurationInGameTime;
  // The last frame usually overshoots the end, so the clock is set to the exact hour: 8 + 13 = 21
  // shows as 9.
  m_CurrentTimeInMinutes = 0;
  m_CurrentTimeInHours = endHour < kNoon ? endHour : endHour - kNoon;
  OnFullHour();
  OnTimeChanged();
  SetEnableFinishingDay(true);
  SaveManager::Instance()->Save();
}

void DayCycleManager::SetEnableFinishingDay(bool enable) {
  if (!m_NextDayInteraction) return;
  const auto* player = PlayerInteraction::Find();
  // Asking to enable is not enough: the day must be over but not yet finished, and the player free
  // of any interaction. Disabling takes effect whenever there is an interaction object.
  m_NextDayInteraction->SetEnabled(enable && EndOfDay() && !m_BetweenDays && player && !player->InInteraction());
}

void DayCycleManager::FinishTheDay() {
  if (std::exchange(m_BetweenDays, true)) return;
  // From here until the next day has begun, the records are half of each day. Saves keep the day as it ended, so a
  // game loaded from them finishes it once more, from the same balance and the same bills.
  SaveManager::Instance()->Freeze();
  Time::SetScale(0);
  OnDayFinished();
  SetEnableFinishingDay(false);
  // Counted up after OnDayFinished, so its listeners still see the number of the day that ended.
  SetCurrentDay(CurrentDay() + 1);
}

void DayCycleManager::StartNextDay() {
  m_Run.Stop();
  m_BetweenDays = false;
  SetCurrentTime(0);
  ResetClock();
  OnFullHour();
  OnTimeChanged();
  ResetSky();
  // Cleared before OnStartedNewDay, so that a listener can already start the new cycle.
  m_DayCycling = false;
  Time::SetScale(1);
  OnStartedNewDay();
  // Last, because listeners of OnStartedNewDay still change the records, the daily statistics
  // among them.
  SaveManager::Instance()->Thaw();
}

void DayCycleManager::ResetClock() {
  m_CurrentTimeInFloat = 0;
  m_CurrentTimeInMinutes = 0;
  m_CurrentTimeInHours = m_DayStartingTime;
  m_DayPercentage = 0;
  m_AM = true;
}

void DayCycleManager::ResetSky() {
  // Without a preset the sky keeps the angle it has turned to.
  if (!m_SkyboxMaterial || !m_LightingPreset) return;
  m_SkyboxMaterial->SetFloat(kSkyRotation, m_LightingPreset->SkyboxRotationStartingValue);
}

}  // namespace aisle
