#pragma once

#include "core/singleton.h"

namespace aisle {

class Light;
class Material;
class NextDayInteraction;
struct LightingPresetsSO;

/// The store's clock and the loop of days. A day waits for its first opening, runs until its hours are used up, is
/// finished by the player, and gives way to the next one.
class DayCycleManager : public Singleton<DayCycleManager> {
 public:
  // Set by the scene.
  float m_DayDurationInRealtime = 10;  ///< Minutes.
  int m_DayDurationInGameTime = 13;    ///< Hours on the store's clock.
  int m_DayStartingTime = 8;           ///< A morning hour.
  Ref<Light> m_DirectionalLight;       ///< Not used: the sun does not follow the clock.
  const LightingPresetsSO* m_LightingPreset = nullptr;
  float m_DisablingLensFlarePercentage = 0;  ///< Not used, nor the next.
  float m_DisablingLensFlareSpeed = 0;
  std::shared_ptr<Material> m_SkyboxMaterial;
  float m_SkyboxRotationSpeed = 0;  ///< Degrees in 1000 seconds of the store's clock.
  Ref<NextDayInteraction> m_NextDayInteraction;

  Event<> OnTimeChanged;  ///< Each minute of the store's clock.
  Event<> OnFullHour;
  Event<> OnDayFinished;  ///< Before the day's number advances.
  Event<> OnStartedNewDay;
  Event<> OnDisabled;

  int CurrentMinute() const { return m_CurrentTimeInMinutes; }
  /// On the 12-hour clock.
  int CurrentHour() const { return m_CurrentTimeInHours; }
  bool AM() const { return m_AM; }
  /// Whether the clock is in that half of the day, at that hour or later. Noon counts as hour 0.
  bool HasReached(int hour, bool am) const;
  /// From 0 to just over 1.
  float DayPercentage() const { return m_DayPercentage; }
  bool EndOfDay() const { return m_DayPercentage >= 1; }
  /// The day is finished and the next one has not begun: time must stay stopped, and the player held.
  bool BetweenDays() const { return m_BetweenDays; }

  /// Seconds on the store's clock since the day began.
  float CurrentTime() const;
  void SetCurrentTime(float seconds);
  int CurrentDay() const;
  void SetCurrentDay(int day);
  int NumberOfDaysSinceLastPriceChange() const;

  /// Starts the clock, or resumes a saved day. Once a day: later calls do nothing.
  void StartDayCycle();
  /// Offers or withdraws the prompt. It is only ever offered after the day's hours, outside the interaction modes.
  void SetEnableFinishingDay(bool enable);
  void FinishTheDay();
  void StartNextDay();

  void SetLensFlare(bool /*on*/) {}
  void UpdateLighting() {}

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override { OnDisabled(); }

  Routine DayCycle(bool newDay);
  void CountGameTime();
  void EndDayHours();
  void ResetClock();
  void ResetSky();

  float m_DayDurationInGameTimeInSeconds = 0;
  float m_DayDurationInReelTimeInSeconds = 0;
  float m_GameTimeScale = 0;       ///< Seconds on the store's clock in a second of game time.
  float m_CurrentTimeInFloat = 0;  ///< Seconds not yet counted.
  int m_CurrentTimeInSeconds = 0;
  int m_CurrentTimeInMinutes = 0;
  int m_CurrentTimeInHours = 0;
  float m_DayPercentage = 0;
  bool m_AM = true;
  bool m_DayCycling = false;
  bool m_BetweenDays = false;
  TaskHandle m_Run;
};

}  // namespace aisle
