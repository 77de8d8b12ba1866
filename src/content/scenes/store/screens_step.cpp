/*
 * Builds the HUD, warning screens and pause menu, and wires them into the day prompt, warnings and
 * tutorial, which must already exist.
 */
#include "content/scenes/store/store_parts.h"
#include "content/screens/hud/notices.h"
#include "content/screens/menus/menus.h"
#include "core/day/next_day_interaction.h"
#include "core/notices/warning_system.h"
#include "core/tutorial/onboarding_manager.h"

namespace aisle {

void BuildStoreScreens(SceneObject& root, StoreParts& parts) {
  // Comes first, since the day prompt takes its indicator from the HUD.
  parts.hud = BuildHud(root);
  parts.managers.dayPrompt->m_FinishTheDayIndicator = parts.hud.finishDay;
  parts.warnings->m_CustomerSpeech = SpeechBubbleTemplate();
  const WarningScreens screens = BuildWarningScreens(root);
  parts.managers.tutorial->m_WelcomeScreen = screens.welcome;
  parts.managers.tutorial->m_OverChangeScreen = screens.overChange;
  BuildPauseMenu(root);
}

}  // namespace aisle
