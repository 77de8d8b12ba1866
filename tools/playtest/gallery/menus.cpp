/*
 * Takes the game from boot through the menu, loading, play, pause and settings, photographing each
 * stop, and registers that walk as a gallery chapter. Once the play scene is up, two helpers pose
 * a crowded HUD and the warning screens on the same driver, then hand the running game back. The
 * order matters, as most taps need the screen that an earlier step opened.
 */
#include "core/flow/game_keys.h"
#include "core/money/money_manager.h"
#include "core/notices/warning_screen.h"
#include "core/notices/warning_system.h"
#include "core/store/store_level_manager.h"
#include "core/tutorial/onboarding_manager.h"
#include "platform/rendering.h"
#include "player/hints/interaction_hints_manager.h"
#include "playtest/driver/driver.h"
#include "playtest/driver/registry.h"

namespace aisle::playtest {
namespace {

/// Posed, not played: everything that the HUD can show, at once, to see that nothing covers anything else.
void PhotographBusyHud(Driver& game) {
  auto& hints = game.Find<InteractionHintsManager>();
  hints.AddHint(InputActionID::THROW, "Throw", "_throw");
  hints.AddHint(InputActionID::DROP, "Drop", "_drop");
  hints.AddHint(InputActionID::CLOSE, "Close", "_close");
  hints.AddHint(InputActionID::TAKE, "Take", "_take");
  hints.AddHint(InputActionID::USE, "Place products", "_place");

  const SceneObject& eyes = Camera::Main()->Object();
  SceneObject& speaker = Scenes::Root().AddChild("Speaker", eyes.ToWorld({-1.5f, -2, 3.5f}));
  auto& warnings = game.Find<WarningSystem>();
  warnings.SpawnCustomerSpeech(CustomerSpeechType::CHANGE_PRICE_WHILE_SHOPPING, speaker);
  warnings.RaiseInteractionWarning(InteractionWarningType::FULL_DISPLAY);
  warnings.RaiseCheckoutWarning();
  game.Find<MoneyManager>().MoneyTransition(12.5f, MoneyManager::TransitionType::CHECKOUT_INCOME);
  game.Find<StoreLevelManager>().AddPoint(5);
  game.Wait(0.5f);
  game.Photograph("hud-busy");
  // Only the hints are taken back by hand; the warnings and the money notice get five seconds to
  // pass before the next screens are posed.
  hints.Clear();
  game.Wait(5);
}

/// Posed too: the tutorial and the register show them only at their moments.
void PhotographWarningScreens(Driver& game) {
  const auto& tutorial = game.Find<OnboardingManager>();
  const struct {
    WarningScreen* screen;
    const char* photo;
    const char* button;
  } screens[] = {{tutorial.m_WelcomeScreen, "welcome", "Let's get started"},
                 {tutorial.m_ExpensesScreen, "expenses", "Understood"},
                 {tutorial.m_OverChangeScreen, "over-change", "Got it"}};
  // Off for the whole loop, so that the tap on its button is what closes each screen.
  game.SetReflex("close notices", false);
  for (const auto& [screen, photo, button] : screens) {
    screen->SetShow(true);
    game.Wait(0.5f);
    game.Photograph(photo);
    game.TapText(button);
    // A screen that hides but leaves the time scale at anything other than 1 fails too, since the
    // game would still be held.
    game.Expect(!screen->Show() && Time::Scale() == 1, "the ", photo, " screen lets the game go on");
  }
  game.SetReflex("close notices", true);
}

void PhotographMenus(Driver& game) {
  game.Boot();
  game.Wait(3);
  game.Photograph("boot");
  game.WaitForScene(GameKeys::Scene_Menu);
  game.Photograph("menu-first-run");
  game.Wait(8);
  game.Photograph("menu-at-rest");
  game.TapText("New game");
  game.WaitForScene(GameKeys::EmptyScene);
  // Two steps, not a longer wait: nothing is tapped before the play scene arrives, so the loading
  // scene passes by itself.
  game.Step(2);
  game.Photograph("loading");
  game.WaitForScene(GameKeys::Scene_GamePlay);
  game.Wait(11);
  game.Photograph("hud");
  PhotographBusyHud(game);
  PhotographWarningScreens(game);

  game.TapKey(Key::Escape);
  game.TapText("Save");
  game.Photograph("pause");
  game.TapText("Settings");
  game.Photograph("settings");
  game.TapText("Done");
  game.TapText("Main menu");
  game.WaitForScene(GameKeys::Scene_Menu);
  game.Photograph("menu");
  // A store has been saved by now, so this tap brings up a question, where the first run's went on
  // to loading. "Keep my store" declines, which leaves the menu there for "Exit".
  game.TapText("New game");
  game.Photograph("menu-new-game");
  game.TapText("Keep my store");
  game.TapText("Exit");
  game.Photograph("menu-exit");
}

const Register<GalleryChapter> kMenus({.name = "menus", .play = PhotographMenus});

}  // namespace
}  // namespace aisle::playtest
