#pragma once

#include <array>

#include "platform/color.h"
#include "platform/rendering/mesh.h"

/// The checkout counter, in the space of its root: on the floor, in the middle, its front (the customers' side) to -Z.
/// The belt runs along X towards the scanner at +X; the cashier stands behind it, at +Z.
namespace aisle::art::counter {

inline constexpr Vec3 kSize{2.6f, 0.9f, 0.9f};
inline constexpr float kTop = 0.9f;  ///< The working surface.

// The belt: its first cell lies at the scanner's end, at the back; lines run towards -X, columns towards the front.
inline constexpr int kBeltColumns = 4;
inline constexpr int kBeltLines = 64;         ///< Cells are cheap: what has no room in view waits, hidden, behind.
inline constexpr int kBeltVisibleLines = 11;  ///< The length of belt that shows.
inline constexpr Vec3 kBeltOrigin{0.135f, kTop + 0.012f, 0.195f};
inline constexpr float kBeltYaw = -90;

inline constexpr Vec3 kScanner{0.38f, kTop, -0.06f};
inline constexpr Vec3 kBagPoint{0.92f, kTop + 0.02f, -0.22f};  ///< Where the bag stands, in the bagging well.
inline constexpr Vec3 kTill{0.92f, kTop, 0.23f};              ///< The middle of the till's underside.
inline constexpr Vec3 kDrawerShut{0.92f, kTop + 0.01f, 0.22f};
inline constexpr Vec3 kDrawerOpen{0.92f, kTop + 0.01f, 0.6f};
inline constexpr Vec3 kDrawerSize{0.5f, 0.09f, 0.36f};
inline constexpr Vec3 kNotesSpot{0.43f, kTop + 0.003f, 0.3f};  ///< Change is laid here, notes and coins apart.
inline constexpr Vec3 kCoinsSpot{0.43f, kTop + 0.003f, 0.14f};
inline constexpr Vec3 kReader{0.36f, kTop, -0.34f};
inline constexpr float kReaderTilt = 35;  ///< Its face leans back towards the cashier.
inline constexpr Vec3 kProductScreen{0.92f, 1.42f, 0.3f};  ///< The middle of the picture; it leans back a little.
inline constexpr float kProductScreenTilt = 12;
inline constexpr Vec3 kRegisterScreen{0.92f, 1.09f, 0.47f};
inline constexpr float kRegisterScreenTilt = 30;
inline constexpr float kProductScreenYaw = 25;  ///< It turns a little towards where the cashier stands.

/// Where people stand.
inline constexpr Vec3 kCashierStand{0.4f, 0, 0.85f};
inline constexpr Vec3 kCashierEye{0.5f, 1.68f, 1.12f};
inline constexpr std::array<Vec3, 5> kQueue{{{0.3f, 0, -0.85f}, {-0.5f, 0, -0.95f}, {-1.3f, 0, -1.0f},
                                            {-2.1f, 0, -1.0f}, {-2.9f, 0, -1.0f}}};

/// The drawer's compartments, in the order in which they lie from +X to -X: notes behind, coins in front.
inline constexpr std::array<float, 6> kNotes{50, 20, 10, 5, 2, 1};
inline constexpr std::array<float, 5> kCoins{0.5f, 0.25f, 0.1f, 0.05f, 0.01f};

inline constexpr Vec3 kNoteSize{0.066f, 0.0012f, 0.155f};
inline constexpr Vec3 kCardSize{0.054f, 0.002f, 0.086f};

MeshPtr BodyMesh();
MeshPtr BeltMesh();
MeshPtr ScannerMesh();
/// The scanner's red window, which glows.
MeshPtr ScannerGlowMesh();
MeshPtr TillMesh();
/// Drawer, compartments and the money in them; its origin is the middle of its underside.
MeshPtr DrawerMesh();
MeshPtr ReaderMesh();
MeshPtr BagMesh();

Color NoteColor(float value);
/// One note lying flat, or one coin, centred on its underside.
MeshPtr NoteMesh(float value);
MeshPtr CoinMesh(float value);
float CoinRadius(float value);
/// The few notes that a customer holds out, fanned.
MeshPtr BundleMesh();
MeshPtr CardMesh();

}  // namespace aisle::art::counter
