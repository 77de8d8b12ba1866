#pragma once

#include <cstdint>

namespace aisle {

/// Game time follows the time scale; real time runs on while the game is stopped.
enum class Clock { Game, Real };

/// The run's clocks, in seconds.
class Time {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// A longer frame counts as this long, so that a stall cannot throw bodies through walls.
  static constexpr float kLongestFrame = 0.1f;

  /// This frame's length. Inside a physics step, game time gives `kFixedStep`.
  static float Delta(Clock clock = Clock::Game);
  /// Since the run began.
  static double Now(Clock clock = Clock::Game);
  static uint64_t Frame();
  /// Takes effect with the next frame.
  static void SetScale(float scale);
  static float Scale();
  /// How far game time has run past the last physics step, from 0 to 1.
  static float StepFraction();

 private:
  friend class Application;

  void BeginFrame(float realSeconds);
  /// Enters the next physics step that is due, or leaves the last one and returns false.
  bool NextFixedStep();

  float m_Scale = 1;
  float m_Delta = 0;
  float m_RealDelta = 0;
  double m_Now = 0;
  double m_RealNow = 0;
  double m_Unsimulated = 0;
  uint64_t m_Frame = 0;
  bool m_InFixedStep = false;
};

}  // namespace aisle
