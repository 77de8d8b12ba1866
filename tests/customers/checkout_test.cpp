/*
 * Takes sales through the counter that CounterFixture builds. A test joins customers, scans the
 * goods on the belt, takes cash or a card, then counts out change or keys in the total. It checks
 * the counter's state, the shop's money and what the scripted customer was told. The order
 * matters: payment is taken after the belt has been emptied, and a cash sale ends in
 * TryFinishingCashPayment while a card sale ends in the reader's Approve.
 */
#include "counter_fixture.h"
#include "platform/input.h"

namespace aisle {
namespace {

// Copies out the base cell of each unit in belt order, so that a whole layout can be compared with
// one literal.
std::vector<Vec2i> Bases(const CheckoutBelt& belt) {
  std::vector<Vec2i> bases;
  for (const auto& unit : belt.Products()) bases.push_back(unit->BaseGrid());
  return bases;
}

TEST(CheckoutQueue, PlacesRunAlongTheSplineAndFaceTheOneAhead) {
  TestApp app;
  SceneObject& object = app.Add("Queue", {1, 0, 0});
  auto& queue = object.Add<Queue>();
  // Three places on a spline of two metres lie one metre apart. The points are local to the
  // queue's object, so its offset of 1 along X shows up in the expected positions.
  queue.m_Spline = Spline({{0, 0, 0}, {0, 0, 2}});
  queue.m_QueueLength = 3;
  app.Step();
  const auto first = queue.GetQueuePosition(0);
  const auto second = queue.GetQueuePosition(1);
  ASSERT_TRUE(first && second);
  EXPECT_NEAR(glm::distance(first->Position, Vec3(1, 0, 0)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(second->Position, Vec3(1, 0, 1)), 0, 1e-4f);
  EXPECT_NEAR(glm::distance(second->Rotation * kForward, Vec3(0, 0, -1)), 0, 1e-4f) << "faces the one ahead";
  EXPECT_FALSE(queue.GetQueuePosition(3)) << "nothing beyond the last place";
}

TEST(CheckoutBelt, LaysFrontLinesFirstLeavesWhatHasNoRoomAndSlidesForward) {
  TestApp app;
  CounterFixture counter(app);
  auto& customer = counter.Join({{2, 3}}, 2.5f);
  EXPECT_EQ(customer.place, 0);
  EXPECT_EQ(counter.counter->CurrentState(), Checkout::State::SCANNING);
  EXPECT_EQ(Bases(*counter.belt), (std::vector<Vec2i>{{0, 0}, {0, 2}})) << "the third melon has no room";
  EXPECT_FALSE(counter.belt->Products()[1]->Visible()) << "it reaches beyond the third line";

  counter.counter->SetInInteraction(true);
  counter.counter->ProductScanned(*counter.belt->Products().front(), false);
  EXPECT_EQ(Bases(*counter.belt), (std::vector<Vec2i>{{0, 0}}));
  EXPECT_TRUE(counter.belt->Products().front()->Visible());
  // The grid cell changes as soon as the front unit is scanned, but the object glides there, so
  // its position is read after the slide has ended.
  app.Run(0.6f);
  EXPECT_NEAR(counter.belt->Products().front()->Object().LocalPosition().z, 0.05f, 1e-4f) << "slid two lines";

  counter.counter->ProductScanned(*counter.belt->Products().front(), false);
  // Two melons at 2.50 make 5.00; the one without room would have made it 7.50. Both scans share a
  // single row on the screen, with a count of 2.
  EXPECT_FLOAT_EQ(counter.counter->TotalPrice(), 5.f) << "only what lay on the belt is charged";
  EXPECT_NE(counter.counter->CurrentState(), Checkout::State::SCANNING);
  ASSERT_EQ(counter.screen->Items().size(), 1u);
  EXPECT_EQ(counter.screen->Items()[0]->Product().FirstItemCount(), 2);
}

TEST(CheckoutBelt, AUnitIsScannedOnceHoweverManyTimesItIsTapped) {
  TestApp app;
  CounterFixture counter(app);
  counter.Join({{1, 2}}, 1.25f);
  counter.counter->SetInInteraction(true);
  // The reference is kept so that the second call names the same unit again and not the new front
  // of the belt.
  Product& unit = *counter.belt->Products().front();
  counter.counter->ProductScanned(unit, false);
  counter.counter->ProductScanned(unit, false);
  EXPECT_FLOAT_EQ(counter.counter->TotalPrice(), 1.25f);
  EXPECT_EQ(counter.belt->Products().size(), 1u);
}

TEST(CashChange, IsApprovedOnlyWithinBothTolerances) {
  const struct {
    float total, received, collected;
    bool approved;
  } cases[] = {
      {13.70f, 20.f, 6.30f, true},  {13.70f, 20.f, 3.15f, true},  {13.70f, 20.f, 3.14f, false},
      {2.00f, 100.f, 98.00f, true}, {2.00f, 100.f, 97.00f, true}, {2.00f, 100.f, 96.99f, false},
      {13.70f, 20.f, 10.00f, true},
  };
  for (const auto& c : cases) {
    TestApp app;
    CounterFixture counter(app);
    counter.core.money->SetMoney(1000);
    auto& customer = counter.Join({{1, 1}}, c.total, c.received);
    counter.ScanAll();
    counter.counter->TookCustomersCash(c.received);
    ASSERT_TRUE(counter.CountOut(c.collected));
    EXPECT_FLOAT_EQ(counter.counter->CollectedChange(), c.collected);
    // Read after the change has been laid, so the difference below belongs to the finishing call
    // alone. For exact change it is 20 - 6.30 = 13.70, the price.
    const float before = counter.core.money->Money();
    EXPECT_EQ(counter.counter->TryFinishingCashPayment(), c.approved) << c.collected << " on a total of " << c.total;
    if (c.approved) {
      EXPECT_NEAR(counter.core.money->Money() - before, c.received - c.collected, 1e-3f);
      EXPECT_EQ(customer.finished, 1);
      EXPECT_EQ(counter.counter->CurrentState(), Checkout::State::IDLE);
      EXPECT_FALSE(counter.counter->CollectingChange());
    } else {
      // A refusal leaves the payment open, with the customer still at the counter.
      EXPECT_EQ(counter.counter->CurrentState(), Checkout::State::PAYMENT_CASH);
    }
  }
}

TEST(CashChange, ANoticedShortChangeCostsAPointButTheSaleIsBooked) {
  TestApp app;
  CounterFixture counter(app);
  // A chance of 100 makes the customer certain to notice, which keeps the test free of luck.
  counter.counter->m_PointPenaltyChanceOnLowChange = 100;
  counter.core.level->SetCurrentPoint(10);
  auto& customer = counter.Join({{1, 1}}, 13.7f, 20);
  counter.ScanAll();
  counter.counter->TookCustomersCash(20);
  // 6.30 is due, so 5 is 1.30 short: near enough to be approved, yet still short change.
  ASSERT_TRUE(counter.CountOut(5));
  EXPECT_TRUE(counter.counter->TryFinishingCashPayment());
  EXPECT_TRUE(customer.shortchanged);
  EXPECT_FALSE(customer.satisfied);
  EXPECT_EQ(counter.core.level->CurrentPoint(), 10 - counter.counter->m_PointPenaltyOnLowChange);
  EXPECT_EQ(counter.core.Progress().CompletedCheckoutCount, 1);
}

TEST(CashChange, ChangeBeyondTheCashIsLaidOnlyIfTheTillCanCoverIt) {
  TestApp app;
  CounterFixture counter(app);
  counter.core.money->SetMoney(0);
  counter.Join({{1, 1}}, 5, 20);
  counter.ScanAll();
  counter.counter->TookCustomersCash(20);
  counter.counter->AddOrRemoveChange(*counter.change->DrawerPack(10), true);
  // This would bring the change to 30 against 20 received. The missing 10 would have to come from
  // the shop's money, which is 0, so the note is refused and the indicator lights up. The 10 after
  // it reaches 20 exactly and needs nothing from the shop.
  counter.counter->AddOrRemoveChange(*counter.change->DrawerPack(20), true);
  EXPECT_FLOAT_EQ(counter.counter->CollectedChange(), 10);
  EXPECT_TRUE(counter.counter->m_NoEnoughMoneyIndicator->ActiveSelf());
  counter.counter->AddOrRemoveChange(*counter.change->DrawerPack(10), true);
  EXPECT_FLOAT_EQ(counter.counter->CollectedChange(), 20) << "up to the cash received";
  // The indicator goes out by itself after a while; nothing here switches it off.
  app.Run(2.5f);
  EXPECT_FALSE(counter.counter->m_NoEnoughMoneyIndicator->ActiveSelf());
}

TEST(CashChange, PiecesStackAndTakingOneBackRestacksTheRest) {
  TestApp app;
  CounterFixture counter(app);
  counter.Join({{1, 1}}, 1, 20);
  counter.ScanAll();
  counter.counter->TookCustomersCash(20);
  for (const float value : {0.1f, 0.25f, 0.1f}) counter.counter->AddOrRemoveChange(*counter.change->DrawerPack(value), true);
  EXPECT_FLOAT_EQ(counter.counter->CollectedChange(), 0.45f);
  // The pieces travel to their places, so heights are read after they have arrived. The piece at
  // index i rests i + 1 gaps up, with a gap of 0.005 for coins.
  app.Run(0.6f);
  ASSERT_EQ(counter.change->SpawnedCoin().size(), 3u);
  EXPECT_NEAR(counter.change->SpawnedCoin()[0]->Object().LocalPosition().y, 0.005f, 1e-5f) << "one gap above";
  // Taking out the middle coin moves the third one from index 2 to index 1, and so from 0.015 down
  // to 0.01.
  counter.counter->AddOrRemoveChange(*counter.change->DrawerPack(0.25f), false);
  app.Run(0.6f);
  ASSERT_EQ(counter.change->SpawnedCoin().size(), 2u);
  EXPECT_NEAR(counter.change->SpawnedCoin()[1]->Object().LocalPosition().y, 0.01f, 1e-5f) << "moved down into the gap";
  EXPECT_FLOAT_EQ(counter.counter->CollectedChange(), 0.2f);
  counter.counter->AddOrRemoveChange(*counter.change->DrawerPack(5), false);
  EXPECT_FLOAT_EQ(counter.counter->CollectedChange(), 0.2f) << "a value that is not on the stacks changes nothing";
}

// The rows cover a leading point, which gains a zero, a second point and a third decimal, which
// are dropped, a comma read as a point, and the limit of seven characters.
TEST(CardReader, TypesWithinItsLimits) {
  const struct {
    std::string keys;
    std::string shown;
    float total;
  } cases[] = {
      {"12.35", "12.35", 12.35f}, {".5", "0.5", 0.5f},  {"..5", "0.5", 0.5f},     {"12.351", "12.35", 12.35f},
      {"1,5", "1.5", 1.5f},       {"5", "5", 5.f},      {"1234567", "1234567", 1234567.f},
      {"12345678", "1234567", 1234567.f},
  };
  for (const auto& c : cases) {
    TestApp app;
    CounterFixture counter(app);
    counter.reader->RefreshTerminal();
    // AddChar is called directly and works on a closed reader, unlike the keyboard.
    for (const char key : c.keys) counter.reader->AddChar(key);
    EXPECT_EQ(counter.reader->Display(), c.shown) << c.keys;
    EXPECT_FLOAT_EQ(counter.reader->Total(), c.total) << c.keys;
  }
}

TEST(CardReader, BackspaceAfterAResetEmptiesTheDisplay) {
  TestApp app;
  CounterFixture counter(app);
  // A fresh reader shows the placeholder "00.00". Backspace clears it as a whole and does not
  // leave "00.0" behind.
  counter.reader->RemoveCharacter();
  EXPECT_EQ(counter.reader->Display(), "");
  counter.reader->AddChar('7');
  counter.reader->AddChar('1');
  counter.reader->RemoveCharacter();
  EXPECT_EQ(counter.reader->Display(), "7");
  // The total follows the display when a character is removed: "71" becomes "7", worth 7.
  EXPECT_FLOAT_EQ(counter.reader->Total(), 7);
}

TEST(CardReader, BooksTheSaleOnlyForTheExactTotal) {
  TestApp app;
  CounterFixture counter(app);
  counter.core.money->SetMoney(100);
  // Two units at 6.175 come to 12.35, so the unit price has a third decimal while the total can be
  // typed.
  auto& customer = counter.Join({{1, 2}}, 6.175f);
  counter.ScanAll();
  ASSERT_FLOAT_EQ(counter.counter->TotalPrice(), 12.35f);
  counter.counter->TookCustomersCard();
  EXPECT_EQ(counter.counter->CurrentState(), Checkout::State::PAYMENT_CREDIT_CARD);
  counter.counter->SetPosInteraction(true);
  // Wrapping the literal in a std::string keeps its terminating null out of the loop.
  for (const char key : std::string("12.3")) counter.reader->AddChar(key);
  // Refused, since 12.3 is not 12.35. What was typed stays on the display, so the single "5" below
  // completes the amount.
  counter.reader->Approve();
  EXPECT_EQ(customer.finished, 0);
  for (const char key : std::string("5")) counter.reader->AddChar(key);
  counter.reader->Approve();
  EXPECT_EQ(customer.finished, 1);
  EXPECT_FLOAT_EQ(counter.core.money->Money(), 112.35f);
  EXPECT_FALSE(counter.counter->PosInteraction());
  EXPECT_EQ(counter.reader->Display(), "00.00") << "the reader is ready for the next card";
}

TEST(CheckoutCounter, TheNextInTheQueueMovesUpAndStartsItsSale) {
  TestApp app;
  CounterFixture counter(app);
  counter.core.money->SetMoney(100);
  auto& first = counter.Join({{1, 1}}, 3, 5);
  auto& second = counter.Join({{2, 1}}, 4, 5);
  EXPECT_EQ(second.place, 1);
  EXPECT_EQ(counter.belt->Products().size(), 1u) << "only the first lays its goods down";
  counter.ScanAll();
  counter.counter->TookCustomersCash(5);
  ASSERT_TRUE(counter.CountOut(2));
  ASSERT_TRUE(counter.counter->TryFinishingCashPayment());
  EXPECT_EQ(first.finished, 1);
  // No frame runs between the payment and these checks. Finishing the first sale moves the second
  // customer to place 0, and that customer starts its own sale on arrival. Its goods lie on the
  // belt, but the total is 0 until they are scanned.
  EXPECT_EQ(second.place, 0);
  EXPECT_EQ(counter.counter->CurrentState(), Checkout::State::SCANNING);
  EXPECT_EQ(counter.belt->Products().size(), 1u);
  EXPECT_FLOAT_EQ(counter.counter->TotalPrice(), 0) << "a fresh sale";
}

TEST(CheckoutCounter, TheDayEndDropsASaleUnderWayAndClosesTheReader) {
  TestApp app;
  CounterFixture counter(app);
  auto& customer = counter.Join({{1, 1}}, 3);
  counter.ScanAll();
  counter.counter->TookCustomersCard();
  // The reader is opened first, so that the day's end has something to close.
  counter.counter->SetPosInteraction(true);
  counter.core.clock->FinishTheDay();
  EXPECT_EQ(counter.counter->CurrentState(), Checkout::State::IDLE);
  EXPECT_FALSE(counter.counter->PosInteraction());
  EXPECT_TRUE(counter.counter->Customers().empty());
  // The customer is dropped without FinishShopping being called, so the sale does not count as
  // completed for it.
  EXPECT_EQ(customer.finished, 0);
  EXPECT_EQ(counter.reader->CurrentCard(), nullptr);
  EXPECT_FLOAT_EQ(counter.counter->TotalPrice(), 0);
}

}  // namespace
}  // namespace aisle

namespace aisle {
namespace {

TEST(CardReader, TakesTheAmountFromTheKeyboardWhileItIsOpen) {
  TestApp app;
  CounterFixture counter(app);
  counter.core.money->SetMoney(100);
  auto& customer = counter.Join({{1, 1}}, 7.5f);
  counter.ScanAll();
  // Makes sure that a card is held out. The earlier offer is withdrawn first because DoPayment
  // replaces it without despawning it.
  customer.WithdrawPayment();
  customer.DoPayment(true);
  counter.counter->TookCustomersCard();
  // Feeds one whole keystroke: key down, the text it produces, key up, then a few frames for the
  // reader to take it in. Backspace and Return produce no text, so they pass an empty string.
  const auto press = [&](Key key, std::string text) {
    Input::Feed(KeyEvent{key, true});
    if (!text.empty()) Input::Feed(TextEvent{std::move(text)});
    Input::Feed(KeyEvent{key, false});
    app.Step(3);
  };
  press(Key::Digit7, "7");
  EXPECT_EQ(counter.reader->Display(), "00.00") << "a closed reader hears no keys";
  counter.counter->SetPosInteraction(true);
  app.Step();
  press(Key::Digit7, "7");
  press(Key::Comma, ",");
  press(Key::Digit5, "5");
  press(Key::Digit9, "9");
  // The keys so far make "7.59"; this removes the 9 and leaves the exact total of 7.50 for Return
  // to approve.
  press(Key::Backspace, "");
  EXPECT_EQ(counter.reader->Display(), "7.5");
  press(Key::Return, "");
  EXPECT_EQ(customer.finished, 1);
  EXPECT_FLOAT_EQ(counter.core.money->Money(), 107.5f);
}

}  // namespace
}  // namespace aisle
