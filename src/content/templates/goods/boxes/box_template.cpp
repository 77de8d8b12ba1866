#include "content/templates/goods/boxes/box_template.h"

#include "content/art/goods/boxes/box_art.h"
#include "content/art/goods/measures.h"
#include "content/art/kit/materials.h"
#include "content/screens/kit/widget.h"
#include "core/layers.h"
#include "goods/boxes/box.h"
#include "goods/boxes/box_look.h"
#include "goods/boxes/box_placing_mode.h"
#include "platform/animation/clip_player.h"
#include "platform/enum_names.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/ui/image.h"
#include "player/carrying/throwable.h"
#include "player/highlight/highlightable.h"

namespace aisle {
namespace {

using namespace theme;

constexpr float kMassPerCubicMetre = 30;
constexpr float kLeastMass = 0.8f;
constexpr float kThrowForwards = 3.5f;  ///< Metres a second, given to a box of one kilogram.
constexpr float kThrowUpwards = 1.2f;
constexpr float kStickerShare = 0.7f;  ///< Of the smaller side of the front.
constexpr float kStickerUnits = 240;
constexpr float kStickerOff = 0.003f;
constexpr Color kSticker = Color::Hex(0xFFFBF2);
constexpr float kTopStickerShare = 0.9f;  ///< Of the lid's depth in front of the tape.
/// Metres: the lid's sticker is for the box in the hands and those close by; a rack's boxes show their fronts.
constexpr float kTopStickerDrawDistance = 3;

/// A printed sticker with the product's icon, on the side of the box that faces -Z from its local +Z.
Ref<Image> AddSticker(SceneObject& icons, std::string name, Vec3 outside, float yaw) {
  const float side = kStickerShare * std::min(outside.x, outside.y);
  SceneObject& face = icons.AddChild(name, {}, Euler(0, yaw, 0));
  const auto canvas = ui::Sign(face, std::move(name), Vec2(kStickerUnits), side,
                               {0, outside.y * 0.45f, -outside.z / 2 - kStickerOff});
  const auto sticker = canvas.Swatch(kSticker, 0.14f * kStickerUnits).Stretch();
  return sticker.Picture(Vec2(0.8f * kStickerUnits)).Pin(anchor::kCentre);
}

/// A sticker on the lid, in front of the tape, read upright by someone who looks down at the box from its front: a box in
/// the hands shows little more than its lid, and its front sticker under the banner at the foot of the screen.
Ref<Image> AddTopSticker(SceneObject& icons, Vec3 outside) {
  const float room = outside.z / 2 - art::kBoxTapeWidth / 2;  // From the tape to the front edge.
  const float side = std::min(kStickerShare * std::min(outside.x, outside.y), kTopStickerShare * room);
  const float lid = outside.y + measures::kCardboardThickness + kStickerOff;
  SceneObject& face = icons.AddChild("Top sticker", {0, lid, -outside.z / 2 + room / 2}, Euler(90, 0, 0));
  const auto canvas = ui::Sign(face, "Top sticker", Vec2(kStickerUnits), side);
  canvas->SetDrawDistance(kTopStickerDrawDistance);
  const auto sticker = canvas.Swatch(kSticker, 0.14f * kStickerUnits).Stretch();
  return sticker.Picture(Vec2(0.8f * kStickerUnits)).Pin(anchor::kCentre);
}

/// Front, back and lid, shown while the box is closed.
void AddStickers(SceneObject& root, Box& box, Vec3 outside) {
  SceneObject& icons = root.AddChild("Icon");
  box.m_ProductIconImage = AddSticker(icons, "Front sticker", outside, 0);
  box.m_OtherIconImages = {AddSticker(icons, "Back sticker", outside, 180), AddTopSticker(icons, outside)};
  box.m_IconCanvas = icons;
  icons.SetActive(false);
}

void BuildBox(SceneObject& root, int boxID, BoxSize size) {
  const art::BoxModel& model = art::ProductBoxModel(size);
  const Vec3 outside = measures::BoxOutside(size);
  root.SetLayer(layers::kBox);

  auto& box = root.Add<Box>();
  box.m_ID = boxID;
  // Shut, it is drawn as its shell; the body and the flaps only show while it opens, stands open or closes.
  auto& look = root.Add<BoxLook>();
  look.m_Shell = root.AddChild("Shell").Add<Renderer>(model.shell, art::Matte());
  look.m_OpenParts.emplace_back(root.AddChild("Body").Add<Renderer>(model.body, art::Matte()));
  for (int i = 0; i < 4; ++i) {
    SceneObject& flap = root.AddChild(art::BoxModel::kFlapNames[i], model.hinges[i], Euler(0, model.yaws[i], 0));
    look.m_OpenParts.emplace_back(flap.Add<Renderer>(model.flaps[i], art::Matte()));
  }
  look.ShowShut(true);
  box.m_Look = look;
  // The outline and the hologram take both looks; each leaves a renderer that is off as it is.
  std::vector<Ref<Renderer>> renderers = look.m_OpenParts;
  renderers.insert(renderers.begin(), look.m_Shell);
  box.m_RenderersToHighlight = renderers;
  box.m_ProductsParent = root.AddChild("Products", kUp * measures::kCardboardThickness);
  box.m_Animation = root.Add<ClipPlayer>(std::vector{model.open, model.close});
  AddStickers(root, box, outside);

  const float mass = std::max(kLeastMass, kMassPerCubicMetre * outside.x * outside.y * outside.z);
  root.Add<BoxCollider>(outside, kUp * (outside.y / 2));
  root.Add<RigidBody>(mass).SetInterpolated(true);
  auto& throwable = root.Add<Throwable>();
  throwable.m_ForceForwards = kThrowForwards * mass;
  throwable.m_ForceUpwards = kThrowUpwards * mass;

  auto& placing = root.Add<BoxPlacingMode>();
  placing.m_Renderers = renderers;
  placing.m_ExcludeTag = {tags::kFloor, tags::kStorageFloor, tags::kPlayer};
  placing.m_ProductsParent = box.m_ProductsParent;
  placing.m_IconCanvas = box.m_IconCanvas;
  placing.m_Box = box;

  root.Add<Highlightable>().m_RenderersToHighlight = renderers;
  root.Add<ContactShadow>(ContactShadow::Shape::Box, Vec2(outside.x, outside.z), 0.35f);
}

}  // namespace

Template ProductBoxTemplate(int boxID, BoxSize size) {
  return {"Box " + ToString(size), [boxID, size](SceneObject& root) { BuildBox(root, boxID, size); }};
}

}  // namespace aisle
