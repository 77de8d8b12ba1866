#pragma once

#include "platform/rendering/mesh.h"

/// The store's desk with its computer. In the desk's space: the floor at y = 0, the middle of the desk above the
/// origin, and its front, where the chair stands, towards -Z.
namespace aisle::art::desk {

inline constexpr Vec3 kTopSize{1.4f, 0.04f, 0.7f};
inline constexpr float kTopHeight = 0.75f;  ///< Of the desk's upper face.
/// The monitor's picture: 16:9, facing -Z.
inline constexpr Vec2 kScreenSize{0.58f, 0.58f * 9 / 16};
inline constexpr Vec3 kScreenCentre{0, 1.07f, 0.1f};
inline constexpr Vec3 kChair{0, 0, -0.58f};
/// Where the player stands up, behind the chair.
inline constexpr Vec3 kStandingSpot{0, 0, -1.12f};
/// Where the eye of the computer's camera is, looking at the middle of the screen.
inline constexpr Vec3 kSeatedEye{0, 1.16f, -0.5f};
inline constexpr float kHeight = 1.3f;  ///< To the top of the monitor.

/// Wood, steel, plastic: the desk, the keyboard and mouse, the tower below, the chair.
MeshPtr FurnitureMesh();
/// The monitor's frame and stand.
MeshPtr MonitorMesh();
/// The lit picture that the screen shows from afar: the desktop's wallpaper.
MeshPtr ScreenGlowMesh();
/// An orange arrow that points down at the desk, for the tutorial. Its tip is at the origin.
MeshPtr PointerMesh();

}  // namespace aisle::art::desk
