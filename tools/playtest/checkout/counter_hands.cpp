/*
 * Plays the cashier's part through taps: scanning the belt, counting change out of the drawer and
 * typing on the card reader. Each function finds the object that a player would aim at, expects it
 * to exist, and then taps it through the driver. The belt alone has a fallback, a direct scan for
 * a unit that a tap cannot reach.
 */
#include "playtest/checkout/counter_hands.h"

#include "content/art/checkout/counter_art.h"
#include "core/money/money_format.h"
#include "customers/checkout/belt/checkout_belt.h"
#include "customers/checkout/card/pos_terminal.h"
#include "customers/checkout/cash/checkout_change_manager.h"
#include "customers/checkout/cash/money.h"
#include "customers/checkout/checkout.h"
#include "goods/products/product.h"
#include "platform/rendering/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer.h"

namespace aisle::playtest {

namespace counter = art::counter;

void ScanTheBelt(Driver& play, const Checkout& checkout, size_t leave) {
  const CheckoutBelt& belt = checkout.Belt();
  while (belt.Products().size() > leave) {
    // The unit that lies in front; one that is hidden further back comes forward as the belt empties.
    Product* front = nullptr;
    for (const auto& unit : belt.Products()) {
      // The smallest grid y is the front. Empty references and hidden units are skipped, and the
      // choice is made anew each round because the belt changes after a scan.
      if (unit && unit->Visible() && (!front || unit->BaseGrid().y < front->BaseGrid().y)) front = unit.Get();
    }
    play.Expect(front != nullptr, "a unit on the belt shows");
    if (CanTap(*front)) {
      const size_t before = belt.Products().size();
      play.Tap(*front);
      play.Expect(belt.Products().size() == before - 1, "one tap scans one unit, but ", before - belt.Products().size(),
                  " left the belt");
    } else {
      // Another object may cover the unit, so it is scanned directly, and the note records that no
      // tap was made.
      play.Note("scan ", front->Object().Name(), " as its tap would");
      front->Scan();
      play.Step();
    }
    play.Wait(0.15f);
  }
}

namespace {

/// Where a player taps for a piece: on the money that lies in its compartment.
Vec2 MoneySpot(Driver& play, const Checkout& checkout, float value) {
  SceneObject* button = checkout.m_CheckoutDrawer->ButtonOf(value);
  const auto* click = button ? button->Get<MoneyClick>() : nullptr;
  play.Expect(click && click->Money, "the drawer has a button for ", value);
  const SceneObject& money = click->Money->Object();
  Vec2 point{};
  // The spot is worked out again at each try, so it follows a moving camera or drawer. It counts
  // only in front of the camera and where the topmost hit is the button itself.
  const auto reached = [&] {
    const Camera* camera = Camera::Current();
    if (!camera) return false;
    const Vec3 onScreen = camera->WorldToScreen(money.Position());
    point = Vec2(onScreen);
    return onScreen.z > 0 && Pointers::HitAt(point) == button;
  };
  play.WaitUntil(Concat("a tap on the ", Extensions::ToMoneyText(value), " in the drawer reaches its button"), reached, 2);
  return point;
}

}  // namespace

void CountOutChange(Driver& play, const Checkout& checkout, float amount) {
  std::vector<float> values(counter::kNotes.begin(), counter::kNotes.end());
  values.insert(values.end(), counter::kCoins.begin(), counter::kCoins.end());
  for (const float value : values) {
    // The small allowance and the rounding to cents keep float error from losing a piece. With
    // pieces of 5, 1 and 0.25, an amount of 6.25 takes one of each and ends at 0.
    while (RoundToCents(amount) >= value - 0.001f) {
      play.TapAt(MoneySpot(play, checkout, value));
      amount = RoundToCents(amount - value);
    }
  }
}

void TypeOnReader(Driver& play, const PosTerminal& reader, std::string_view keys) {
  for (const char key : keys) {
    // Buttons are found by object name: '7' looks for "Key 7", and '<' for "Delete".
    const std::string name = key == '<' ? "Delete" : std::string("Key ") + key;
    SceneObject* button = nullptr;
    for (const auto& candidate : reader.m_Buttons) {
      if (candidate && candidate->Object().Name() == name) button = &candidate->Object();
    }
    play.Expect(button != nullptr, "the keypad has ", name);
    play.Tap(*button);
  }
}

}  // namespace aisle::playtest
