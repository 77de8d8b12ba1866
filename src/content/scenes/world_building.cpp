/*
 * Builds the store building under one "Building" object and hands the parts that change later to
 * `World`. Art functions describe each part as scenery, the stagehand turns it into an object, and
 * a reference to that object goes into `World`. What the game brings in later is built here too
 * and switched off, so that a later change only has to move or switch objects. `Build` does the
 * halls before the sections, so `World::fittings` lists the lights of the starting rooms first.
 */
#include "content/art/building/fixtures.h"
#include "content/art/building/rooms.h"
#include "content/art/building/shop_front.h"
#include "content/art/building/sliding_doors.h"
#include "content/art/kit/palette.h"
#include "content/scenes/world_stagehand.h"
#include "content/screens/kit/widget.h"
#include "core/layers.h"
#include "platform/physics/collider.h"
#include "platform/rendering/lighting.h"

namespace aisle {
namespace {

using Stays = Stagehand::Stays;

constexpr Color kDaylightIndoors = Color::Hex(0xE0E0DC);
constexpr Color kLampColor = Color::Hex(0xFFEDCE);
constexpr float kLampRange = 6.5f;
// The hinged doors and the entrance are set back by this much from the zero line of x or z.
constexpr float kMidWall = plan::kWallThickness / 2;

float Length(FloatRange span) { return span.max - span.min; }

// Keeps references to its three arguments, so it must not outlive the call that makes it.
class BuildingBuilder {
 public:
  BuildingBuilder(SceneObject& root, const Stagehand& stagehand, World& world)
      : m_Root(root), m_Stagehand(stagehand), m_World(world) {}

  void Build() {
    m_Stagehand.Place(m_Root, "Shop front", art::ShopFront());
    AddHall("Shop", art::ShopHall(), plan::kLargestShop, plan::kStartingShop);
    AddHall("Storage room", art::StorageHall(), plan::kLargestStorage, plan::kStorageRoom);
    AddSections();
    AddDoors();
    AddSign();
    AddTitle();
    AddLightSwitch();
    AddTrashBin();
    m_World.deliveryPoint = m_Root.AddChild("Delivery point", plan::kDeliveryPoint.position);
  }

 private:
  void AddHall(std::string name, const art::Scenery& scenery, Rect largest, Rect starting) {
    SceneObject& hall = m_Stagehand.Place(m_Root, std::move(name), scenery);
    const Vec3 size = plan::OnGround(largest.Size(), plan::kCeilingHeight);
    // The volume spans the largest floor the hall can grow to, although only the starting floor
    // gets its fittings here. Its centre lies at half its height, which puts its bottom on the
    // ground.
    hall.Add<IndoorVolume>(size, plan::OnGround(largest.Centre(), size.y / 2)).m_Ambient = kDaylightIndoors;
    AddFittings(hall, starting);
  }

  // Registers each fitting in `World::fittings` as unlit: the "Unlit" look is on, while the "Lit"
  // look and the light are off. The fitting itself stays active, and `AddSection` switches off
  // those of a closed section.
  void AddFittings(SceneObject& parent, Rect floor) {
    for (const Vec3& place : art::FittingPlaces(floor)) {
      SceneObject& fitting = parent.AddChild("Light fitting", place);
      SceneObject& light = fitting.AddChild("Light", -kUp * 0.3f).SetActive(false);
      light.Add<Light>(Light::Kind::Lamp, kLampColor, 1.f, kLampRange);
      m_World.fittings.push_back({.object = fitting,
                                  .lit = Stagehand::Show(fitting, "Lit", m_LitFitting).SetActive(false),
                                  .unlit = Stagehand::Show(fitting, "Unlit", m_UnlitFitting),
                                  .light = light});
    }
  }

  World::Section AddSection(const std::string& name, const art::Scenery& partition, Rect floor) {
    World::Section section;
    // A partition stays `ForNow`, so each of its solid boxes is also an obstacle to walkers for as
    // long as it stands.
    section.closing.emplace_back(m_Stagehand.Place(m_Root, name + " partition", partition, {}, Stays::ForNow));
    // Each fitting rises by itself: the light manager adopts it on the way, and a rising parent would lose it.
    SceneObject& fittings = m_Root.AddChild(name + " fittings");
    // `AddFittings` has already put these into `World::fittings`. The loop lists the same objects
    // again as parts of the section, and it switches off each one rather than their holder.
    AddFittings(fittings, floor);
    for (SceneObject* fitting : fittings.Children()) section.coming.emplace_back(fitting->SetActive(false));
    return section;
  }

  void AddSections() {
    // The index goes up only where the sign is placed, after the partition has used it. The first
    // round names "Section 1" and takes partition 0 and sign 0. The storage loop has no signs, so
    // it counts at its end.
    for (int i = 0; const Rect& floor : plan::kShopSections) {
      m_World.shopSections.push_back(AddSection("Section " + std::to_string(i + 1), art::ShopPartition(i), floor));
      SceneObject& sign = m_Stagehand.Place(m_Root, "Hanging sign", art::HangingSigns(i++));
      m_World.shopSections.back().coming.emplace_back(sign.SetActive(false));
    }
    for (int i = 0; const Rect& floor : plan::kStorageSections) {
      m_World.storageSections.push_back(
          AddSection("Storage section " + std::to_string(i + 1), art::StoragePartition(i), floor));
      ++i;
    }
  }

  // The frame carries the place and direction of the doorway, and the leaf has no pose of its own
  // inside it. Shut is therefore a local rotation of zero for both doors, and turning the leaf
  // swings it about the hinge. The notice is a child of the leaf and swings along.
  World::HingedDoor AddStorageDoor(std::string name, plan::Spot hinge, float width) {
    SceneObject& frame = m_Root.AddChild(std::move(name), hinge.position, hinge.Rotation());
    SceneObject& leaf = m_Stagehand.Place(frame, "Leaf", art::StorageDoorLeaf(width), {}, Stays::ForNow);
    return {leaf, m_Stagehand.Place(leaf, "Locked notice", art::LockedNotice(width))};
  }

