/*
 * Builds the store's world in a running game and probes it with path searches and ray casts, as
 * walkers and the player's aim would meet it. Tests change the scene by switching objects, turning
 * door leaves or placing a visitor, then step a few frames before probing again. The fixture's
 * helpers turn each probe into a yes or no, or into the object that was hit.
 */
#include "content/scenes/world.h"

#include "app/game.h"
#include "content/art/store_plan.h"
#include "core/layers.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/ui/text.h"
#include "support/test_app.h"

namespace aisle {
namespace {

class StoreWorld : public testing::Test {
 protected:
  void Step(int frames = 2) {
    for (int i = 0; i < frames; ++i) App().Step(TestApp::kFrame);
  }
  void Open(const World::Section& section) {
    for (const auto& object : section.closing) object->SetActive(false);
    for (const auto& object : section.coming) object->SetActive(true);
    Step();
  }
  // A path alone is not enough: it must also end within 0.3 of the goal, so one that stops short
  // at a barrier counts as unreachable.
  static bool Walkable(Vec3 from, Vec3 to) {
    const std::vector<Vec3> path = Navigation::FindPath(from, to);
    return !path.empty() && glm::distance(path.back(), to) < 0.3f;
  }
  static SceneObject* Hit(Vec3 from, Vec3 direction, float reach = 200) {
    const auto hit = Physics::Raycast({from, Normalized(direction)}, reach);
    return hit ? &hit->Object() : nullptr;
  }

