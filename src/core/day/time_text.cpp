/*
 * Draws the HUD's time once at the start and again on each OnTimeChanged.
 */
#include "core/day/time_text.h"

#include "core/day/day_cycle_manager.h"
#include "core/text/rich_text.h"
#include "platform/ui/text.h"

namespace aisle {
namespace {

// The suffix follows the label's own font size: at 50 it is 20.
constexpr float kSuffixSizeRatio = 0.4f;

// 7 gives "07" and 12 gives "12"; only 0 to 99 come out as two characters.
std::string TwoDigits(int number) { return Concat(number / 10, number % 10); }

}  // namespace

void TimeText::Start() {
  m_DayCycle = DayCycleManager::Instance();
  m_DayCycle->OnTimeChanged.Add(this, &TimeText::UpdateText).Until(m_DayCycle->OnDisabled);
  UpdateText();
}

void TimeText::UpdateText() {
  const auto& clock = *m_DayCycle;
  m_TimeText->SetText(Concat(TwoDigits(clock.CurrentHour()), ':', TwoDigits(clock.CurrentMinute()),
                             SizeTag(m_TimeText->FontSize() * kSuffixSizeRatio), clock.AM() ? "AM" : "PM"));
}

}  // namespace aisle
