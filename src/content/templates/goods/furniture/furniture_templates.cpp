/*
 * Builds the templates of decorative pieces and of the closed boxes that furniture comes in. A
 * template pairs a name with a function that fills an empty root object, so nothing is built until
 * it is instantiated. A box starts with its physics and body, then gets the box logic, and last
 * the placing mode, highlight and shadow. One list of renderers, gathered on the way, goes to both
 * the placing mode and the highlight.
 */
#include "content/templates/goods/furniture/furniture_templates.h"

#include "content/art/goods/furniture/furniture_box_art.h"
#include "content/art/kit/materials.h"
#include "content/screens/kit/widget.h"
#include "content/templates/furniture/movable.h"
#include "core/layers.h"
#include "goods/furniture/furniture.h"
#include "goods/furniture/furniture_box.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "player/carrying/throwable.h"
#include "player/highlight/highlightable.h"

namespace aisle {
namespace {

constexpr float kBoxMass = 6;  ///< Kilograms.
constexpr float kThrowForward = 9;
constexpr float kThrowUp = 3;
constexpr float kSignUnits = 200;    ///< Across a printed side.
constexpr float kSignShare = 0.55f;  ///< Of the side's height that the picture takes.
/// Where the box sits in the player's hands, from the anchor, in shares of its height and depth.
constexpr Vec3 kHeld{0, -0.22f, 0.45f};
/// Tipped towards the player, who sees the printed front.
constexpr Vec3 kHeldTilt{18, 0, 0};

void BuildDecorativePiece(SceneObject& root, art::Decoration decoration, int id) {
  const art::DecorationModel& model = art::DecorationModelOf(decoration);
  auto& piece = root.Add<Furniture>();
  piece.m_ID = id;
  auto& renderer = root.AddChild("Model").Add<Renderer>(model.mesh, model.materials);
  MakeMovable(piece, {.room = model.room,
                      .solids = model.solids,
                      .renderers = {renderer},
                      .standsIn = StandsIn::Shop,
                      .shadow = model.round ? ContactShadow::Shape::Round : ContactShadow::Shape::Box});
}

/// The picture of the piece on the printed sides. They go dark while the box is a hologram.
SceneObject& AddPrints(SceneObject& root, Vec3 size, FurnitureBox& box) {
  SceneObject& prints = root.AddChild("Prints");
  // Metres. The smaller of width and height decides, so that the square print fits: a box 0.6 wide
  // and 0.4 high gets 0.4 * 0.55 = 0.22.
  const float side = std::min(size.x, size.y) * kSignShare;
  const float units = kSignUnits;
  for (const bool front : {true, false}) {
    // The front is -Z. The 2 mm gap keeps the print from flickering against the cardboard.
    const Vec3 at{0, size.y * 0.45f, (front ? -1 : 1) * (size.z / 2 + 0.002f)};
    const auto sign = ui::Sign(prints, front ? "Front print" : "Back print", Vec2(units), side, at);
    // A sign is read from -Z, so the one on the back has to turn half round to face outwards.
    if (!front) sign.Object().SetLocalEuler({0, 180, 0});
    // Of 200 units, the padding takes 12 on either side, which leaves the 176 that the picture
    // measures. Change 0.06 and 0.88 together.
    const auto card = sign.Swatch(palette::kCream, units * 0.12f).Stretch().AsStack().Padding(units * 0.06f);
    // Both pictures are registered with the box, which can then give the two sides the same icon.
    box.m_ShelfIconImages.emplace_back(&*card.Picture(Vec2(units * 0.88f)));
  }
  return prints;
}

void BuildFurnitureBox(SceneObject& root, BoxSize size) {
  const art::FurnitureBoxModel& model = art::FurnitureBoxModelOf(size);
  root.SetLayer(layers::kBox);
  // The root's origin is at the bottom of the box, hence the collider's centre half a height up.
  root.Add<BoxCollider>(model.size, kUp * (model.size.y / 2));
  root.Add<RigidBody>(kBoxMass).SetInterpolated(true);
  auto& throwable = root.Add<Throwable>();
  throwable.m_ForceForwards = kThrowForward;
  throwable.m_ForceUpwards = kThrowUp;

  std::vector<Ref<Renderer>> renderers{root.AddChild("Body").Add<Renderer>(model.body, art::Matte())};
  for (const auto& flap : model.flaps) {
    // Placed at its hinge, so that turning this object swings the flap about that point.
    SceneObject& object = root.AddChild(flap.name, flap.hinge, Euler(0, flap.yaw, 0));
    renderers.emplace_back(object.Add<Renderer>(flap.mesh, art::Matte()));
  }
  root.Add<ClipPlayer>(model.clips);

  auto& box = root.Add<FurnitureBox>();
  box.m_Size = size;
  // Reads back the player added above, which therefore has to come first.
  box.m_Animation = root.Get<ClipPlayer>();
  // For a box 0.5 high and 0.6 deep this gives 0.11 below the anchor and 0.27 in front of it, so
  // larger boxes are held lower and further out.
  box.m_PositionOffset = kHeld * Vec3(0, model.size.y, model.size.z);
  box.m_RotationOffset = kHeldTilt;
  box.m_FurnitureSpawnPosition = root.AddChild("Furniture spawn point");

  auto& placing = root.Add<FurnitureBoxPlacingMode>();
  placing.m_Renderers = renderers;
  placing.m_ExcludeTag = {tags::kFloor, tags::kStorageFloor};
  // The prints are not among `renderers`, so the placing mode gets them separately. `box` must
  // exist by now, as AddPrints adds its pictures to it.
  placing.m_IconCanvas = AddPrints(root, model.size, box);

  root.Add<Highlightable>().m_RenderersToHighlight = renderers;
  root.Add<ContactShadow>(ContactShadow::Shape::Box, Vec2(model.size.x, model.size.z), 0.45f);
}

}  // namespace

Template DecorativePieceTemplate(std::string name, art::Decoration decoration, int id) {
  return {std::move(name), [decoration, id](SceneObject& root) { BuildDecorativePiece(root, decoration, id); }};
}

Template FurnitureBoxTemplate(BoxSize size) {
  return {FurnitureBoxTemplateName(size), [size](SceneObject& root) { BuildFurnitureBox(root, size); }};
}

std::vector<Template> FurnitureBoxTemplates() {
  std::vector<Template> templates;
  templates.reserve(kEnumCount<BoxSize>);
  // Relies on the values of BoxSize running from 0 without gaps; the template at index i is then
  // that of size i.
  for (int size = 0; size < kEnumCount<BoxSize>; ++size)
    templates.push_back(FurnitureBoxTemplate(static_cast<BoxSize>(size)));
  return templates;
}

}  // namespace aisle
