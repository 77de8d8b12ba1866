/*
 * Plays the boot, the main menu and the pause menu in the real scenes, letting time pass with Run
 * and then reading the state of managers and widgets. Enter brings up a scene, while Launch starts
 * the game again, which shows what reached the save rather than what was still in memory. The
 * pause menu tests reach the store through EnterStoreAfterTutorial and then press Cancel, whose
 * effect depends on what is open at that moment, so the order of the presses matters.
 */
#include "app/game.h"
#include "content/art/store_plan.h"
#include "content/art/street/street_furniture.h"
#include "content/screens/kit/widget.h"
#include "content/screens/menus/menu_tuning.h"
#include "platform/rendering.h"
#include "support/shipped_game.h"
#include "core/ads/ad_requests.h"
#include "core/day/day_cycle_manager.h"
#include "core/flow/game_keys.h"
#include "core/flow/loaders.h"
#include "core/flow/provideoplayer.h"
#include "core/menus/escape_menu_manager.h"
#include "core/menus/main_menu_manager.h"
#include "core/menus/settings_menu_manager.h"
#include "core/save/save_bridge.h"
#include "core/save/save_keys.h"
#include "core/save/save_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "platform/ui.h"
#include "player/controller/player_controller.h"
#include "player/interaction/player_interaction.h"
#include "support/test_app.h"

namespace aisle {
namespace {

// Counts the interstitials and holds back the reward callback, so that a test itself decides when
// the reward is earned. Calling earn before ShowRewarded has run would throw, as it is empty until
// then.
struct FakeAds : AdRequests {
  void ShowInterstitial() override { ++interstitials; }
  void ShowRewarded(std::function<void()> onEarned) override { earn = std::move(onEarned); }

