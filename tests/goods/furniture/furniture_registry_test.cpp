/*
 * Tests that the saved list and the pieces in the scene stay in step. At the start a filled list
 * replaces the scene's own pieces, and an empty one is filled from them. Later a moved piece is
 * missing from the list but still reaches the save, while a boxed one leaves it for good. Records
 * are compared by pointer, since piece and list share them.
 */
#include "goods/furniture/furniture_fixture.h"

namespace aisle {
namespace {

using FurnitureRegistry = FurnitureTest;

TEST_F(FurnitureRegistry, ANewGameSavesThePiecesThatTheSceneStandsThere) {
  ASSERT_EQ(Saved().size(), 2u);
  EXPECT_EQ(Saved()[0]->FurnitureID, kFig);
  EXPECT_TRUE(Near(Saved()[0]->Transform.Position, {0, 0, 3}));
  EXPECT_EQ(Saved()[1]->FurnitureID, kBench);
  // The bench stands turned by 90 degrees about y, which carries forward onto right, so this shows
  // that the rotation is saved as well.
  EXPECT_TRUE(Near(Saved()[1]->Transform.Rotation * kForward, kRight));
  EXPECT_EQ(Saved()[0], Piece(0).Data()) << "the piece holds the saved record itself";
}

class SavedFurniture : public FurnitureTest {
 protected:
  // The unknown ID stands between two good records, so the tree only appears if loading goes on
  // after the failure.
  SavedFurniture()
      : FurnitureTest({{kBench, {{-2, 0, 4}, Euler(0, 180, 0)}}, {999, {{1, 0, 1}, {}}}, {kFig, {{2, 0, 5}, {}}}}) {}
};

TEST_F(SavedFurniture, ReplaceTheScenesOwnPiecesAndSkipWhatCannotBeMade) {
  ASSERT_EQ(manager->Pieces().size(), 2u);
  // Pieces follow the order of the saved list, so here the bench comes first.
  EXPECT_EQ(Piece(0).ID(), kBench);
  EXPECT_TRUE(Near(Piece(0).Object().Position(), {-2, 0, 4}));
  EXPECT_EQ(Piece(1).ID(), kFig);
  EXPECT_TRUE(Near(Piece(1).Object().Position(), {2, 0, 5}));
  // Counted in the scene rather than in Pieces(), so a scene piece that was merely dropped from
  // the registry would still show up.
  EXPECT_EQ(manager->Object().ComponentsBelow<Furniture>().size(), 2u) << "the scene's pieces are gone";
  EXPECT_EQ(Saved().size(), 2u) << "the record of an unknown piece is dropped";
  const auto errors = app.TakeErrors();
  EXPECT_TRUE(std::ranges::count(errors, "Can't spawn furniture with id: 999") == 1) << errors.size();
}

// Boxing every piece leaves the list empty, so the next start stands the scene's pieces up again.
class NoSavedFurniture : public FurnitureTest {
 protected:
  NoSavedFurniture() : FurnitureTest({}) {}
};

TEST_F(NoSavedFurniture, StartFromTheScenesPieces) { EXPECT_EQ(Saved().size(), 2u); }

TEST_F(FurnitureRegistry, ASaveDuringAMoveKeepsThePieceWhereItLastStood) {
  Furniture& fig = Piece(0);
  HoldUseOn(fig);
  LookAt({-1.5f, 0, 2});
  app.Run(0.3f);
  ASSERT_FALSE(Listed(fig));

  RecordList<FurnitureData> saved;
  // The list is copied inside the event because it is whole only around the save; before and
  // after, the moved piece is missing. The copy shares the records, so they can still be found by
  // pointer.
  core.save->onBeforeSave.Add(&fig, [&] { saved = Saved(); });
  core.save->Save();
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(std::ranges::count(saved, fig.Data()), 1);
  EXPECT_TRUE(Near(fig.Data()->Transform.Position, {0, 0, 3})) << "the record keeps the pose where it stood";
  EXPECT_FALSE(Listed(fig)) << "after the save, the list is as it was";

  Press(player->onUse);
  EXPECT_TRUE(Listed(fig));
  core.save->Save();
  // Had the save during the move left an entry behind, the set-down would have made it three.
  EXPECT_EQ(Saved().size(), 2u) << "a placed piece is listed once";
}

TEST_F(FurnitureRegistry, ABoxedPieceLeavesTheSaveForGoodAndThePlayerCarriesItsBox) {
  Furniture& fig = Piece(0);
  // Holding on to the old record keeps its address taken, so the comparison at the end can't be
  // fooled by a new record in the same place.
  const auto record = fig.Data();
  HoldUseOn(fig);
  Press(player->onClose);
  EXPECT_FALSE(moving->Enabled());
  ASSERT_TRUE(carrying->Enabled());
  ASSERT_TRUE(carrying->Box());
  EXPECT_EQ(carrying->Box()->Data()->FurnitureID, kFig);
  EXPECT_EQ(carrying->Box()->Data()->Size, BoxSize::_30x20x20);
  EXPECT_EQ(SavedBoxes().size(), 1u);
  EXPECT_EQ(std::ranges::count(Saved(), record), 0);
  // The record goes at once, but the piece takes time to shrink before it reaches the pool.
  app.Run(1);
  EXPECT_TRUE(Pool::IsWaiting(fig.Object())) << "the piece has shrunk away into its pool";
  EXPECT_EQ(Saved().size(), 1u);

  Press(player->onUse);  // Opens the box again.
  ASSERT_EQ(placer->MovedFurniture(), &fig.Object()) << "the pool hands out the same tree";
  EXPECT_NE(fig.Data(), record) << "with nothing of its last life";
}

TEST_F(FurnitureRegistry, WithoutABoxOfItsSizeAPieceIsNotBoxedButGoesOnBeingMoved) {
  // With no templates left the box can't be made, and the piece must not be given up before that
  // is known.
  BoxGenerator::Instance()->m_ShelfBoxPrefabs.clear();
  Furniture& fig = Piece(0);
  HoldUseOn(fig);
  Press(player->onClose);
  EXPECT_EQ(app.TakeErrors(), std::vector<std::string>{"There is no furniture box of the size _30x20x20"});
  EXPECT_TRUE(moving->Enabled());
  EXPECT_EQ(placer->MovedFurniture(), &fig.Object());
  // The refusal must leave a working move behind: the piece still follows the gaze and can be set
  // down and listed again.
  LookAt({-1, 0, 2});
  app.Run(0.3f);
  Press(player->onUse);
  EXPECT_TRUE(Listed(fig));
}

}  // namespace
}  // namespace aisle
