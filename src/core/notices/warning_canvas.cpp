/*
 * Shows the HUD's notices when WarningSystem raises its events. Checkout and no-profit notices go
 * through ShowNotice, which holds each to its own interval and both to a shared one. Interaction
 * refusals stand outside that shared limit and run as a single routine, which a new refusal stops
 * and starts again.
 */
#include "core/notices/warning_canvas.h"

#include "core/localization/localization_manager.h"
#include "core/notices/popup.h"
#include "core/notices/warning_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace aisle {

void WarningCanvas::Start() {
  auto& warnings = *WarningSystem::Instance();
  warnings.onCheckoutWarningRaised.Add(this, [this] {
    ShowNotice(*m_CheckoutNotification, m_CheckoutWarning_Lifetime, m_MinTimeBetweenCheckoutWarnings,
               m_LastCheckoutWarningTime);
  });
  warnings.onNoProfitWarningRaised.Add(this, [this] {
    ShowNotice(*m_NoProfitNotification, m_NoProfitWarning_Lifetime, m_MinTimeBetweenNoProfitWarnings,
               m_LastNoProfitTime);
  });
  warnings.onInteractionWarningRaised.Add(this, &WarningCanvas::ShowInteractionWarning);
}

void WarningCanvas::ShowNotice(CanvasGroup& notice, float lifetime, float minInterval, double& lastTime) {
  const double now = Time::Now();
  // With the default times, a checkout notice shown at 100 seconds blocks the no-profit one until
  // 105 and itself until 110. A dropped notice changes no time, so it does not lengthen the wait.
  if (now - lastTime < minInterval || now - m_LastWarningTime < m_MinTimeBetweenWarnings) return;
  lastTime = m_LastWarningTime = now;
  Extensions::OpenAnimation(notice, m_CheckoutWarning_FadeIn, m_CheckoutWarning_FadeOut, lifetime,
                            [&notice] { notice.Object().SetActive(false); });
}

void WarningCanvas::ShowInteractionWarning(InteractionWarningType type, const std::vector<std::string>& args) {
  const std::string text = Extensions::LocalizedText(type, args);
  // A text counts as repeated only while its routine still runs, so after the fade-out the same
  // refusal may show at once.
  const bool repeated = m_InteractionWarning.Running() && text == m_InteractionWarningText->GetText();
  if (repeated && Time::Now() - m_LastInteractionWarningTime < m_MinTimeBetweenInteractionWarnings) return;
  m_LastInteractionWarningTime = Time::Now();
  m_InteractionWarningText->SetText(text);
  m_InteractionWarning.Stop();
  m_InteractionWarning = StartRoutine(PresentInteractionWarning());
}

// Not `OpenAnimation`: a held button repeats its refusal, and the first one's fade would cut the later ones short.
Routine WarningCanvas::PresentInteractionWarning() {
  SceneObject& notice = m_InteractionWarningNotification->Object();
  // A notice still on screen keeps its alpha, so a restart goes on from there instead of flashing
  // from 0.
  if (!notice.ActiveSelf()) m_InteractionWarningNotification->SetAlpha(0);
  notice.SetActive(true);
  co_await FadeInteractionWarning(1, m_InteractionWarning_FadeIn);
  co_await Seconds(m_InteractionWarning_Lifetime, Clock::Real);
  co_await FadeInteractionWarning(0, m_InteractionWarning_FadeOut);
  notice.SetActive(false);
}

Routine WarningCanvas::FadeInteractionWarning(float to, float seconds) {
  CanvasGroup& group = *m_InteractionWarningNotification;
  // MoveTowards stops exactly on its target, so this comparison ends the loop. A group already
  // there takes no frame at all.
  while (group.Alpha() != to) {
    co_await NextFrame();
    group.SetAlpha(seconds > 0 ? MoveTowards(group.Alpha(), to, Time::Delta(Clock::Real) / seconds) : to);
  }
}

}  // namespace aisle
