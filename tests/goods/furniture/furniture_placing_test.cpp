/*
 * Tests how a piece is turned, moved, set down and put back. The first two tests pick a piece up
 * and then call the placer directly; the others steer with the player's gaze and buttons, as in
 * play. While a move runs, the moving mode is enabled and the piece is off the saved list; a
 * successful use or a cancel reverses both.
 */
#include "goods/furniture/furniture_fixture.h"

namespace aisle {
namespace {

using FurniturePlacing = FurnitureTest;

TEST_F(FurniturePlacing, HeadingsSnapToTheNearestStepWithHalvesToEven) {
  placer->m_AngleSnapValue = 90;
  // Ties go to the even multiple of 90: 135 / 90 = 1.5 becomes 2, hence 180, while 45 / 90 = 0.5
  // becomes 0, and 225 / 90 = 2.5 becomes 2, which is 180 again. Just off a tie, 44 falls to 0 and
  // 46 rises to 90.
  const struct { float heading, snapped; } cases[] = {{135, 180}, {45, 0}, {44, 0}, {46, 90}, {-135, -180}, {225, 180}};
  for (const auto& c : cases) EXPECT_EQ(placer->GetNearestSnapAngle(c.heading), c.snapped) << c.heading;

  Furniture& fig = Piece(0);
  HoldUseOn(fig);
  fig.Object().SetLocalEuler({0, 90, 0});
  placer->Rotate(/*clockwise=*/true);
  // One step on from 90 is 180, and the two steps back lead over 90 to 0. DeltaAngle compares
  // round the circle, so 360 would count as 0 too.
  EXPECT_NEAR(DeltaAngle(0, fig.Object().LocalEuler().y), 180, 0.01f);
  placer->Rotate(/*clockwise=*/false);
  placer->Rotate(/*clockwise=*/false);
  EXPECT_NEAR(DeltaAngle(0, fig.Object().LocalEuler().y), 0, 0.01f);
}

TEST_F(FurniturePlacing, APieceGlidesByItsShareOfTheWayEachFrame) {
  Furniture& fig = Piece(0);
  HoldUseOn(fig);
  const Vec3 from = fig.Object().Position();
  placer->m_MovingObjectSmoothness = 0;
  placer->MoveFurniture(from + Vec3(2, 0, 0));
  EXPECT_TRUE(Near(fig.Object().Position(), from));
  placer->m_MovingObjectSmoothness = 0.25f;
  placer->MoveFurniture(from + Vec3(2, 0, 0));
  // A quarter of the 2 m to the target is 0.5 m.
  EXPECT_TRUE(Near(fig.Object().Position(), from + Vec3(0.5f, 0, 0)));
  placer->m_MovingObjectSmoothness = 7;  // Taken as 1.
  // The piece is at 0.5 m now, with 1.5 m to go. A share of 1 ends exactly on the target, where an
  // unlimited 7 would carry it 10.5 m.
  placer->MoveFurniture(from + Vec3(2, 0, 0));
  EXPECT_TRUE(Near(fig.Object().Position(), from + Vec3(2, 0, 0)));
}

TEST_F(FurniturePlacing, AMovedPieceLeavesTheListAndComesBackWithTheSameRecordAtItsNewPlace) {
  Furniture& fig = Piece(0);
  const auto record = fig.Data();
  ASSERT_TRUE(Listed(fig));
  ASSERT_TRUE(Solid(fig));

  HoldUseOn(fig);
  EXPECT_TRUE(moving->Enabled());
  EXPECT_FALSE(Listed(fig)) << "a piece that is being moved is not in the saved list";
  EXPECT_FALSE(Solid(fig)) << "neither the player nor the agents bump into a hologram";
  LookAt({-1.5f, 0, 2.5f});
  app.Run(0.3f);
  EXPECT_TRUE(fig.PlacingMode()->AvailablePosition());

  Press(player->onUse);
  EXPECT_FALSE(moving->Enabled());
  EXPECT_FALSE(placer->MovedFurniture());
  EXPECT_EQ(fig.Data(), record);
  EXPECT_TRUE(Listed(fig));
  EXPECT_TRUE(Solid(fig));
  // The record takes the new pose when the piece is set down, not while it follows the gaze.
  EXPECT_TRUE(Near(record->Transform.Position, {-1.5f, 0, 2.5f}, 0.02f));
}

TEST_F(FurniturePlacing, APieceWithoutAPlacingModeIsNotPickedUp) {
  Furniture& fig = Piece(0);
  fig.m_PlacingMode = nullptr;
  HoldUseOn(fig);
  EXPECT_EQ(app.TakeErrors(), std::vector{Concat(fig.Object().Name(), " doesn't have FurniturePlacingMode")});
  EXPECT_FALSE(moving->Enabled()) << "the player is not left in a mode that can set nothing down";
  // A refused pick-up must leave the list alone, since no set-down follows that would put the
  // record back.
  EXPECT_TRUE(Listed(fig));
}

TEST_F(FurniturePlacing, APieceIsSetDownOnlyOnFreeFloor) {
  // The wall is 0.3 m thick around z = 4, so its near face is at 3.85 and the aim at 3.84 lies
  // just in front of it.
  AddBlock({0, 1.5f, 4}, {6, 3, 0.3f});
  SceneObject& keepClear = app.Add("Keep clear");
  auto& obstacle = keepClear.Add<PlacementObstacle>();
  // The volume starts inactive, so the case aimed into it depends on the move switching the
  // obstacle on. It covers x from -2.5 to -1.5, which leaves the last case, at -0.9, outside.
  obstacle.m_ObctacleCollider = keepClear.AddChild("Volume", {-2, 1, 2.5f}).SetActive(false);
  obstacle.m_ObctacleCollider->Add<BoxCollider>(Vec3(1, 2, 1)).SetTrigger(true);
  app.Step();

  Furniture& fig = Piece(0);
  HoldUseOn(fig);
  const struct {
    const char* where;
    Vec3 aim;
    bool free;
  } cases[] = {
      {"on free floor", {1, 0, 2}, true},
      {"against the bench", {2.5f, 0, 0}, false},
      {"in an area that is kept clear", {-2, 0, 2.5f}, false},
      {"at a wall", {0, 1.5f, 3.84f}, false},
      {"at the sky", {0, 40, 1}, false},
      {"beside the area that is kept clear", {-0.9f, 0, 2.5f}, true},
  };
  for (const auto& c : cases) {
    LookAt(c.aim);
    app.Run(0.2f);
    Press(player->onUse);
    EXPECT_EQ(!moving->Enabled(), c.free) << c.where;
    EXPECT_EQ(Listed(fig), c.free) << c.where;
    // After a refusal the same move goes on and the next case only aims elsewhere. After a success
    // the piece has to be picked up anew.
    if (c.free) HoldUseOn(fig);
  }
  EXPECT_FALSE(obstacle.m_ObctacleCollider->ActiveSelf() && !moving->Enabled()) << "the obstacle goes with the move";
}

TEST_F(FurniturePlacing, CancelPutsAPieceBackWhereItStoodAndPacksOneFreshFromItsBoxAgain) {
  Furniture& fig = Piece(0);
  HoldUseOn(fig);
  LookAt({-1.5f, 0, 2});
  app.Run(0.3f);
  Press(player->onCancel);
  EXPECT_FALSE(moving->Enabled());
  EXPECT_TRUE(Near(fig.Object().Position(), {0, 0, 3}));
  EXPECT_TRUE(Listed(fig) && Solid(fig));

  CarryBox(kBench);
  // Use unpacks the carried box and starts moving the new piece straight away.
  Press(player->onUse);
  ASSERT_TRUE(moving->Enabled());
  Press(player->onCancel);
  EXPECT_FALSE(moving->Enabled());
  ASSERT_TRUE(carrying->Enabled() && carrying->Box());
  EXPECT_EQ(carrying->Box()->Data()->FurnitureID, kBench);
  // Exactly one box record: packing the bench again neither loses the box nor lists it twice.
  EXPECT_EQ(SavedBoxes().size(), 1u);
  // Just the scene's two pieces; the unpacked bench was never set down and leaves no record.
  EXPECT_EQ(Saved().size(), 2u);
}

TEST_F(FurniturePlacing, APieceThatDoesNotStandOnFloorsLooksUpFromTheEndOfTheGaze) {
  // The slab is 1 m thick around y = 7, so its underside, where the piece should hang, is at 6.5.
  AddBlock({0, 7, 0}, {20, 1, 20}).SetTag("Ceiling");
  Furniture& fig = Piece(0);
  fig.PlacingMode()->m_PlacingTag = {"Ceiling"};
  HoldUseOn(fig);
  LookAt({0, 40, 1});
  app.Run(0.2f);
  EXPECT_NEAR(fig.Object().Position().y, 6.5f, 0.01f) << "it hangs from the ceiling above the end of the gaze";

  // The first move has to end before the tag changes. The player goes on looking at the same point
  // above, so only the tag differs in the second half.
  Press(player->onCancel);
  fig.PlacingMode()->m_PlacingTag = {tags::kFloor};
  HoldUseOn(fig);
  app.Run(0.2f);
  const Vec3 gazeEnd = eyes->Position() + eyes->Forward() * placer->m_MaxRaycastDistanceForward;
  EXPECT_TRUE(Near(fig.Object().Position(), gazeEnd + fig.PlacingMode()->PositionOffset(), 0.01f))
      << "a standing piece finds no floor below and hangs at the end of the gaze";
  EXPECT_FALSE(fig.PlacingMode()->AvailablePosition());
}

}  // namespace
}  // namespace aisle