  void AddDoors() {
    m_World.storageStreetDoor = AddStorageDoor("Storage street door", {{plan::kStorageStreetDoor.min, 0, -kMidWall}, 0},
                                               Length(plan::kStorageStreetDoor));
    // This doorway runs along z, so its frame is turned by -90. Its hinge is at the lower end of
    // the span, like that of the street door.
    m_World.storageShopDoor = AddStorageDoor("Storage shop door", {{-kMidWall, 0, plan::kStorageShopDoor.min}, -90},
                                             Length(plan::kStorageShopDoor));
    // Each leaf covers half the opening, and the entrance object stands in its middle. An opening
    // from 2 to 5 gives leaves 1.5 wide and a middle at 3.5.
    const float leafWidth = Length(plan::kEntrance) / 2;
    SceneObject& entrance = m_Root.AddChild("Entrance", {plan::kEntrance.min + leafWidth, 0, -kMidWall - 0.02f});
    auto& doors = entrance.Add<art::SlidingDoors>();
    doors.m_Leaves = {m_Stagehand.Place(entrance, "Left leaf", art::SlidingDoorLeaf(leafWidth, true)),
                      m_Stagehand.Place(entrance, "Right leaf", art::SlidingDoorLeaf(leafWidth, false))};
    doors.m_Visitors = {layers::kPlayer, layers::kCharacter};
    // Slightly less than a leaf's width, so a leaf that has moved this far still shows a 0.05 edge
    // in the opening.
    doors.m_Travel = leafWidth - 0.05f;
  }

  void AddSign() {
    SceneObject& sign = m_Stagehand.Place(m_Root, "Open sign", art::SignCord(), plan::kOpenSign);
    // It reaches through the window, and is larger than the boards, for an easy aim.
    sign.SetLayer(layers::kInteractable)
        .Add<BoxCollider>(Vec3(Vec2(art::kSignBoardSize) + 0.16f, 0.36f), -kForward * 0.14f);
    m_World.sign = sign;
    // Both boards hang in the same place, so just one of them may be active at a time.
    m_World.openBoard = m_Stagehand.Place(sign, "Open", art::SignBoard(art::prints::kOpen)).SetActive(false);
    m_World.closedBoard = m_Stagehand.Place(sign, "Closed", art::SignBoard(art::prints::kClosed));
  }

  void AddTitle() {
    constexpr float kUnitsPerMetre = 100;
    constexpr float kDrawDistance = 80;
    const Vec2 size = plan::kNameBoardSize;
    // The canvas has 100 units to the metre, so the font size of 80 below stands for 0.8 m on the
    // wall.
    auto board = ui::Sign(m_Root, "Name board", size * kUnitsPerMetre, size.x, plan::kNameBoard.position);
    board->SetDrawDistance(kDrawDistance);
    auto& title = board->Object().AddChild("Title").Add<Text>();
    // With rich text off, markup in a store name is shown as typed. A long name shrinks to size 16
    // at the least before it is cut with an ellipsis.
    title.SetRich(false).SetText("SUPERMARKET").SetFace(FontFace::Black).SetAlign(Align::Centre);
    title.SetFontSize(80).SetShrinkToFit(16).SetEllipsis();
    title.SetColor(palette::kCream);
    title.GetRect().Stretch({30, 4});
    m_World.title = title;
  }

  void AddLightSwitch() {
    SceneObject& plate = m_Stagehand.Place(m_Root, "Light switch", art::SwitchPlate(), plan::kLightSwitch);
    // The box is moved up by 0.06, so it reaches from 0.24 below the plate's origin to 0.36 above
    // it.
    plate.SetLayer(layers::kInteractable).Add<BoxCollider>(Vec3(0.45f, 0.6f, 0.08f), Vec3(0, 0.06f, -0.04f));
    m_World.lightSwitch = plate;
    // Starts in the off position, to match the fittings, which start unlit.
    m_World.switchRocker = m_Stagehand.Place(plate, "Rocker", art::SwitchRocker(), {-kForward * 0.028f})
                               .SetLocalEuler({-World::kRockerTilt, 0, 0});
  }

  void AddTrashBin() {
    SceneObject& bin = m_Stagehand.Place(m_Root, "Trash bin", art::Skip(), plan::kTrashBin);
    // `Place` has put the bin on the wall layer, and this replaces it. The box is raised by half
    // its height because the bin's origin is at its foot.
    bin.SetLayer(layers::kInteractable).Add<BoxCollider>(art::kSkipSize, kUp * (art::kSkipSize.y / 2));
    m_World.trashBin = bin;
    m_World.trashBinStand =
        m_Root.AddChild("Trash bin stand", plan::kTrashBinStand.position, plan::kTrashBinStand.Rotation());
  }

  SceneObject& m_Root;
  const Stagehand& m_Stagehand;
  World& m_World;
  // Made once and shared by all fittings. These two must stay below `m_Stagehand`, since members
  // are initialised in the order of their declaration and both use it.
  Stagehand::Look m_LitFitting = m_Stagehand.LookOf(art::LightFitting(true));
  Stagehand::Look m_UnlitFitting = m_Stagehand.LookOf(art::LightFitting(false));
};

}  // namespace

void BuildStoreBuilding(SceneObject& parent, const Stagehand& stagehand, World& world) {
  BuildingBuilder(parent.AddChild("Building"), stagehand, world).Build();
}

}  // namespace aisle