  // Declaration order matters here: the game needs the folder's path, and the world is built into
  // the scene root once the game exists. Destruction runs the other way, so the folder outlives
  // the game.
  TempFolder m_Folder;
  Game m_Game{{.dataFolder = m_Folder.Path()}};
  World m_World = BuildWorld(Scenes::Root());
};

TEST_F(StoreWorld, EachSectionBecomesWalkableFloorOnlyWhenItOpens) {
  const auto openInTurn = [&](const auto& floors, const auto& sections, const char* tag) {
    for (size_t i = 0; i < floors.size(); ++i) {
      // Starts at i, so before each opening that section and all later ones must still be closed
      // off. With three sections the checks cover 0, 1, 2, then 1, 2, then 2 alone.
      for (size_t later = i; later < floors.size(); ++later) {
        EXPECT_FALSE(Walkable(plan::kCustomerDoor.position, plan::OnGround(floors[later].Centre()))) << tag << later;
      }
      Open(sections[i]);
      // Two opposite corners, drawn in by 0.6 from the edges, show that the floor is open across
      // its extent and not just at the centre.
      for (const Vec2 corner : {floors[i].min + 0.6f, floors[i].max - 0.6f}) {
        EXPECT_TRUE(Walkable(plan::kCustomerDoor.position, plan::OnGround(corner))) << tag << i;
        EXPECT_EQ(Hit(plan::OnGround(corner, 1), -kUp)->Tag(), tag) << i;
      }
    }
  };
  Step();
  openInTurn(plan::kShopSections, m_World.shopSections, tags::kFloor);
  // The storage sections are reached from the customer door, so a way into the storage room has to
  // stand open throughout the second pass.
  m_World.storageStreetDoor.leaf->SetLocalEuler({0, -94, 0});
  Step();
  openInTurn(plan::kStorageSections, m_World.storageSections, tags::kStorageFloor);
}

TEST_F(StoreWorld, EitherDoorLetsPeopleIntoTheStorageRoomOnlyWhileOpen) {
  const Vec3 inside = plan::OnGround(plan::kStorageRoom.Centre());
  for (const World::HingedDoor& door : {m_World.storageStreetDoor, m_World.storageShopDoor}) {
    Step();
    EXPECT_FALSE(Walkable(plan::kCustomerDoor.position, inside));
    door.leaf->SetLocalEuler({0, -94, 0});
    Step();
    EXPECT_TRUE(Walkable(plan::kCustomerDoor.position, inside)) << door.leaf->Path();
    // Shut again so that the next door is tried with both closed; the step at the top of the loop
    // runs before that check.
    door.leaf->SetLocalEuler({});
  }
}

TEST_F(StoreWorld, EveryPlaceThatPeopleUseCanBeReachedFromTheShop) {
  std::vector<plan::Spot> spots{plan::kPlayerStart, plan::kTrashBinStand, plan::kDeliveryPoint,
                                plan::kTutorialCustomerSpawn};
  spots.insert(spots.end(), plan::kCustomerSpawns.begin(), plan::kCustomerSpawns.end());
  spots.insert(spots.end(), plan::kStaffIdle.begin(), plan::kStaffIdle.end());
  spots.insert(spots.end(), plan::kNeighbourDoors.begin(), plan::kNeighbourDoors.end());
  Step();
  for (const plan::Spot& spot : spots) {
    EXPECT_TRUE(Walkable(plan::kQueue[0].position, spot.position)) << spot.position.x << ", " << spot.position.z;
  }
  // Both walks must be free of colliders along nearly the whole street, which a path search alone
  // would not show, since it can go round an obstacle.
  for (const float z : {plan::kNearWalkZ, plan::kFarWalkZ}) {
    const Vec3 size(plan::kStreet.max - plan::kStreet.min - 1, 1.6f, 1);
    EXPECT_TRUE(Physics::Overlapping(Volume::Box({plan::kRoad.Centre().x, 1, z}, size)).empty()) << z;
  }
}

TEST_F(StoreWorld, NothingThrownFromTheStreetLeavesOrFallsOut) {
  for (const Vec3 from : {plan::kPlayerStart.position, plan::kTutorialCustomerSpawn.position, Vec3(30, 0, -10)}) {
    for (const float height : {0.3f, 1.6f, 3.f, 15.f}) {
      for (int bearing = 0; bearing < 360; ++bearing) {
        const Ray ray{from + kUp * height, Euler(0, static_cast<float>(bearing), 0) * kForward};
        // The ray must meet something within 100 at every whole degree, even from 15 m up, or a
        // thrown object could fly out of the world.
        const auto wall = Physics::Raycast(ray, 100);
        ASSERT_TRUE(wall) << height << " m up, bearing " << bearing;
        // Just short of the wall there must also be ground below; a reach of 20 covers the drop
        // from the greatest height, 15.
        EXPECT_TRUE(Hit(ray.At(wall->distance - 0.05f), -kUp, 20)) << bearing;
      }
    }
  }
}

TEST_F(StoreWorld, TheSignCanBeAimedAtFromBothSidesAndTheSwitchFromInside) {
  EXPECT_EQ(Hit(plan::kOpenSign.position - kForward * 2.f, kForward), m_World.sign.Get());
  EXPECT_EQ(Hit(plan::kOpenSign.position + kForward * 2.f, -kForward), m_World.sign.Get());
  EXPECT_EQ(Hit(plan::kLightSwitch.position + kForward, -kForward), m_World.lightSwitch.Get());
  // From behind, the ray must meet something other than the switch, or nothing at all.
  EXPECT_NE(Hit(plan::kLightSwitch.position - kForward, kForward), m_World.lightSwitch.Get());
}

TEST_F(StoreWorld, TheEntranceSlidesOpenForAVisitorAndShutsAgain) {
  const SceneObject& leaf = *Scenes::Root().Find("World/Building/Entrance/Right leaf");
  SceneObject& visitor = Scenes::Root().AddChild("Visitor", plan::kCustomerDoor.position + kUp);
  // The visitor needs a collider on the character layer to stand in for a person at the door.
  visitor.SetLayer(layers::kCharacter).Add<CapsuleCollider>(0.3f, 1.8f);
  Step(30);
  EXPECT_GT(leaf.LocalPosition().x, 1);
  visitor.SetPosition(plan::kPlayerStart.position);
  Step(30);
  // The leaf's shut position is its local origin, so closing means returning to zero after having
  // slid more than 1 along x.
  EXPECT_TRUE(Near(leaf.LocalPosition(), {}));
}

TEST_F(StoreWorld, ALongNameShrinksToFitItsBoard) {
  m_World.title->SetText(std::string(32, 'W'));
  EXPECT_FALSE(m_World.title->Overflows());
  // A smaller shown size proves that the text was shrunk, and did not simply fit at its full size.
  EXPECT_LT(m_World.title->ShownFontSize(), m_World.title->FontSize());
}

}  // namespace
}  // namespace aisle
