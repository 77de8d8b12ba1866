/*
 * Models a computer desk out of simple solids, in one space with the floor at 0 and the user's
 * side towards -Z. Desk, keyboard, mouse, tower and chair are joined in one mesh; monitor, screen
 * picture and pointer are separate meshes, each cached under its own key. Monitor and picture are
 * both placed from kScreenCentre, so they move together when it changes.
 */
#include "content/art/goods/computer/desk.h"

#include "content/art/kit/cache.h"
#include "content/art/kit/palette.h"
#include "content/art/kit/shape.h"

namespace aisle::art::desk {
namespace {

using namespace palette;

constexpr Color kPlastic = Color::Hex(0x2B3236);
constexpr Color kKeyCap = Color::Hex(0xE9EBE6);
constexpr Color kFabric = Color::Hex(0x285C47);
constexpr Color kWallpaperTop = Color::Hex(0x2F8A63);
constexpr Color kWallpaperBottom = Color::Hex(0x0F3B2B);

// The underside of the desktop, where legs and pedestal end.
constexpr float kLegHeight = kTopHeight - kTopSize.y;
constexpr float kUnderTop = kLegHeight;

void AddDesk(Shape& shape) {
  const Vec3 half = kTopSize * 0.5f;
  shape.Chamfered(kTopSize, 0.008f, kWood).Move({0, kTopHeight - half.y, 0});
  // A panel leg on the left, a pedestal of drawers on the right, and a modesty panel between them at the back.
  shape.Chamfered({0.04f, kLegHeight, kTopSize.z - 0.06f}, 0.006f, kEnamel).Move({-half.x + 0.05f, kLegHeight / 2, 0});
  constexpr float kPedestalWidth = 0.42f;
  const float pedestalX = half.x - kPedestalWidth / 2 - 0.03f;
  // The box reaches from 2 cm above the floor to the underside of the desktop. Its bottom face is
  // left out.
  shape.Box({kPedestalWidth, kLegHeight - 0.02f, kTopSize.z - 0.08f}, kEnamel, kAllSides & ~kBottomSide)
      .Move({pedestalX, kLegHeight / 2 + 0.01f, 0.01f})
      .Shade(0.75f);
  for (int drawer = 0; drawer < 3; ++drawer) {
    // The fronts are centred at 0.14, 0.34 and 0.54; being 0.18 high, they leave gaps of 2 cm.
    const float y = 0.12f + static_cast<float>(drawer) * 0.2f;
    shape.Chamfered({kPedestalWidth - 0.03f, 0.18f, 0.02f}, 0.005f, kWarmWhite)
        .Move({pedestalX, y + 0.02f, -half.z + 0.03f});
    // The handle lies in front of the drawer's face but still behind the front edge of the
    // desktop.
    shape.Bar({pedestalX - 0.07f, y + 0.07f, -half.z + 0.012f}, {pedestalX + 0.07f, y + 0.07f, -half.z + 0.012f}, 0.014f,
              kDarkSteel);
  }
  shape.Box({kTopSize.x - 0.1f, 0.36f, 0.02f}, kEnamel).Move({0, kUnderTop - 0.2f, half.z - 0.06f}).Shade(0.8f);
}

void AddKeyboardAndMouse(Shape& shape) {
  const float y = kTopHeight;
  shape.Chamfered({0.44f, 0.018f, 0.15f}, 0.005f, kSteel).Move({-0.04f, y + 0.009f, -0.16f});
  constexpr int kKeysInRow = 12;
  constexpr float kPitch = 0.034f;
  for (int row = 0; row < 4; ++row) {
    const float z = -0.2f + static_cast<float>(row) * 0.029f;
    for (int key = 0; key < kKeysInRow; ++key) {
      // Subtracting 5.5 centres the twelve keys on the case: the outer ones lie 0.187 to either
      // side of its middle. The pitch leaves 6 mm between caps.
      const float x = -0.04f + (static_cast<float>(key) - (kKeysInRow - 1) / 2.f) * kPitch;
      // The caps stand on the case's top at 0.018; their other four sides are left out to save
      // triangles.
      shape.Box({0.028f, 0.008f, 0.024f}, kKeyCap, kTopSide | kFrontSide).Move({x, y + 0.022f, z});
    }
  }
  shape.Box({0.2f, 0.008f, 0.024f}, kKeyCap, kTopSide | kFrontSide).Move({-0.04f, y + 0.022f, -0.229f});
  shape.Rounded({0.24f, 0.004f, 0.2f}, 0.02f, kFabric).Move({0.36f, y + 0.002f, -0.15f});
  // Scaling comes before moving, so it squashes the ball about its own centre. The half-height
  // becomes 0.0165 at a centre height of 0.016, so the mouse rests on the desk, sunk in by half a
  // millimetre.
  shape.Sphere(0.03f, kPlastic, 10, 5).Scale({1.1f, 0.55f, 1.8f}).Move({0.36f, y + 0.016f, -0.15f});
}

void AddTower(Shape& shape) {
  const Vec3 size{0.2f, 0.44f, 0.44f};
  // Stands 1 cm above the floor, beside the panel leg at the left end.
  const Vec3 centre{-kTopSize.x / 2 + 0.24f, size.y / 2 + 0.01f, 0.02f};
  shape.Chamfered(size, 0.012f, kPlastic).Move(centre);
  for (int vent = 0; vent < 6; ++vent) {
    // Each vent lies with its back on the case's front and sticks out 4 mm, so the two never share
    // a visible plane.
    shape.Box({0.13f, 0.008f, 0.004f}, kRubber)
        .Move(centre + Vec3(0, 0.1f - static_cast<float>(vent) * 0.025f, -size.z / 2 - 0.002f));
  }
  // The turn points the cylinder's axis towards the front, making a round button.
  shape.Cylinder(0.012f, 0.004f, kSteel, 10).Turn({-90, 0, 0}).Move(centre + Vec3(0, 0.17f, -size.z / 2 - 0.001f));
}

void AddChair(Shape& shape) {
  const Vec3 at = kChair;
  // A five-legged base on castors, the gas column, the seat and the back.
  for (int leg = 0; leg < 5; ++leg) {
    // Five legs, 72 degrees apart, the first along +Z. The castors' centres are one radius above
    // the floor, so they touch it.
    const float angle = glm::radians(72.f * static_cast<float>(leg));
    const Vec3 foot = at + Vec3(std::sin(angle), 0, std::cos(angle)) * 0.28f;
    shape.Bar(at + Vec3(0, 0.07f, 0), foot + Vec3(0, 0.06f, 0), 0.03f, kPlastic);
    shape.Sphere(0.025f, kRubber, 8, 4).Move(foot + Vec3(0, 0.025f, 0));
  }
  // The column runs from 0.07 to 0.43, where the underside of the seat begins: 0.47 less half its
  // thickness.
  shape.Cylinder(0.025f, 0.36f, kSteel, 10).Move(at + Vec3(0, 0.07f, 0));
  shape.Rounded({0.48f, 0.08f, 0.46f}, 0.08f, kFabric, 3).Move(at + Vec3(0, 0.47f, 0));
  shape.Bar(at + Vec3(0, 0.45f, -0.2f), at + Vec3(0, 0.62f, -0.25f), 0.04f, kPlastic);
  // Turned about its own centre before it is moved, so the top leans away from the desk.
  shape.Rounded({0.44f, 0.5f, 0.07f}, 0.1f, kFabric, 3).Turn({-8, 0, 0}).Move(at + Vec3(0, 0.88f, -0.26f));
}

}  // namespace

MeshPtr FurnitureMesh() {
  return Cached("desk", [] {
    Shape shape;
    AddDesk(shape);
    AddKeyboardAndMouse(shape);
    AddTower(shape);
    AddChair(shape);
    return shape.Finish();
  });
}

MeshPtr MonitorMesh() {
  return Cached("desk monitor", [] {
    Shape shape;
    const float y = kTopHeight;
    const Vec3 back = kScreenCentre + Vec3(0, 0, 0.035f);
    shape.Rounded({0.24f, 0.014f, 0.17f}, 0.04f, kPlastic).Move({0, y + 0.007f, back.z + 0.03f});
    // The post starts 5 mm inside the foot and desktop and ends 5.5 cm below the screen's centre,
    // hidden behind the housing.
    shape.Box({0.06f, kScreenCentre.y - y - 0.05f, 0.025f}, kDarkSteel)
        .Move({0, (kScreenCentre.y + y) / 2 - 0.03f, back.z + 0.05f});
    // The housing's front ends 2 mm behind the plane of the picture, which would flicker if they
    // coincided. The small downward shift makes the lower rim wider than the upper one.
    shape.Chamfered({kScreenSize.x + 0.03f, kScreenSize.y + 0.035f, 0.028f}, 0.008f, kPlastic)
        .Move(kScreenCentre + Vec3(0, -0.004f, 0.016f));
    shape.Chamfered({0.3f, 0.18f, 0.04f}, 0.02f, kPlastic).Move(back + Vec3(0, 0, 0.02f));
    shape.Box({0.05f, 0.006f, 0.002f}, kSteel).Move(kScreenCentre + Vec3(0, -kScreenSize.y / 2 - 0.01f, 0.001f));
    return shape.Finish();
  });
}

MeshPtr ScreenGlowMesh() {
  return Cached("desk screen glow", [] {
    Shape shape;
    shape.Panel(kScreenSize, kWhite, {1, 4}).Move(kScreenCentre).Edit([](Vertex& vertex) {
      // Edit comes after Move, so the vertices are already in the desk's space and have to be
      // compared with the screen's edges there. The lower edge gives 0, the upper 1.
      const float up = InverseLerp(kScreenCentre.y - kScreenSize.y / 2, kScreenCentre.y + kScreenSize.y / 2,
                                   vertex.position.y);
      vertex.color = Lerp(kWallpaperBottom, kWallpaperTop, up);
    });
    return shape.Finish();
  });
}

MeshPtr PointerMesh() {
  return Cached("desk pointer", [] {
    Shape shape;
    // The tip is at the outline's origin, so placing the mesh at a point makes the arrow touch it.
    const std::vector<Vec2> arrow{{0, 0}, {0.16f, 0.16f}, {0.06f, 0.16f}, {0.06f, 0.36f},
                                  {-0.06f, 0.36f}, {-0.06f, 0.16f}, {-0.16f, 0.16f}};
    shape.Prism(arrow, 0.05f, kOrange);
    // A second arrow, a quarter turn around, crosses the first, so the pointer keeps its shape
    // when one of them is seen edge-on.
    shape.Prism(arrow, 0.05f, kOrange).Turn({0, 90, 0});
    return shape.Finish();
  });
}

}  // namespace aisle::art::desk
