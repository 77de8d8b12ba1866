/*
 * Takes components through waking, enabling, disabling and destruction, and starts their routines
 * and timed calls. Callers change flags, and Sync then runs whichever hooks those flags make due.
 */
#include "platform/scene/component.h"

#include "platform/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/stage.h"

namespace aisle {
namespace {

using detail::Stage;

Routine CallOnce(float seconds, std::function<void()> call, Clock clock) {
  co_await Seconds(seconds, clock);
  call();
}

Routine CallForever(float firstAfter, float interval, std::function<void()> call, Clock clock) {
  // Each wait aims at the next multiple of the interval, so that late frames do not add up.
  for (double due = Time::Now(clock) + firstAfter;; due = std::max(due + interval, Time::Now(clock))) {
    co_await Seconds(static_cast<float>(due - Time::Now(clock)), clock);
    call();
  }
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  m_Enabled = enabled;
  if (m_Woken) Sync();
}

void Component::Destroy() { Stage::Get().DestroyLater(*this); }

void Component::DestroyNow() {
  if (m_Destroyed) return;
  m_Destroyed = true;
  // Runs OnDisable first if the component is live. Refs expire only after OnDestroy, so that hook
  // can still use them.
  Sync();
  if (m_Woken) OnDestroy();
  ExpireRefs();
  Stage::Get().Bury(m_Object->Detach(*this));
}

TaskHandle Component::StartRoutine(Routine routine) {
  if (!m_Object->IsActive()) {
    Log::Error("A routine cannot start on the inactive object ", m_Object->Name());
    return {};
  }
  return Stage::Get().Tasks().Start(std::move(routine), Lease(*this, m_Routines));
}

TaskHandle Component::CallAfter(float seconds, std::function<void()> call, Clock clock) {
  // Leased on its own counter, so deactivation, which raises m_Routines, leaves it running.
  return Stage::Get().Tasks().Start(CallOnce(seconds, std::move(call), clock), Lease(*this, m_Calls));
}

TaskHandle Component::CallEvery(float firstAfter, float interval, std::function<void()> call, Clock clock) {
  return Stage::Get().Tasks().Start(CallForever(firstAfter, interval, std::move(call), clock), Lease(*this, m_Calls));
}

void Component::FixedUpdate() { DropTick(kFixedUpdate); }

void Component::Update() { DropTick(kUpdate); }

void Component::LateUpdate() { DropTick(kLateUpdate); }

void Component::DropTick(Tick tick) {
  Stage::Get().Unlist(*this, tick);
  m_TickSlots[tick] = kNotOverridden;
}

void Component::Sync() {
  // Flag changes made inside Awake wait for the outer Sync, which reads them once Awake returns.
  // Destruction goes through at once.
  if (m_Waking && !m_Destroyed) return;
  if (!m_Woken && !m_Destroyed && m_Object->IsActive()) {
    m_Woken = m_Waking = true;
    Awake();
    m_Waking = false;
  }
  const bool live = m_Enabled && !m_Destroyed && m_Object->IsActive();
  if (live == m_Live) return;
  // Set before the hooks, so a nested Sync does not repeat them.
  m_Live = live;
  if (live) {
    Stage::Get().Enlist(*this);
    OnEnable();
  } else {
    Stage::Get().Delist(*this);
    ++m_Enabling;
    OnDisable();
  }
}

}  // namespace aisle
