/*
 * Builds the main menu: the button panel, the purse, the links, the two questions and the
 * settings, all bound to one MainMenuManager. Whether a saved game exists is read once and decides
 * which buttons the panel has and whether the purse shows. The panels that open and close are
 * stored in the manager, and the settings come last, because their buttons are bound here once
 * they exist.
 */
#include "content/screens/menus/menu_tuning.h"
#include "content/screens/menus/menus.h"
#include "core/menus/main_menu_manager.h"
#include "core/menus/settings_menu_manager.h"
#include "core/save/save_bridge.h"
#include "core/save/save_keys.h"

namespace aisle {
namespace {

using namespace theme;
using Action = void (MainMenuManager::*)();

constexpr float kPanelWidth = 60 * kGap;

// One yes-or-no dialog as data. The answers are methods of the manager, so a new question needs no
// builder of its own.
struct Question {
  const char* title;
  const char* icon;
  const char* text;
  const char* noCaption;
  Action no;
  const char* yesCaption;
  Action yes;
};

// The yes button repeats the dialog's icon and wears the danger style, so the answer that loses or
// leaves something belongs in `yes` and the harmless one in `no`. The dialog starts hidden, and
// its screen is returned for the manager to open.
SceneObject& BuildQuestion(SceneObject& parent, MainMenuManager& menu, const Question& question) {
  const auto screen = ui::Screen(parent, question.title, Depth::Dialogs).Hidden();
  const auto card = screen.Dialog(question.title, question.icon).card;
  card.Paragraph(kBody, question.text);
  const auto answers = card.Row(kPad);
  answers.Button(question.noCaption, "arrow_back", kSecondary).Grow().OnClick(menu, question.no);
  answers.Button(question.yesCaption, question.icon, kDanger).Grow().OnClick(menu, question.yes);
  return screen.Object();
}

SceneObject& BuildPanel(const ui::Node& screen, MainMenuManager& menu, bool hasSave) {
  const auto panel = screen.Swatch(kBrand.WithAlpha(0.96f), 4 * kGap).Named("Menu").Width(kPanelWidth);
  panel->SetGradient(kBrandDark.WithAlpha(0.96f)).SetShadow(kFloatingShadow);
  panel.AsColumn(kPad).Padding(5 * kGap).Dock(anchor::kLeft, 2 * kScreenMargin);
  BuildLogo(panel, 9.5f * kGap).Centred();
  panel.Label(kStrong.In(kBrandTint), "Run your own supermarket").Centred();
  panel.Group().Height(kGap);

  // Without a save there is nothing to continue, so the button isn't built at all.
  if (hasSave) {
    panel.Button("Continue", "play_arrow", kCallToAction).Height(kHudButtonSize).OnClick(menu, &MainMenuManager::Continue);
  }
  // The panel has one prominent button. With a save that is Continue, and New game is smaller and
  // secondary; without one, New game takes over the larger size and the call-to-action style.
  const auto fresh = panel.Button("New game", "storefront", hasSave ? kSecondary : kCallToAction);
  fresh.Height(hasSave ? kButtonHeight : kHudButtonSize).OnClick(menu, &MainMenuManager::TryNewGame);
  panel.Button("Settings", "settings", kSecondary).OnClick(menu, &MainMenuManager::Settings);
  panel.Button("Exit", "power_settings_new", kOnGlass).OnClick(menu, &MainMenuManager::ExitPress);
  return panel.Object();
}

/// The links stand in the corner under the panel, each on a glass plate with the pictogram of a page that opens outside
/// the game, so that they read as links and not as the panel's own captions.
void BuildLinks(const ui::Node& screen, MainMenuManager& menu) {
  const auto& links = Tuning<MenuTuning>().links;
  if (links.empty()) return;
  const auto row = screen.Row(kGap).Named("Links").Dock(anchor::kBottomLeft, 2 * kScreenMargin);
  for (const MenuTuning::Link& link : links) {
    // The handler refers to the link inside the tuning's own list, so that list must stay in place
    // for as long as the button can be pressed.
    const auto button = row.Button(link.caption, "open_in_new", kOnGlass).Height(kTouchSize);
    ui::CaptionOf(*button.OnClick(menu, [&menu, &link] { menu.CustomLink(link.address); }))->SetFontSize(kCaption.size);
  }
}

/// A new game would erase the reward, so the purse shows only beside a saved game.
void BuildPurse(const ui::Node& screen, MainMenuManager& menu, bool hasSave) {
  const auto purse = screen.Row().Named("Purse").Dock(anchor::kTopRight);
  // The purse is built even without a save and only switched off, so MoneyText and BoostText below
  // are bound in both cases.
  purse.Object().SetActive(hasSave);
  const auto balance = purse.Plate().Height(kButtonHeight);
  balance.Icon("attach_money", 4 * kGap, kGoodOnGlass);
  menu.MoneyText = balance.Label(kHeading.In(kWhite));
  const auto free = purse.Button("Free cash", "ondemand_video").OnClick(menu, &MainMenuManager::FreeCash);
  menu.BoostText = free.Chip({}, kWhite, kAccent);
}

}  // namespace

MainMenuManager& BuildMainMenu(SceneObject& parent) {
  const auto screen = ui::Screen(parent, "Main menu", Depth::Hud);
  auto& menu = screen.Add<MainMenuManager>();
  const bool hasSave = SaveBridge::KeyExists(save_keys::kHasSave);
  menu.m_MainMenuPanel = BuildPanel(screen, menu, hasSave);
  BuildPurse(screen, menu, hasSave);
  BuildLinks(screen, menu);

  menu.m_NewgameWarnPanel =
      BuildQuestion(parent, menu,
                    {"Start a new game?", "restart_alt", "Your store, its stock and your money will be erased for good.",
                     "Keep my store", &MainMenuManager::DisapproveNewGame, "Start over", &MainMenuManager::NewGame});
  menu.m_ExitPanel = BuildQuestion(parent, menu,
                                   {"Leave the game?", "power_settings_new", "Your saved store will be waiting for you.",
                                    "Stay", &MainMenuManager::ExitNoPress, "Quit", &MainMenuManager::Quit});

  const SettingsParts settings = BuildSettingsMenu(parent);
  menu.m_SettingPanel = settings.manager->m_Menu;
  // The settings panel is hidden at this point, so the search must include inactive objects or it
  // would find no buttons. The close button is told apart by its address and leads back to the
  // menu; the other buttons get the click sound on top of what they already do.
  for (const auto& button : menu.m_SettingPanel->ComponentsBelow<Button>(Include::Inactive)) {
    button->onClick.Add(&menu, button == &*settings.close ? &MainMenuManager::SettingsNoPress : &MainMenuManager::Clicksound);
  }
  return menu;
}

}  // namespace aisle
