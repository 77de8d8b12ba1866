/*
 * Keeps the shown name, the buttons and the reason in step with the typed text, the store's money
 * and the saved name. OnEnable listens to all three, and Refresh works everything out again from
 * the present state, so the events' own arguments are ignored. The renaming itself is done by the
 * operating system component.
 */
#include "goods/computer/store_name_window.h"

#include "core/ads/ad_requests.h"
#include "core/money/money_format.h"
#include "core/money/money_manager.h"
#include "core/save/save_bridge.h"
#include "core/save/save_keys.h"
#include "core/store/store_title.h"
#include "goods/computer/computer_operating_system.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace aisle {

std::string StoreNameWindow::ShownName() {
  return SaveBridge::Load<std::string>(save_keys::kStoreName, StoreTitle::kDefaultName);
}

void StoreNameWindow::OnEnable() {
  InputField& field = *m_OperatingSystem->nameInput;
  // The listeners last for this enabling only, so reopening the window does not pile up further
  // ones.
  field.onValueChanged.Add(this, [this](const std::string&) { Refresh(); }).While(ThisEnabling());
  StoreTitle::onRename().Add(this, [this](const std::string&) { Refresh(); }).While(ThisEnabling());
  if (auto* money = MoneyManager::Find()) {
    money->onMoneyTransition.Add(this, [this](float, MoneyManager::TransitionType) { Refresh(); })
        .While(ThisEnabling())
        .Until(money->onDisabled);
  }
  Refresh();
}

void StoreNameWindow::Refresh() {
  m_CurrentName->SetRich(false).SetText(ShownName());
  const bool named = !ComputerOperatingSystem::SignName(m_OperatingSystem->nameInput->GetText()).empty();
  const auto* money = MoneyManager::Find();
  const bool affordable = money && money->HasMoney(ComputerOperatingSystem::kRenamingCost);
  m_PayButton->SetInteractable(named && affordable);
  if (m_AdButton) m_AdButton->SetActive(named && App().Find<AdRequests>() != nullptr);
  if (!m_Reason) return;
  m_Reason->Object().SetActive(!named || !affordable);
  // A missing name is told before missing money, so the player reads about the fee only once a
  // usable name is typed.
  m_Reason->SetText(!named ? "Type the new name first."
                           : "Renaming costs " + Extensions::ToMoneyText(ComputerOperatingSystem::kRenamingCost) +
                                 ", more than the store has.");
}

void StoreNameWindow::RenameWithMoney() {
  m_OperatingSystem->ChangeStoreNameWithMoney();
  Renamed();
}

void StoreNameWindow::RenameWithAd() {
  AdRequests::Rewarded(*this, [this] {
    // The field is read when this callback runs, not when the ad is asked for, so the text it
    // holds by then is the one used.
    m_OperatingSystem->ChangeStoreNameWithAD();
    Renamed();
  });
}

void StoreNameWindow::Renamed() {
  // Neither way of renaming reports whether it worked, so the saved name is compared with the
  // cleaned text. Text that did not become the name stays in the field.
  if (ComputerOperatingSystem::SignName(m_OperatingSystem->nameInput->GetText()) == ShownName()) {
    m_OperatingSystem->nameInput->SetText({});
  }
  Refresh();
}

}  // namespace aisle
