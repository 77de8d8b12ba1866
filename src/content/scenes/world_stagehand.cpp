/*
 * Turns scenery, which keeps its geometry sorted by finish, into scene objects. The constructor
 * makes the material of each finish, `LookOf` merges the finishes in use into one mesh with a
 * matching list of materials, and `Show` puts that on an object. `Place` does both and adds
 * colliders, obstacles, occluders and contact shadows. The three decor materials are shared with
 * `World`, so a change made to one there shows on all scenery that was built with it.
 */
#include "content/scenes/world_stagehand.h"

#include "content/art/decor/patterns.h"
#include "content/art/decor/surface_maps.h"
#include "content/art/kit/materials.h"
#include "content/catalogue/decor.h"
#include "content/catalogue/game_data.h"
#include "core/layers.h"
#include "platform/navigation.h"
#include "platform/physics/collider.h"
#include "platform/rendering/effects.h"

namespace aisle {
namespace {

using art::Finish;

constexpr float kBlotStrength = 0.22f;
constexpr float kFloorGloss = 0.2f;

template <class Decor>
MaterialPtr DecorMaterial(const Definitions<Decor>& kind, float gloss = 0) {
  const Decor* decor = WithID(kind, kDefaultDecorID);
  // Without a default decor the surface gets a blank material, and the gloss is not used.
  if (!decor) return MakeMaterial();
  return MakeMaterial({.baseMap = decor->BaseMap,
                       .gloss = gloss,
                       .normalMap = decor->NormalMap,
                       .occlusionMap = decor->AmbientOclussionMap,
                       .heightMap = decor->HeightMap});
}

MaterialPtr PatternMaterial(std::string_view name) { return MakeMaterial({.baseMap = art::MapsOfPattern(name).base}); }

// Relies on the order of the enum: a finish inserted between these two counts as patterned and is
// tiled.
bool IsPatterned(Finish finish) { return finish >= Finish::Wallpaper && finish <= Finish::Paving; }

/// The trim of a wall or a door covers few pixels, so it is cheaper to draw along with its prints than by itself.
bool PlainJoinsPrints(const art::Scenery& scenery) {
  constexpr int kFewTriangles = 600;
  // The limit is exclusive: 599 plain triangles join the prints, 600 keep a submesh of their own.
  return !scenery[Finish::Printed].Empty() && scenery[Finish::Plain].TriangleCount() < kFewTriangles;
}

// An occluder is a flat upright rectangle, so the longer horizontal side becomes its width and the
// thin side is dropped. Bounds of 4 x 3 x 0.2 give 4 x 3 without a turn; 0.2 x 3 x 4 gives the
// same rectangle turned by 90.
void AddOccluder(SceneObject& parent, const Bounds& screen) {
  const Vec3 size = screen.Size();
  const bool alongX = size.x > size.z;
  parent.AddChild("Occluder", screen.Centre(), Euler(0, alongX ? 0 : 90, 0))
      .Add<Occluder>(Vec2(alongX ? size.x : size.z, size.y));
}

}  // namespace

Stagehand::Stagehand(World& world) {
  const GameData& data = GameData::Get();
  // Gives the slot of a finish. A finish that is not set below keeps an empty slot, which `LookOf`
  // would pass on to the renderer.
  const auto of = [this](Finish finish) -> MaterialPtr& { return m_Materials[static_cast<size_t>(finish)]; };
  of(Finish::Plain) = art::Matte();
  of(Finish::Printed) = MakeMaterial({.baseMap = art::SignSheet()});
  of(Finish::Wallpaper) = world.wallMaterial = DecorMaterial(data.m_Wallpapers);
  of(Finish::Flooring) = world.floorMaterial = DecorMaterial(data.m_Floors, kFloorGloss);
  of(Finish::Ceiling) = world.ceilingMaterial = DecorMaterial(data.m_Ceiling);
  of(Finish::Blockwork) = PatternMaterial("blockwork");
  of(Finish::Paving) = PatternMaterial("paving");
  of(Finish::Glowing) = art::Glowing();
  of(Finish::Glass) =
      MakeMaterial({.color = Color::Hex(0xB9E2F5, 0.08f), .blend = Blend::Alpha, .reflectivity = 0.13f});
}

Stagehand::Look Stagehand::LookOf(const art::Scenery& scenery) const {
  const bool joined = PlainJoinsPrints(scenery);
  const Vec2 blank = art::SheetRegion(art::prints::kBlank).Centre();
  art::Shape whole;
  Look look;
  // Submeshes and materials must stay in step: each round that is not skipped adds one of both.
  // Scenery with a little plain trim, prints and glass ends up with two of each, not three.
  for (size_t i = 0; i < m_Materials.size(); ++i) {
    const auto finish = static_cast<Finish>(i);
    if (scenery[finish].Empty() || (joined && finish == Finish::Plain)) continue;
    if (!whole.Empty()) whole.NextSubmesh();
    art::Piece piece = whole.Add(scenery[finish]);
    if (IsPatterned(finish)) piece.Tile(art::kPatternMetres);
    // Maps the whole trim to one point in the blank part of the print sheet, so that no print
    // shows on it.
    if (joined && finish == Finish::Printed) whole.Add(scenery[Finish::Plain]).Map({blank, blank});
    look.materials.push_back(m_Materials[i]);
  }
  look.mesh = whole.Finish();
  return look;
}

SceneObject& Stagehand::Show(SceneObject& parent, std::string name, const Look& look, plan::Spot spot) {
  SceneObject& object = parent.AddChild(std::move(name), spot.position, spot.Rotation());
  object.Add<Renderer>(look.mesh, look.materials);
  return object;
}

// Each call works out the look anew. For scenery that is repeated often, keep one `Look` and call
// `Show`, as the light fittings do; that adds no colliders.
SceneObject& Stagehand::Place(SceneObject& parent, std::string name, const art::Scenery& scenery, plan::Spot spot,
                              Stays stays) const {
  SceneObject& object = Show(parent, std::move(name), LookOf(scenery), spot).SetLayer(layers::kWall);
  for (const Bounds& solid : scenery.solids) {
    object.Add<BoxCollider>(solid.Size(), solid.Centre());
    if (stays == Stays::ForNow) object.Add<NavObstacle>(solid.Size(), solid.Centre());
  }
  for (const Bounds& screen : scenery.screens) AddOccluder(object, screen);
  for (const art::Blot& blot : scenery.blots) {
    object.AddChild("Shadow", blot.centre)
        .Add<ContactShadow>(ContactShadow::Shape::Round, Vec2(blot.width), kBlotStrength);
  }
  return object;
}

}  // namespace aisle
