#include "app/game.h"
#include "core/flow/game_keys.h"
#include "goods/displays/display_manager.h"
#include "goods/furniture/furniture_placer.h"
#include "goods/racks/rack_manager.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "player/interaction/player_interaction.h"
#include "support/test_app.h"

namespace aisle {
namespace {

void RunFor(float seconds) {
  for (float left = seconds; left > 0; left -= TestApp::kFrame) App().Step(TestApp::kFrame);
}

/// Whether an agent can walk from the middle of the shop to the point.
bool Reachable(Vec3 to) {
  constexpr Vec3 kShopMiddle{4.4f, 0, 3.0f};
  const std::vector<Vec3> path = Navigation::FindPath(kShopMiddle, to);
  return !path.empty() && glm::distance(Vec3(path.back().x, 0, path.back().z), Vec3(to.x, 0, to.z)) < 0.2f;
}

/// Whether a body walking into the piece at knee height would run into it.
bool Solid(const MovablePiece& piece) {
  const Vec3 centre = piece.Object().Position() + Vec3(0, 0.4f, 0);
  const Vec3 from = centre - piece.Object().Forward() * 2.f;
  const auto hit = Physics::Raycast({from, Normalized(centre - from)}, 3.f, LayerMask::Castable(), Triggers::Ignore);
  return hit && hit->collider && hit->Object().ComponentAbove<MovablePiece>() == &piece;
}

/// The shop's own shelves and racks stand in everyone's way, and stop doing so for as long as they are being moved;
/// lifting a display says so.
TEST(StandingFixtures, BlockPeopleAndAgentsOnlyWhileTheyStand) {
  const TempFolder folder;
  Game game({.dataFolder = folder.Path()});
  Scenes::Load(GameKeys::Scene_GamePlay);
  RunFor(0.3f);

  std::vector<MovablePiece*> pieces;
  for (const auto& display : DisplayManager::Instance()->Displays()) pieces.push_back(display);
  pieces.push_back(RackManager::Instance()->Racks().front());
  ASSERT_GE(pieces.size(), 2u);
  std::vector<Display*> announced;  // Customers on their way to a moved display hear of it.
  PlayerInteraction::Instance()->onDisplayMoved.Add(DisplayManager::Instance(),
                                                    [&](Display* display) { announced.push_back(display); });
  for (MovablePiece* piece : pieces) {
    const std::string name = piece->Object().Name();
    // A point inside the piece's footprint, a little behind its front.
    const Vec3 inside = piece->Object().Position() + piece->Object().Forward() * 0.1f;
    EXPECT_FALSE(Reachable(inside)) << name << " lets agents through";
    EXPECT_TRUE(Solid(*piece)) << name << " lets the player through";

    // Lifted where it stands: the placer is held still, so that the piece does not follow anyone's gaze.
    FurniturePlacer& placer = *FurniturePlacer::Instance();
    const Pose stood{piece->Object().Position(), piece->Object().Rotation()};
    ASSERT_TRUE(piece->HoldingInteract()) << name;
    placer.SetEnabled(false);
    RunFor(0.3f);
    EXPECT_TRUE(Reachable(inside)) << name << " blocks agents while it is moved";
    EXPECT_FALSE(Solid(*piece)) << name << " blocks the player while it is moved";
    EXPECT_EQ(std::ranges::count(announced, dynamic_cast<Display*>(piece)), piece == pieces.back() ? 0 : 1) << name;

    placer.SetEnabled(true);
    placer.PutBack(stood);
    RunFor(0.3f);
    EXPECT_FALSE(Reachable(inside)) << name << " lets agents through once it stands again";
    EXPECT_TRUE(Solid(*piece)) << name << " lets the player through once it stands again";
  }
}

}  // namespace
}  // namespace aisle
