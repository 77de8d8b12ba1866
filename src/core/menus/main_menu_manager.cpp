/*
 * Runs the main menu's buttons: starting or continuing a game, the panels, links, and cash for
 * watching an ad. Continue and TryNewGame both turn into NewGame when there is no save, and both
 * routes into the store pass through the loading scene. The music manager may be absent, in which
 * case sounds are skipped; the save manager is needed from Start on, for the balance.
 */
#include "core/menus/main_menu_manager.h"

#include "core/ads/ad_requests.h"
#include "core/flow/game_keys.h"
#include "core/menus/settings_menu_manager.h"
#include "core/save/save_bridge.h"
#include "core/save/save_keys.h"
#include "core/save/save_manager.h"
#include "core/sound/pro_musicmanager.h"
#include "platform/ui.h"

namespace aisle {
namespace {

constexpr float kFreeCash = 1000;

}  // namespace

void MainMenuManager::Start() {
  if (auto* music = ProMusicmanager::Instance()) music->PlayMenuMusic();
  ShowBalance();
  BoostText->SetText("600");
}

void MainMenuManager::Continue() {
  // Tested before the click sound, because NewGame plays its own and the player would otherwise
  // hear two.
  if (!SaveManager::Instance()->HasSave()) return NewGame();
  Clicksound();
  GameKeys::LoadEmptyScene(GameKeys::Scene_GamePlay);
}

void MainMenuManager::TryNewGame() {
  if (!SaveManager::Instance()->HasSave()) return NewGame();
  // With a save present nothing is erased yet: this only shows the warning, and the old game stays
  // until NewGame runs.
  m_NewgameWarnPanel->SetActive(true);
  if (const auto* music = ProMusicmanager::Instance()) PlayClip(music->warnclip);
}

void MainMenuManager::DisapproveNewGame() {
  Clicksound();
  m_NewgameWarnPanel->SetActive(false);
}

void MainMenuManager::NewGame() {
  Clicksound();
  // The order matters: the deletion comes before Save and before the kHasSave flag, so that
  // neither is wiped again. The flag is what goes in last.
  SaveBridge::AsOneWrite([] {
    SaveManager& save = *SaveManager::Instance();
    save.Clear();
    SaveBridge::DeleteAllData();
    save.Save();
    SaveBridge::Save(save_keys::kHasSave, true);
  });
  GameKeys::LoadEmptyScene(GameKeys::Scene_GamePlay);
  if (auto* decor = Scenes::FindFirst<IDefaultDecor>()) decor->SetDefaultTextures();
}

void MainMenuManager::Settings() {
  Clicksound();
  SettingsMenuManager::Instance()->SetEnable(true);
}

void MainMenuManager::SettingsNoPress() {
  Clicksound();
  SettingsMenuManager::Instance()->SetEnable(false);
}

void MainMenuManager::ExitPress() {
  Clicksound();
  m_ExitPanel->SetActive(true);
}

void MainMenuManager::ExitNoPress() {
  Clicksound();
  m_ExitPanel->SetActive(false);
}

void MainMenuManager::Quit() { App().Quit(); }

void MainMenuManager::CustomLink(const std::string& url) {
  Clicksound();
  App().OpenLink(url);
}

void MainMenuManager::FreeCash() {
  Clicksound();
  // The cash is added only when the request calls back. It is saved at once and the label redrawn,
  // so a balance of 250.5 becomes 1250.5 both in the progression and on screen.
  AdRequests::Rewarded(*this, [this] {
    SaveManager& save = *SaveManager::Instance();
    save.Progression->Money += kFreeCash;
    save.Save();
    ShowBalance();
  });
}

void MainMenuManager::PlayClip(const AudioClipPtr& clip) {
  if (auto* music = ProMusicmanager::Instance()) music->PlayClip(clip);
}

void MainMenuManager::Clicksound() {
  if (const auto* music = ProMusicmanager::Instance()) PlayClip(music->btnpressclip);
}

void MainMenuManager::ShowBalance() {
  // Rounds for display only, with ties going to the even digit: 12.125 shows as 12.12 while the
  // stored amount keeps its value.
  MoneyText->SetText(Concat(RoundHalfEven(SaveManager::Instance()->Progression->Money, 2)));
}

}  // namespace aisle
