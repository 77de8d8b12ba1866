/*
 * Follows a carried furniture box to each of its ends, being sold, thrown away, opened or set
 * down, and checks the player's mode, the saved lists, the money bookings and the pool. CarryBox
 * puts the box in the player's hands and in the saved list, and button presses then move control
 * from the carrying mode to the moving mode or back to neither. Time has to pass between some
 * steps, since holds, animations and the return to the pool are not instant.
 */
#include "core/money/money_manager.h"
#include "goods/furniture/furniture_fixture.h"

namespace aisle {
namespace {

class FurnitureBoxes : public FurnitureTest {
 protected:
  FurnitureBoxes() {
    // Records every money transition the manager reports, so an empty list shows that nothing was
    // paid.
    core.money->onMoneyTransition.Add(
        &*core.money, [this](float amount, MoneyManager::TransitionType type) { bookings.emplace_back(amount, type); });
  }
  bool Carrying() const { return carrying->Enabled() && carrying->Box(); }

  std::vector<std::pair<float, MoneyManager::TransitionType>> bookings;
};

TEST_F(FurnitureBoxes, SellingTakesAFullHoldAndPaysHalfTheCost) {
  FurnitureBox& box = CarryBox(kFig);
  ASSERT_TRUE(Carrying());
  ASSERT_EQ(SavedBoxes().size(), 1u);
  const float hold = carrying->m_HoldingInteractionTime;

  // The first press is let go 0.1 s early, and the wait after it shows that release stopped the
  // hold. The second press is checked at the same point: had the time added up, the sale would
  // already have gone through. Another 0.2 s takes it 0.1 s past the full hold.
  player->onSell(true);
  app.Run(hold - 0.1f);
  player->onSell(false);
  app.Run(0.5f);
  EXPECT_TRUE(bookings.empty()) << "released too early";
  EXPECT_TRUE(Carrying());

  player->onSell(true);
  app.Run(hold - 0.1f);
  EXPECT_TRUE(bookings.empty()) << "the hold starts again from zero";
  app.Run(0.2f);
  ASSERT_EQ(bookings.size(), 1u);
  EXPECT_EQ(bookings[0].first, kFigCost / 2);
  EXPECT_EQ(bookings[0].second, MoneyManager::TransitionType::FURNITURE_SALE);
  EXPECT_FALSE(carrying->Enabled());
  EXPECT_TRUE(SavedBoxes().empty());
  EXPECT_TRUE(Pool::IsWaiting(box.Object()));
}

TEST_F(FurnitureBoxes, UseOnTheTrashBinThrowsTheBoxAwayAndPaysNothing) {
  SceneObject& bin = AddBlock({0, 0.5f, 2.5f}, {1.4f, 1, 0.9f}, layers::kInteractable);
  bin.Add<TrashBin>();
  // The bin is looked for on this layer mask, so it has to contain the layer the bin was put on.
  carrying->m_BoxInteractionLayer = LayerMask{layers::kInteractable};
  FurnitureBox& box = CarryBox(kFig);
  LookAt({0, 0.6f, 2.5f});
  EXPECT_EQ(carrying->CurrentTrashBin(), bin.Get<TrashBin>());
  Press(player->onUse);
  EXPECT_FALSE(carrying->Enabled());
  EXPECT_TRUE(SavedBoxes().empty());
  EXPECT_TRUE(Pool::IsWaiting(box.Object()));
  EXPECT_TRUE(bookings.empty());
  EXPECT_EQ(manager->Pieces().size(), 2u) << "nothing came out of it";
}

TEST_F(FurnitureBoxes, OpeningABoxLeavesThePlayerMovingThePieceWhichIsSavedAsTheBoxUntilPlaced) {
  FurnitureBox& box = CarryBox(kFig);
  Press(player->onUse);
  ASSERT_TRUE(moving->Enabled());
  SceneObject* fresh = placer->MovedFurniture();
  ASSERT_TRUE(fresh);
  auto& piece = *fresh->Get<Furniture>();
  EXPECT_EQ(piece.ID(), kFig);
  EXPECT_EQ(fresh->Parent(), &manager->Object()) << "it is put under its registry";
  EXPECT_EQ(Saved().size(), 2u) << "it joins the list only once placed";
  EXPECT_TRUE(SavedBoxes().empty());

  RecordList<FurnitureBoxData> boxes;
  RecordList<FurnitureData> pieces;
  // The lists are copied from inside the save, because the piece being moved is listed as a box
  // just for that time; after Save the list is empty again. The callback stays registered, so the
  // second save below overwrites both copies.
  core.save->onBeforeSave.Add(&piece, [&] { boxes = SavedBoxes(), pieces = Saved(); });
  core.save->Save();
  ASSERT_EQ(boxes.size(), 1u) << "a save in the middle of the move keeps it as its box";
  EXPECT_EQ(boxes[0]->FurnitureID, kFig);
  EXPECT_EQ(pieces.size(), 2u);
  EXPECT_TRUE(SavedBoxes().empty());

  LookAt({-1.5f, 0, 2});
  // Lets the piece follow the new aim to a free spot before use places it.
  app.Run(0.5f);
  Press(player->onUse);
  EXPECT_FALSE(moving->Enabled());
  EXPECT_EQ(Saved().size(), 3u);
  EXPECT_TRUE(Listed(piece));
  core.save->Save();
  EXPECT_TRUE(boxes.empty()) << "a placed piece is no longer saved as a box";
  EXPECT_TRUE(Pool::IsWaiting(box.Object())) << "the opened box has gone back to its pool";
  EXPECT_TRUE(Near(fresh->LocalScale(), Vec3(1))) << "the piece has grown to its size";
}

TEST_F(FurnitureBoxes, ABoxTakenFromThePoolAgainStartsClosedWholeAndEmpty) {
  FurnitureBox& box = CarryBox(kFig);
  Press(player->onUse);
  // Long enough for the opened box to finish and go back to its pool, which the next spawn depends
  // on.
  app.Run(1.5f);
  ASSERT_TRUE(Pool::IsWaiting(box.Object()));
  FurnitureBox* again = SpawnFurnitureBox(IDManager::Instance()->FurnitureSO(kFig), {1, 0, 1}, {});
  ASSERT_EQ(again, &box);
  // The box last held a fig, so -1 shows that its old contents were cleared.
  EXPECT_EQ(again->Data()->FurnitureID, -1);
  EXPECT_TRUE(Near(again->Object().LocalScale(), Vec3(1)));
  for (const auto& collider : again->Object().ComponentsBelow<Collider>()) {
    EXPECT_TRUE(collider->Enabled() && !collider->IsTrigger());
  }
}

TEST_F(FurnitureBoxes, SettingDownWaitsForAFreeSpotAndCancelGoesBackToCarrying) {
  FurnitureBox& box = CarryBox(kFig);
  // The first press of drop does not let go of the box; it starts choosing a spot, and use
  // confirms it.
  Press(player->onDrop);
  EXPECT_TRUE(carrying->SettingDown());
  EXPECT_TRUE(hints->ButtonOf(InputActionID::CANCEL));
  EXPECT_FALSE(hints->ButtonOf(InputActionID::SELL));
  Press(player->onCancel);
  EXPECT_FALSE(carrying->SettingDown());
  EXPECT_TRUE(hints->ButtonOf(InputActionID::SELL));

  Press(player->onDrop);
  LookAt({0, 1, 3});  // At the fig tree.
  app.Run(0.5f);
  Press(player->onUse);
  EXPECT_TRUE(carrying->SettingDown()) << "refused on a piece of furniture";
  LookAt({-1.5f, 0, 1.5f});
  app.Run(0.5f);
  Press(player->onUse);
  EXPECT_FALSE(carrying->Enabled());
  // The box needs a moment to come to rest before its position is compared with the saved one.
  app.Run(0.5f);
  EXPECT_EQ(SavedBoxes().size(), 1u);
  EXPECT_TRUE(Near(SavedBoxes()[0]->Transform.Position, box.Object().Position()));
}

}  // namespace
}  // namespace aisle
