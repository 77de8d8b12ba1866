/*
 * Builds the physical world under one "World" object: sky and sunlight, ground, building and
 * street. A single World is passed through the helpers, which fill in handles such as the sun, the
 * lamps and the alley gate, and is then returned. The street's art is placed by a Stagehand made
 * from that World, while the ground's collision comes from separate slabs that draw nothing.
 */
#include "content/scenes/world.h"

#include "content/art/building/fixtures.h"
#include "content/art/street/sky.h"
#include "content/art/street/street.h"
#include "content/art/street/street_furniture.h"
#include "content/scenes/world_stagehand.h"
#include "core/layers.h"
#include "platform/navigation.h"
#include "platform/physics/collider.h"
#include "platform/rendering/lighting.h"

namespace aisle {
namespace {

constexpr float kGroundThickness = 4;
constexpr Color kSunlight = Color::Hex(0xFFF4E0);
constexpr Color kSkyAmbient = Color::Hex(0xD0D9E6);
constexpr Color kGroundAmbient = Color::Hex(0xD2CABC);
constexpr Color kLamplight = Color::Hex(0xFFDFA0);
constexpr float kLampRange = 8;

void AddSlab(SceneObject& parent, std::string name, Rect area, float height, const char* tag = tags::kUntagged) {
  // The height is that of the top face: with a thickness of 4, a slab at height 0 is centred at -2
  // and reaches from -4 to 0.
  SceneObject& slab = parent.AddChild(std::move(name), plan::OnGround(area.Centre(), height - kGroundThickness / 2));
  slab.SetLayer(layers::kGround).SetTag(tag).Add<BoxCollider>(plan::OnGround(area.Size(), kGroundThickness));
}

/// Slabs that meet edge to edge, so that a ray finds one tag at any point.
void AddGround(SceneObject& ground) {
  const Rect& all = plan::kPlayableArea;
  const Rect& shop = plan::kLargestShop;
  // Ends at the shop's own edge rather than at kLargestStorage.max, so that the two floors share a
  // border without overlapping.
  const Rect storage{plan::kLargestStorage.min, {shop.min.x, shop.max.y}};
  const Vec2 archway(plan::kArchwayDepth, 0);
  AddSlab(ground, "Shop floor", shop, 0, tags::kFloor);
  AddSlab(ground, "Storage floor", storage, 0, tags::kStorageFloor);
  AddSlab(ground, "West yards", {{all.min.x, 0}, {storage.min.x, all.max.y}}, 0);
  AddSlab(ground, "East yards", {{shop.max.x, 0}, all.max}, 0);
  AddSlab(ground, "Near pavement", {plan::kNearPavement.min, {all.max.x, 0}}, 0);
  AddSlab(ground, "Road", {plan::kRoad.min - archway, plan::kRoad.max + archway}, plan::kRoadHeight);
  AddSlab(ground, "Far pavement", plan::kFarPavement, 0);

  auto& surface = ground.Add<NavSurface>();
  // Starts 1 below ground so that the walkable tops at height 0 lie inside the bounds, not on
  // their edge.
  surface.m_Bounds = {plan::OnGround(all.min, -1), plan::OnGround(all.max, plan::kCeilingHeight)};
  surface.m_Layers = {layers::kGround, layers::kWall, layers::kInteractable};
}

void AddStreetLamps(SceneObject& lamps, const Stagehand& stagehand) {
  const Stagehand::Look glow = stagehand.LookOf(art::LanternGlow());
  for (const plan::Spot& post : plan::kLamps) {
    // Glow and light share one object that starts inactive, so activating it brings on both. The
    // parent stays active, so the lamps have to be switched one by one.
    Stagehand::Show(lamps, "Lamp", glow, {post.position + art::kLanternOffset, post.yaw})
        .SetActive(false)
        .Add<Light>(Light::Kind::Lamp, kLamplight, 0.9f, kLampRange);
  }
}

void AddStreet(SceneObject& street, const Stagehand& stagehand, World& world) {
  stagehand.Place(street, "Road and pavements", art::StreetGround());
  stagehand.Place(street, "Near side", art::NearSide());
  stagehand.Place(street, "Far side", art::FarSide());
  stagehand.Place(street, "West end", art::WestEnd());
  stagehand.Place(street, "East end", art::EastEnd());
  world.streetLamps = street.AddChild("Lamps");
  AddStreetLamps(*world.streetLamps, stagehand);

  SceneObject& gate = street.AddChild("Alley gate", art::kAlleyGate.position, art::kAlleyGate.Rotation());
  world.alleyGate.leaf =
      stagehand.Place(gate, "Leaf", art::GateLeaf(art::kAlleyGateWidth), {}, Stagehand::Stays::ForNow);
  SceneObject& unit =
      street.AddChild("Air conditioner", art::kAirConditioner.position, art::kAirConditioner.Rotation());
  // The offset is in the unit's own frame, so the fan stays in front of it whichever way the unit
  // is turned.
  world.fan = stagehand.Place(unit, "Fan", art::FanBlades(), {kForward * art::kFanDepth});
}

void AddDaylight(SceneObject& sky, World& world) {
  // The environment and the world's handle share this one material, so a change made through the
  // handle shows in the sky.
  world.skyMaterial = MakeMaterial({.baseMap = art::SkyPanorama(), .unlit = true});
  world.environment = sky.Add<Environment>();
  world.environment->m_Sky = world.skyMaterial;
  world.environment->m_SkyAmbient = kSkyAmbient;
  world.environment->m_GroundAmbient = kGroundAmbient;
  world.sun = sky.AddChild("Sun", {}, Euler(48, -28, 0)).Add<Light>(Light::Kind::Sun, kSunlight, 0.85f);
  world.probe = sky.AddChild("Reflection probe", {plan::kStartingShop.max.x, 1.7f, -2}).Add<ReflectionProbe>();
}

}  // namespace

World BuildWorld(SceneObject& parent) {
  World world;
  // The callback fills the local world by reference, so it has to run before Build returns.
  parent.Build("World", [&](SceneObject& root) {
    const Stagehand stagehand(world);
    AddDaylight(root.AddChild("Sky"), world);
    AddGround(root.AddChild("Ground"));
    BuildStoreBuilding(root, stagehand, world);
    AddStreet(root.AddChild("Street"), stagehand, world);
  });
  return world;
}

}  // namespace aisle
