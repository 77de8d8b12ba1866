// `playtest monkey MINUTES`: a player who does the store's chores, but also taps anywhere, cancels, switches away,
// saves, goes to the menu and back and restarts the game, for that many minutes of game time. Every audit runs
// throughout; a chore that the monkey's own bungling makes impossible is given up, and only the game's faults fail.

#include <nlohmann/json.hpp>

#include "core/day/day_cycle_manager.h"
#include "core/money/money_format.h"
#include "core/store/store_sign.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/card/pos_terminal.h"
#include "customers/checkout/cash/money.h"
#include "platform/ui/button.h"
#include "customers/checkout/checkout.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_interaction.h"
#include "goods/computer/computer.h"
#include "goods/displays/display.h"
#include "goods/displays/display_slot.h"
#include "platform/pool.h"
#include "player/interaction/player_interaction.h"
#include "playtest/checkout/counter_hands.h"
#include "playtest/driver/playtest.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

constexpr const char* kMenuScene = "Main Menu";
constexpr const char* kStoreScene = "Main Scene";
constexpr int kMostRecoverySteps = 40;

// Tells the two kinds of failure apart by the start of the message alone, so rewording those
// messages where they are raised would turn a game fault into a chore that is merely given up.
bool IsGameFault(const Failure& failure) {
  return failure.message.starts_with("audit ") || failure.message.starts_with("unexpected error line");
}

// The scene's name is not enough: the player must exist too, as callers go on to use the controls.
bool InStore() { return Scenes::CurrentName() == kStoreScene && PlayerInteraction::Find() != nullptr; }

// Finds the mode even while it is switched off, so a result does not mean that a box is carried;
// callers ask Enabled() for that.
BoxInteraction* BoxMode() { return Scenes::FindFirst<BoxInteraction>(Include::Inactive); }

// Alternates one random action with a recovery until the time is up. The choices made here draw on
// the driver's dice, so adding or dropping a roll changes everything that follows in a run with
// the same seed.
class Monkey {
 public:
  // Takes minutes but keeps seconds, the unit of Elapsed(): 2 minutes end at 120.
  Monkey(Driver& play, double minutes) : m_Play(play), m_Me(play), m_End(minutes * 60) {}

  void Play() {
    m_Play.AllowErrors("Only http and https links can be opened");  // Never: a tap can only open the game's own links.
    m_Me.StartNewGame();
    m_Me.WaitUntilFree();
    m_Me.SetStoreOpen(true);
    // The time is looked at only between actions, so the last action and its recovery may run past
    // the end.
    while (m_Play.Elapsed() < m_End) {
      Attempt(PickAction());
      // Brings the player back to walking freely in the store, from where most chores start;
      // without it, one stray tap into a menu would make the following chores return at once.
      Recover();
      if (++m_Actions % 200 == 0) {
        m_Play.Say("monkey: ", m_Actions, " actions, ", static_cast<int>(m_Play.Elapsed() / 60), " of ",
                   static_cast<int>(m_End / 60), " minutes");
      }
    }
  }

  // Also called after a failed play, so it must work at any point of the run. "done" appears only
  // once something has been counted.
  nlohmann::ordered_json Summary() const {
    nlohmann::ordered_json summary = {{"actions", m_Actions}, {"given_up", m_GivenUp}};
    for (const auto& [name, count] : m_Counts) summary["done"][name] = count;
    return summary;
  }

 private:
  struct Action {
    const char* name;
    int weight;
    void (Monkey::*act)();
  };

  // Picks by weight: the roll is reduced by each weight in turn, and the action that takes it
  // below zero wins. A roll of 30 becomes 6 after "taps" (24) and -2 after "swipe" (8), so it
  // swipes. A new row needs no other change, as the total is summed from the table.
  const Action& PickAction() {
    static const Action kActions[] = {
        {"taps", 24, &Monkey::Taps},          {"swipe", 8, &Monkey::Swipe},
        {"walk", 12, &Monkey::Walk},          {"cancel", 8, &Monkey::Cancel},
        {"focus", 5, &Monkey::Focus},         {"save", 5, &Monkey::Save},
        {"menu and back", 3, &Monkey::Menu},  {"restart", 2, &Monkey::Restart},
        {"counter", 6, &Monkey::Counter},     {"computer", 6, &Monkey::UseComputer},
        {"stock", 6, &Monkey::Stock},         {"sign", 2, &Monkey::Sign},
        {"wait", 6, &Monkey::Linger},         {"finish day", 3, &Monkey::FinishDay},
    };
    int total = 0;
    for (const Action& action : kActions) total += action.weight;
    int roll = m_Play.Dice().Range(0, total);
    for (const Action& action : kActions) {
      if ((roll -= action.weight) < 0) return action;
    }
    // Reached only if the roll is not below the total.
    return kActions[0];
  }

