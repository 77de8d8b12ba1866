/*
 * Adds working components to the objects that `World` points at, namely shop and storage sections,
 * storage doors, the alley gate and the lights, then builds the growth and decor apps for the
 * computer. `World` supplies the leaves, notices, fittings and section lists, and `GrowthTuning`
 * most of the timings. The interior is built first, because the lighting step works on whatever
 * indoor volumes it finds below the root at that moment.
 */
#include "content/art/store_plan.h"
#include "content/art/street/street.h"
#include "content/scenes/interior.h"
#include "content/scenes/store/store_parts.h"
#include "content/screens/kit/widget.h"
#include "content/screens/management/growth/growth_apps.h"
#include "content/screens/management/growth/growth_tuning.h"
#include "core/layers.h"
#include "management/doors/door.h"
#include "management/lights/store_lights.h"
#include "management/sections/section_manager.h"
#include "management/sections/storage_doors.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/rendering/lighting.h"
#include "platform/rendering/renderer.h"
#include "platform/ui/text.h"
#include "player/highlight/highlightable.h"

namespace aisle {
namespace {

constexpr float kDoorOpenYaw = -94;
constexpr float kRockerSeconds = 0.08f;

// One template serves both kinds of section, so `Section` and `StorageSection` must keep the same
// four field names.
template <class Area>
void AddAreas(SceneObject& manager, const std::vector<World::Section>& sections, const char* name) {
  for (int i = 0; const World::Section& section : sections) {
    // The counter goes up before it is used, so names count from one: the first shop section is
    // "Section 1".
    auto& area = manager.AddChild(name + std::to_string(++i)).Add<Area>();
    area.m_ToBeDisabled = section.closing;
    area.m_ToBeEnabled = section.coming;
    area.m_AnimationHeightDifference = plan::kSunkHeight;
    area.m_Speed = Tuning<GrowthTuning>().riseSeconds;
  }
}

void AddSections(SceneObject& root, const World& world) {
  SceneObject& growth = root.AddChild("Growth");
  auto& shop = growth.AddChild("Shop sections").Add<SectionManager>();
  shop.m_SectionAnimationInterval = Tuning<GrowthTuning>().secondsBetween;
  AddAreas<Section>(shop.Object(), world.shopSections, "Section ");
  auto& storage = growth.AddChild("Storage sections").Add<StorageSectionManager>();
  storage.m_StorageSectionAnimationInterval = Tuning<GrowthTuning>().secondsBetween;
  AddAreas<StorageSection>(storage.Object(), world.storageSections, "Storage section ");
}

/// The street door opens with the room's purchase; the one to the shop, with the first storage section. Neither needs
/// a key: the storage room is walked into, by people and by touch players alike.
void AddStorageDoors(const World& world) {
  world.storageStreetDoor.leaf->Add<StorageDoor>().m_LockedNotice = world.storageStreetDoor.lockedNotice;
  // This component sits on the leaf's parent, which stays still while the leaf turns; the street
  // door's sits on the leaf itself.
  auto& shopDoor = world.storageShopDoor.leaf->Parent()->Add<DoorToStore>();
  shopDoor.m_Door = world.storageShopDoor.leaf;
  shopDoor.m_LockedText = world.storageShopDoor.lockedNotice;
  shopDoor.m_OpenDoorAngle = kDoorOpenYaw;
  shopDoor.m_DoorAnimationDuration = Tuning<GrowthTuning>().shopDoorSeconds;
  shopDoor.m_SectionIndexToOpenDoor = Tuning<GrowthTuning>().shopDoorLevel;
}

/// The alley gate swings on E, or on a tap. Nothing behind it is needed.
void AddAlleyGate(SceneObject& root, const World& world, const HudParts& hud) {
  SceneObject& frame = *world.alleyGate.leaf->Parent();
  auto& door = frame.Add<Door>();
  door.m_Leaf = world.alleyGate.leaf;
  // The trigger is on the frame, so it does not swing. It reaches 2 m to either side of the gate's
  // line and from the ground up to 2.4 m, centred on the gate's width.
  frame.Add<BoxCollider>(Vec3(4.4f, 2.4f, 4), Vec3(art::kAlleyGateWidth / 2, 1.2f, 0)).SetTrigger(true);
  // What a tap aims at: it swings with the leaf.
  constexpr Vec3 kLeafSize{art::kAlleyGateWidth, 1.9f, 0.12f};
  SceneObject& grip = world.alleyGate.leaf->AddChild("Grip").SetLayer(layers::kInteractable);
  // The box is shifted by half its size because the leaf's origin is its lower hinge corner: it
  // spans x from 0 to the gate's width and y from 0 to 1.9.
  grip.Add<BoxCollider>(kLeafSize, Vec3(kLeafSize.x / 2, kLeafSize.y / 2, 0));
  frame.Add<Highlightable>().m_RenderersToHighlight =
      world.alleyGate.leaf->ComponentsBelow<Renderer>(Include::Inactive);
  (void)hud;
  // Above the action buttons' row, clear of the middle of the view.
  const auto screen = ui::Screen(root, "Door prompt", theme::Depth::Actions).IgnoreTouches();
  const auto prompt = screen.Label(theme::kHeading.In(kWhite), " ").Pin(anchor::kBottom, {0, 20 * theme::kGap});
  prompt->SetShadow({Color::Hex(0x000000, 0.6f), 6, {0, -2}});
  door.txt = prompt;
}

// Two still poses joined by cross-fades. The "On" parameter picks the state, and the rocker's
// visible movement is the 0.08 s fade between the tilts.
AnimatorGraphPtr RockerGraph() {
  const auto pose = [](const char* name, float tilt) {
    // Both keys hold the same tilt, so the clip has a length but no motion of its own.
    return MakeClip(
        AnimationClip(name, kRockerSeconds).Turn("Rocker", {{0, {tilt, 0, 0}}, {kRockerSeconds, {tilt, 0, 0}}}));
  };
  using Test = AnimatorGraph::Condition::Test;
  AnimatorGraph::Layer layer;
  layer.states = {{.name = "Off", .clip = pose("Off", -World::kRockerTilt)},
                  {.name = "On", .clip = pose("On", World::kRockerTilt)}};
  layer.transitions = {
      {.from = "Off", .to = "On", .when = {{.name = "On", .test = Test::On}}, .fade = kRockerSeconds},
      {.from = "On", .to = "Off", .when = {{.name = "On", .test = Test::Off}}, .fade = kRockerSeconds}};
  return std::make_shared<const AnimatorGraph>(std::vector{layer});
}

/// With the lamps off, the rooms have only the daylight from the windows: dimmer and cooler.
constexpr Color kDaylightOnly = Color::Hex(0x80848C);

// Saves each room's ambient as its lit colour, then dims it, so the rooms start dark until
// `onSwitched` reports true. Run it once only: a second run would save the dimmed colour as the
// lit one.
void DimWithTheLights(StoreLightManager& lights, SceneObject& root) {
  std::vector<std::pair<Ref<IndoorVolume>, Color>> rooms;
  for (const auto& room : root.ComponentsBelow<IndoorVolume>(Include::Inactive)) {
    rooms.emplace_back(room, room->m_Ambient);
    room->m_Ambient = kDaylightOnly;
  }
  // The handler keeps its own copy of the list, which outlives this function. Each room is tested
  // before use, as its reference may have become empty.
  lights.onSwitched.Add(&lights, [rooms](bool on) {
    for (const auto& [room, lit] : rooms) {
      if (room) room->m_Ambient = on ? lit : kDaylightOnly;
    }
  });
}

void AddLights(SceneObject& root, const World& world, const PlayerParts& player) {
  DimWithTheLights(root.AddChild("Interior lights").Add<StoreLightManager>(), root);
  for (const World::Fitting& fitting : world.fittings) {
    auto& light = fitting.object->Add<InteriorSpotLight>();
    light.m_EmissionOn = fitting.lit;
    light.m_EmissionOff = fitting.unlit;
    // A fitting may have no light, which the finance step also tests for; the lit and unlit looks
    // are set either way.
    light.m_Light = fitting.light;
  }
  SceneObject& plate = *world.lightSwitch;
  // Clears the rocker's own rotation, so that its tilt comes from the animator's poses alone.
  world.switchRocker->SetLocalEuler({});
  auto& toggle = plate.Add<LightSwitch>();
  toggle.m_Anim = plate.Add<Animator>(RockerGraph());
  plate.Add<Highlightable>().m_RenderersToHighlight = plate.ComponentsBelow<Renderer>(Include::Inactive);
  player.body->Add<LightSwitchInteraction>();
}

}  // namespace

void BuildStoreGrowth(SceneObject& root, StoreParts& parts) {
  // Must stay ahead of `AddLights`: an indoor volume added below the root later would keep its own
  // ambient and ignore the switch.
  BuildInterior(root, parts.world);
  AddSections(root, parts.world);
  AddStorageDoors(parts.world);
  AddAlleyGate(root, parts.world, parts.hud);
  AddLights(root, parts.world, parts.player);
  BuildGrowthApps(parts.computer, parts.world.storageStreetDoor.leaf);
  BuildDecorApp(parts.computer);
}

}  // namespace aisle