  int interstitials = 0;
  std::function<void()> earn;
};

struct SomeMode : Interaction {
  SomeMode() : Interaction(InteractactableType::COMPUTER) {}
  IInteractable* Interactable() const override { return nullptr; }
  void SetInteractable(IInteractable* /*interactable*/) override {}
};

/// The shipped scenes, on a data folder of their own.
struct MenusTest : ShippedGame {
  // Marks the onboarding as finished while the menu scene is up and saves that before the store
  // scene loads.
  static void EnterStoreAfterTutorial() {
    Enter(GameKeys::Scene_Menu);
    The<SaveManager>().Onboarding->Step = OnboardingManager::StepCount;
    The<SaveManager>().Save();
    Enter(GameKeys::Scene_GamePlay);
  }
  static void Cancel() { The<PlayerInteraction>().OnCancel(CallbackContext::Started); }
};

TEST_F(MenusTest, BootFillsItsBarForFiveToSevenSeconds) {
  game->Boot();
  Run(4.9f);
  // A bar filling evenly over the longest wait of seven seconds would stand at 4.9 / 7 = 0.7 here.
  // The next run brings the time to 4.9 + 2.3 = 7.2 seconds, past that wait.
  EXPECT_GT(The<Preloader>().foreground->FillAmount(), 0.65f);
  Run(2.3f);
  EXPECT_EQ(Scenes::CurrentName(), GameKeys::Scene_Menu);
}

TEST_F(MenusTest, TheIntroHidesItselfAtItsEnd) {
  game->Boot();
  Run(0.1f);
  auto& intro = *Provideoplayer::Instance();
  The<Preloader>().StartRoutine(The<Preloader>().PlayIntroAfter(0.2f));
  Run(0.5f);
  EXPECT_TRUE(intro.isvideoplaying && intro.videoCanvas->Enabled());
  Run(2);
  EXPECT_FALSE(intro.isvideoplaying || intro.videoCanvas->Enabled());
}

TEST_F(MenusTest, ANewGameKeepsOnlyTheSettingsAndAsksForOneAd) {
  auto& ads = static_cast<FakeAds&>(App().Provide<AdRequests>(std::make_unique<FakeAds>()));
  Enter(GameKeys::Scene_Menu);
  The<SettingsMenuManager>().SetQuality(2);
  The<SettingsMenuManager>().SetVolumes();
  // An amount other than the 500 of a new game, so that money carried over would show in MoneyText
  // below.
  The<SaveManager>().Progression->Money = 7;
  SaveBridge::Save(save_keys::kStoreName, std::string("Old"));
  The<MainMenuManager>().Continue();
  Run(1);
  EXPECT_EQ(Scenes::CurrentName(), GameKeys::Scene_GamePlay);
  EXPECT_EQ(ads.interstitials, 1);

  Launch();
  Enter(GameKeys::Scene_Menu);
  EXPECT_EQ(The<MainMenuManager>().MoneyText->GetText(), "500");
  EXPECT_EQ(App().QualityLevel(), 2);
  EXPECT_EQ(Audio::MasterVolume(), 0);
  EXPECT_FALSE(SaveBridge::KeyExists(save_keys::kStoreName));
  The<MainMenuManager>().TryNewGame();
  EXPECT_TRUE(The<MainMenuManager>().m_NewgameWarnPanel->IsActive());
}

TEST_F(MenusTest, FreeCashIsSavedWhenItIsEarned) {
  auto& ads = static_cast<FakeAds&>(App().Provide<AdRequests>(std::make_unique<FakeAds>()));
  Enter(GameKeys::Scene_Menu);
  The<MainMenuManager>().FreeCash();
  EXPECT_EQ(The<SaveManager>().Progression->Money, 500);
  // The test itself saves nothing between this call and Launch, so the 500 + 1000 = 1500 read
  // afterwards must have been written because of the callback.
  ads.earn();
  Launch();
  Enter(GameKeys::Scene_Menu);
  EXPECT_EQ(The<SaveManager>().Progression->Money, 1500);
}

TEST_F(MenusTest, CancelClosesTheSettingsBeforeThePauseMenu) {
  EnterStoreAfterTutorial();
  auto& pause = The<EscapeMenuManager>();
  Cancel();
  pause.Settings();
  Cancel();
  // The first press opened the pause menu and the second closed the settings alone; the third,
  // below, closes the menu and lets time run.
  EXPECT_TRUE(pause.m_Menu->IsActive() && !pause.m_SettingsMenu->Enable());
  EXPECT_EQ(Time::Scale(), 0);
  Cancel();
  EXPECT_TRUE(The<PlayerController>().Enabled());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MenusTest, CancelInAModeLeavesThePauseMenuShutAndASecondOpeningChangesNothing) {
  EnterStoreAfterTutorial();
  auto& pause = The<EscapeMenuManager>();
  auto& player = The<PlayerInteraction>();
  auto& mode = player.Object().Add<SomeMode>();
  player.SetCurrentInteraction(InteractactableType::COMPUTER);
  Cancel();
  EXPECT_FALSE(pause.Paused());
  EXPECT_EQ(Time::Scale(), 1);

  player.InteractionEnd(&mode);
  pause.SetOpenEscapeMenu(true);
  // If a second opening stored the already stopped time as the one to go back to, the single
  // Cancel below would leave the scale at 0.
  pause.SetOpenEscapeMenu(true);
  Cancel();
  EXPECT_FALSE(pause.Paused() || player.Pause());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MenusTest, ClosingThePauseMenuBetweenDaysLetsNothingGo) {
  EnterStoreAfterTutorial();
  The<DayCycleManager>().FinishTheDay();
  Cancel();
  // Were the menu not open here, the next Cancel would open it, and the checks below could hold
  // without anything having been closed.
  ASSERT_TRUE(The<EscapeMenuManager>().Paused());
  Cancel();
  EXPECT_FALSE(The<PlayerController>().Enabled());
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(MenusTest, TheMenuWaitsStillAtItsOwnFrameRateAndGivesTheGamesBack) {
  const int gameRate = App().TargetFrameRate();
  // With equal rates the checks below would pass even if the menu never switched the rate.
  ASSERT_NE(Tuning<MenuTuning>().menuFrameRate, gameRate);
  Enter(GameKeys::Scene_Menu);
  EXPECT_EQ(App().TargetFrameRate(), Tuning<MenuTuning>().menuFrameRate);

  // The camera glides in and comes to rest, so that the picture stops changing; later it drifts on.
  SceneObject* view = Scenes::Root().Find("View");
  ASSERT_TRUE(view && view->Get<Camera>());
  const Vec3 start = view->Position();
  Run(8);
  const Vec3 resting = view->Position();
  EXPECT_GT(glm::distance(start, resting), 0.5f);
  Run(10);
  // Compared exactly, without a tolerance: ten seconds on, the camera must not have crept at all.
  EXPECT_EQ(view->Position(), resting);
  Run(20);
  EXPECT_GT(glm::distance(view->Position(), resting), 0.1f);

  Enter(GameKeys::Scene_GamePlay);
  EXPECT_EQ(App().TargetFrameRate(), gameRate);
}

/// The link's plate, clear of the panel and on the screen, opens its page when it is clicked.
void ExpectTheLinkToStandApartAndOpen(const Rect& panel, const Vec2i size) {
  const auto& link = Tuning<MenuTuning>().links.at(0);
  Button* plate = nullptr;
  for (Button* button : Scenes::Root().ComponentsBelow<Button>()) {
    const Text* caption = ui::CaptionOf(*button);
    if (caption && caption->GetText() == link.caption) plate = button;
  }
  // A fatal failure leaves this function alone; the caller still goes on to its lamp checks.
  ASSERT_TRUE(plate) << size.x << "x" << size.y;
  const Rect shown = plate->Object().Get<UiRect>()->ScreenRect();
  EXPECT_FALSE(shown.Overlaps(panel)) << size.x << "x" << size.y;
  EXPECT_TRUE(Rect({}, Vec2(size)).Contains(shown.min) && Rect({}, Vec2(size)).Contains(shown.max));
  std::vector<std::string> opened;
  App().onOpenLink.Add(plate, [&opened](const std::string& url) { opened.push_back(url); });
  plate->onClick();  // Not by touch: an advertisement may lie over the menu by then.
  EXPECT_EQ(opened, std::vector<std::string>{link.address}) << size.x << "x" << size.y;
  // The listener refers to the local list of opened pages, so it has to go before the function
  // returns.
  App().onOpenLink.Remove(plate);
}

TEST_F(MenusTest, NoStreetLampNorLinkStandsBehindTheMenusPanelOnAnyScreen) {
  const Vec2i screens[] = {{1024, 768}, {1280, 720}, {2400, 1080}};
  for (const Vec2i size : screens) {
    screen = size;
    Launch();
    Enter(GameKeys::Scene_Menu);
    const Camera& view = *Scenes::Root().Find("View")->Get<Camera>();
    const Rect panel = The<MainMenuManager>().m_MainMenuPanel->Get<UiRect>()->ScreenRect();
    ExpectTheLinkToStandApartAndOpen(panel, size);
    // The panel is widened by a tenth on either side: one 400 wide is kept clear for 40 more to
    // its left and right.
    const float margin = panel.Size().x / 10;
    // The glide in, the first rest and the drift along the shop front and back.
    std::string behind;
    for (float seconds = 0; seconds < 60 && behind.empty(); seconds += 1, Run(1)) {
      for (const plan::Spot& lamp : plan::kLamps) {
        // Samples the post from its foot up to the lantern's height; steps of 0.25 are exact in
        // floating point, so no rounding adds up on the way.
        for (float height = 0; height <= art::kLanternOffset.y; height += 0.25f) {
          const Vec3 seen = view.WorldToScreen(lamp.position + Vec3(0, height, 0));
          // A point behind the camera can still project to a place on the screen, hence the test
          // of its depth.
          const bool inView = seen.z > 0 && seen.x >= 0 && seen.x <= size.x && seen.y >= 0 && seen.y <= size.y;
          if (inView && seen.x > panel.min.x - margin && seen.x < panel.max.x + margin && behind.empty()) {
            behind = Concat("the lamp at x ", lamp.position.x, ", ", seconds, " s in");
          }
        }
      }
    }
    EXPECT_EQ(behind, "") << size.x << "x" << size.y;
  }
}

TEST_F(MenusTest, AFailedSaveIsSaidInPlaceOfTheNotice) {
  EnterStoreAfterTutorial();
  auto& pause = The<EscapeMenuManager>();
  Cancel();
  // A file where the folder should be stops every write, whoever runs the test.
  std::filesystem::remove_all(App().DataFolder());
  std::fclose(std::fopen(App().DataFolder().c_str(), "w"));
  // Gives the game something that its last save does not hold.
  The<SaveManager>().Progression->Money += 1;
  pause.Save();
  EXPECT_TRUE(pause.m_SaveFailedText->IsActive() && !pause.m_SavingText->IsActive());
  Run(1.6f);
  EXPECT_FALSE(pause.m_SaveFailedText->IsActive());

  pause.MainMenu();  // Leaving would throw the unsaved game away.
  EXPECT_TRUE(pause.m_SaveFailedText->IsActive());
  // Leaves time for a delayed change of scene to show itself.
  Run(2);
  EXPECT_EQ(Scenes::CurrentName(), GameKeys::Scene_GamePlay);
  EXPECT_TRUE(pause.Paused());
}

}  // namespace
}  // namespace aisle