  /// The game's faults end the monkey; its own dead ends only end the chore.
  void Attempt(const Action& action) {
    // Counted before it runs, so chores that are given up, or that return at once, are in "done"
    // as well.
    ++m_Counts[action.name];
    try {
      (this->*action.act)();
    } catch (const Failure& failure) {
      if (IsGameFault(failure)) throw;
      ++m_GivenUp;
      m_Play.Note("gave up ", action.name, ": ", failure.message);
    }
  }

  float Roll(float min, float max) { return m_Play.Dice().Range(min, max); }
  Vec2 AnyPoint() { return ScreenPoint(Roll(0.01f, 0.99f), Roll(0.01f, 0.99f)); }
  // Asks the shopper only when in the store, thanks to the short circuit.
  bool Free() const { return InStore() && m_Me.IsFree(); }

  // What a bored thumb does.

  void Taps() {
    for (int i = m_Play.Dice().Range(1, 5); i > 0; --i) {
      m_Play.TapAt(AnyPoint());
      m_Play.Wait(Roll(0.05f, 0.8f));
    }
  }
  void Swipe() { m_Play.Drag(AnyPoint(), AnyPoint(), Roll(0.1f, 0.6f)); }
  void Walk() {
    if (!InStore()) return;
    const float angle = Roll(0, 360);
    // Sine and cosine give a stick of full length in any direction: 0 degrees is (0, 1) and 90
    // degrees is (1, 0).
    m_Me.PushStick(Vec2(std::sin(glm::radians(angle)), std::cos(glm::radians(angle))), Roll(0.3f, 2.5f));
  }
  void Cancel() {
    // Outside the store Escape is the only choice; inside it, the dice decide between the key and
    // the on-screen cancel, which is pressed only if offered.
    if (m_Play.Dice().Range(0, 2) == 0 || !InStore()) return m_Play.TapKey(Key::Escape);
    if (m_Me.Offered(InputActionID::CANCEL)) m_Me.Press(InputActionID::CANCEL);
  }
  void Focus() {
    m_Play.SetFocus(false);
    m_Play.Wait(Roll(0.1f, 3));
    m_Play.SetFocus(true);
  }
  void Linger() { m_Play.Wait(Roll(1, 12)); }

  // What a player means to do.

  void Save() {
    if (Free()) m_Me.Save();
  }
  void Menu() {
    if (!Free()) return;
    m_Me.LeaveToMainMenu();
    m_Play.Wait(Roll(0.1f, 2));
    m_Me.ContinueGame();
  }
  void Restart() { m_Me.Restart(); }
  void Sign() {
    // With a sign in the scene, about one call in five asks for the store to be closed; with none
    // found, it asks for open without rolling.
    if (Free()) m_Me.SetStoreOpen(!Scenes::FindFirst<StoreStatusSign>() || Roll(0, 1) < 0.8f);
  }
  void FinishDay() {
    if (!InStore()) return;
    if (m_Me.Offered(InputActionID::FINISHDAY)) m_Me.FinishDay();
    // Checked even if FinishDay was not offered, so a day that had already ended is moved on too.
    if (DayCycleManager::Find()->BetweenDays()) {
      m_Play.Wait(Roll(0.5f, 3));
      m_Me.StartNextDay();
    }
  }

  void Counter() {
    auto* checkout = Free() ? Scenes::FindFirst<Checkout>() : nullptr;
    if (!checkout) return;
    m_Me.Use(*checkout);
    m_Play.WaitUntil("the counter's view shows", [&] { return checkout->InInteraction(); }, 3);
    // Serves whoever comes, with a slip of the finger where the belt, the drawer and the reader are now and then.
    for (int i = m_Play.Dice().Range(0, 6); i > 0; --i) {
      if (Roll(0, 1) < 0.3f) m_Play.TapAt(ScreenPoint(Roll(0.2f, 0.8f), Roll(0.1f, 0.6f)));
      m_Play.Wait(Roll(0.2f, 1.5f));
      Serve(*checkout);
    }
    m_Me.Press(InputActionID::CANCEL);
  }

