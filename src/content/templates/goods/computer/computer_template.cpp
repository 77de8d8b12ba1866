/*
 * Builds a movable computer desk under a parent, with a camera that looks at the screen, a bobbing
 * pointer and the desktop on the monitor. The build callback fills the returned parts, and the
 * desk's measurements go through the shared furniture code. The camera and the pointer start
 * inactive.
 */
#include "content/templates/goods/computer/computer_template.h"

#include "content/art/goods/computer/desk.h"
#include "content/art/kit/materials.h"
#include "content/templates/furniture/movable.h"
#include "goods/computer/computer.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/renderer.h"
#include "platform/tween.h"

namespace aisle {
namespace {

namespace desk = art::desk;

constexpr float kCameraFieldOfView = 38;
constexpr float kCameraGlide = 0.4f;  ///< Real seconds from the player's eyes to the screen.
constexpr float kPointerBob = 0.08f;

// The room reaches 0.2 past the standing spot, but the solids cover just the desk and the chair,
// so the player can still walk up to it. The zone is the strip between that limit and the desk's
// front edge. A top 1.4 wide gives a half width of 0.72.
Movable DeskRoom(std::vector<Ref<Renderer>> renderers) {
  const float halfWidth = desk::kTopSize.x / 2 + 0.02f;
  const float back = desk::kTopSize.z / 2 + 0.02f;
  return {
      .room = {{-halfWidth, 0, desk::kStandingSpot.z - 0.2f}, {halfWidth, desk::kHeight, back}},
      .solids = {{{-halfWidth, 0, -desk::kTopSize.z / 2}, {halfWidth, desk::kHeight, back}},
                 {desk::kChair - Vec3(0.3f, 0, 0.3f), desk::kChair + Vec3(0.3f, 1.05f, 0.3f)}},
      .renderers = std::move(renderers),
      .standsIn = StandsIn::Shop,
      .zone = {{-halfWidth, desk::kStandingSpot.z - 0.2f}, {halfWidth, -desk::kTopSize.z / 2}},
  };
}

}  // namespace

ComputerParts BuildComputer(SceneObject& parent, const Pose& pose) {
  ComputerParts parts;
  // The callback captures locals by reference, so it must run before this function returns.
  parent.Build("Computer", [&](SceneObject& root) {
    root.SetPose(pose.position, pose.rotation);
    auto& computer = root.Add<Computer>();
    parts.computer = computer;

    std::vector<Ref<Renderer>> renderers;
    renderers.emplace_back(root.AddChild("Desk").Add<Renderer>(desk::FurnitureMesh(), art::Matte()));
    renderers.emplace_back(root.AddChild("Monitor").Add<Renderer>(desk::MonitorMesh(), art::Glossy()));
    SceneObject& glow = root.AddChild("Screen picture");
    glow.Add<Renderer>(desk::ScreenGlowMesh(), art::Glowing());
    // The glowing picture is left out of the renderers, so it is neither outlined nor part of the
    // hologram.
    computer.Dummy_Canvas = glow;
    MakeMovable(computer, DeskRoom(renderers));

    SceneObject& camera = root.AddChild("Computer camera", desk::kSeatedEye);
    // Target minus eye, both in the root's space, aims the camera at the middle of the screen.
    camera.SetLocalRotation(LookRotation(desk::kScreenCentre - desk::kSeatedEye));
    auto& lens = camera.Add<Camera>();
    lens.m_FieldOfView = kCameraFieldOfView;
    lens.m_BlendSeconds = kCameraGlide;
    camera.SetActive(false);
    computer.m_PCCam = camera;
    computer.m_PlayerPosition = root.AddChild("Standing spot", desk::kStandingSpot);

    SceneObject& pointer = root.AddChild("Pointer", desk::kScreenCentre + Vec3(0, 0.42f, 0));
    pointer.AddChild("Arrow").Add<Renderer>(desk::PointerMesh(), art::Glowing());
    // The arrow moves, not its parent, so the pointer's own position stays fixed. It rises 0.08 in
    // 0.6 seconds and returns, a cycle of 1.2 seconds.
    Tween::LocalMove(pointer.Child(0), {0, kPointerBob, 0}, 0.6f).Eased(Ease::InOutSine).AndBack().Looped();
    pointer.SetActive(false);
    parts.pointer = pointer;

    // Just before the glowing picture, so that the desktop covers it from close by.
    const Pose screen{desk::kScreenCentre - Vec3(0, 0, 0.002f), Quat{}};
    parts.desktop = BuildDesktop(root, screen, desk::kScreenSize.x);
  });
  return parts;
}

}  // namespace aisle
