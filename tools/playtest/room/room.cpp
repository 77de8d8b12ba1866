/*
 * Builds a closed room out of plain blocks and registers it as a scene. The builder makes the Room
 * component first, because the steps after it store the walker, the agent, the last box and the
 * wall button in its references, through which other code reaches them. The wall button then
 * drives the agent through that same component, while the HUD button holds on to the lamp
 * directly.
 */
#include "playtest/room/room.h"

#include "content/art/kit/materials.h"
#include "content/art/kit/shape.h"
#include "platform/application.h"
#include "platform/input.h"
#include "platform/navigation.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "platform/ui.h"

namespace aisle::playtest {
namespace {

constexpr float kWidth = 2 * Room::kHalfWidth;
constexpr float kHeight = 3;
constexpr float kEyeHeight = 1.65f;
constexpr float kThickness = 0.5f;

const Color kFloor = Color::Hex(0xD9D4C7);
const Color kWall = Color::Hex(0xF4EFE4);
const Color kCardboard = Color::Hex(0xC49A62);
const Color kGreen = Color::Hex(0x1F6B4A);
const Color kOrange = Color::Hex(0xF28C28);

class Walker : public Component, public CharacterHitListener {
  void Update() override {
    for (const Touch& touch : Input::Touches()) {
      // A finger that the UI holds does not turn the walker, so pressing the HUD button leaves the
      // view alone.
      if (Pointers::HeldByUi(touch.fingerId)) continue;
      // The turn follows the share of the screen crossed, not the pixels: half the width is 90
      // degrees at any resolution.
      Object().Rotate({0, touch.delta.x / App().ScreenSize().x * Room::kDegreesPerScreenWidth, 0});
    }
    const Vec3 wish = Object().Rotation() * Vec3(Input::RawAxis(Axis::Horizontal), 0, Input::RawAxis(Axis::Vertical));
    // The keys steer relative to the walker's heading. Taking kUp off adds a steady sink of one
    // unit a second, which does not build up as real gravity would.
    Object().Get<CharacterController>()->Move((wish * Room::kWalkingSpeed - kUp) * Time::Delta());
  }

  void OnCharacterHit(const CharacterHit& hit) override {
    // Walls have no body and are left alone. A box has its velocity replaced, not added to, so
    // contact over many frames cannot speed it up past walking pace.
    if (RigidBody* body = hit.collider->Body()) body->SetVelocity(hit.moveDirection * Room::kWalkingSpeed);
  }
};

class WallButton : public Component, public PointerHandler {
 public:
  Event<> onClick;

 private:
  void OnPointerClick(const PointerEvent&) override { onClick(); }
};

SceneObject& AddBlock(SceneObject& parent, std::string name, Vec3 centre, Vec3 size, Color color) {
  constexpr float kBevel = 0.02f;
  art::Shape shape;
  shape.Chamfered(size, kBevel, color);
  auto& block = parent.AddChild(std::move(name), centre);
  block.Add<Renderer>(shape.Finish(), art::Matte());
  block.Add<BoxCollider>(size);
  return block;
}

void BuildShell(SceneObject& root) {
  const Vec3 inside{kWidth, kHeight, kWidth};
  const Vec3 middle{0, kHeight / 2, 0};
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      Vec3 centre = middle;
      // Slabs start larger than the inside by the thickness, so that they meet at the edges. For x
      // and side 1 the centre is (10 + 0.5) / 2 = 5.25, which puts the inner face at 5, the half
      // width.
      Vec3 size = inside + kThickness;
      centre[axis] += side * (inside[axis] + kThickness) / 2;
      size[axis] = kThickness;
      // The floor's centre is at 1.5 - 3.5 / 2 = -0.25, the one centre below zero, and its top
      // face lies at 0.
      AddBlock(root, "Side", centre, size, centre.y < 0 ? kFloor : kWall);
    }
  }
  root.Add<IndoorVolume>(inside, middle);
  root.Add<NavSurface>().m_Bounds = Bounds::Around(middle, inside);
}

SceneObject& BuildWalker(SceneObject& root) {
  auto& walker = root.AddChild("Walker", {0, 0, -4});
  walker.Add<CharacterController>();
  walker.Add<Walker>();
  walker.AddChild("Eyes", kUp * kEyeHeight).SetTag("MainCamera").Add<Camera>();
  return walker;
}

NavAgent& BuildAgent(SceneObject& root) {
  constexpr float kRadius = 0.25f;
  art::Shape shape;
  shape.Capsule(kUp * kRadius, kUp * (kEyeHeight - kRadius), kRadius, kRadius, kOrange);
  // Starts in line with the goal at z -1, with the obstacle between them from z 0.5 to 1.5, so the
  // straight way is blocked.
  auto& agent = root.AddChild("Agent", {Room::kAgentGoal.x, 0, 3.5f});
  agent.Add<Renderer>(shape.Finish(), art::Matte());
  return agent.Add<NavAgent>();
}

Button& BuildHudButton(SceneObject& root, std::string caption) {
  auto& hud = root.AddChild("HUD");
  hud.Add<Canvas>();
  hud.Add<CanvasScaler>();
  auto& button = hud.AddChild(caption);
  button.Add<UiRect>().SetSize({160, 72}).Pin(anchor::kBottomRight, {-24, 24});
  button.Add<Image>().SetCornerRadius(16).SetColor(kGreen);
  button.AddChild("Caption").Add<Text>().SetText(std::move(caption)).SetFontSize(28);
  return button.Add<Button>();
}

void BuildRoom(SceneObject& root) {
  auto& room = root.AddChild("Room").Add<Room>();
  BuildShell(root);
  room.m_Walker = BuildWalker(root);
  room.m_Agent = BuildAgent(root);
  AddBlock(root, "Obstacle", Room::kObstacle.Centre(), Room::kObstacle.Size(), kGreen)
      .Add<NavObstacle>(Room::kObstacle.Size());
  for (const Vec3 place : {Vec3(1.5f, 0.5f, 1), Vec3(1.5f, 1.5f, 1), Vec3(0, 1, -1)}) {
    // Each pass overwrites m_Box, which ends as the lone box at z -1 and not one of the stacked
    // pair.
    room.m_Box = AddBlock(root, "Box", place, Vec3(0.6f), kCardboard);
    room.m_Box->Add<RigidBody>();
  }

  // Centred on the wall's inner face, so half of its 0.2 depth stands out into the room.
  room.m_WallButton = AddBlock(root, "Wall button", {Room::kHalfWidth, kEyeHeight, 0}, {0.2f, 0.4f, 0.4f}, kOrange);
  room.m_WallButton->Add<WallButton>().onClick.Add(&room, [&room] { room.m_Agent->SetDestination(Room::kAgentGoal); });

  auto& lamp = root.AddChild("Lamp", kUp * (kHeight - 0.1f)).Add<Light>(Light::Kind::Lamp, kWhite, 1, kWidth);
  BuildHudButton(root, "Light").onClick.Add(&lamp, [&lamp] { lamp.SetEnabled(!lamp.Enabled()); });
}

}  // namespace

void Room::Load() {
  Scenes::Register(kSceneName, [] { return std::vector<Builder>{BuildRoom}; });
  Scenes::Load(kSceneName);
}

}  // namespace aisle::playtest
