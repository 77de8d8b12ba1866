#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "core/menus/main_menu_manager.h"
#include "core/money/money_manager.h"
#include "core/save/records.h"
#include "core/save/save_manager.h"
#include "playtest/driver/audit.h"
#include "playtest/driver/registry.h"
#include "services/extras/app_extras.h"

namespace aisle::playtest {
namespace {

/// What the rewarded advertisements pay straight into the balance, without a booking: the main menu's free cash, and
/// the store's reward button.
constexpr double kFreeCash = 1000;
constexpr double kRewardButton = RewardedAdButton::kReward;
/// Single-precision sums of a day's bookings stay well inside a cent.
constexpr double kTolerance = 0.01;

/// The balance is the starting money plus every booking and reward since, and a game that is continued finds the
/// balance of its last save.
class MoneyAudit : public Audit {
 public:
  float Interval() const override { return 0; }

  void OnSceneLoaded() override {
    m_InMainMenu = Scenes::FindFirst<MainMenuManager>() != nullptr;
    if (auto* money = MoneyManager::Find(); money && money != m_Bank.Get()) {
      m_Bank = money;
      money->onMoneyTransition.Add(this, [this](float amount, MoneyManager::TransitionType) {
        if (m_Expected) *m_Expected += amount;
      });
    }
    auto* saves = SaveManager::Find();
    if (!saves || saves == m_Saves.Get()) return;
    m_Saves = saves;
    saves->onAfterSave.Add(this, [this] {
      if (const auto balance = Balance()) m_AtLastSave = *balance;
      m_FileAtLastSave = SaveFile();
    });
    Rebase();
  }

  void Check() override {
    const auto balance = Balance();
    if (!balance || !m_Expected) return;
    const double gap = *balance - *m_Expected;
    // A new game, after a bankruptcy for one, starts again from the starting money, before its day is reset.
    if (std::abs(gap) >= kTolerance && std::abs(*balance - ProgressionContainer{}.Money) < kTolerance) {
      m_Expected = *balance;
      return;
    }
    if (const double reward = m_InMainMenu ? kFreeCash : kRewardButton; std::abs(gap - reward) < kTolerance) {
      *m_Expected += reward;
      return;
    }
    Require(std::abs(gap) < kTolerance, "the balance is ", *balance, ", and its bookings and rewards come to ",
            *m_Expected);
  }

 private:
  static std::optional<double> Balance() {
    const auto* saves = SaveManager::Find();
    if (!saves || !saves->Progression) return std::nullopt;
    return saves->Progression->Money;
  }

  /// A scene with its own save records has woken: they hold a new game, the last save, or the game as it was.
  void Rebase() {
    const auto balance = Balance();
    if (!balance) return;
    const bool fresh = IsFreshGame(*balance);
    const bool asItWas = m_Expected && std::abs(*balance - *m_Expected) < kTolerance;
    const bool asSaved = m_AtLastSave && std::abs(*balance - *m_AtLastSave) < kTolerance;
    // A story may set a game up by writing its save file itself; then the file, not the game, has the last word.
    const bool preparedByTheStory = m_FileAtLastSave && SaveFile() != *m_FileAtLastSave;
    Require(!m_Expected || fresh || asItWas || asSaved || preparedByTheStory, "the game came back with a balance of ", *balance,
            ", which is neither the starting money, ", *m_Expected, " as it was, nor ", m_AtLastSave.value_or(0),
            " as last saved");
    m_Expected = *balance;
  }

  static bool IsFreshGame(double balance) {
    return std::abs(balance - ProgressionContainer{}.Money) < kTolerance && SaveManager::Find()->Progression->CurrentDay == 1;
  }

  static std::string SaveFile() {
    std::ifstream file(App().DataFolder() / "save.json", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
  }

  Ref<MoneyManager> m_Bank;
  Ref<SaveManager> m_Saves;
  std::optional<double> m_Expected;
  std::optional<double> m_AtLastSave;
  std::optional<std::string> m_FileAtLastSave;
  bool m_InMainMenu = false;
};

const Register<AuditKind> kAudit({.name = "money", .make = MakeAudit<MoneyAudit>});

}  // namespace
}  // namespace aisle::playtest
