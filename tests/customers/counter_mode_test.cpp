/*
 * Plays the counter through the player's buttons instead of calling the sale's methods directly.
 * AtTheCounter adds a player to the fixture and steps up to the counter; Press then sends a
 * button, and the tests check whether the counter mode stays on and what the button did to the
 * change or the card reader.
 */
#include "counter_fixture.h"
#include "customers/checkout/checkout_interaction.h"
#include "player/interaction/player_interaction.h"

namespace aisle {
namespace {

/// The counter of the fixture, and a player who steps up to it.
struct AtTheCounter : CounterFixture {
  explicit AtTheCounter(TestApp& testApp) : CounterFixture(testApp) {
    SceneObject& body = app.Add("Player");
    mode = body.Add<CheckoutInteraction>();
    player = body.Add<PlayerInteraction>();
    // The player's components get a frame before they are used.
    app.Step();
    player->SetCurrentInteractable(counter.Get());
    player->Interact(false);
  }

  // Takes the button as a pointer to member, so one helper serves them all. It sends both the
  // press and the release, then runs a frame.
  void Press(void (PlayerInteraction::*button)(CallbackContext)) {
    (player.Get()->*button)(CallbackContext::Started);
    (player.Get()->*button)(CallbackContext::Canceled);
    app.Step();
  }

  Ref<CheckoutInteraction> mode;
  Ref<PlayerInteraction> player;
};

TEST(CounterMode, CannotBeLeftWhileChangeIsCountedForACustomerButCanOnceNobodyWaits) {
  TestApp app;
  AtTheCounter at(app);
  ASSERT_TRUE(at.mode->Enabled());
  auto& customer = at.Join({{1, 1}}, 3, 5);
  at.ScanAll();
  at.counter->TookCustomersCash(5);
  at.Press(&PlayerInteraction::OnCancel);
  EXPECT_TRUE(at.mode->Enabled()) << "the customer waits for change";
  // Removing the waiting customer drops the sale, which is what lets the same button leave the
  // mode below.
  at.counter->Unsubscribe(customer);
  at.Press(&PlayerInteraction::OnCancel);
  EXPECT_FALSE(at.mode->Enabled()) << "nobody is left to serve";
  EXPECT_FALSE(at.counter->InInteraction());
  EXPECT_EQ(at.counter->CurrentState(), Checkout::State::IDLE) << "the sale went with the customer";
  EXPECT_FALSE(at.counter->CollectingChange());
}

TEST(CounterMode, UseLaysAnotherPieceOfTheLastDenominationAndTakeTakesOneBack) {
  TestApp app;
  AtTheCounter at(app);
  at.core.money->SetMoney(100);
  at.Join({{1, 1}}, 3, 20);
  at.ScanAll();
  at.counter->TookCustomersCash(20);
  // Chooses the denomination without laying a piece: the two presses of Use alone make the 10.
  at.mode->SetCurrentMoney(at.change->DrawerPack(5));
  at.Press(&PlayerInteraction::OnUse);
  at.Press(&PlayerInteraction::OnUse);
  EXPECT_FLOAT_EQ(at.counter->CollectedChange(), 10);
  at.Press(&PlayerInteraction::OnTake);
  EXPECT_FLOAT_EQ(at.counter->CollectedChange(), 5);
}

TEST(CounterMode, CancelClosesTheCardReaderBeforeItLeaves) {
  TestApp app;
  AtTheCounter at(app);
  auto& customer = at.Join({{1, 1}}, 3);
  at.ScanAll();
  // The old offer goes first, as DoPayment would overwrite it without despawning it.
  customer.WithdrawPayment();
  customer.DoPayment(true);
  at.counter->TookCustomersCard();
  at.mode->InteractWithPosTerminal();
  ASSERT_TRUE(at.counter->PosInteraction());
  // One press closes one layer: the reader shuts, but the player stays at the counter.
  at.Press(&PlayerInteraction::OnCancel);
  EXPECT_FALSE(at.counter->PosInteraction());
  EXPECT_TRUE(at.mode->Enabled());
  at.Press(&PlayerInteraction::OnUse);
  EXPECT_TRUE(at.counter->PosInteraction()) << "Use opens it again while the card lies on it";
}

}  // namespace
}  // namespace aisle
