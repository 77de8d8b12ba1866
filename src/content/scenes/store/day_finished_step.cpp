#include "content/scenes/store/store_parts.h"
#include "content/screens/kit/widget.h"
#include "core/day/day_cycle_manager.h"

namespace aisle {

/// The card between two days.
void BuildStoreDayFinished(SceneObject& root, StoreParts& parts) {
  DayCycleManager& clock = *parts.managers.clock;
  const auto screen = ui::Screen(root, "Day finished", theme::Depth::Panels);
  const auto dialog = screen.Dialog("Day finished", "nights_stay");
  dialog.card.Paragraph(theme::kBody, "The shutters are down and the till is counted. See you in the morning!");
  dialog.card.Button("Next day", "wb_sunny", theme::kCallToAction).OnClick(clock, &DayCycleManager::StartNextDay);

  SceneObject& card = dialog.root.Hidden().Object();
  clock.OnDayFinished.Add(&card, [&card] { card.SetActive(true); });
  clock.OnStartedNewDay.Add(&card, [&card] { card.SetActive(false); });
}

}  // namespace aisle
