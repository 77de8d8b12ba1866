#include "content/templates/goods/displays/fixture_templates.h"

#include "content/art/kit/materials.h"
#include "content/art/kit/portrait.h"
#include "content/screens/kit/widget.h"
#include "content/templates/furniture/movable.h"
#include "content/templates/goods/pricing/price_tag_template.h"
#include "core/layers.h"
#include "goods/displays/display.h"
#include "goods/displays/display_slot.h"
#include "content/art/goods/pricing/price_tag_art.h"
#include "goods/displays/label.h"
#include "goods/furniture/furniture_placing_mode.h"
#include "goods/racks/rack.h"
#include "goods/racks/rack_slot.h"
#include "management/finance/expenses_manager.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/ui.h"
#include "player/highlight/highlightable.h"

namespace aisle {
namespace {

constexpr float kUnitsPerMetre = 1000;
constexpr Vec2 kLabelSize{92, 50};       ///< Millimetres.
constexpr float kRackLabelScale = 1.3f;  ///< A rack's beam has room for more, and is read from further away.
constexpr float kSignDrawDistance = 9;   ///< Metres; further away the rail's own colour reads well enough.
constexpr float kSlotDrawDistance = 40;
constexpr float kStandingDistance = 0.55f;  ///< In front of the fixture, where a person's feet are.
constexpr float kSlotReachInFront = 0.01f;  ///< A slot's volume comes out past the front, so that it is aimed at first.
constexpr float kZoneDepth = 1.0f;
constexpr float kCardDepth = 0.005f;  ///< From a card's middle to just behind it.
constexpr float kRailEndClearance = 0.019f;  ///< From a slot's end to the card nearest it.
constexpr float kEyeHeight = 1.65f;
constexpr float kWhereOneStands = 1.2f;  ///< Metres in front of a display, in the middle of an aisle.
constexpr float kMostTilt = 30;          ///< Degrees; more and the card would lie on its rail.

/// A small card on a rail: an upright object with the collider, for the aim, and the canvas on it, read from the front,
/// leant back face up by `lean` degrees. The collider stays upright, so that a leaning card takes no more of the aim at
/// the slot above it. Gives back the canvas, for its contents; its parent is the card.
SceneObject& RailCard(SceneObject& slot, std::string name, Vec2 size, Vec3 position, Color fill, float lean = 0) {
  SceneObject& object = slot.AddChild(name, position);
  object.SetLayer(layers::kInteractable);
  object.Add<BoxCollider>(Vec3(size / kUnitsPerMetre, 0.006f));
  auto card = ui::Sign(object, std::move(name), size, size.x / kUnitsPerMetre);
  card->Object().SetLocalRotation(Euler(lean, 0, 0));
  card->SetDrawDistance(kSignDrawDistance);
  ui::On(card->Object()).Filled(fill, 6).AsRow(2).Padding({4, 2}).Centred();
  object.SetActive(false);
  return card->Object();
}

Ref<Label> AddLabel(SceneObject& slot, Vec3 position, float scale = 1, float lean = 0) {
  SceneObject& card = RailCard(slot, "Label", kLabelSize * scale, position, theme::kSurface, lean);
  SceneObject& object = *card.Parent();
  auto& label = object.Add<Label>();
  label.m_IconCanvas = object;
  label.m_ProductIconImage = ui::On(card).Picture(Vec2(40) * scale);
  label.m_ProductCount =
      ui::On(card).Label(theme::kStrong.Sized(30 * scale).In(theme::kBrandDark), "0").Fitted(14 * scale);
  return label;
}

/// Where the label and the tag sit, in the slot's space: the label on the left of the rail, the tag on the right.
Vec3 OnRail(const art::FixtureSlot& slot, float across) {
  return slot.rail - slot.floor + Vec3(across * (slot.railWidth / 2 - 0.065f), 0, -0.016f);
}

/// The cards on a low rail lean back towards the eyes of someone standing in the aisle, as a shop's tilted holders do:
/// upright, the price on the bottom rail is seen so flat from there that it cannot be read.
float LeanTowardsTheAisle(const art::FixtureSlot& slot) {
  const float below = kEyeHeight - slot.rail.y;
  return std::clamp(glm::degrees(std::atan2(below, kWhereOneStands)), 0.f, kMostTilt);
}

/// The tag keeps the end of its slot's rail as far off as the label keeps the other end, whatever its width.
Vec3 TagOnRail(const art::FixtureSlot& slot) {
  return OnRail(slot, 1) + Vec3(0.065f - kRailEndClearance - art::kPriceTagSize.x / 2, 0, 0);
}

SceneObject& AddStandingPoint(SceneObject& slot, const art::Fixture& fixture, const art::FixtureSlot& spot) {
  const float front = -fixture.size.z / 2;
  return slot.AddChild("Standing point", {0, -spot.floor.y, front - spot.floor.z - kStandingDistance});
}

/// The slot's volume, for the aim of the box mode: its room, brought out past the fixture's front. Where the rail runs
/// across the room's height, as on a crate's front wall, the volume begins just behind the cards on it: it would
/// otherwise take the aim from the label and the price tag, and the slot's price could never be set.
void AddSlotVolume(SceneObject& slot, const art::Fixture& fixture, const art::FixtureSlot& spot) {
  float front = -fixture.size.z / 2 - kSlotReachInFront - spot.floor.z;
  const Vec3 cards = OnRail(spot, 0);
  if (cards.y > 0 && cards.y < spot.room.y) front = std::max(front, cards.z + kCardDepth);
  const float back = spot.room.z / 2;
  slot.SetLayer(layers::kSlot);
  slot.Add<BoxCollider>(Vec3(spot.room.x, spot.room.y, back - front), Vec3(0, spot.room.y / 2, (front + back) / 2));
}

/// The words on a display's sign band, for what it holds.
std::string_view SignWords(DisplayType type) {
  switch (type) {
    case DisplayType::FREEZER:
      return "Frozen";
    case DisplayType::FRIDGE:
      return "Chilled";
    case DisplayType::CRATE:
      return "Fresh produce";
    case DisplayType::SHELF:
      return "Groceries";
  }
  return {};
}

void AddSign(SceneObject& root, const art::Fixture& fixture, DisplayType type) {
  constexpr float kUnitsPerSignMetre = 500;
  constexpr float kSignHeight = 0.13f;
  constexpr float kSignDrawDistance = 25;
  if (fixture.signWidth <= 0) return;
  const Vec2 size = Vec2(fixture.signWidth, kSignHeight) * kUnitsPerSignMetre;
  auto sign = ui::Sign(root, "Sign", size, fixture.signWidth, fixture.sign);
  sign->SetDrawDistance(kSignDrawDistance);
  auto words = ui::On(sign->Object()).Label({FontFace::Black, 58, palette::kCream}, std::string(SignWords(type)));
  words->SetRich(false);
  words.Stretch().Centred().Fitted(30);
}

std::vector<Ref<Renderer>> AddBody(SceneObject& root, const art::Fixture& fixture) {
  SceneObject& body = root.AddChild("Model");
  std::vector<Ref<Renderer>> renderers{body.Add<Renderer>(fixture.body, art::Matte())};
  if (fixture.glow) renderers.emplace_back(body.AddChild("Lit inside").Add<Renderer>(fixture.glow, art::Glowing()));
  if (fixture.glass) renderers.emplace_back(body.AddChild("Glass").Add<Renderer>(fixture.glass, art::ClearGlass()));
  if (fixture.back.x > 0) {
    root.AddChild("Back", {0, fixture.back.y / 2 + fixture.size.y - fixture.back.y - 0.2f, fixture.size.z / 2 - 0.03f})
        .Add<Occluder>(fixture.back * 0.96f);
  }
  return renderers;
}

Movable MovableOf(const art::Fixture& fixture, std::vector<Ref<Renderer>> renderers) {
  const Vec3 half = fixture.size / 2.f;
  return {.room = {{-half.x, 0, -half.z}, {half.x, fixture.size.y, half.z}},
          .solids = fixture.solids,
          .renderers = std::move(renderers),
          .standsIn = fixture.rack ? StandsIn::ShopOrStorage : StandsIn::Shop,
          .zone = {{-half.x, -half.z - kZoneDepth}, {half.x, -half.z}}};
}

/// The placer follows the gaze, which must pass through the moved piece: its slot volumes and its labels stand aside
/// with its solids.
void LeaveOutOfTheAimWhileMoved(MovablePiece& piece) {
  auto& colliders = piece.m_PlacingMode->m_PhysicalColliders;
  for (const Ref<BoxCollider>& collider : piece.Object().ComponentsBelow<BoxCollider>(Include::Inactive)) {
    const Layer layer = collider->Object().GetLayer();
    if (layer == layers::kSlot || (layer == layers::kInteractable && collider->Object().Get<Label>())) {
      colliders.emplace_back(collider.Get());
    }
  }
}

void BuildDisplay(SceneObject& root, int furnitureID, DisplayType type, art::FixtureModel model) {
  const art::Fixture& fixture = art::MakeFixture(model);
  auto& display = root.Add<Display>();
  display.m_ID = furnitureID;
  display.m_Type = type;
  const std::vector<Ref<Renderer>> renderers = AddBody(root, fixture);
  AddSign(root, fixture, type);
  for (size_t i = 0; i < fixture.slots.size(); ++i) {
    const art::FixtureSlot& spot = fixture.slots[i];
    SceneObject& object = root.AddChild(Concat("Slot ", i + 1), spot.floor);
    AddSlotVolume(object, fixture, spot);
    object.Add<DrawGroup>(kSlotDrawDistance);
    auto& slot = object.Add<DisplaySlot>();
    slot.m_Highlightable = object.Add<Highlightable>();
    slot.m_InteractionPosition = AddStandingPoint(object, fixture, spot);
    slot.m_InteractionPositionMargin = {std::max(spot.railWidth / 2 - 0.15f, 0.f), 0.1f};
    slot.m_Label = AddLabel(object, OnRail(spot, -1), 1, LeanTowardsTheAisle(spot));
    slot.m_PriceTag = BuildPriceTag(object, TagOnRail(spot), {}, LeanTowardsTheAisle(spot));
  }
  MakeMovable(display, MovableOf(fixture, renderers));
  LeaveOutOfTheAimWhileMoved(display);
  // Fridges and freezers run up the electricity bill while they stand in the store.
  if (model == art::FixtureModel::SmallFridge) root.Add<ElectricalDevice>().m_ExpenseType = ExpenseType::SMALL_FRIDGE;
  if (model == art::FixtureModel::LargeFridge) root.Add<ElectricalDevice>().m_ExpenseType = ExpenseType::LARGE_FRIDGE;
  if (model == art::FixtureModel::ChestFreezer) root.Add<ElectricalDevice>().m_ExpenseType = ExpenseType::FREEZER;
}

void BuildRack(SceneObject& root, int furnitureID, art::FixtureModel model) {
  const art::Fixture& fixture = art::MakeFixture(model);
  auto& rack = root.Add<Rack>();
  rack.m_ID = furnitureID;
  const std::vector<Ref<Renderer>> renderers = AddBody(root, fixture);
  for (size_t i = 0; i < fixture.slots.size(); ++i) {
    const art::FixtureSlot& spot = fixture.slots[i];
    SceneObject& object = root.AddChild(Concat("Rack slot ", i + 1), spot.floor);
    AddSlotVolume(object, fixture, spot);
    // Boxes of one product stand in rows: those behind their like are left out with distance, then drawn as blocks.
    object.Add<DrawGroup>(kSlotDrawDistance);
    auto& slot = object.Add<RackSlot>();
    slot.m_Highlightable = object.Add<Highlightable>();
    slot.m_InteractionPosition = AddStandingPoint(object, fixture, spot);
    slot.m_Label = AddLabel(object, OnRail(spot, -0.6f), kRackLabelScale);
  }
  rack.m_Highlightable = MakeMovable(rack, MovableOf(fixture, renderers));
  LeaveOutOfTheAimWhileMoved(rack);
}

}  // namespace

Template DisplayTemplate(std::string name, int furnitureID, DisplayType type, art::FixtureModel model) {
  return {std::move(name), [=](SceneObject& root) { BuildDisplay(root, furnitureID, type, model); }};
}

Template RackTemplate(std::string name, int furnitureID, art::FixtureModel model) {
  return {std::move(name), [=](SceneObject& root) { BuildRack(root, furnitureID, model); }};
}

Sprite FixtureIcon(art::FixtureModel model) {
  constexpr int kIconSize = 256;
  return art::Portrait(kIconSize, [model] {
    const art::Fixture& fixture = art::MakeFixture(model);
    std::vector<art::Sitter> sitters{{.mesh = fixture.body}};
    if (fixture.glow) sitters.push_back({.mesh = fixture.glow});
    if (fixture.glass) sitters.push_back({.mesh = fixture.glass, .color = Color::Hex(0xD8F0F8, 0.3f)});
    return sitters;
  });
}

}  // namespace aisle
