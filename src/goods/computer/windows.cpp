/*
 * Shows and hides windows and their pages by switching their objects on and off, and keeps the
 * desktop's date up to date.
 */
#include "goods/computer/windows.h"

#include <ctime>

#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

namespace aisle {

void BaseWindow::Open() { Object().SetActive(true); }

void BaseWindow::Close() { Object().SetActive(false); }

void TabManager::OpenTab(std::string_view tabName) {
  // A name that no page has hides them all, and the event is still raised with it.
  for (const auto& tab : m_Tabs) tab->Object().SetActive(tab->TabName == tabName);
  onTabOpened(tabName);
}

void SystemDate::Start() {
  // The repeating call first comes after a whole interval, so the date is shown once at once.
  ShowDate();
  CallEvery(
      m_UpdateInterval, m_UpdateInterval, [this] { ShowDate(); }, Clock::Real);
}

void SystemDate::ShowDate() {
  const std::time_t now = std::time(nullptr);
  char date[16];
  m_DateText->SetText({date, std::strftime(date, sizeof date, "%Y.%m.%d", std::localtime(&now))});
}

}  // namespace aisle