  /// Scans, takes the payment and gives change, as far as the customer at the counter has got.
  void Serve(Checkout& checkout) {
    if (!checkout.Belt().Products().empty()) ScanTheBelt(m_Play, checkout);
    // The state is read afresh after the payment is taken, so one call can go from the belt
    // through the payment to the change.
    if (MoneyPack* payment = checkout.OfferedPayment()) {
      m_Play.Tap(*payment);
      m_Play.Wait(0.6f);
    }
    if (checkout.CurrentState() == Checkout::State::PAYMENT_CASH) {
      // Counts only what is still lacking, so a repeated call does not pay out twice: 3.50 due
      // with 2.00 collected leaves 1.50. Rounding keeps a float remainder from passing for a
      // missing coin.
      const float missing = RoundToCents(checkout.CorrectChange() - checkout.CollectedChange());
      if (missing > 0) CountOutChange(m_Play, checkout, missing);
      m_Me.Press(InputActionID::APPROVE);
    } else if (checkout.CurrentState() == Checkout::State::PAYMENT_CREDIT_CARD && checkout.PosInteraction()) {
      PosTerminal& reader = *checkout.m_PosTerminal;
      TypeOnReader(m_Play, reader, std::string(12, '<'));
      // Drops the leading currency sign, so "$12.50" is typed as "12.50".
      TypeOnReader(m_Play, reader, Extensions::ToMoneyText(checkout.TotalPrice()).substr(1));
      m_Play.Tap(*reader.m_Buttons.back());
    }
    m_Play.Wait(0.3f);
  }

  void UseComputer() {
    auto* computer = Free() ? Scenes::FindFirst<Computer>() : nullptr;
    if (!computer) return;
    m_Me.Use(*computer);
    m_Play.WaitUntil("the desktop fills the screen", [&] { return computer->OpenPC(); }, 3);
    for (int i = m_Play.Dice().Range(0, 8); i > 0; --i) {
      m_Play.TapAt(AnyPoint());
      m_Play.Wait(Roll(0.1f, 1));
    }
    // The random taps may have closed the desktop already, and then there is nothing to cancel.
    if (computer->OpenPC()) m_Me.Press(InputActionID::CANCEL);
  }

  /// Carries a box to a slot that takes its product and fills it for a while.
  void Stock() {
    if (!Free()) return;
    Box* box = nullptr;
    for (Box* candidate : Scenes::FindAll<Box>()) {
      // Passes over boxes that wait in the pool, stand in a rack or have nothing left to put out.
      if (!Pool::IsWaiting(candidate->Object()) && !candidate->Racked() && candidate->Product() &&
          candidate->Data()->ProductCount > 0) {
        box = candidate;
        break;
      }
    }
    if (!box) return;
    // The box may be gone after any of the waits below, so from here on it is reached through this
    // reference, which is tested again each time, and no longer through the raw pointer.
    const Ref<Box> held = box;
    m_Me.Use(*box);
    m_Play.WaitUntil("the box is in the hands", [&] { return BoxMode()->Enabled() && BoxMode()->CarriedBox(); }, 2);
    if (!held) return;
    if (!held->IsOpen()) m_Me.Press(InputActionID::USE);
    m_Play.Wait(0.6f);
    if (!held || !held->Product()) return;
    DisplaySlot* slot = nullptr;
    for (const auto& candidate : Scenes::Root().ComponentsBelow<DisplaySlot>()) {
      // The slot's display must be of the product's type, and the slot must be empty or already
      // hold the same product. The first match is taken.
      if (!candidate->Display() || candidate->Display()->DisplayType() != held->Product()->ProductDisplayType) continue;
      if (!candidate->HasProduct() || candidate->ProductID() == held->Product()->ID) {
        slot = candidate;
        break;
      }
    }
    if (!slot) return;
    m_Me.Approach(*slot, BoxMode()->m_BoxInteractionLayer);
    m_Me.Hold(InputActionID::USE, Roll(0.3f, 3));
  }

