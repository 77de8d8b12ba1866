#include "content/scenes/store/store_parts.h"
#include "content/screens/hud/notices.h"
#include "content/screens/menus/menus.h"
#include "core/day/next_day_interaction.h"
#include "core/notices/warning_system.h"

namespace aisle {

void BuildStoreScreens(SceneObject& root, StoreParts& parts) {
  parts.hud = BuildHud(root);
  parts.managers.dayPrompt->m_FinishTheDayIndicator = parts.hud.finishDay;
  parts.warnings->m_CustomerSpeech = SpeechBubbleTemplate();
  BuildPauseMenu(root);
}

}  // namespace aisle
