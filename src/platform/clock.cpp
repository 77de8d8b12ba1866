/*
 * Advances game and real time once per frame and cuts game time into fixed steps, carrying the
 * remainder over to later frames.
 */
#include "platform/clock.h"

#include <algorithm>

#include "platform/application.h"

namespace aisle {

float Time::Delta(Clock clock) {
  const Time& time = App().Clocks();
  if (clock == Clock::Real) return time.m_RealDelta;
  return time.m_InFixedStep ? kFixedStep : time.m_Delta;
}

double Time::Now(Clock clock) { return clock == Clock::Real ? App().Clocks().m_RealNow : App().Clocks().m_Now; }

uint64_t Time::Frame() { return App().Clocks().m_Frame; }

void Time::SetScale(float scale) { App().Clocks().m_Scale = std::max(scale, 0.f); }

float Time::Scale() { return App().Clocks().m_Scale; }

float Time::StepFraction() { return Clamp01(static_cast<float>(App().Clocks().m_Unsimulated / kFixedStep)); }

void Time::BeginFrame(float realSeconds) {
  // The limit applies before the scale: at scale 3, a stall of a second counts as 0.1 real and 0.3
  // game seconds.
  m_RealDelta = std::clamp(realSeconds, 0.f, kLongestFrame);
  m_Delta = m_RealDelta * m_Scale;
  m_RealNow += m_RealDelta;
  m_Now += m_Delta;
  m_Unsimulated += m_Delta;
  ++m_Frame;
}

bool Time::NextFixedStep() {
  m_InFixedStep = m_Unsimulated >= kFixedStep;
  // With 0.05 seconds waiting, two steps run and 0.01 stays, so StepFraction gives 0.5.
  if (m_InFixedStep) m_Unsimulated -= kFixedStep;
  return m_InFixedStep;
}

}  // namespace aisle
