/*
 * Checks every two seconds that the player's feet are within the playable area and that the player
 * still has something to act with. Trouble returns the first obstacle it finds, or an empty text,
 * and Check fails only once trouble has outlasted kLongestHoldUp, counted from m_LastSound. A
 * scene that lacks the controller or the PlayerInteraction is passed over.
 */
#include "content/art/store_plan.h"
#include "core/day/day_cycle_manager.h"
#include "platform/physics.h"
#include "platform/ui/button.h"
#include "player/controller/first_person_controller.h"
#include "player/hints/interact_buttons.h"
#include "player/input/touch_controls.h"
#include "player/interaction/player_interaction.h"
#include "playtest/shopper/shopper.h"

namespace aisle::playtest {
namespace {

/// Longer than the opening shot, or an advertisement that cannot be closed yet.
constexpr double kLongestHoldUp = 20;
constexpr float kLowestFeet = -0.5f;

template <class Control>
bool CanTapAny() {
  return std::ranges::any_of(Scenes::FindAll<Control>(), [](const auto& control) { return CanTap(control); });
}

/// The player is either free, or in a mode or a menu that offers a way on; and never leaves the world.
class FreeMovementAudit : public Audit {
 public:
  float Interval() const override { return 2; }
  // Starts the count afresh, so that trouble in the scene before does not count against the new
  // one.
  void OnSceneLoaded() override { m_LastSound = Time::Now(Clock::Real); }

  void Check() override {
    const auto* body = FirstPersonController::Find();
    const auto* player = PlayerInteraction::Find();
    if (!body || !player) return;
    const Vec3 feet = body->Object().Position();
    Require(feet.y > kLowestFeet && plan::kPlayableArea.Contains({feet.x, feet.z}),
            "the player has left the world, at ", Describe(feet));

    const std::string_view trouble = Trouble(*body, *player);
    // Real time keeps counting while game time is stopped. If the last sound check was at 100 s,
    // trouble seen at 118 s still passes, and at 120 s it fails.
    if (trouble.empty()) m_LastSound = Time::Now(Clock::Real);
    Require(Time::Now(Clock::Real) - m_LastSound < kLongestHoldUp, "the player cannot get free: ", trouble);
  }

 private:
  static std::string_view Trouble(const FirstPersonController& body, const PlayerInteraction& player) {
    if (player.Pause() || DayCycleManager::Find()->BetweenDays()) {
      return CanTapAny<Button>() ? "" : "the game is stopped, and no button can be reached";
    }
    // Pauses and the gap between days have returned above, so no menu explains a time scale of
    // zero here.
    if (Time::Scale() == 0) return "time stands still outside any menu";
    const auto running = std::ranges::count_if(player.Object().Components<Interaction>(), &Interaction::Enable);
    // The count must be exactly one in a mode and zero outside; two modes enabled together fail as
    // well.
    if (running != (player.InInteraction() ? 1 : 0)) return "the modes that run are not those that the player is in";
    if (player.InInteraction()) return CanTapAny<InteractButton>() ? "" : "the mode has no button that can be reached";
    if (!body.MovementInteraction() || !body.CameraInteraction()) return "frozen outside any mode or menu";
    if (!body.Object().Get<CharacterController>()->Enabled()) return "the body is switched off outside any mode";
    return CanTap(Scenes::FindFirst<Joystick>()) ? "" : "the stick cannot be reached";
  }

  double m_LastSound = 0;
};

const Register<AuditKind> kAudit({.name = "free movement", .make = MakeAudit<FreeMovementAudit>});

}  // namespace
}  // namespace aisle::playtest
