#include "management/finance/bankruptcy.h"

#include "core/flow/game_keys.h"
#include "core/money/money_manager.h"
#include "core/save/save_manager.h"
#include "platform/clock.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace aisle {

bool BankruptcyManager::CheckForBankruptcy() {
  if (MoneyManager::Instance()->Money() >= 0) return false;
  SaveManager::Instance()->Clear();
  return true;
}

void LeaveBankruptGame(const char* sceneName) {
  if (auto* save = SaveManager::Find()) save->Clear();
  // The report held the game's time still; the next scene runs it again.
  Time::SetScale(1);
  GameKeys::LoadEmptyScene(sceneName);
}

void BankruptcyCanvas::SetOpenBankruptcyMenu(bool open) {
  m_Open = open;
  if (!m_BankruptcyMenu) return;
  if (!open) {
    m_BankruptcyMenu->Object().SetActive(false);
    return;
  }
  m_BankruptcyMenu->SetAlpha(0);
  m_BankruptcyMenu->Object().SetActive(true);
  // In real time: the menu opens over the day's report, while the game's time stands still.
  Tween::Fade(*m_BankruptcyMenu, 1, 0.5f).On(Clock::Real);
}

void BankruptcyCanvas::StartNewGame() {
  if (!m_Open) return;
  LeaveBankruptGame(GameKeys::Scene_GamePlay);
  SetOpenBankruptcyMenu(false);
}

void BankruptcyCanvas::QuitToMenu() {
  if (!m_Open) return;
  LeaveBankruptGame(GameKeys::Scene_Menu);
  SetOpenBankruptcyMenu(false);
}

}  // namespace aisle