  /// Back to walking in the store, as a player would find the way: out of dialogs, menus and modes.
  void Recover() {
    // Being free is checked before each step, so a player who is already free loses no time. A
    // failure that is not the game's uses up a step, which keeps the loop finite.
    for (int step = 0; step < kMostRecoverySteps; ++step) {
      try {
        // Comes first, because a game that was asked to quit has to be restarted before any step
        // can help.
        if (App().QuitRequested()) {
          m_Play.Note("the game was quit");
          ++m_Counts["quit by a tap"];
          m_Play.Restart();
        }
        if (Free()) return;
        RecoverStep();
      } catch (const Failure& failure) {
        if (IsGameFault(failure)) throw;
        m_Play.Note("recovering: ", failure.message);
      }
    }
    // Recover runs outside Attempt, so this failure is not written off as a chore given up.
    m_Play.Fail("the player could not get back to walking in the store");
  }

  // Takes one step out of wherever the player is and leaves it to Recover to look again. The order
  // matters: scene first, then dialog buttons, then modes, with Escape as the last resort.
  void RecoverStep() {
    const std::string scene = Scenes::CurrentName();
    if (scene.empty()) return m_Play.Boot();
    if (scene != kMenuScene && scene != kStoreScene) {
      m_Play.Wait(0.5f);  // Loading.
      return;
    }
    for (const char* way : {"Continue", "Next day", "Done", "Stay", "OK", "Close"}) {
      // A caption may be found on a button that cannot be tapped at the moment; the next caption
      // is then tried.
      if (SceneObject* button = FindCaptioned(way); button && CanTap(button)) {
        m_Play.TapText(way);
        m_Play.Wait(0.3f);
        return;
      }
    }
    // Left to the dice, so that a customer who cannot be served does not keep the later branches
    // from being tried.
    if (auto* checkout = InStore() ? Scenes::FindFirst<Checkout>() : nullptr;
        checkout && checkout->InInteraction() && checkout->CurrentState() != Checkout::State::IDLE &&
        m_Play.Dice().Range(0, 2) == 0) {
      Serve(*checkout);  // A customer is being served, and cannot be left half way.
    } else if (InStore() && BoxMode() && BoxMode()->Enabled() && m_Me.Offered(InputActionID::THROW)) {
      // A box in the hands: the quickest way to free them, once there is room to throw.
      m_Me.PushStick({Roll(-0.5f, 0.5f), -1}, Roll(0.3f, 1));
      m_Me.Face(m_Me.Yaw() + Roll(-90, 90), -10);
      m_Me.Press(InputActionID::THROW);
    } else if (InStore() && m_Me.Offered(InputActionID::CANCEL) && m_Play.Dice().Range(0, 3) > 0) {
      m_Me.Press(InputActionID::CANCEL);
    } else {
      m_Play.TapKey(Key::Escape);
    }
    m_Play.Wait(0.3f);
  }

  Driver& m_Play;
  Shopper m_Me;
  double m_End;
  int m_Actions = 0;
  int m_GivenUp = 0;
  // Keyed by action name, plus "quit by a tap", which Recover adds.
  std::map<std::string, int> m_Counts;
};

void RunMonkey(Playtest& playtest) {
  const auto minutes = playtest.CountArgument();
  if (!minutes) return;
  nlohmann::ordered_json summary;
  const bool held = playtest.Play("monkey", [&](Driver& play) {
    Monkey monkey(play, *minutes);
    // Caught only to save the summary, as the monkey is gone once the lambda is left; the failure
    // is then thrown on so that the play still counts as failed.
    try {
      monkey.Play();
    } catch (const Failure&) {
      summary = monkey.Summary();
      throw;
    }
    summary = monkey.Summary();
  });
  playtest.Result()["monkey"] = summary;
  // The minutes are recorded only for a run that held to the end, while the summary is written
  // either way.
  if (held) playtest.Record("minutes", *minutes);
}

const Register<Command> kMonkey({.name = "monkey",
                                 .arguments = "MINUTES",
                                 .summary = "plays the store's chores amid random taps, cancels, focus changes, saves, "
                                            "trips to the menu and restarts, for that many minutes of game time",
                                 .run = RunMonkey,
                                 .checks = {"1 --seed 1", "1 --seed 2"}});

}  // namespace
}  // namespace aisle::playtest
